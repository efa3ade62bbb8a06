#include "widgets/EditorSetup.h"

#include "widgets/ChangeMarks.h"
#include "widgets/EditorText.h"
#include "widgets/LongLineWrap.h"
#include "widgets/QuietEdits.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <Qsci/qscilexer.h>

namespace {

constexpr int kNumberMargin = 0;
constexpr int kBookmarkMargin = 1;
constexpr int kChangeMargin = 2;
constexpr int kFoldMargin = 3;
constexpr int kBookmarkMask = 0x3ff; // markers 0-9

const char *const kUserText = "quilletUserText";
const char *const kUserPaper = "quilletUserPaper";

// A colour between two others: share 0 gives `from`, 1 gives `to`.
QColor mix(const QColor &from, const QColor &to, qreal share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// Recolours its editor whenever the desktop's palette changes.
class PaletteFollower : public QObject {
public:
    explicit PaletteFollower(QsciScintilla *editor) : QObject(editor), m_editor(editor) {
        setObjectName(QStringLiteral("paletteFollower"));
        editor->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_editor && (event->type() == QEvent::PaletteChange ||
                                    event->type() == QEvent::ApplicationPaletteChange))
            EditorSetup::applyColours(m_editor);
        return false;
    }

private:
    QsciScintilla *m_editor;
};

} // namespace

namespace EditorSetup {

bool isDark(const QColor &paper) {
    return paper.lightness() < 128;
}

void followPalette(QsciScintilla *editor) {
    if (!editor->findChild<QObject *>(QStringLiteral("paletteFollower"),
                                      Qt::FindDirectChildrenOnly))
        new PaletteFollower(editor);
    applyColours(editor);
}

void setUserColours(QsciScintilla *editor, const QColor &text, const QColor &paper) {
    editor->setProperty(kUserText, text);
    editor->setProperty(kUserPaper, paper);
    applyColours(editor);
}

void applyColours(QsciScintilla *editor) {
    // The application's palette: the editor's own carries the paper it was given.
    const QPalette palette = QApplication::palette();
    const QColor userText = editor->property(kUserText).value<QColor>();
    const QColor userPaper = editor->property(kUserPaper).value<QColor>();
    QColor text = palette.color(QPalette::Text), paper = palette.color(QPalette::Base);
    if (userText.isValid() && userPaper.isValid()) {
        text = userText;
        paper = userPaper;
    } else if (isDark(palette.color(QPalette::Window))) {
        // A dark desktop gives a dark editor, even where its styles keep a light base.
        if (!isDark(paper))
            paper = palette.color(QPalette::Window);
        if (isDark(text))
            text = palette.color(QPalette::WindowText);
    }
    const bool dark = isDark(paper);

    if (QsciLexer *lexer = editor->lexer()) {
        lexer->setDefaultColor(text);
        lexer->setDefaultPaper(paper);
        lexer->setPaper(paper);
        lexer->setColor(text, 0);
        // A style's own colour stays, lightened on dark paper where it would not stand out.
        for (int style = 1; style <= QsciScintillaBase::STYLE_MAX; ++style) {
            if (lexer->description(style).isEmpty())
                continue;
            QColor colour = lexer->defaultColor(style);
            if (dark && qAbs(colour.lightness() - paper.lightness()) < 110)
                colour = QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), 190);
            lexer->setColor(colour, style);
        }
    }
    editor->setColor(text);
    editor->setPaper(paper);
    const QColor gutter = mix(paper, text, dark ? 0.08 : 0.05);
    editor->setMarginsBackgroundColor(gutter);
    editor->setMarginsForegroundColor(mix(paper, text, 0.55));
    editor->setFoldMarginColors(gutter, gutter);
    editor->setCaretForegroundColor(text);
    editor->setCaretLineBackgroundColor(mix(paper, text, 0.08));
    editor->setSelectionBackgroundColor(palette.color(QPalette::Highlight));
    editor->setSelectionForegroundColor(palette.color(QPalette::HighlightedText));
    editor->setEdgeColor(mix(paper, text, 0.22));
    editor->setWhitespaceForegroundColor(mix(paper, text, 0.4));
    editor->setMatchedBraceForegroundColor(dark ? QColor(0x8a, 0xb4, 0xf8)
                                                : QColor(0x00, 0x00, 0xc0));
    editor->setUnmatchedBraceForegroundColor(dark ? QColor(0xf2, 0x8b, 0x82)
                                                  : QColor(0xc0, 0x00, 0x00));
    // The fold marks are drawn in the text's colour on the gutter's.
    for (int marker = int(QsciScintillaBase::SC_MARKNUM_FOLDEREND);
         marker <= int(QsciScintillaBase::SC_MARKNUM_FOLDEROPEN); ++marker) {
        editor->setMarkerForegroundColor(gutter, marker);
        editor->setMarkerBackgroundColor(mix(paper, text, 0.6), marker);
    }
}

