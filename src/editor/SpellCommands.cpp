/*
 * Underlines misspelled words in the editor and provides the spelling commands: a checkable
 * toggle, a menu of installed dictionaries and the spelling part of the editor's context menu.
 * Edits and scrolling restart a short single-shot timer. When it fires, checkVisibleLines gets the
 * chosen dictionary's checker through loadChecker, which builds it only when needed, and marks
 * misspellings on the lines on screen with one Scintilla indicator. The language is read when a
 * text opens and is stored in a language list, or in the sectioned document, when the user picks
 * one. Personal words and ignored words stay unmarked.
 */
#include "editor/SpellCommands.h"

#include "editor/NotepadContext.h"
#include "editor/WindowDocument.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "spelling/PersonalWords.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellWords.h"
#include "spelling/TextLanguages.h"
#include "storage/IoError.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QTimer>

namespace {

// Only marked for translation here; each use translates it through tr(kCaption).
const char *const kCaption = QT_TRANSLATE_NOOP("SpellCommands", "Spelling");
// A pause after typing or scrolling before the lines on screen are checked.
constexpr int kCheckDelay = 200;
// The most text one check looks at: a screen of very long wrapped lines is cut to this.
constexpr qsizetype kMaxCheckedBytes = 64 * 1024;
constexpr int kMaxSuggestions = 8;

long send(QsciScintilla *e, unsigned int message, unsigned long w = 0, long l = 0) {
    return e->SendScintilla(message, w, l);
}

// SCI_GETRANGEPOINTER points into the editor's buffer for the range; the bytes are copied into the
// array, and a null pointer gives an empty array.
QByteArray textRange(QsciScintilla *e, long start, long end) {
    const auto *data = reinterpret_cast<const char *>(
        send(e, QsciScintillaBase::SCI_GETRANGEPOINTER, start, end - start));
    return data ? QByteArray(data, end - start) : QByteArray();
}

// A name Qt can't map to a language is shown as it is. Otherwise "en_US" becomes "English (United
// States)  [en_US]" and "de" becomes "German  [de]".
QString languageLabel(const QByteArray &name) {
    const QLocale locale(QString::fromUtf8(name));
    if (locale.language() == QLocale::C)
        return QString::fromUtf8(name);
    QString label = QLocale::languageToString(locale.language());
    if (name.contains('_'))
        label += QStringLiteral(" (%1)").arg(QLocale::territoryToString(locale.territory()));
    return label + QStringLiteral("  [%1]").arg(QString::fromUtf8(name));
}

} // namespace

SpellCommands::SpellCommands(NotepadContext &window) : QObject(window.commandWindow()), w(&window) {
    QWidget *owner = window.commandWindow();
    actToolsSpelling = new QAction(CommandIcons::icon(CommandIcons::Command::SpellCheck),
                                   tr("Check Spelling"), owner);
    actToolsSpelling->setObjectName(QStringLiteral("actToolsSpelling"));
    actToolsSpelling->setCheckable(true);
    actToolsSpelling->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    // Added to the window as well, so Shift+F7 works while the window has the focus.
    owner->addAction(actToolsSpelling);
    popSpelling = new QMenu(owner);
    popSpelling->setObjectName(QStringLiteral("popSpelling"));
    languages = new QActionGroup(this);
    languages->setExclusive(true);

    tmrCheck = new QTimer(this);
    tmrCheck->setSingleShot(true);
    tmrCheck->setInterval(kCheckDelay);
    connect(tmrCheck, &QTimer::timeout, this, &SpellCommands::checkVisibleLines);

    QsciScintilla *editor = w->editor();
    // The indicator is set up once as a red squiggle; every later fill and clear targets this same
    // Indicator number.
    editor->SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, Indicator,
                          QsciScintillaBase::INDIC_SQUIGGLE);
    editor->SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, Indicator, QColor(0xd0, 0x20, 0x20));
    connect(editor, &QsciScintilla::textChanged, this, &SpellCommands::scheduleCheck);
    // Only scrolling reschedules a check here; text changes arrive through textChanged.
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated &
            (QsciScintillaBase::SC_UPDATE_V_SCROLL | QsciScintillaBase::SC_UPDATE_H_SCROLL))
            scheduleCheck();
    });

    m_dictionaries = SpellDictionaries::installed();
    // The first fill runs with no language chosen. When dictionaries exist, the menu is filled
    // again once m_language is set, so that entry shows as checked.
    fillLanguageMenu();
    // Without a dictionary the toggle is off and disabled, and its tooltip lists the folders that
    // were searched.
    if (m_dictionaries.isEmpty()) {
        actToolsSpelling->setChecked(false);
        actToolsSpelling->setEnabled(false);
        actToolsSpelling->setToolTip(
            tr("No spelling dictionary is installed (looked in %1). Install one, "
               "such as the package hunspell-en-us.")
                .arg(SpellDictionaries::searchFolders().join(QStringLiteral(", "))));
    } else {
        actToolsSpelling->setChecked(true);
        actToolsSpelling->setToolTip(tr("Underline misspelled words"));
        if (const SpellDictionaries::Dictionary *d = SpellDictionaries::preferred(m_dictionaries))
            m_language = d->name;
        fillLanguageMenu();
    }
    // Connected after the initial setChecked, so building the object does not start a check by
    // itself.
    connect(actToolsSpelling, &QAction::toggled, this, &SpellCommands::setEnabled);
}

