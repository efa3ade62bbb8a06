/*
 * Builds the editor window's status bar fields and keeps them up to date with the editor and the
 * document. The constructor puts a stretching message label on the left and, on the right,
 * permanent fields for position, selection, line ends, encoding, mode and modified state. The
 * line-end and encoding fields are buttons that open menus. showCaret reads the caret and the
 * selection from the editor. showDocument stores the line-end style, encoding and mode. The
 * line-end menu does not convert anything itself: it reports the choice through lineEndChosen.
 */
#include "editor/NotepadStatusBar.h"

#include "editor/LineEndCommand.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

namespace {

using Base = QsciScintillaBase;
using EditorText::LineEnd;

// Counting the characters of a selection is linear in its length; past this many bytes the
// selection is shown in bytes, so moving the caret with a huge selection stays cheap.
constexpr long kCountedSelection = 4 * 1024 * 1024;

// Instant popup makes a click open the menu at once, with no separate arrow. Text-only style shows
// the field's current value as the button face.
QToolButton *fieldButton(const QString &name, const QString &tip, QMenu *menu) {
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolTip(tip);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMenu(menu);
    return button;
}

QLabel *fieldLabel(const QString &name) {
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setContentsMargins(6, 0, 6, 0);
    return label;
}

} // namespace

NotepadStatusBar::NotepadStatusBar(QStatusBar *bar) : QObject(bar) {
    m_message = fieldLabel(QStringLiteral("stMessage"));
    m_message->setMinimumWidth(120);
    // A stretch of 1 lets the message take all the width the permanent fields leave.
    bar->addWidget(m_message, 1);

    m_position = fieldLabel(QStringLiteral("stPosition"));
    m_selection = fieldLabel(QStringLiteral("stSelection"));
    // Stays hidden until showCaret finds a non-empty selection.
    m_selection->hide();
    m_mode = fieldLabel(QStringLiteral("stMode"));
    m_modified = fieldLabel(QStringLiteral("stModified"));

    m_lineEndMenu = new QMenu(tr("Line Ends"), bar);
    m_lineEndMenu->setObjectName(QStringLiteral("popLineEnds"));
    for (const auto &[style, label] :
         {std::pair{LineEnd::Lf, tr("Convert to &LF (Linux, macOS)")},
          std::pair{LineEnd::CrLf, tr("Convert to C&R LF (Windows)")},
          std::pair{LineEnd::Cr, tr("Convert to &CR (classic Mac OS)")}}) {
        QAction *item = m_lineEndMenu->addAction(label);
        // The style is stored as an int in the item's data so the aboutToShow handler can compare
        // it with m_lineEnd.
        item->setData(int(style));
        item->setCheckable(true);
        // Before C++20 a lambda cannot capture a structured binding, so the style is copied into a
        // plain variable first.
        const LineEnd chosen = style;
        connect(item, &QAction::triggered, this, [this, chosen] { emit lineEndChosen(chosen); });
    }
    // The check marks are reset each time the menu opens, from the value showDocument last stored,
    // so only the current style is ticked.
    connect(m_lineEndMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction *a : m_lineEndMenu->actions())
            a->setChecked(LineEnd(a->data().toInt()) == m_lineEnd);
    });
    m_lineEnds = fieldButton(QStringLiteral("btnLineEnds"),
                             tr("How lines end: click to convert the text"), m_lineEndMenu);

    m_encodingMenu = new QMenu(tr("Encoding"), bar);
    m_encodingMenu->setObjectName(QStringLiteral("popEncodingField"));
    m_reopen = m_encodingMenu->addMenu(tr("&Reopen with Encoding"));
    m_reopen->setObjectName(QStringLiteral("popEncoding"));
    m_save = m_encodingMenu->addMenu(tr("&Save with Encoding"));
    m_save->setObjectName(QStringLiteral("popSaveEncoding"));
    m_encoding = fieldButton(QStringLiteral("btnEncoding"),
                             tr("The file's encoding: click to reopen or save it "
                                "in another"),
                             m_encodingMenu);

    // Permanent widgets sit on the right in this order and are not covered by temporary status
    // messages.
    for (QWidget *field : {static_cast<QWidget *>(m_position), static_cast<QWidget *>(m_selection),
                           static_cast<QWidget *>(m_lineEnds), static_cast<QWidget *>(m_encoding),
                           static_cast<QWidget *>(m_mode), static_cast<QWidget *>(m_modified)})
        bar->addPermanentWidget(field);
    // Shown until the first call to showCaret.
    m_position->setText(tr("Ln 1, Col 1"));
}

