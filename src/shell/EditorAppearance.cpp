#include "shell/EditorAppearance.h"

#include "storage/IoError.h"
#include "storage/ShellSettings.h"
#include "widgets/EditorSetup.h"

#include <QFont>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

namespace EditorAppearance {

namespace {
constexpr quint32 kDefaultFore = 0x000000, kDefaultBack = 0xFFFFFF; // clBlack, clWhite
} // namespace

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
    if (QsciLexer *lexer = editor->lexer()) {
        // Keep each style's own colour and weight; take the user's family and size.
        for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
            if (lexer->description(style).isEmpty())
                continue;
            QFont styleFont = lexer->font(style);
            styleFont.setFamily(font.family());
            styleFont.setPointSize(font.pointSize());
            lexer->setFont(styleFont, style);
        }
        lexer->setDefaultFont(font);
    }
    editor->setFont(font);
    // Black on white is what the settings hold until the user picks colours (a cancelled
    // picker writes its starting colour back), so only other colours count as chosen; without
    // them the editor follows the desktop's palette, dark or light.
    const bool chosen = s.ForeColor != kDefaultFore || s.BGColor != kDefaultBack;
    EditorSetup::setUserColours(editor, chosen ? toQColor(s.ForeColor) : QColor(),
                                chosen ? toQColor(s.BGColor) : QColor());
    editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
                          font.family().toUtf8().constData());
    editor->update();
}

} // namespace EditorAppearance
