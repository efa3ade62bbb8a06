#pragma once

#include <QObject>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class NotepadContext;
class NotepadTextCommands;
class QSplitter;
class QWidget;

// Searching and replacing across every section of the window's sectioned document, with
// the list of results under the editor; a double-click on a result opens its section and
// finds the term there.
class DocumentSearchCommands : public QObject {
    Q_OBJECT
public:
    // The results list goes into `resultsPanel`, the lower part of `resultsSplitter` (the
    // editor above it); a result is found in its section with `text`'s Find.
    DocumentSearchCommands(NotepadContext &window, NotepadTextCommands &text, QWidget *resultsPanel,
                           QSplitter *resultsSplitter);

    QAction *actSearchCTDSearchEntireFile, *actSearchCTDSearchandReplaceEntireFile;
    QTreeWidget *lvSearchResults;

    void hideResults();

public slots:
    void actSearchCTDSearchEntireFileExecute();
    void actSearchCTDSearchandReplaceEntireFileExecute();
    void lvSearchResultsDblClick(QTreeWidgetItem *item);

private:
    bool isSectioned() const;

    NotepadContext *w;
    NotepadTextCommands &m_text;
    QWidget *m_resultsPanel;
    QSplitter *m_resultsSplitter;
};
