#pragma once

#include <QByteArrayView>
#include <QObject>

class QsciScintilla;

// Wraps the editor's lines when the text holds a line too long to show unwrapped.
//
// The editor component measures a whole line whenever it lays it out, and without wrapping
// every paint also walks the whole line up to what is shown; a line of a few megabytes then
// takes seconds per paint, and its far end lies beyond where positions stay exact. Wrapped at
// characters, a paint costs what the screen shows. The user's own choice (word wrap or none)
// is kept as it is, in the settings too: the wrap is forced for this text only, until a text
// without such a line is loaded or the user switches wrapping off.
//
// The page's lines keep their layout between paints whatever the wrap: the component's own
// wrap setter would keep the layout of every line of the document (memory several times the
// text) or of the caret's line only (every other shown line measured anew on each paint).
class LongLineWrap : public QObject {
    Q_OBJECT
public:
    // A line of more bytes than this is wrapped.
    static constexpr qsizetype kLongLine = 64 * 1024;

    explicit LongLineWrap(QsciScintilla *editor);
    // The object attached to the editor; null when there is none.
    static LongLineWrap *of(QsciScintilla *editor);
    // For the text the editor has just been given whole: wraps it when it holds a long line.
    static void textLoaded(QsciScintilla *editor);

    // Whether a line of `text` (CR LF, LF or a lone CR ending a line) has more than `limit`
    // bytes.
    static bool hasLongLine(QByteArrayView text, qsizetype limit = kLongLine);

    // The user's choice: word wrap or none.
    void setUserWrap(bool on);
    bool userWrap() const { return m_userWrap; }
    // Whether the text is wrapped for its long lines although the user chose no wrap.
    bool isForced() const { return m_forced && !m_userWrap; }
    // Switches the forced wrap off for this text (the user asked for no wrap while it was on).
    void release();

signals:
    void forcedChanged(bool forced);

private:
    void modified(int position, int type, const char *text, int length, int linesAdded);
    void setForced(bool on);
    void apply();

    QsciScintilla *m_editor;
    bool m_userWrap = false;
    bool m_forced = false;
    bool m_released = false; // the user turned the forced wrap off for this text
};