SpellCommands::~SpellCommands() = default;

bool SpellCommands::isActive() const {
    return actToolsSpelling->isChecked() && !m_language.isEmpty();
}

// Rebuilds the menu: the toggle, a separator, then one checkable entry per installed dictionary.
// Each entry carries its name as data and is checked when that name is m_language.
void SpellCommands::fillLanguageMenu() {
    popSpelling->clear();
    popSpelling->addAction(actToolsSpelling);
    popSpelling->addSeparator();
    for (QAction *a : languages->actions())
        delete a;
    for (const SpellDictionaries::Dictionary &d : m_dictionaries) {
        QAction *a = popSpelling->addAction(languageLabel(d.name));
        a->setCheckable(true);
        a->setChecked(d.name == m_language);
        a->setData(d.name);
        languages->addAction(a);
        const QByteArray name = d.name;
        connect(a, &QAction::triggered, this, [this, name] { setLanguage(name); });
    }
}

// Reuses the checker when it already serves m_language; otherwise drops it and builds one. Returns
// false when no dictionary matches or it fails to load, with the error shown on the status line. A
// personal word list that can't be read is reported, but the checker is still used.
bool SpellCommands::loadChecker() {
    if (m_checker && m_checker->name() == m_language)
        return true;
    m_checker.reset();
    const SpellDictionaries::Dictionary *d = SpellDictionaries::find(m_dictionaries, m_language);
    if (!d)
        return false;
    QString error;
    m_checker = SharedSpellChecker(*d, &error);
    if (!m_checker) {
        w->showStatus(error);
        return false;
    }
    try {
        m_checker->accept(PersonalWords::read(PersonalWords::defaultPath()));
    } catch (const IoError &e) {
        w->showStatus(e.message());
    }
    return true;
}

void SpellCommands::setEnabled(bool on) {
    if (on)
        checkVisibleLines();
    else
        clearMarks();
}

