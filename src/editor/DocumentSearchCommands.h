#pragma once

#include <QObject>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmNotepad;

// Searching and replacing across every section of the window's sectioned document, with
// the list of results under the editor; a double-click on a result opens its section and
// finds the term there.
class DocumentSearchCommands : public QObject {
    Q_OBJECT
public:
    explicit DocumentSearchCommands(TfrmNotepad *window);

    QAction *actSearchCTDSearchEntireFile, *actSearchCTDSearchandReplaceEntireFile;
    QTreeWidget *lvSearchResults;

    void hideResults();

public slots:
    void actSearchCTDSearchEntireFileExecute();
    void actSearchCTDSearchandReplaceEntireFileExecute();
    void lvSearchResultsDblClick(QTreeWidgetItem *item);

private:
    bool isSectioned() const;

    TfrmNotepad *w;
};