QString NotepadStatusBar::text(Field field) const {
    switch (field) {
    case Position:
        return m_position->text();
    case Selection:
        return m_selection->text();
    case Modified:
        return m_modified->text();
    case Message:
        return m_message->text();
    case Encoding:
        return m_encoding->text();
    case LineEnds:
        return m_lineEnds->text();
    case Mode:
        return m_mode->text();
    }
    // Reached only for a value outside the enum.
    return QString();
}

void NotepadStatusBar::setMessage(const QString &text) {
    m_message->setText(text);
}

void NotepadStatusBar::showCaret(QsciScintilla *editor) {
    const long pos = editor->SendScintilla(Base::SCI_GETCURRENTPOS);
    // SCI_GETCOLUMN counts a tab as running to the next tab stop, so this is the column on screen,
    // not a byte count. Line and column are both zero-based, hence the +1.
    const long column = editor->SendScintilla(Base::SCI_GETCOLUMN, static_cast<unsigned long>(pos));
    const long line =
        editor->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    m_position->setText(tr("Ln %1, Col %2").arg(line + 1).arg(column + 1));

    const long start = editor->SendScintilla(Base::SCI_GETSELECTIONSTART);
    const long end = editor->SendScintilla(Base::SCI_GETSELECTIONEND);
    QString selection;
    // Selection positions are byte offsets. Up to kCountedSelection bytes, SCI_COUNTCHARACTERS
    // turns them into characters, so selecting "é" (two UTF-8 bytes) shows "Sel 1". A
    // 5,000,000-byte selection is past 4,194,304 and shows "Sel 5000000 bytes".
    if (end > start) {
        selection = end - start <= kCountedSelection
                        ? tr("Sel %1").arg(editor->SendScintilla(
                              Base::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), end))
                        : tr("Sel %1 bytes").arg(end - start);
    }
    // The label is touched only when its text changes, so a caret move does not redo the layout.
    // An empty selection hides the field.
    if (selection != m_selection->text()) {
        m_selection->setText(selection);
        m_selection->setVisible(!selection.isEmpty());
    }
}

void NotepadStatusBar::showModified(const QString &text) {
    m_modified->setText(text);
}

QString NotepadStatusBar::modeName(DocumentMode mode) {
    switch (mode) {
    case DocumentMode::Configuration:
        return tr("Configuration");
    case DocumentMode::Template:
        return tr("Template");
    case DocumentMode::Sectioned:
        return tr("Sectioned");
    case DocumentMode::PlainText:
        // Plain text falls through to the final return, which also serves any value outside the
        // enum.
        break;
    }
    return tr("Plain text");
}

void NotepadStatusBar::showDocument(LineEnd lineEnd, const QString &encoding, DocumentMode mode) {
    // Kept so the line-end menu can tick the current style.
    m_lineEnd = lineEnd;
    m_lineEnds->setText(LineEndCommand::name(lineEnd));
    m_encoding->setText(encoding);
    m_mode->setText(modeName(mode));
    // Line ends and encoding can be changed only outside sectioned mode; Configuration and
    // Template count as plain here.
    const bool plain = mode != DocumentMode::Sectioned;
    m_lineEnds->setEnabled(plain);
    m_encoding->setEnabled(plain);
}