QColor fromTColor(quint32 color) {
    return QColor(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

QColor modifiedLineColor() {
    return fromTColor(59900);
}
QColor savedLineColor() {
    return QColor(0x00, 0x80, 0x00);
}

void configure(QsciScintilla *editor) {
    editor->setUtf8(true);
    editor->setEolMode(EditorText::platformLineEnd() == EditorText::LineEnd::CrLf
                           ? QsciScintilla::EolWindows
                           : QsciScintilla::EolUnix);
    editor->setEolVisibility(false);

    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75); // 13 pixels at 96 dpi
    font.setStyleStrategy(QFont::NoAntialias);
    editor->setFont(font);
    editor->setMarginsFont(font);

    editor->setEdgeMode(QsciScintilla::EdgeLine);
    editor->setEdgeColumn(120);

    // Gutter: line numbers, bookmarks, change marks, folding (57 pixels in all).
    editor->setMarginType(kNumberMargin, QsciScintilla::NumberMargin);
    editor->setMarginLineNumbers(kNumberMargin, true);
    editor->setMarginType(kBookmarkMargin, QsciScintilla::SymbolMargin);
    editor->setMarginMarkerMask(kBookmarkMargin, kBookmarkMask);
    editor->setMarginWidth(kBookmarkMargin, 12);
    editor->setMarginSensitivity(kBookmarkMargin, false);
    editor->setMarginType(kChangeMargin, QsciScintilla::SymbolMargin);
    editor->setMarginMarkerMask(kChangeMargin, ChangeMarks::Mask);
    editor->setMarginWidth(kChangeMargin, 4);
    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, kFoldMargin);
    editor->setMarginWidth(kFoldMargin, 14);

    for (int n = 0; n <= 9; ++n) {
        editor->markerDefine(char('0' + n), n);
        editor->setMarkerForegroundColor(Qt::white, n);
        editor->setMarkerBackgroundColor(QColor(0x00, 0x00, 0x80), n);
    }
    editor->markerDefine(QsciScintilla::FullRectangle, ChangeMarks::ModifiedMarker);
    editor->setMarkerBackgroundColor(modifiedLineColor(), ChangeMarks::ModifiedMarker);
    editor->markerDefine(QsciScintilla::FullRectangle, ChangeMarks::SavedMarker);
    editor->setMarkerBackgroundColor(savedLineColor(), ChangeMarks::SavedMarker);

    // Blanks and tabs show as marks only when the user asks (the window's View choices).
    editor->setWhitespaceVisibility(QsciScintilla::WsInvisible);
    // The horizontal scroll bar appears once a line is wider than the view, not before: the
    // scroll width starts at one pixel and grows with the widest line drawn.
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1ul);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1ul);
    editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    editor->setContextMenuPolicy(Qt::CustomContextMenu); // the window shows popEditor
    // The lines on screen keep their layout between paints: a paint that changes nothing
    // (a save, the caret blinking) does not measure them again, which for a line of a few
    // megabytes takes seconds. Such a line is wrapped, so a paint costs what it shows.
    new LongLineWrap(editor);
    // Without a highlighter nobody styles the text, so the component would ask again on every
    // paint and then compare each shown line whole with its kept layout. It is marked styled
    // as far as asked (one style for all).
    QObject::connect(editor, &QsciScintillaBase::SCN_STYLENEEDED, editor, [editor](int position) {
        if (editor->lexer())
            return; // the highlighter styles
        const long from = editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
        if (position <= from)
            return;
        editor->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(from),
                              0L);
        editor->SendScintilla(QsciScintillaBase::SCI_SETSTYLING,
                              static_cast<unsigned long>(position - from), 0L);
    });
    refreshLook(editor);
    followPalette(editor);
    // Typing costs the same in a big file as in a small one while no screen reader listens.
    QuietEdits::attach(editor);
}

