#pragma once

#include "storage/TextFinder.h"

#include <QWidget>

#include <functional>

class NotepadContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

// The find bar under the editor: searches as the term is typed, with match case, whole word
// and regular expressions, wraps around with a notice, marks the matches on screen, counts
// them ("3 of 17"), replaces one or all (in the selection when asked, as one undoable step).
// Esc closes it and gives the keyboard back to the text.
//
// It moves the program's one search position as the Find dialogs do, so Find Again goes on
// from the bar's last match. A long text never stalls typing in it: the search waits for a
// pause in typing, matches are marked on the lines shown only, and the count runs in slices
// between events, on timers the bar owns.
class FindBar : public QWidget {
    Q_OBJECT
public:
    // `takeUserCaret` moves the search position to the caret when the user clicked or typed
    // in the editor since the last search.
    FindBar(NotepadContext &window, std::function<void()> takeUserCaret, QWidget *parent = nullptr);

    // Shows the bar with the keyboard in its term. A selection within one line becomes the
    // term; one over several lines becomes the stretch searched ("In selection").
    void open();
    // Hides the bar, takes its marks off the text and focuses the editor.
    void closeBar();

    // Selects the next (previous) match from the search position, wrapping around the text
    // (or the selection searched). False when there is none at all.
    bool findNext();
    bool findPrevious();
    // Replaces the selected match and selects the next one (selects the next one when the
    // selection is not a match).
    void replaceOnce();
    // Replaces every match of the text (or the selection searched) as one undoable step.
    void replaceAll();
    // Whether the term can be searched (not empty, a valid expression).
    bool canSearch() const;

    // What the bar says: the count ("3 of 17"), a wrap notice, a bad expression.
    QString statusText() const;
    // Runs the search, count and marks that are waiting for a pause now (for tests).
    void settle();

    QLineEdit *txtFind, *txtReplace;
    QCheckBox *chkMatchCase, *chkWholeWord, *chkRegex, *chkInSelection;
    QToolButton *btnPrevious, *btnNext, *btnClose;
    QPushButton *btnReplace, *btnReplaceAll;
    QLabel *lblStatus;

signals:
    // The bar searched: Find Again goes on with its term.
    void searched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void termChanged();
    void optionsChanged();
    void incremental();
    void select(const TextMatch &match);
    // Says what a step found (the wrap notice, or "Not found") and selects the match; false
    // when there was none.
    bool showMatch(const TextMatch &match, const QString &notice);
    TextFinder::Scope scope() const;
    void inSelectionToggled(bool on);
    void markScope(qsizetype start, qsizetype end); // nothing marked: end <= start
    void startCount();
    void countSlice();
    void showCount();
    void refreshMarks();
    void setNotice(const QString &notice);
    void textChanged();

    NotepadContext *w;
    std::function<void()> m_takeUserCaret;
    TextFinder m_finder;
    qsizetype m_anchor = 0; // where typing the term searches from
    TextMatch m_current;    // the match the bar selected last
    QString m_notice;       // wrap-around, not found, a bad expression
    QTimer *m_typing;       // the search after a pause in typing
    QTimer *m_counting;     // the next slice of the count
    QTimer *m_marking;      // the marks after a scroll or an edit
    QTimer *m_recount;      // the count after a pause in editing
    // The count under way: where it goes on, matches so far, those before the current one.
    qsizetype m_countFrom = -1, m_countTotal = 0, m_countBefore = 0;
    bool m_countHasCurrent = false;
};
