/*
 * Runs the editor's find bar: each change of term or option builds a new TextFinder, and a
 * single-shot timer then runs the incremental search from the anchor where typing began. Next,
 * Previous and Replace read and write the SearchState shared with the window's shell: select
 * leaves its position after the match, and findNext goes on from there. The stretch searched "In
 * selection" is a FindScope indicator in the editor, which scope() reads back each time. The count
 * runs in timed slices on its own timer, and matches are marked only on the lines shown, again on
 * every scroll; an edit drops both and restarts them after a pause.
 */
#include "editor/FindBar.h"

#include "editor/EditorShell.h"
#include "editor/NotepadContext.h"
#include "editor/SearchState.h"
#include "history/LineDiff.h"
#include "widgets/EditorText.h"
#include "widgets/VisibleLines.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

using Sci = QsciScintillaBase;

// Casts qsizetype positions to the wParam and lParam types SendScintilla takes, so every call
// below can pass document positions and lengths directly.
long send(QsciScintilla *e, unsigned int message, qsizetype w = 0, qsizetype l = 0) {
    return e->SendScintilla(message, static_cast<unsigned long>(w), long(l));
}

// Up to this size the search follows every key at once; above it, a pause in typing.
constexpr qsizetype kQuickText = 1024 * 1024;
// Used by termChanged only for texts longer than kQuickText; shorter ones search on the next turn
// of the event loop.
constexpr int kTypingPause = 250;  // ms
constexpr int kEditingPause = 300; // ms before the count follows an edit
// The count goes on in slices of the text, giving way to events after each stretch of time.
constexpr qsizetype kCountSlice = 1024 * 1024;
// Checked only between slices, so one pass of countSlice can run past this budget by the time one
// slice of kCountSlice bytes takes to search.
constexpr qint64 kCountBudget = 15; // ms
// More marks than a screen can show are not drawn.
constexpr qsizetype kMarkCap = 2000;

