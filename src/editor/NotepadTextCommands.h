#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QObject>

class FindBar;
class QAction;
class QMenu;
class QWidget;
class TfrmFind;
class NotepadContext;
class TfrmReplace;
struct SearchState;

// The editor window's text tools: selection and line tools, character transforms, inserts,
// word count, web search, Find / Find Again / Replace / Replace All and Goto Line. They work
// on the editor's bytes and change only the selection (or insert at the caret), each change
// one undoable step; a command that changes nothing leaves the window unmodified.
class NotepadTextCommands : public QObject {
    Q_OBJECT
public:
    explicit NotepadTextCommands(NotepadContext &window);

    QAction *actSelectNone, *actSelectionClear, *actSelectionTrim, *actSelectionTrimLeft,
        *actSelectionTrimRight, *actSelectionSort, *actSelectionSortReverse,
        *actSelectionRemoveBlankLines, *actSelectionWraptoGutter, *actSelectionCountWords;
    QAction *actInsertComputerName, *actInsertUsername, *actInsertDate, *actInsertTime,
        *actInsertDateTime, *actInsertFilename, *actInsertDirName, *actInsertFromFile;
    QAction *actTextUppercase, *actTextLowercase, *actTextTitleCase, *actTextSentenceCase,
        *actTextReverse, *actTextURLEncode, *actTextURLDecode, *actTextEncrypt, *actTextDecrypt;
    QAction *actSelectionGoogle, *actSelectionGoogleImage;
    QAction *actSearchFind, *actSearchFindandReplace, *actSearchFindAgain, *actToolsGotoLine;
    QAction *actSearchFindBar; // Ctrl+F: the find bar under the editor

    // The ribbon's "Selection" drop-down (led by the window's Select All), and the submenus the
    // "Text" drop-down and the context menu share (each call makes a new menu owned by `parent`).
    QMenu *createSelectionMenu(QWidget *parent, QAction *selectAll);
    QMenu *createInsertMenu(QWidget *parent);
    QMenu *createChangeCaseMenu(QWidget *parent);
    // The "Text" submenu; the context menu's ends with the two web searches.
    QMenu *createTextMenu(QWidget *parent, bool withWebSearches);

    // The window's dialogs, made when first opened.
    TfrmFind *findDialog();
    TfrmReplace *replaceDialog();
    void closeSearchDialogs();
    // The find bar, laid out by the window under its editor.
    FindBar *findBar() const { return m_bar; }

    // Sets the Find dialog's text and finds it from the top of the editor's text (a result
    // of the whole-document search).
    void findFromTop(const QByteArray &term);

public slots:
    void actSelectNoneExecute();
    void actSelectionClearExecute();
    void actSelectionTrimExecute();
    void actSelectionTrimLeftExecute();
    void actSelectionTrimRightExecute();
    void actSelectionSortExecute();
    void actSelectionSortReverseExecute();
    void actSelectionRemoveBlankLinesExecute();
    void actSelectionWraptoGutterExecute();
    void actSelectionCountWordsExecute();
    void actInsertComputerNameExecute();
    void actInsertUsernameExecute();
    void actInsertDateExecute();
    void actInsertTimeExecute();
    void actInsertDateTimeExecute();
    void actInsertFilenameExecute();
    void actInsertDirNameExecute();
    void actInsertFromFileExecute();
    void actSelectionGoogleExecute();
    void actSelectionGoogleImageExecute();
    void actSearchFindExecute();
    void actSearchFindandReplaceExecute();
    void actSearchFindAgainExecute();
    void actSearchFindBarExecute();
    void actToolsGotoLineExecute();

    // The dialogs' buttons.
    void findNextFromFind();
    void findNextFromReplace();
    void replaceOnce();
    void replaceAll();

protected:
    // A click or a key press in the editor marks the caret as where the next find starts.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SearchState &search();
    // After the user clicked or typed in the editor, the search goes on from the caret
    // (the selection's start) rather than from the last match.
    void takeUserCaret();
    // One find step: from the search position, select the next match. False (after the
    // message, unless `quiet`) when there is none; the position then returns to the top.
    bool findStep(const QByteArray &term, bool matchCase, const QString &caption, bool quiet);
    void transformSelection(QByteArray (*transform)(const QByteArray &));
    void transformLines(QByteArray (*tool)(const QByteArray &), bool focus = true);
    void insertText(const QByteArray &text);
    void webSearch(const QByteArray &suffix);
    QAction *make(const char *name, const QString &caption, void (NotepadTextCommands::*handler)(),
                  const QKeySequence &keys = {});

    NotepadContext *w;
    TfrmFind *m_find = nullptr;
    TfrmReplace *m_replace = nullptr;
    bool m_userMovedCaret = false;
    FindBar *m_bar = nullptr;
    bool m_barSearchedLast = false; // Find Again goes on with the bar's term, not the dialog's
};
