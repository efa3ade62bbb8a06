/*
 * Carries out the editor window's text commands on the context's editor: selection and line tools,
 * inserts, case and text transforms, web searches, find and replace, and goto line. Transforms
 * read the selected bytes, run a byte function, and write back only a result that differs, so an
 * unchanged result leaves no undo step. Find, find-again and replace share the shell's
 * SearchState: position is where the next search starts, and matchPending marks the selection as a
 * found match. The event filter flags caret moves made by the user, and takeUserCaret moves the
 * search start to the caret before the next search step.
 */
#include "editor/NotepadTextCommands.h"

#include "dialogs/TfrmDLGGoto.h"
#include "dialogs/TfrmFindReplace.h"
#include "dialogs/WholeNumberBox.h"
#include "editor/EditorShell.h"
#include "editor/FindBar.h"
#include "editor/NotepadContext.h"
#include "editor/SearchState.h"
#include "editor/WindowDocument.h"
#include "platform/core/Clock.h"
#include "platform/core/Environment.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/CaseRule.h"
#include "storage/IoError.h"
#include "storage/LineTools.h"
#include "storage/StrUtils.h"
#include "storage/TextSearch.h"
#include "widgets/EditorText.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QUrl>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// The web searches: the engine's query address, and the keys that ask for its image results.
const char kSearchAddress[] = "https://www.google.com/search?q=";
const char kImageSuffix[] = "&tbm=isch";

// Byte positions from Scintilla; the start is never after the end, whichever way the selection was
// made.
qsizetype selectionStart(QsciScintilla *e) {
    return e->SendScintilla(Sci::SCI_GETSELECTIONSTART);
}
qsizetype selectionEnd(QsciScintilla *e) {
    return e->SendScintilla(Sci::SCI_GETSELECTIONEND);
}

void select(QsciScintilla *e, qsizetype start, qsizetype length) {
    // The anchor goes at start and the caret at start + length, so the caret ends after the match.
    // A length of 0 collapses the selection to a caret at start.
    e->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(start), long(start + length));
}

// Tool results end lines with CR LF; the editor gets them in its own line-end style.
QByteArray inEditorStyle(QsciScintilla *e, const QByteArray &text) {
    return EditorText::withLineEnds(text.constData(), text.size(), EditorText::lineEnd(e));
}

// Encrypt and Decrypt shift bytes by the same kScrambleOffset, in opposite directions.
QByteArray encrypt(const QByteArray &text) {
    return ShiftBytesUp(text, kScrambleOffset);
}
QByteArray decrypt(const QByteArray &text) {
    return ShiftBytesDown(text, kScrambleOffset);
}
// These wrappers fit the LineTools calls to the one-argument function pointer that transformLines
// takes.
QByteArray trimBoth(const QByteArray &t) {
    return LineTools::trim(t, LineTools::TrimSide::Both);
}
QByteArray trimLeft(const QByteArray &t) {
    return LineTools::trim(t, LineTools::TrimSide::Left);
}
QByteArray trimRight(const QByteArray &t) {
    return LineTools::trim(t, LineTools::TrimSide::Right);
}
QByteArray sortUp(const QByteArray &t) {
    return LineTools::sort(t, false);
}
QByteArray sortDown(const QByteArray &t) {
    return LineTools::sort(t, true);
}

} // namespace

QAction *NotepadTextCommands::make(const char *name, const QString &caption,
                                   void (NotepadTextCommands::*handler)(),
                                   const QKeySequence &keys) {
    // Only actions with keys are added to the window. The others reach the user only through the
    // menus they are placed in.
    auto *action = new QAction(caption, w->commandWindow());
    action->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        w->commandWindow()->addAction(action); // the keys work wherever the focus is in the window
    }
    connect(action, &QAction::triggered, this, handler);
    return action;
}

