#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class QsciScintilla;
class QTimer;

// Underlines the web and mail addresses on the editor's screen and opens one on Ctrl+click.
// Only the lines shown are looked at, again after a scroll or an edit, so a long text costs
// nothing per key beyond them. Opening goes through `open` (the window hands in the
// desktop's handler; tests a recorder) with the address as QUrl, never a command line.
class LinkMarks : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const QUrl &)>;
    LinkMarks(QsciScintilla *editor, Opener open);

    // Marks the lines shown now (otherwise done just after the next scroll or edit).
    void refresh();
    // The address of the link at a byte of the text; empty where there is none.
    QUrl linkAt(qsizetype position) const;

private:
    void pressed(int position, int modifiers);
    void released(int position);

    QsciScintilla *m_editor;
    Opener m_open;
    QTimer *m_refresh;
    qsizetype m_ctrlPressedAt = -1; // a Ctrl+click began on a link here
};