// Stops a pending check first, so the marks are not drawn again right after being cleared.
void SpellCommands::clearMarks() {
    tmrCheck->stop();
    QsciScintilla *editor = w->editor();
    send(editor, QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
    send(editor, QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0,
         send(editor, QsciScintillaBase::SCI_GETLENGTH));
}

void SpellCommands::scheduleCheck() {
    if (isActive())
        tmrCheck->start();
}

void SpellCommands::checkVisibleLines() {
    tmrCheck->stop();
    if (!isActive() || !loadChecker())
        return;
    QsciScintilla *e = w->editor();
    const long firstShown = send(e, QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    // One line is added so that a partly shown bottom line is checked. Display lines are mapped to
    // document lines because wrapped or folded lines make the two differ.
    const long shown = send(e, QsciScintillaBase::SCI_LINESONSCREEN) + 1;
    const long first = send(e, QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, firstShown);
    const long last = send(e, QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, firstShown + shown);
    long start = send(e, QsciScintillaBase::SCI_POSITIONFROMLINE, first);
    long end = send(e, QsciScintillaBase::SCI_GETLINEENDPOSITION, last);
    // Over 64 KiB, the range starts at most 256 bytes before the top-left visible position and is
    // cut to 64 KiB. For example, start 0 and top 100000 give 99744 to 165280.
    if (end - start > kMaxCheckedBytes) {
        // Long wrapped lines: the part on screen, from the top left corner on.
        const long top = send(e, QsciScintillaBase::SCI_POSITIONFROMPOINT, 0, 0);
        start = qMax(start, top - 256);
        end = qMin(end, start + long(kMaxCheckedBytes));
    }
    QByteArray text = textRange(e, start, end);
    // A cut end is moved back to a blank, so no word is checked in part.
    if (end < send(e, QsciScintillaBase::SCI_GETLINEENDPOSITION, last))
        while (!text.isEmpty() && static_cast<unsigned char>(text.back()) > ' ')
            text.chop(1);
    // A start that was moved into a line skips its leading partial word, and start is moved by the
    // same count so the span offsets still match the editor.
    if (start > send(e, QsciScintillaBase::SCI_POSITIONFROMLINE, first)) {
        qsizetype skip = 0;
        while (skip < text.size() && static_cast<unsigned char>(text[skip]) > ' ')
            ++skip;
        text.remove(0, skip);
        start += long(skip);
    }
    send(e, QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
    // Clears marks only in the checked range, so marks on other lines stay until those lines are
    // checked.
    send(e, QsciScintillaBase::SCI_INDICATORCLEARRANGE, start, text.size());
    // The spans are offsets into text, so start is added; a word in m_ignored keeps no mark.
    for (const SpellWords::Span &span : m_checker->misspellings(text))
        if (!m_ignored.contains(text.mid(span.start, span.length)))
            send(e, QsciScintillaBase::SCI_INDICATORFILLRANGE, start + long(span.start),
                 long(span.length));
}

// Records that the user picked this language and stores it. A sectioned document takes it in its
// own file and documentWritten is emitted. A named plain file takes it in the default language
// list, and an untitled text waits for textSaved. A failed write is shown, but the new language is
// still used.
void SpellCommands::setLanguage(const QByteArray &dictionary) {
    m_language = dictionary;
    m_chosen = true;
    for (QAction *a : languages->actions())
        a->setChecked(a->data().toByteArray() == dictionary);
    const WindowDocument &doc = w->document();
    try {
        if (doc.isUntitled()) {
            // Kept with the file once it has a name (textSaved).
        } else if (doc.isSectioned()) {
            TextLanguages::setDocumentLanguage(doc.fileName(),
                                               SpellDictionaries::toTag(dictionary));
            emit documentWritten();
        } else {
            TextLanguages::setFileLanguage(TextLanguages::defaultListPath(), doc.fileName(),
                                           SpellDictionaries::toTag(dictionary));
        }
    } catch (const IoError &e) {
        Warning(tr(kCaption), e.message());
    }
    if (isActive())
        checkVisibleLines();
}

void SpellCommands::textOpened(const QString &name) {
    // Cleared so that a language only read from storage, not picked, is not written again on save.
    m_chosen = false;
    QByteArray tag;
    try {
        tag = w->document().isSectioned()
                  ? TextLanguages::documentLanguage(name)
                  : TextLanguages::fileLanguage(TextLanguages::defaultListPath(), name);
    } catch (const IoError &) {
        // Unreadable now: the window has just read it; the locale's language serves.
    }
    const SpellDictionaries::Dictionary *d =
        tag.isEmpty() ? nullptr : SpellDictionaries::find(m_dictionaries, tag);
    // With no stored tag, or none matching an installed dictionary, the preferred dictionary is
    // used; with no dictionaries at all m_language ends up empty.
    if (!d)
        d = SpellDictionaries::preferred(m_dictionaries);
    m_language = d ? d->name : QByteArray();
    // Reports a missing dictionary only when the stored tag found none and the fallback's tag
    // differs from it.
    if (!tag.isEmpty() && d &&
        SpellDictionaries::toTag(d->name).compare(tag, Qt::CaseInsensitive) &&
        SpellDictionaries::find(m_dictionaries, tag) != d)
        w->showStatus(tr("No dictionary for %1 is installed").arg(QString::fromUtf8(tag)));
    for (QAction *a : languages->actions())
        a->setChecked(a->data().toByteArray() == m_language);
    scheduleCheck();
}

void SpellCommands::textSaved(const QString &name) {
    // Only a language picked by the user is written, and only for plain files; a sectioned
    // document stored it already in setLanguage.
    if (!m_chosen || w->document().isSectioned() || m_language.isEmpty())
        return;
    try {
        TextLanguages::setFileLanguage(TextLanguages::defaultListPath(), name,
                                       SpellDictionaries::toTag(m_language));
    } catch (const IoError &e) {
        w->showStatus(e.message());
    }
}

// Replaces length bytes from start with the suggestion's bytes, then schedules a check of the
// changed text.
void SpellCommands::replaceWord(int start, int length, const QByteArray &with) {
    QsciScintilla *e = w->editor();
    e->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, start + length);
    e->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, with.size(), with.constData());
    scheduleCheck();
}

QMenu *SpellCommands::contextMenu(int position, QMenu *editorMenu, QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("popEditorSpelling"));
    QsciScintilla *e = w->editor();
    // Spelling entries are added only when checking is active, the click has a position and a
    // checker loads; otherwise the menu holds just the editor's actions.
    if (isActive() && position >= 0 && loadChecker()) {
        const long line = send(e, QsciScintillaBase::SCI_LINEFROMPOSITION, position);
        const long lineStart = send(e, QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const long lineEnd = send(e, QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
        // A line past the checked size is looked at around the click only.
        const long from = qMax(lineStart, long(position) - long(kMaxCheckedBytes / 2));
        const long to = qMin(lineEnd, from + long(kMaxCheckedBytes));
        const QByteArray text = textRange(e, from, to);
        // The click is passed as an offset into text, and the returned span is turned back into an
        // editor position by adding from.
        const SpellWords::Span span = SpellWords::wordAt(text, position - from);
        const QByteArray word = text.mid(span.start, span.length);
        if (span.length > 0 && !m_ignored.contains(word) && !m_checker->isCorrect(word)) {
            const int start = int(from + span.start), length = int(span.length);
            // In a read-only editor the suggestions are shown but disabled, while Add to
            // Dictionary and Ignore stay enabled.
            const bool editable = !e->isReadOnly();
            const QByteArrayList suggestions = m_checker->suggestions(word, kMaxSuggestions);
            if (suggestions.isEmpty())
                menu->addAction(tr("(No suggestions)"))->setEnabled(false);
            for (const QByteArray &s : suggestions) {
                QAction *a = menu->addAction(QString::fromUtf8(s));
                a->setObjectName(QStringLiteral("actSpellSuggestion"));
                a->setEnabled(editable);
                connect(a, &QAction::triggered, this,
                        [this, start, length, s] { replaceWord(start, length, s); });
            }
            menu->addSeparator();
            QAction *add = menu->addAction(tr("Add to Dictionary"));
            add->setObjectName(QStringLiteral("actSpellAdd"));
            // The word is first written to the personal word list. Only when that write succeeds
            // is it accepted by the checker and the screen checked again.
            connect(add, &QAction::triggered, this, [this, word] {
                try {
                    PersonalWords::add(PersonalWords::defaultPath(), word);
                } catch (const IoError &err) {
                    Warning(tr(kCaption), err.message());
                    return;
                }
                if (m_checker)
                    m_checker->accept(word);
                checkVisibleLines();
            });
            QAction *ignore = menu->addAction(tr("Ignore"));
            ignore->setObjectName(QStringLiteral("actSpellIgnore"));
            // An ignored word goes only into m_ignored; nothing here writes it to a file.
            connect(ignore, &QAction::triggered, this, [this, word] {
                m_ignored.insert(word);
                checkVisibleLines();
            });
            menu->addSeparator();
        }
    }
    // The editor's own actions follow the spelling entries. The caller receives a new menu
    // parented to parent.
    menu->addActions(editorMenu->actions());
    return menu;
}