// A flat button showing a glyph, with its shortcut in the tooltip; the parent deletes it.
QToolButton *toolButton(const QString &text, const QString &tip, QWidget *parent) {
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// The four timers are children of the bar, so Qt deletes them with it; they are single-shot, so
// start() on a waiting one moves its timeout back rather than queuing a second run.
FindBar::FindBar(NotepadContext &window, std::function<void()> takeUserCaret, QWidget *parent)
    : QWidget(parent), w(&window), m_takeUserCaret(std::move(takeUserCaret)),
      m_typing(new QTimer(this)), m_counting(new QTimer(this)), m_marking(new QTimer(this)),
      m_recount(new QTimer(this)) {
    setObjectName(QStringLiteral("findBar"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFindBar"));
    txtFind->setPlaceholderText(tr("Find"));
    txtFind->setClearButtonEnabled(true);
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplaceBar"));
    txtReplace->setPlaceholderText(tr("Replace with"));
    btnPrevious = toolButton(QStringLiteral("\u25B2"), tr("Previous (Shift+Enter)"), this);
    btnNext = toolButton(QStringLiteral("\u25BC"), tr("Next (Enter)"), this);
    btnClose = toolButton(QStringLiteral("\u2715"), tr("Close (Esc)"), this);
    chkMatchCase = new QCheckBox(tr("Match case"), this);
    chkWholeWord = new QCheckBox(tr("Whole word"), this);
    chkRegex = new QCheckBox(tr("Regular expression"), this);
    chkRegex->setToolTip(tr("\\1 to \\9 in the replacement stand for the groups"));
    chkInSelection = new QCheckBox(tr("In selection"), this);
    btnReplace = new QPushButton(tr("Replace"), this);
    btnReplaceAll = new QPushButton(tr("Replace All"), this);
    for (QPushButton *b : {btnReplace, btnReplaceAll})
        b->setAutoDefault(false);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblFindBarStatus"));
    lblStatus->setMinimumWidth(160);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(btnPrevious);
    findRow->addWidget(btnNext);
    findRow->addWidget(chkMatchCase);
    findRow->addWidget(chkWholeWord);
    findRow->addWidget(chkRegex);
    findRow->addWidget(lblStatus, 1);
    findRow->addWidget(btnClose);
    auto *replaceRow = new QHBoxLayout;
    replaceRow->addWidget(btnReplace);
    replaceRow->addWidget(btnReplaceAll);
    replaceRow->addWidget(chkInSelection);
    replaceRow->addStretch(1);
    grid->addWidget(txtFind, 0, 0);
    grid->addLayout(findRow, 0, 1);
    grid->addWidget(txtReplace, 1, 0);
    grid->addLayout(replaceRow, 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);

    for (QTimer *t : {m_typing, m_counting, m_marking, m_recount})
        t->setSingleShot(true);
    // A zero interval runs the slot once the events already waiting are handled, and several
    // starts before then give one run.
    m_counting->setInterval(0);
    m_marking->setInterval(0);
    m_recount->setInterval(kEditingPause);
    connect(m_typing, &QTimer::timeout, this, &FindBar::incremental);
    connect(m_counting, &QTimer::timeout, this, &FindBar::countSlice);
    connect(m_marking, &QTimer::timeout, this, &FindBar::refreshMarks);
    // After a pause in editing the old count and marks refer to moved positions, so both are done
    // again over the whole scope.
    connect(m_recount, &QTimer::timeout, this, [this] {
        startCount();
        refreshMarks();
    });

    connect(txtFind, &QLineEdit::textChanged, this, &FindBar::termChanged);
    for (QCheckBox *c : {chkMatchCase, chkWholeWord, chkRegex})
        connect(c, &QCheckBox::toggled, this, &FindBar::optionsChanged);
    connect(chkInSelection, &QCheckBox::toggled, this, &FindBar::inSelectionToggled);
    connect(btnNext, &QToolButton::clicked, this, &FindBar::findNext);
    connect(btnPrevious, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(btnClose, &QToolButton::clicked, this, &FindBar::closeBar);
    connect(btnReplace, &QPushButton::clicked, this, &FindBar::replaceOnce);
    connect(btnReplaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
    // The line edits would take Esc and Enter themselves; the filter sees the keys first.
    txtFind->installEventFilter(this);
    txtReplace->installEventFilter(this);

    QsciScintilla *e = w->editor();
    // The match and scope indicators are styled once here, both drawn under the text, so the scope
    // tint and the match boxes can show at the same time.
    send(e, Sci::SCI_INDICSETSTYLE, TextMarks::FindMatch, Sci::INDIC_ROUNDBOX);
    send(e, Sci::SCI_INDICSETFORE, TextMarks::FindMatch, 0x00C8FF); // BGR: amber
    send(e, Sci::SCI_INDICSETALPHA, TextMarks::FindMatch, 90);
    send(e, Sci::SCI_INDICSETUNDER, TextMarks::FindMatch, 1);
    send(e, Sci::SCI_INDICSETSTYLE, TextMarks::FindScope, Sci::INDIC_STRAIGHTBOX);
    send(e, Sci::SCI_INDICSETFORE, TextMarks::FindScope, 0xE0C080); // BGR: pale blue
    send(e, Sci::SCI_INDICSETALPHA, TextMarks::FindScope, 40);
    send(e, Sci::SCI_INDICSETUNDER, TextMarks::FindScope, 1);
    // Any edit invalidates the finder's view of the text and the last match, even while the bar is
    // hidden.
    connect(e, &QsciScintilla::textChanged, this, &FindBar::textChanged);
    // Only scrolling changes which lines are shown, and marks exist only on those lines, so other
    // UI updates are ignored.
    connect(e, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (!isHidden() && (updated & (Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL)))
            m_marking->start();
    });
    hide();
}

// --- opening and closing ------------------------------------------------------------------

void FindBar::open() {
    QsciScintilla *e = w->editor();
    const qsizetype start = send(e, Sci::SCI_GETSELECTIONSTART);
    const qsizetype end = send(e, Sci::SCI_GETSELECTIONEND);
    const bool severalLines =
        send(e, Sci::SCI_LINEFROMPOSITION, start) != send(e, Sci::SCI_LINEFROMPOSITION, end);
    show();
    if (end > start && severalLines) {
        // The blocker keeps inSelectionToggled from running; markScope is called here directly
        // with the same range instead.
        const QSignalBlocker quiet(chkInSelection);
        chkInSelection->setChecked(true);
        markScope(start, end);
        m_typing->start(0); // the term, if any, in the new stretch
    } else if (end > start && end - start <= 1000) {
        const QSignalBlocker quiet(txtFind); // the selection is the match already
        txtFind->setText(QString::fromUtf8(EditorText::selectedBytes(e)));
        termChanged();
    }
    // Typing then searches from the selection start, so a selected word is matched in place rather
    // than skipped.
    m_anchor = start;
    SearchState &state = w->shell().shellSearchState();
    state.position = start;
    state.matchPending = false;
    txtFind->setFocus();
    txtFind->selectAll();
    // Drops text the finder decoded earlier, since the editor may have changed while the bar was
    // closed.
    m_finder.forgetText();
    setNotice(QString());
    startCount();
    refreshMarks();
}

// Timers stop first so no count slice or mark refresh runs on a closed bar.
void FindBar::closeBar() {
    QsciScintilla *e = w->editor();
    for (QTimer *t : {m_typing, m_counting, m_marking, m_recount})
        t->stop();
    hide();
    // Unchecking is not blocked: inSelectionToggled(false) clears the scope mark, and because the
    // bar is already hidden it does not search.
    chkInSelection->setChecked(false);
    send(e, Sci::SCI_SETINDICATORCURRENT, TextMarks::FindMatch);
    send(e, Sci::SCI_INDICATORCLEARRANGE, 0, send(e, Sci::SCI_GETLENGTH));
    m_finder.forgetText(); // frees what was decoded for an expression
    e->setFocus();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            closeBar();
            return true;
        }
        // Enter in the replacement field replaces; in the find field Shift+Enter goes back and
        // plain Enter goes forward. The event is consumed, so the line edit never sees it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == txtReplace)
                replaceOnce();
            else if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Esc pressed while a checkbox or button of the bar has focus, where the event filter does not see
// it.
void FindBar::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        closeBar();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- searching ----------------------------------------------------------------------------

bool FindBar::canSearch() const {
    return m_finder.canSearch();
}

// The options are read here, so toggling a checkbox rebuilds the finder exactly as typing does.
// The old finder is passed to takeDecodedText before the move replaces it.
void FindBar::termChanged() {
    FindOptions options;
    options.matchCase = chkMatchCase->isChecked();
    options.wholeWord = chkWholeWord->isChecked();
    options.regex = chkRegex->isChecked();
    TextFinder finder(txtFind->text().toUtf8(), options);
    finder.takeDecodedText(m_finder);
    m_finder = std::move(finder);
    // A short text follows every key; a long one waits for a pause in typing.
    m_typing->start(EditorText::view(w->editor()).size() <= kQuickText ? 0 : kTypingPause);
}

void FindBar::optionsChanged() {
    termChanged();
}

// Setting m_countFrom to -1 ends a count under way, whose positions no longer fit the text; a
// burst of edits gives one recount kEditingPause ms after the last.
void FindBar::textChanged() {
    m_finder.forgetText();
    m_current = {};
    if (isHidden())
        return;
    m_counting->stop();
    m_countFrom = -1;
    m_recount->start();
}

// Searches from the anchor, not the search position, so each key searches the text again from
// where typing began: with the anchor at 100, "a" matching at 120 and then "ab" can match at 120
// again.
void FindBar::incremental() {
    QsciScintilla *e = w->editor();
    m_typing->stop();
    if (!m_finder.canSearch()) {
        m_current = {};
        setNotice(m_finder.errorText().isEmpty()
                      ? QString()
                      : tr("Bad expression: %1").arg(m_finder.errorText()));
        // An empty or bad term puts the caret back at the anchor, dropping the selection an
        // earlier term made.
        send(e, Sci::SCI_SETSEL, m_anchor, m_anchor);
        startCount();
        refreshMarks();
        return;
    }
    const QByteArrayView text = EditorText::view(e);
    const TextFinder::Scope sc = scope();
    // qMax keeps the start inside the scope; when nothing lies between there and the scope's end,
    // the search starts again at the scope's beginning.
    TextMatch m = m_finder.next(text, sc, qMax(m_anchor, sc.begin));
    QString notice;
    if (!m.found()) {
        m = m_finder.next(text, sc, sc.begin);
        if (m.found())
            notice = tr("Continued from the top");
    }
    if (m.found()) {
        select(m);
        emit searched();
    } else {
        m_current = {};
        notice = tr("Not found");
    }
    setNotice(notice);
    startCount();
    refreshMarks();
}

bool FindBar::findNext() {
    m_typing->stop();
    if (!m_finder.canSearch())
        return false;
    // Called first, so a caret the user moved since the last search replaces the stored position.
    m_takeUserCaret();
    QsciScintilla *e = w->editor();
    SearchState &state = w->shell().shellSearchState();
    const QByteArrayView text = EditorText::view(e);
    const TextFinder::Scope sc = scope();
    // The position is clamped into the scope: with a scope of 0 to 500 and a position of 620, the
    // search starts at 500, finds nothing and wraps to 0.
    TextMatch m = m_finder.next(text, sc, qBound(sc.begin, state.position, sc.end));
    QString notice;
    if (!m.found()) {
        m = m_finder.next(text, sc, sc.begin);
        notice = m.found() ? tr("Continued from the top") : tr("Not found");
    }
    if (!showMatch(m, notice))
        return false;
    showCount();
    // A finished count is started again so "n of m" follows the new match; a running count is left
    // to go on.
    if (m_countFrom < 0)
        startCount(); // the count knows the current match once it is done
    return true;
}

bool FindBar::findPrevious() {
    m_typing->stop();
    if (!m_finder.canSearch())
        return false;
    m_takeUserCaret();
    QsciScintilla *e = w->editor();
    const QByteArrayView text = EditorText::view(e);
    const TextFinder::Scope sc = scope();
    // Searches backwards from the selection start, so the selected match itself is passed over; on
    // a miss it wraps from the scope's end.
    const qsizetype before =
        qBound(sc.begin, qsizetype(send(e, Sci::SCI_GETSELECTIONSTART)), sc.end);
    TextMatch m = m_finder.previous(text, sc, before);
    QString notice;
    if (!m.found()) {
        m = m_finder.previous(text, sc, sc.end);
        notice = m.found() ? tr("Continued from the bottom") : tr("Not found");
    }
    if (!showMatch(m, notice))
        return false;
    startCount();
    return true;
}

// searched is emitted and the notice shown even when nothing was found.
bool FindBar::showMatch(const TextMatch &m, const QString &notice) {
    emit searched();
    setNotice(notice);
    if (!m.found())
        return false;
    select(m);
    // Typing in the term afterwards searches from this match.
    m_anchor = m.start;
    return true;
}

void FindBar::select(const TextMatch &match) {
    QsciScintilla *e = w->editor();
    send(e, Sci::SCI_SETSEL, match.start, match.start + match.length);
    send(e, Sci::SCI_SCROLLCARET);
    SearchState &state = w->shell().shellSearchState();
    // The position goes to the match's end, so the next findNext starts after it rather than
    // finding it again.
    state.position = match.start + match.length;
    state.matchPending = true;
    m_current = match;
}

// --- replacing ----------------------------------------------------------------------------

void FindBar::replaceOnce() {
    m_typing->stop();
    if (!m_finder.canSearch())
        return;
    QsciScintilla *e = w->editor();
    const qsizetype start = send(e, Sci::SCI_GETSELECTIONSTART);
    const qsizetype end = send(e, Sci::SCI_GETSELECTIONEND);
    const QByteArrayView text = EditorText::view(e);
    const TextFinder::Scope sc = scope();
    // Only a selection that is a match itself is replaced.
    const TextMatch m = end > start ? m_finder.next(text, sc, start, start + 1) : TextMatch{};
    if (m.found() && m.start == start && m.start + m.length == end) {
        const QByteArray by = m_finder.replacementFor(text, sc, m, txtReplace->text().toUtf8());
        EditorText::applyReplacements(e, {{m.start, m.length, by}});
        // Replacing "cat" at 10 with "tiger" leaves the caret at 15, so the findNext below starts
        // after the inserted text and cannot match inside it.
        const qsizetype after = m.start + by.size();
        send(e, Sci::SCI_SETSEL, after, after);
        SearchState &state = w->shell().shellSearchState();
        state.position = after;
        state.matchPending = false;
        m_current = {};
        w->updateModified();
    }
    findNext();
}

void FindBar::replaceAll() {
    m_typing->stop();
    if (!m_finder.canSearch())
        return;
    QsciScintilla *e = w->editor();
    const QByteArrayView text = EditorText::view(e);
    const TextFinder::Scope sc = scope();
    const QByteArray by = txtReplace->text().toUtf8();
    QList<LineDiff::Replacement> changes;
    // Every match is taken from the text before any change, so all positions refer to the same
    // text and are handed over together.
    const QList<TextMatch> matches = m_finder.all(text, sc);
    for (const TextMatch &m : matches) {
        QByteArray replacement = m_finder.replacementFor(text, sc, m, by);
        // Matches whose replacement equals their current bytes are left out; when none differ, no
        // undo step is added and the modified state stays as it was.
        if (QByteArrayView(text.data() + m.start, m.length) != replacement)
            changes.append({m.start, m.length, std::move(replacement)});
    }
    SearchState &state = w->shell().shellSearchState();
    state.matchPending = false;
    m_current = {};
    // One undoable step; only the matches change, the rest of the text keeps every byte.
    if (!changes.isEmpty()) {
        EditorText::applyReplacements(e, changes);
        w->updateModified();
    }
    setNotice(matches.isEmpty()     ? tr("No replacements made")
              : matches.size() == 1 ? tr("%n replacement made", nullptr, 1)
                                    : tr("%n replacements made", nullptr, int(matches.size())));
    startCount();
    refreshMarks();
}

// --- the selection searched ---------------------------------------------------------------

void FindBar::markScope(qsizetype start, qsizetype end) {
    // The stretch is marked in the text, so it moves and grows with edits in it.
    QsciScintilla *e = w->editor();
    // Only one scope exists: the old mark is cleared over the whole text before the new range is
    // filled.
    send(e, Sci::SCI_SETINDICATORCURRENT, TextMarks::FindScope);
    send(e, Sci::SCI_INDICATORCLEARRANGE, 0, send(e, Sci::SCI_GETLENGTH));
    if (end > start)
        send(e, Sci::SCI_INDICATORFILLRANGE, start, end - start);
    // The scope changed, so text the finder decoded for the old one is dropped.
    m_finder.forgetText();
}

void FindBar::inSelectionToggled(bool on) {
    QsciScintilla *e = w->editor();
    const qsizetype start = on ? send(e, Sci::SCI_GETSELECTIONSTART) : 0;
    const qsizetype end = on ? send(e, Sci::SCI_GETSELECTIONEND) : 0;
    // Nothing selected: the box is unchecked again with its signal blocked, so this slot does not
    // run again for it.
    if (on && end <= start) {
        const QSignalBlocker quiet(chkInSelection);
        chkInSelection->setChecked(false);
        setNotice(tr("Select the text to search in first"));
        return;
    }
    markScope(start, end);
    if (on)
        m_anchor = start;
    if (!isHidden())
        incremental();
}

// Reads the scope back from the editor, so edits inside the marked stretch move and grow it.
TextFinder::Scope FindBar::scope() const {
    QsciScintilla *e = w->editor();
    const qsizetype length = send(e, Sci::SCI_GETLENGTH);
    if (!chkInSelection->isChecked())
        return {0, length};
    // The marked run: from the first marked byte to the end of its run. Nothing is marked
    // when the selection's text is gone, and then nothing is searched.
    const qsizetype start = send(e, Sci::SCI_INDICATORVALUEAT, TextMarks::FindScope, 0)
                                ? 0
                                : send(e, Sci::SCI_INDICATOREND, TextMarks::FindScope, 0);
    if (start >= length)
        return {0, 0};
    return {start, send(e, Sci::SCI_INDICATOREND, TextMarks::FindScope, start)};
}

// --- count and marks ----------------------------------------------------------------------

void FindBar::startCount() {
    m_counting->stop();
    // m_countFrom of -1 means no count is running, and setNotice then shows no count at all.
    m_countTotal = m_countBefore = 0;
    m_countHasCurrent = false;
    if (!m_finder.canSearch() || isHidden()) { // Find Again with the bar closed counts nothing
        m_countFrom = -1;
        showCount();
        return;
    }
    m_countFrom = scope().begin;
    // The first slice runs at once, so a short text is counted before this returns.
    countSlice();
}

void FindBar::countSlice() {
    if (m_countFrom < 0)
        return;
    const QByteArrayView text = EditorText::view(w->editor());
    const TextFinder::Scope sc = scope();
    QElapsedTimer spent;
    spent.start();
    // A text of 3,000,000 bytes is searched in slices ending at 1,048,576, 2,097,152 and
    // 3,000,000; after any slice that brings the time past the budget, the rest is left to the
    // timer.
    while (m_countFrom < sc.end) {
        const qsizetype limit = qMin(sc.end, m_countFrom + kCountSlice);
        // Each slice finds the matches starting before its limit; after each one, counting goes on
        // from that match's end.
        for (TextMatch m = m_finder.next(text, sc, m_countFrom, limit); m.found();
             m = m_finder.next(text, sc, m_countFrom, limit)) {
            ++m_countTotal;
            // Matches that start before the selected one give its number: with 2 before it and 17
            // in all, the bar shows "3 of 17".
            if (m_current.found() && m.start < m_current.start)
                ++m_countBefore;
            if (m.start == m_current.start && m.length == m_current.length)
                m_countHasCurrent = true;
            m_countFrom = m.start + m.length;
        }
        // qMax keeps a match that runs past the limit from being counted again in the next slice.
        m_countFrom = qMax(m_countFrom, limit);
        if (m_countFrom < sc.end && spent.elapsed() >= kCountBudget) {
            showCount();
            m_counting->start(); // the rest after the events waiting
            return;
        }
    }
    m_countFrom = -1;
    showCount();
}

void FindBar::showCount() {
    setNotice(m_notice);
}

void FindBar::setNotice(const QString &notice) {
    m_notice = notice;
    QString count;
    if (m_finder.canSearch()) {
        // "n of m" is shown only when the count itself met the selected match; otherwise only the
        // total is shown, and no count is shown beside "Not found".
        if (m_countFrom >= 0)
            count = tr("counting...");
        else if (m_countTotal > 0 && m_countHasCurrent && m_current.found())
            count = tr("%1 of %2").arg(m_countBefore + 1).arg(m_countTotal);
        else if (m_countTotal > 0)
            count = m_countTotal == 1 ? tr("%n match", nullptr, 1)
                                      : tr("%n matches", nullptr, int(m_countTotal));
    }
    QStringList parts;
    if (!notice.isEmpty())
        parts << notice;
    if (!count.isEmpty() && notice != tr("Not found"))
        parts << count;
    lblStatus->setText(parts.join(QStringLiteral(" \u00B7 ")));
}

QString FindBar::statusText() const {
    return lblStatus->text();
}

// Old marks are cleared over the whole text, then only the matches within both the shown lines and
// the scope are marked, at most kMarkCap of them.
void FindBar::refreshMarks() {
    m_marking->stop();
    QsciScintilla *e = w->editor();
    send(e, Sci::SCI_SETINDICATORCURRENT, TextMarks::FindMatch);
    send(e, Sci::SCI_INDICATORCLEARRANGE, 0, send(e, Sci::SCI_GETLENGTH));
    if (isHidden() || !m_finder.canSearch())
        return;
    const VisibleLines lines = visibleLines(e);
    const TextFinder::Scope sc = scope();
    const TextFinder::Scope stretch{qMax(lines.begin, sc.begin), qMin(lines.end, sc.end)};
    if (stretch.end <= stretch.begin)
        return;
    const QByteArrayView text = EditorText::view(e);
    for (const TextMatch &m : m_finder.allInStretch(text, stretch, kMarkCap))
        send(e, Sci::SCI_INDICATORFILLRANGE, m.start, m.length);
}

// Runs what the timers still hold: a waiting search, a waiting recount, the count's remaining
// slices in one go, then the marks.
void FindBar::settle() {
    if (m_typing->isActive())
        incremental();
    if (m_recount->isActive()) {
        m_recount->stop();
        startCount();
    }
    while (m_countFrom >= 0)
        countSlice();
    refreshMarks();
}
