/*
 * Chooses the editor's wrap mode from the user's choice and from whether the text holds a line of
 * more than kLongLine bytes. textLoaded scans a newly given text once, through the component's own
 * buffer, and sets the forced flag. After that, modified checks only the lines each insertion
 * touched, and only while the wrap is neither forced nor released. setUserWrap, setForced and
 * release all go through apply, and forcedChanged is emitted only when isForced() actually flips.
 */
#include "widgets/LongLineWrap.h"

#include <Qsci/qsciscintilla.h>

#include <cstring>

namespace {
using Base = QsciScintillaBase;

long send(QsciScintilla *editor, unsigned int message, unsigned long w = 0, long l = 0) {
    return editor->SendScintilla(message, w, l);
}

// A run without LF of more than `limit` bytes may still be short lines ended by a lone CR.
bool crLinesLongerThan(const char *p, const char *end, qsizetype limit) {
    // Once the rest fits within the limit, no piece of it can be long.
    while (end - p > limit) {
        const void *cr = std::memchr(p, '\r', size_t(end - p));
        if (!cr || static_cast<const char *>(cr) - p > limit)
            return true;
        p = static_cast<const char *>(cr) + 1;
    }
    return false;
}
} // namespace

LongLineWrap::LongLineWrap(QsciScintilla *editor) : QObject(editor), m_editor(editor) {
    // of() finds the object by this name.
    setObjectName(QStringLiteral("longLineWrap"));
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *text, int length, int linesAdded) {
                modified(position, type, text, length, linesAdded);
            });
    apply();
}

LongLineWrap *LongLineWrap::of(QsciScintilla *editor) {
    return editor->findChild<LongLineWrap *>(QStringLiteral("longLineWrap"),
                                             Qt::FindDirectChildrenOnly);
}

void LongLineWrap::textLoaded(QsciScintilla *editor) {
    LongLineWrap *wrap = of(editor);
    if (!wrap)
        return;
    const long length = send(editor, Base::SCI_GETLENGTH);
    const auto *text =
        static_cast<const char *>(editor->SendScintillaPtrResult(Base::SCI_GETCHARACTERPOINTER));
    // A new text undoes an earlier release, so its long lines force the wrap again.
    wrap->m_released = false;
    wrap->setForced(hasLongLine(QByteArrayView(text, length)));
}

bool LongLineWrap::hasLongLine(QByteArrayView text, qsizetype limit) {
    if (text.size() <= limit)
        return false;
    const char *p = text.data();
    const char *end = p + text.size();
    while (end - p > limit) {
        const void *lf = std::memchr(p, '\n', size_t(end - p));
        const char *lineEnd = lf ? static_cast<const char *>(lf) : end;
        // A CR right before the LF ends a piece of its own, so "x…x\r\n" with exactly `limit`
        // bytes before the CR is not long.
        if (lineEnd - p > limit && crLinesLongerThan(p, lineEnd, limit))
            return true;
        if (!lf)
            break;
        p = lineEnd + 1;
    }
    return false;
}

void LongLineWrap::setUserWrap(bool on) {
    // isForced() is masked by the user's wrap, so it is compared before and after the change
    // rather than relying on m_forced alone.
    const bool wasForced = isForced();
    m_userWrap = on;
    apply();
    if (isForced() != wasForced)
        emit forcedChanged(isForced());
}

void LongLineWrap::release() {
    // m_released keeps modified() from forcing the wrap again until textLoaded resets it.
    m_released = true;
    setForced(false);
}

void LongLineWrap::modified(int position, int type, const char *, int length, int linesAdded) {
    // A paste may bring a long line; typing may make one. Only the lines the insertion
    // touched are looked at, by their lengths (which the component keeps).
    if (m_forced || m_released || !(type & Base::SC_MOD_INSERTTEXT))
        return;
    const long first =
        send(m_editor, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long last = first + qMax(0, linesAdded);
    auto longLine = [this](long line) {
        return send(m_editor, Base::SCI_LINELENGTH, static_cast<unsigned long>(line)) > kLongLine;
    };
    // The first and last lines join old text to the insertion, so they can become long even when
    // the insertion is short.
    bool found = longLine(first) || longLine(last);
    // A line inside the insertion can be long only when the insertion is.
    for (long line = first + 1; !found && length > kLongLine && line < last; ++line)
        found = longLine(line);
    if (found)
        setForced(true);
}

void LongLineWrap::setForced(bool on) {
    const bool wasForced = isForced();
    m_forced = on;
    apply();
    if (isForced() != wasForced)
        emit forcedChanged(isForced());
}

void LongLineWrap::apply() {
    // The user's word wrap wins over the forced character wrap.
    const int mode = m_userWrap ? Base::SC_WRAP_WORD
                     : m_forced ? Base::SC_WRAP_CHAR
                                : Base::SC_WRAP_NONE;
    // Set only when it differs: a new wrap lays out every shown line again.
    if (send(m_editor, Base::SCI_GETWRAPMODE) != mode) {
        send(m_editor, Base::SCI_SETWRAPMODE, static_cast<unsigned long>(mode));
        m_editor->setWrapVisualFlags(mode == Base::SC_WRAP_NONE ? QsciScintilla::WrapFlagNone
                                                                : QsciScintilla::WrapFlagByBorder);
    }
    // Checked on every call, so the page cache is restored if anything else changed it.
    if (send(m_editor, Base::SCI_GETLAYOUTCACHE) != Base::SC_CACHE_PAGE)
        send(m_editor, Base::SCI_SETLAYOUTCACHE, static_cast<unsigned long>(Base::SC_CACHE_PAGE));
}