void refreshLook(QsciScintilla *editor) {
    // Only what differs is set: any change of look lays out every shown line anew, which for
    // a line of a few megabytes takes seconds.
    for (const int style :
         {int(QsciScintillaBase::STYLE_BRACELIGHT), int(QsciScintillaBase::STYLE_BRACEBAD)}) {
        if (!editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD,
                                   static_cast<unsigned long>(style)))
            editor->SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD,
                                  static_cast<unsigned long>(style), 1L);
    }
    // At least two digits, growing with the line count.
    const int digits = qMax(2, int(QString::number(editor->lines()).size()));
    const QByteArray sample(digits + 1, '0');
    const long width = editor->SendScintilla(
        QsciScintillaBase::SCI_TEXTWIDTH,
        static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER), sample.constData());
    if (editor->marginWidth(kNumberMargin) != int(width))
        editor->setMarginWidth(kNumberMargin, QString::fromLatin1(sample));
}

void toggleBookmark(QsciScintilla *editor, int number) {
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    const bool here = editor->markersAtLine(line) & (1 << number);
    editor->markerDeleteAll(number);
    if (!here)
        editor->markerAdd(line, number);
}

void gotoBookmark(QsciScintilla *editor, int number) {
    const int line = editor->markerFindNext(0, 1 << number);
    if (line < 0)
        return;
    editor->setCursorPosition(line, 0);
    editor->ensureLineVisible(line);
}

void foldToLevel(QsciScintilla *editor, int level) {
    const int lines = editor->lines();
    for (int line = 0; line < lines; ++line) {
        const long fold = editor->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL,
                                                static_cast<unsigned long>(line));
        if (!(fold & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG))
            continue;
        const int depth = int((fold & QsciScintillaBase::SC_FOLDLEVELNUMBERMASK) -
                              QsciScintillaBase::SC_FOLDLEVELBASE);
        const bool contract = level > 0 && depth >= level - 1;
        editor->SendScintilla(QsciScintillaBase::SCI_FOLDLINE, static_cast<unsigned long>(line),
                              long(contract ? QsciScintillaBase::SC_FOLDACTION_CONTRACT
                                            : QsciScintillaBase::SC_FOLDACTION_EXPAND));
    }
}

void installKeys(QsciScintilla *editor) {
    auto add = [editor](const QKeySequence &keys, auto handler) {
        auto *action = new QAction(editor);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(action, &QAction::triggered, editor, handler);
        editor->addAction(action);
    };
    static const Qt::Key digits[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,
                                     Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    for (int n = 0; n <= 9; ++n) {
        add(QKeySequence(Qt::CTRL | Qt::SHIFT | digits[n]),
            [editor, n] { toggleBookmark(editor, n); });
        add(QKeySequence(Qt::CTRL | digits[n]), [editor, n] { gotoBookmark(editor, n); });
        add(QKeySequence(Qt::ALT | Qt::SHIFT | digits[n]), [editor, n] { foldToLevel(editor, n); });
    }
}

void giveKeysToWindow(QsciScintilla *editor, QWidget *window) {
    for (QAction *a : window->actions()) {
        if (a->shortcut().isEmpty() || a->shortcutContext() != Qt::WindowShortcut)
            continue;
        const int key = a->shortcut()[0].toCombined();
        for (QsciCommand *command : editor->standardCommands()->commands()) {
            if (command->key() == key)
                command->setKey(0);
            if (command->alternateKey() == key)
                command->setAlternateKey(0);
        }
    }
}

} // namespace EditorSetup
