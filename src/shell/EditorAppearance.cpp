#include "shell/EditorAppearance.h"

#include "storage/IoError.h"
#include "storage/ShellSettings.h"

#include <QFont>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

namespace EditorAppearance {

void apply(const QString &settingsFile, QsciScintilla *editor) {
    if (!editor)
        return;
    EditorSettings s;
    try {
        s = EditorSettings::read(settingsFile);
    } catch (const IoError &) {
        s = EditorSettings::read(QString()); // an unreadable settings file gives the defaults
    }
    QFont font(s.FontName, s.FontSize > 0 ? s.FontSize : 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    const QColor fore = toQColor(s.ForeColor), back = toQColor(s.BGColor);
    if (QsciLexer *lexer = editor->lexer()) {
        // Keep each style's own colour and weight; take the user's family, size and paper.
        for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
            if (lexer->description(style).isEmpty())
                continue;
            QFont styleFont = lexer->font(style);
            styleFont.setFamily(font.family());
            styleFont.setPointSize(font.pointSize());
            lexer->setFont(styleFont, style);
        }
        lexer->setDefaultFont(font);
        lexer->setDefaultColor(fore);
        lexer->setDefaultPaper(back);
        lexer->setPaper(back);
        lexer->setColor(fore, 0);
    }
    editor->setFont(font);
    editor->setColor(fore);
    editor->setPaper(back);
    editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
                          font.family().toUtf8().constData());
    editor->update();
}

} // namespace EditorAppearance