NotepadTextCommands::NotepadTextCommands(NotepadContext &window)
    : QObject(window.commandWindow()), w(&window) {
    // Key presses arrive at the editor itself, but mouse clicks arrive at its viewport, so both
    // are filtered to notice every caret move the user makes.
    w->editor()->installEventFilter(this);
    w->editor()->viewport()->installEventFilter(this);
    using K = QKeySequence;
    actSelectNone =
        make("actSelectNone", tr("Select None"), &NotepadTextCommands::actSelectNoneExecute,
             K(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    actSelectionClear =
        make("actSelectionClear", tr("Clear Selection"),
             &NotepadTextCommands::actSelectionClearExecute, K(Qt::CTRL | Qt::Key_Delete));
    actSelectionTrim =
        make("actSelectionTrim", tr("Trim"), &NotepadTextCommands::actSelectionTrimExecute);
    actSelectionTrimLeft = make("actSelectionTrimLeft", tr("Trim Left"),
                                &NotepadTextCommands::actSelectionTrimLeftExecute);
    actSelectionTrimRight = make("actSelectionTrimRight", tr("Trim Right"),
                                 &NotepadTextCommands::actSelectionTrimRightExecute);
    actSelectionSort =
        make("actSelectionSort", tr("Sort"), &NotepadTextCommands::actSelectionSortExecute);
    actSelectionSortReverse = make("actSelectionSortReverse", tr("Sort (Reverse)"),
                                   &NotepadTextCommands::actSelectionSortReverseExecute);
    actSelectionRemoveBlankLines = make("actSelectionRemoveBlankLines", tr("Remove Blank Lines"),
                                        &NotepadTextCommands::actSelectionRemoveBlankLinesExecute);
    actSelectionWraptoGutter = make("actSelectionWraptoGutter", tr("Wrap to Gutter"),
                                    &NotepadTextCommands::actSelectionWraptoGutterExecute,
                                    K(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    actSelectionCountWords = make("actSelectionCountWords", tr("Count Words"),
                                  &NotepadTextCommands::actSelectionCountWordsExecute);

    actInsertComputerName = make("actInsertComputerName", tr("Computer Name"),
                                 &NotepadTextCommands::actInsertComputerNameExecute);
    actInsertUsername =
        make("actInsertUsername", tr("Username"), &NotepadTextCommands::actInsertUsernameExecute);
    actInsertDate = make("actInsertDate", tr("Date"), &NotepadTextCommands::actInsertDateExecute);
    actInsertTime = make("actInsertTime", tr("Time"), &NotepadTextCommands::actInsertTimeExecute);
    actInsertDateTime = make("actInsertDateTime", tr("Date and Time"),
                             &NotepadTextCommands::actInsertDateTimeExecute);
    actInsertFilename =
        make("actInsertFilename", tr("Filename"), &NotepadTextCommands::actInsertFilenameExecute);
    actInsertDirName = make("actInsertDirName", tr("Directory Name"),
                            &NotepadTextCommands::actInsertDirNameExecute);
    actInsertFromFile =
        make("actInsertFromFile", tr("From File"), &NotepadTextCommands::actInsertFromFileExecute);

    // Transform actions get no keys and are not added to the window. The function is a plain
    // pointer captured by value.
    auto transform = [this](const char *name, const QString &caption,
                            QByteArray (*fn)(const QByteArray &)) {
        auto *action = new QAction(caption, w->commandWindow());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, fn] { transformSelection(fn); });
        return action;
    };
    actTextUppercase = transform("actTextUppercase", tr("Uppercase"), UpperCase);
    actTextLowercase = transform("actTextLowercase", tr("Lowercase"), LowerCase);
    actTextTitleCase = transform("actTextTitleCase", tr("Title Case"), TitleCase);
    actTextSentenceCase = transform("actTextSentenceCase", tr("Sentence Case"), SentenceCase);
    actTextReverse = transform("actTextReverse", tr("Reverse"), ReverseText);
    actTextURLEncode = transform("actTextURLEncode", tr("URL Encode"), URLEncode);
    actTextURLDecode = transform("actTextURLDecode", tr("URL Decode"), URLDecode);
    actTextEncrypt = transform("actTextEncrypt", tr("Encrypt"), encrypt);
    actTextDecrypt = transform("actTextDecrypt", tr("Decrypt"), decrypt);
    const QString scramble =
        tr("A reversible scramble of the selected text, not encryption: anyone can "
           "undo it with Decrypt.");
    // These tooltips show only because createTextMenu turns tooltips on for its menu.
    actTextEncrypt->setToolTip(scramble);
    actTextDecrypt->setToolTip(scramble);

    actSelectionGoogle =
        make("actSelectionGoogle", tr("Search Google for Selection"),
             &NotepadTextCommands::actSelectionGoogleExecute, K(Qt::CTRL | Qt::Key_G));
    actSelectionGoogleImage = make(
        "actSelectionGoogleImage", tr("Search Google Image Search with Selection"),
        &NotepadTextCommands::actSelectionGoogleImageExecute, K(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    // Ctrl+F opens the find bar; the Find dialog stays in the Search menus.
    actSearchFind = make("actSearchFind", tr("Find"), &NotepadTextCommands::actSearchFindExecute);
    actSearchFindBar = make("actSearchFindBar", tr("Find Bar"),
                            &NotepadTextCommands::actSearchFindBarExecute, K(Qt::CTRL | Qt::Key_F));
    // The bar gets takeUserCaret as a callback, so its searches also start from a caret the user
    // has moved. Its searched signal marks the bar as the last searcher, which is what F3 repeats.
    m_bar = new FindBar(*w, [this] { takeUserCaret(); });
    connect(m_bar, &FindBar::searched, this, [this] { m_barSearchedLast = true; });
    actSearchFindandReplace =
        make("actSearchFindandReplace", tr("Find and Replace"),
             &NotepadTextCommands::actSearchFindandReplaceExecute, K(Qt::CTRL | Qt::Key_H));
    actSearchFindAgain = make("actSearchFindAgain", tr("Find Again"),
                              &NotepadTextCommands::actSearchFindAgainExecute, K(Qt::Key_F3));
    actToolsGotoLine =
        make("actToolsGotoLine", tr("Goto Line"), &NotepadTextCommands::actToolsGotoLineExecute);
    using CommandIcons::Command;
    actSearchFind->setIcon(CommandIcons::icon(Command::Find));
    actSearchFindBar->setIcon(CommandIcons::icon(Command::Find));
    actSearchFindandReplace->setIcon(CommandIcons::icon(Command::Replace));
    actSearchFindAgain->setIcon(CommandIcons::icon(Command::FindAgain));
    actToolsGotoLine->setIcon(CommandIcons::icon(Command::GotoLine));
}

// --- menus ------------------------------------------------------------------------------

QMenu *NotepadTextCommands::createSelectionMenu(QWidget *parent, QAction *selectAll) {
    // Select All is passed in because it is not one of these commands' actions.
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("popSelection"));
    menu->addAction(selectAll);
    menu->addAction(actSelectNone);
    menu->addSeparator();
    menu->addAction(actSelectionClear);
    menu->addSeparator();
    QMenu *trim = menu->addMenu(tr("Trim"));
    trim->addActions({actSelectionTrim, actSelectionTrimLeft, actSelectionTrimRight});
    QMenu *sort = menu->addMenu(tr("Sort"));
    sort->addActions({actSelectionSort, actSelectionSortReverse});
    menu->addSeparator();
    menu->addAction(actSelectionRemoveBlankLines);
    menu->addAction(actSelectionWraptoGutter);
    // Count Words would otherwise be out of reach: it has no key of its own.
    menu->addSeparator();
    menu->addAction(actSelectionCountWords);
    return menu;
}

QMenu *NotepadTextCommands::createInsertMenu(QWidget *parent) {
    auto *menu = new QMenu(tr("Insert"), parent);
    menu->addActions({actInsertComputerName, actInsertUsername});
    menu->addSeparator();
    menu->addActions({actInsertDate, actInsertTime, actInsertDateTime});
    menu->addSeparator();
    menu->addActions({actInsertFilename, actInsertDirName});
    menu->addSeparator();
    menu->addAction(actInsertFromFile);
    return menu;
}

QMenu *NotepadTextCommands::createChangeCaseMenu(QWidget *parent) {
    auto *menu = new QMenu(tr("Change Case"), parent);
    menu->addActions({actTextUppercase, actTextLowercase});
    menu->addSeparator();
    menu->addActions({actTextTitleCase, actTextSentenceCase});
    return menu;
}

QMenu *NotepadTextCommands::createTextMenu(QWidget *parent, bool withWebSearches) {
    auto *menu = new QMenu(tr("Text"), parent);
    menu->setToolTipsVisible(true);
    menu->addAction(actTextReverse);
    menu->addSeparator();
    menu->addActions({actTextURLEncode, actTextURLDecode});
    menu->addSeparator();
    menu->addActions({actTextEncrypt, actTextDecrypt});
    if (withWebSearches) {
        menu->addSeparator();
        menu->addActions({actSelectionGoogle, actSelectionGoogleImage});
    }
    return menu;
}

// --- selection and transforms ------------------------------------------------------------

void NotepadTextCommands::actSelectNoneExecute() {
    // The selection collapses to its start; the text is not changed.
    QsciScintilla *e = w->editor();
    const qsizetype start = selectionStart(e);
    select(e, start, 0);
    e->setFocus();
}

void NotepadTextCommands::actSelectionClearExecute() {
    QsciScintilla *e = w->editor();
    // With no selection nothing is deleted, so no empty edit reaches the undo history.
    if (selectionEnd(e) > selectionStart(e))
        EditorText::replaceSelection(e, QByteArray());
    e->setFocus();
}

void NotepadTextCommands::transformSelection(QByteArray (*transform)(const QByteArray &)) {
    QsciScintilla *e = w->editor();
    const QByteArray selected = EditorText::selectedBytes(e);
    // Nothing selected changes nothing; a transform that gives the same bytes is no edit.
    if (!selected.isEmpty()) {
        const QByteArray changed = transform(selected);
        if (changed != selected)
            EditorText::replaceSelection(e, changed);
    }
    // The focus returns to the editor in every case, changed or not.
    e->setFocus();
}

void NotepadTextCommands::transformLines(QByteArray (*tool)(const QByteArray &), bool focus) {
    QsciScintilla *e = w->editor();
    const QByteArray selected = EditorText::selectedBytes(e);
    if (selected.isEmpty())
        return;
    // The tool's output is converted to the editor's line-end style before the comparison.
    // Example: in an LF document, "a\nb" trimmed comes back as "a\r\nb", converts to "a\nb",
    // equals the selection, and no edit is made.
    const QByteArray changed = inEditorStyle(e, tool(selected));
    if (changed != selected)
        EditorText::replaceSelection(e, changed);
    // The focus flag lets a caller leave the focus where it is.
    if (focus)
        e->setFocus();
}

void NotepadTextCommands::actSelectionTrimExecute() {
    transformLines(trimBoth);
}
void NotepadTextCommands::actSelectionTrimLeftExecute() {
    transformLines(trimLeft);
}
void NotepadTextCommands::actSelectionTrimRightExecute() {
    transformLines(trimRight);
}
void NotepadTextCommands::actSelectionSortExecute() {
    transformLines(sortUp);
}
void NotepadTextCommands::actSelectionSortReverseExecute() {
    transformLines(sortDown);
}
void NotepadTextCommands::actSelectionRemoveBlankLinesExecute() {
    transformLines(LineTools::removeBlankLines);
}

void NotepadTextCommands::actSelectionWraptoGutterExecute() {
    QsciScintilla *e = w->editor();
    const QByteArray selected = EditorText::selectedBytes(e);
    if (selected.isEmpty())
        return;
    // The goto-line dialog is reused as a number box. It starts at the editor's edge column.
    TfrmDLGGoto dialog(w->commandWindow());
    dialog.setWindowTitle(tr("Wrap to character count?"));
    dialog.seLine->setMaxValue(0); // no upper limit
    dialog.seLine->setValue(int(e->SendScintilla(Sci::SCI_GETEDGECOLUMN)));
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return;
    const int width = dialog.seLine->value();
    // A cancel or a width of 0 or less ends the command unchanged.
    if (width <= 0)
        return;
    const QByteArray changed = inEditorStyle(e, LineTools::wrapToGutter(selected, width));
    if (changed != selected)
        EditorText::replaceSelection(e, changed);
}

void NotepadTextCommands::actSelectionCountWordsExecute() {
    QsciScintilla *e = w->editor();
    // Both counts are taken on each call: the whole text and the selection, each shown with
    // thousands separators and separated by "\n\r".
    Modal().message(
        tr("Whole Editor : %1")
            .arg(QString::fromUtf8(FormatThousands(CountWords(EditorText::bytes(e))))) +
        QStringLiteral("\n\r") +
        tr("Selection : %1")
            .arg(QString::fromUtf8(FormatThousands(CountWords(EditorText::selectedBytes(e))))));
    e->setFocus();
}

// --- inserts -----------------------------------------------------------------------------

void NotepadTextCommands::insertText(const QByteArray &text) {
    // Empty text, such as an empty name, inserts nothing, but the focus still goes back to the
    // editor.
    if (!text.isEmpty())
        EditorText::replaceSelection(w->editor(), text);
    w->editor()->setFocus();
}

void NotepadTextCommands::actInsertComputerNameExecute() {
    insertText(LocalComputerName().toUtf8());
}
void NotepadTextCommands::actInsertUsernameExecute() {
    insertText(CurrentUserName().toUtf8());
}
void NotepadTextCommands::actInsertDateExecute() {
    insertText(Clock::shortDateText().toUtf8());
}
void NotepadTextCommands::actInsertTimeExecute() {
    // The current time in the locale's long format.
    insertText(QLocale().toString(Clock::now().time(), QLocale::LongFormat).toUtf8());
}
void NotepadTextCommands::actInsertDateTimeExecute() {
    insertText(Clock::dateTimeText().toUtf8());
}

void NotepadTextCommands::actInsertFilenameExecute() {
    const QString name =
        Modal().openFileName(w->commandWindow(), tr("Open"), w->shell().shellCurrentFolder(),
                             tr("Any File") + QStringLiteral(" (*)"));
    // The full chosen path is inserted, not just the file name.
    if (!name.isEmpty())
        insertText(name.toUtf8());
}

void NotepadTextCommands::actInsertDirNameExecute() {
    const QString folder = Modal().folderName(w->commandWindow(), tr("Select a folder"),
                                              w->shell().shellCurrentFolder());
    if (!folder.isEmpty())
        insertText(folder.toUtf8());
}

void NotepadTextCommands::actInsertFromFileExecute() {
    const QString name =
        Modal().openFileName(w->commandWindow(), tr("Open"), w->shell().shellCurrentFolder(),
                             tr("Text File") + QStringLiteral(" (*.txt)"));
    if (name.isEmpty())
        return;
    QByteArray bytes;
    try {
        // A read failure warns and inserts nothing.
        bytes = AtomicFile::read(name);
    } catch (const IoError &error) {
        Warning(QStringLiteral("Quillet"), error.message());
        return;
    }
    // The file's lines are split and joined again, then put in the editor's own line-end style.
    insertText(inEditorStyle(w->editor(), LineTools::joinLines(LineTools::splitLines(bytes))));
}

// --- web search --------------------------------------------------------------------------

void NotepadTextCommands::webSearch(const QByteArray &suffix) {
    // The selection is trimmed and then URL-encoded. An empty selection, or one of blanks only,
    // opens nothing.
    const QByteArray query = URLEncode(TrimBlanks(EditorText::selectedBytes(w->editor())));
    if (query.isEmpty())
        return;
    // StrictMode makes the already encoded bytes be parsed strictly rather than repaired.
    w->shell().shellOpenUrl(QUrl::fromEncoded(kSearchAddress + query + suffix, QUrl::StrictMode));
}

void NotepadTextCommands::actSelectionGoogleExecute() {
    webSearch(QByteArray());
}
void NotepadTextCommands::actSelectionGoogleImageExecute() {
    webSearch(kImageSuffix);
}

// --- find and replace --------------------------------------------------------------------

bool NotepadTextCommands::eventFilter(QObject *watched, QEvent *event) {
    // The window's own shortcuts (F3 among them) never reach the editor as key presses; a
    // modifier pressed on its own (Ctrl before Ctrl+F, Shift before Shift+Enter) moves nothing.
    const auto movesCaret = [](QEvent *e) {
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return false;
        default:
            return true;
        }
    };
    // Only flags the move; the base result is returned, so no event is ever consumed.
    if ((watched == w->editor() && event->type() == QEvent::KeyPress && movesCaret(event)) ||
        (watched == w->editor()->viewport() && event->type() == QEvent::MouseButtonPress))
        m_userMovedCaret = true;
    return QObject::eventFilter(watched, event);
}

void NotepadTextCommands::takeUserCaret() {
    // Nothing happens unless the user has moved the caret since the last search step.
    if (!m_userMovedCaret)
        return;
    m_userMovedCaret = false;
    SearchState &state = search();
    // Example: the user clicked at byte 40, so the next search starts at 40 and can find a match
    // that begins right there.
    state.position = selectionStart(w->editor());
    state.matchPending = false; // the selection is the user's now, not a found match
}

SearchState &NotepadTextCommands::search() {
    return w->shell().shellSearchState();
}

TfrmFind *NotepadTextCommands::findDialog() {
    // The dialogs are created on first use and then reused, parented to the window, so their
    // connections are made once.
    if (!m_find) {
        m_find = new TfrmFind(w->commandWindow());
        connect(m_find, &TfrmFind::findNext, this, &NotepadTextCommands::findNextFromFind);
    }
    return m_find;
}

TfrmReplace *NotepadTextCommands::replaceDialog() {
    if (!m_replace) {
        m_replace = new TfrmReplace(w->commandWindow());
        connect(m_replace, &TfrmReplace::findNext, this, &NotepadTextCommands::findNextFromReplace);
        connect(m_replace, &TfrmReplace::replace, this, &NotepadTextCommands::replaceOnce);
        connect(m_replace, &TfrmReplace::replaceAll, this, &NotepadTextCommands::replaceAll);
    }
    return m_replace;
}

void NotepadTextCommands::closeSearchDialogs() {
    if (m_find)
        m_find->close();
    if (m_replace)
        m_replace->close();
}

void NotepadTextCommands::actSearchFindExecute() {
    // Opening the dialog restarts from the top. The flag is cleared so that takeUserCaret does not
    // move the start back to the caret.
    m_userMovedCaret = false;
    search().position = 0;
    TfrmFind *dialog = findDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void NotepadTextCommands::actSearchFindandReplaceExecute() {
    m_userMovedCaret = false;
    search().position = 0;
    TfrmReplace *dialog = replaceDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void NotepadTextCommands::actSearchFindBarExecute() {
    m_userMovedCaret = false; // the bar starts at the caret itself
    m_bar->open();
}

void NotepadTextCommands::actSearchFindAgainExecute() {
    // F3 repeats the bar's search if the bar searched last and has something to search for.
    // Otherwise it repeats the Find dialog's search if that has text. Otherwise it does nothing.
    if (m_barSearchedLast && m_bar->canSearch()) {
        m_bar->findNext();
        return;
    }
    if (m_find && !m_find->findText().isEmpty())
        findNextFromFind();
}

void NotepadTextCommands::findFromTop(const QByteArray &term) {
    // The term goes into the Find dialog and the search restarts at 0. Find Again then repeats the
    // bar's search instead when the bar searched last.
    findDialog()->txtFind->setText(QString::fromUtf8(term));
    m_userMovedCaret = false;
    search().position = 0;
    actSearchFindAgainExecute();
}

bool NotepadTextCommands::findStep(const QByteArray &term, bool matchCase, const QString &caption,
                                   bool quiet) {
    takeUserCaret();
    // Any dialog search makes F3 follow the dialogs until the bar searches again.
    m_barSearchedLast = false;
    SearchState &state = search();
    state.matchPending = false;
    QsciScintilla *e = w->editor();
    // Searched where it lies: nothing is copied or folded whole.
    const QByteArrayView text = EditorText::view(e);
    const TextMatch match =
        FindText(text.data(), text.size(), term, qMin(state.position, text.size()), matchCase);
    if (!match.found()) {
        // A miss resets the start to 0, so the next search wraps to the top. With quiet set, the
        // message is not shown.
        state.position = 0; // the next search starts from the top
        if (!quiet)
            Modal().information(caption, tr("Text was not found."));
        return false;
    }
    e->setFocus();
    select(e, match.start, match.length);
    e->SendScintilla(Sci::SCI_SCROLLCARET);
    state.matchPending = true;
    // Example: a match at 10 of length 4 makes the next search start at 14.
    state.position = match.start + match.length;
    return true;
}

void NotepadTextCommands::findNextFromFind() {
    findStep(m_find->findText(), m_find->matchCase(), tr("Find"), false);
}

void NotepadTextCommands::findNextFromReplace() {
    findStep(m_replace->findText(), m_replace->matchCase(), tr("Replace"), false);
}

void NotepadTextCommands::replaceOnce() {
    takeUserCaret();
    TfrmReplace *dialog = replaceDialog();
    SearchState &state = search();
    QsciScintilla *e = w->editor();
    // A match found by an earlier Find Next is replaced at once. Otherwise one is found first and,
    // if found, replaced in the same call.
    bool haveMatch = state.matchPending;
    if (!haveMatch)
        haveMatch = findStep(dialog->findText(), dialog->matchCase(), tr("Replace"), false);
    // Only a non-empty selection is replaced.
    if (haveMatch && selectionEnd(e) > selectionStart(e)) {
        const qsizetype start = selectionStart(e);
        const QByteArray replacement = dialog->replaceText();
        EditorText::replaceSelection(e, replacement);
        // Example: start 10 and replacement "xyz" make the next search start at 13, past the new
        // text.
        state.position = start + replacement.size();
    }
    state.matchPending = false;
    // The selection is collapsed, so the replaced text is not left selected.
    select(e, selectionStart(e), 0);
}

void NotepadTextCommands::replaceAll() {
    takeUserCaret();
    TfrmReplace *dialog = replaceDialog();
    SearchState &state = search();
    QsciScintilla *e = w->editor();
    const QByteArray term = dialog->findText();
    const QByteArray replacement = dialog->replaceText();
    const QByteArrayView text = EditorText::view(e);
    // A match a Find Next selected is replaced first; then every match after it, found in one
    // pass over the text where it lies. The changed stretch (first match to last) is built
    // once and handed to the editor as one undoable step.
    qsizetype rangeStart = qMin(state.position, text.size());
    QList<TextMatch> matches;
    // A pending match is taken as the first match as it stands, and the text search then continues
    // after it.
    if (state.matchPending && selectionEnd(e) > selectionStart(e)) {
        rangeStart = selectionStart(e);
        matches.append({rangeStart, selectionEnd(e) - rangeStart});
    }
    const qsizetype searchFrom = matches.isEmpty() ? rangeStart : selectionEnd(e);
    // Example: starting at 0 with the term at 5 and at 20 gives two matches, and the report says
    // "2 replacements made."
    matches += FindAllText(text.data(), text.size(), term, searchFrom, dialog->matchCase());
    state.matchPending = false;
    state.position = 0; // the last search of a Replace All finds nothing
    // replaceMatches is called even with an empty list; the report then says no replacements were
    // made.
    EditorText::replaceMatches(e, matches, replacement);
    select(e, selectionStart(e), 0);
    // %n takes the count, so translations can choose their plural form.
    Modal().information(tr("Replace"),
                        matches.isEmpty() ? tr("No replacements made.")
                        : matches.size() == 1
                            ? tr("%n replacement made.", nullptr, 1)
                            : tr("%n replacements made.", nullptr, int(matches.size())));
    // The dialog closes after each Replace All.
    dialog->close();
}

// --- goto line ---------------------------------------------------------------------------

void NotepadTextCommands::actToolsGotoLineExecute() {
    QsciScintilla *e = w->editor();
    TfrmDLGGoto dialog(w->commandWindow());
    // The dialog's limit is the editor's line count, and it opens on the caret's current line.
    dialog.seLine->setMaxValue(e->lines());
    const long caret = e->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = e->SendScintilla(Sci::SCI_LINEFROMPOSITION, caret);
    dialog.seLine->setValue(int(line) + 1);
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return;
    // Lines count from 1 (0 is the first too); the caret keeps its column where the line is
    // long enough, and never lands inside a character.
    const long column = e->SendScintilla(Sci::SCI_GETCOLUMN, caret);
    // Example: with the caret at column 7, entering 10 targets line index 9. SCI_FINDCOLUMN gives
    // column 7 on that line, or its end if the line is shorter.
    const long target = qMax(dialog.seLine->value(), 1) - 1;
    const long pos =
        e->SendScintilla(Sci::SCI_FINDCOLUMN, static_cast<unsigned long>(target), column);
    e->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos));
    e->setFocus();
}
