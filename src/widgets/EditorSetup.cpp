#include "widgets/EditorSetup.h"

#include "widgets/ChangeMarks.h"
#include "widgets/EditorText.h"
#include "widgets/QuietEdits.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFont>

namespace {

constexpr int kNumberMargin = 0;
constexpr int kBookmarkMargin = 1;
constexpr int kChangeMargin = 2;
constexpr int kFoldMargin = 3;
constexpr int kBookmarkMask = 0x3ff; // markers 0-9

} // namespace

namespace EditorSetup {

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

    // Blanks as dots and tabs as arrows.
    editor->setWhitespaceVisibility(QsciScintilla::WsVisible);
    editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    editor->setContextMenuPolicy(Qt::CustomContextMenu); // the window shows popEditor
    // The lines on screen keep their layout between paints: a paint that changes nothing
    // (a save, the caret blinking) does not measure them again, which for a line of a few
    // megabytes takes seconds.
    editor->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE,
                          static_cast<unsigned long>(QsciScintillaBase::SC_CACHE_PAGE));
    refreshLook(editor);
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
