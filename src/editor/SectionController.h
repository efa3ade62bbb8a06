#pragma once

#include <QObject>
#include <QString>

class QAction;
class QTimer;
class SectionHost;
class SectionPanel;

// The sectioned mode of an editor window (STXT and CTD documents): the section panel and
// its list, switching sections, Add, Edit, Delete, Move Up/Down with the delayed write,
// document properties and the bookmarks manager, and the sectioned branches of opening and
// saving. All document work is done by the document core.
class SectionController : public QObject {
    Q_OBJECT
public:
    explicit SectionController(SectionHost *host, QObject *parent = nullptr);
    ~SectionController() override;

    // The panel (pnlCTD: toolbar tbCTD, list lbCTD, progress bar) the window lays out.
    SectionPanel *panel() const;

    int CurrentSection() const;
    // Index of the focused entry of the list, -1 for none.
    int selectedIndex() const;
    QString selectedName() const;
    int panelWidth() const;

    // The sectioned branch of LoadFile: fills the list and the editor from the document
    // named by the host's file name. Throws IoError for a corrupt or unreadable document,
    // leaving the file untouched.
    void openDocument();
    // The sectioned branch of SaveFile, entered with the old and the new file name (the host
    // already names the new one). Returns false when nothing was saved (the host then must
    // not report the file as saved). Throws IoError on write failures.
    bool saveDocument(const QString &oldName, const QString &newName);
    // Empties the list and forgets the current section (Save As to a plain file, New Blank).
    void clear();

    // Commands.
    QAction *actCTDAddSection, *actCTDEditSection, *actCTDDeleteSection, *actCTDUp, *actCTDDown,
        *actCTDProperties, *actCTDBookmarkManager;

public slots:
    void lbCTDClick();
    void actCTDAddSectionExecute();
    void actCTDEditSectionExecute();
    void actCTDDeleteSectionExecute();
    void actCTDUpExecute();
    void actCTDDownExecute();
    void actCTDPropertiesExecute();
    void actCTDBookmarkManagerExecute();
    void tmrDelayedWriteTimer();

public:
    QTimer *tmrDelayedWrite;

private:
    struct Impl;
    Impl *d;
    SectionHost *host;
};
