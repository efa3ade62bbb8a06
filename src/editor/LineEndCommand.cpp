#include "editor/LineEndCommand.h"

#include <Qsci/qsciscintilla.h>

namespace {

using Base = QsciScintillaBase;
using EditorText::LineEnd;

// The mark's token holds the styles before and after, and a tag no other code uses.
constexpr int kTag = 0x51E0000;

int eolModeOf(LineEnd style) {
    return style == LineEnd::Lf   ? Base::SC_EOL_LF
           : style == LineEnd::Cr ? Base::SC_EOL_CR
                                  : Base::SC_EOL_CRLF;
}

} // namespace

LineEndCommand::LineEndCommand(QsciScintilla *editor) : QObject(editor), m_editor(editor) {
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this, &LineEndCommand::onModified);
}

QString LineEndCommand::name(LineEnd style) {
    return style == LineEnd::Lf   ? QStringLiteral("LF")
           : style == LineEnd::Cr ? QStringLiteral("CR")
                                  : QStringLiteral("CR LF");
}

bool LineEndCommand::convert(LineEnd style) {
    const LineEnd before = EditorText::lineEnd(m_editor);
    const QByteArrayView text = EditorText::view(m_editor);
    // A text already so is left alone; its last line may be unended (saving ends it).
    qsizetype ended = text.size();
    while (ended > 0 && text[ended - 1] != '\n' && text[ended - 1] != '\r')
        --ended;
    if (before == style && EditorText::hasLineEnds(text.constData(), ended, style))
        return false;
    if (m_editor->isReadOnly())
        return false;
    const int token = kTag | (int(before) << 4) | int(style);
    // The mark goes after the text's change: one before it would sit on the save point and
    // hide the change from the modified state.
    m_editor->SendScintilla(Base::SCI_BEGINUNDOACTION);
    m_editor->SendScintilla(Base::SCI_SETEOLMODE, static_cast<unsigned long>(eolModeOf(style)));
    m_editor->SendScintilla(Base::SCI_CONVERTEOLS, static_cast<unsigned long>(eolModeOf(style)));
    m_editor->SendScintilla(Base::SCI_ADDUNDOACTION, static_cast<unsigned long>(token), 0L);
    m_editor->SendScintilla(Base::SCI_ENDUNDOACTION);
    emit converted();
    return true;
}

void LineEndCommand::onModified(int, int type, const char *, int, int, int, int, int, int token,
                                int) {
    if (!(type & Base::SC_MOD_CONTAINER) || (token & ~0xFF) != kTag)
        return;
    const auto before = LineEnd((token >> 4) & 0xF);
    const auto after = LineEnd(token & 0xF);
    if (type & Base::SC_PERFORMED_UNDO)
        m_editor->SendScintilla(Base::SCI_SETEOLMODE,
                                static_cast<unsigned long>(eolModeOf(before)));
    else if (type & Base::SC_PERFORMED_REDO)
        m_editor->SendScintilla(Base::SCI_SETEOLMODE, static_cast<unsigned long>(eolModeOf(after)));
    else
        return;
    emit converted();
}
