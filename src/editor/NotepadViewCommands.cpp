/*
 * Builds the editor window's View commands and keeps each one in step with both the editor and the
 * shell settings. The three toggles come from makeToggle, which reads the setting, applies it to
 * the editor through applyToggle, and afterwards applies and stores every change the user makes.
 * The zoom actions drive the editor directly, and the editor's zoom signal stores the level
 * however it changed. The Word Wrap tick also follows the long-line wrap through showForcedWrap,
 * which moves the tick without storing it. Every write goes through store, which skips a value the
 * settings already hold.
 */
#include "editor/NotepadViewCommands.h"

#include "editor/EditorShell.h"
#include "editor/NotepadContext.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/Ribbon.h"
#include "widgets/LongLineWrap.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

using CommandIcons::Command;

NotepadViewCommands::NotepadViewCommands(NotepadContext &window)
    : QObject(window.commandWindow()), m_window(window) {
    QWidget *w = window.commandWindow();
    // makeToggle applies each toggle's stored state to the editor at once, so the editor already
    // shows the saved choices when the window first appears.
    actViewWordWrap = makeToggle("actViewWordWrap", tr("Word Wrap"), SettingKey::EditorWordWrap);
    actViewWordWrap->setIcon(CommandIcons::icon(Command::WordWrap));
    // The tick follows forced wrapping only when the editor has a LongLineWrap; without one, this
    // connection is never made.
    if (LongLineWrap *wrap = LongLineWrap::of(window.editor()))
        connect(wrap, &LongLineWrap::forcedChanged, this, &NotepadViewCommands::showForcedWrap);
    actViewWhitespace =
        makeToggle("actViewWhitespace", tr("Whitespace"), SettingKey::EditorShowWhitespace);
    actViewWhitespace->setIcon(CommandIcons::icon(Command::Whitespace));
    actViewWhitespace->setToolTip(tr("Show blanks and tabs as marks"));
    actViewRightEdge =
        makeToggle("actViewRightEdge", tr("Right Edge"), SettingKey::EditorRightEdge);
    actViewRightEdge->setIcon(CommandIcons::icon(Command::RightEdge));
    actViewRightEdge->setToolTip(tr("Show the line at column 120"));

    // The actions are added to the window itself, so their shortcuts work while any of its child
    // widgets has focus.
    const auto make = [w](const char *name, const QString &caption, Command icon,
                          const QList<QKeySequence> &keys) {
        auto *action = new QAction(CommandIcons::icon(icon), caption, w);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        w->addAction(action);
        return action;
    };
    // Ctrl+0 stays the key of bookmark 0; the zoom's reset takes Ctrl+0 on the keypad.
    actViewZoomIn =
        make("actViewZoomIn", tr("Zoom In"), Command::ZoomIn,
             {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actViewZoomOut = make("actViewZoomOut", tr("Zoom Out"), Command::ZoomOut,
                          {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    actViewZoomReset =
        make("actViewZoomReset", tr("Reset Zoom"), Command::ZoomReset,
             {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))});
    QsciScintilla *editor = window.editor();
    connect(actViewZoomIn, &QAction::triggered, editor, [editor] { editor->zoomIn(); });
    connect(actViewZoomOut, &QAction::triggered, editor, [editor] { editor->zoomOut(); });
    // Zoom level 0 is the editor's fonts at their own size, with no points added.
    connect(actViewZoomReset, &QAction::triggered, editor, [editor] { editor->zoomTo(0); });
    // However the zoom changed (these commands, the editor's own keys, Ctrl+wheel).
    connect(editor, &QsciScintillaBase::SCN_ZOOM, this, &NotepadViewCommands::zoomChanged);
    // This call comes after the SCN_ZOOM connection. If the editor signals this change,
    // zoomChanged stores the same value back, and store then writes nothing.
    editor->zoomTo(window.shell().shellSetting(SettingKey::EditorZoom).toInt());

    // Office programs hide the ribbon to its tabs with Ctrl+F1; About keeps its button.
    actViewHideRibbon = make("actViewHideRibbon", tr("Hide Ribbon"), Command::HideRibbon,
                             {QKeySequence(Qt::CTRL | Qt::Key_F1)});
    // This choice is only stored here. The ribbon receives the action in addRibbonTab.
    actViewHideRibbon->setCheckable(true);
    actViewHideRibbon->setChecked(
        window.shell().shellSetting(SettingKey::EditorHideRibbon).toBool());
    connect(actViewHideRibbon, &QAction::toggled, this,
            [this](bool on) { store(SettingKey::EditorHideRibbon, on); });
}

// The tick is set before the toggled connection exists, so this first setChecked stores nothing;
// applyToggle is called directly instead.
QAction *NotepadViewCommands::makeToggle(const char *name, const QString &caption, SettingKey key) {
    auto *action = new QAction(caption, m_window.commandWindow());
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    const bool on = m_window.shell().shellSetting(key).toBool();
    action->setChecked(on);
    applyToggle(key, on);
    connect(action, &QAction::toggled, this, [this, key](bool now) {
        applyToggle(key, now);
        store(key, now);
    });
    m_window.commandWindow()->addAction(action);
    return action;
}

// Setting keys other than the three toggles are ignored.
void NotepadViewCommands::applyToggle(SettingKey key, bool on) {
    QsciScintilla *editor = m_window.editor();
    switch (key) {
    case SettingKey::EditorWordWrap:
        // The wrap forced by long lines leaves the user's choice alone; unticking it while
        // forced turns it off for this text.
        if (LongLineWrap *wrap = LongLineWrap::of(editor)) {
            // For example, a text with a long line opens wrapped and ticked. Unticking it calls
            // release to unwrap this text, and setUserWrap(false) records the user's own choice.
            if (!on && wrap->isForced())
                wrap->release();
            wrap->setUserWrap(on);
        }
        break;
    case SettingKey::EditorShowWhitespace:
        editor->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
        break;
    case SettingKey::EditorRightEdge:
        editor->setEdgeMode(on ? QsciScintilla::EdgeLine : QsciScintilla::EdgeNone);
        break;
    default:
        break;
    }
}

// The tick shows the forced wrap, or else the user's own wrap choice, so it returns to that choice
// once forcing ends. The tooltip gives the limit in KB as kLongLine divided by 1024.
void NotepadViewCommands::showForcedWrap(bool forced) {
    // Ticked while forced, without storing: the next window opens as the user chose.
    const QSignalBlocker quiet(actViewWordWrap);
    const LongLineWrap *wrap = LongLineWrap::of(m_window.editor());
    actViewWordWrap->setChecked(forced || (wrap && wrap->userWrap()));
    actViewWordWrap->setToolTip(
        forced ? tr("Wrapped because a line is longer than %1 KB; untick to unwrap this text")
                     .arg(LongLineWrap::kLongLine / 1024)
               : QString());
    if (forced) // after the opening's own message
        QTimer::singleShot(0, this, [this] {
            m_window.showStatus(tr("Lines wrapped: a line is too long to show unwrapped"));
        });
}

void NotepadViewCommands::store(SettingKey key, const QVariant &value) {
    // Only a change is written: a settings file written at every step of Ctrl+wheel would
    // be synced to disk as often.
    if (m_window.shell().shellSetting(key) != value)
        m_window.shell().setShellSettings({{key, value}});
}

// The level is read back from the editor, because the SCN_ZOOM signal carries no value.
void NotepadViewCommands::zoomChanged() {
    store(SettingKey::EditorZoom,
          int(m_window.editor()->SendScintilla(QsciScintillaBase::SCI_GETZOOM)));
}

// The buttons share these actions, so a button, its shortcut and its checked state always agree.
void NotepadViewCommands::addRibbonTab(Ribbon *ribbon) {
    RibbonTab *tab = ribbon->addRibbonTab(tr("View"));
    RibbonPane *show = tab->addPane(tr("Show"));
    show->addSmallButton(actViewWordWrap);
    show->addSmallButton(actViewWhitespace);
    show->addSmallButton(actViewRightEdge);
    RibbonPane *zoom = tab->addPane(tr("Zoom"));
    zoom->addSmallButton(actViewZoomIn);
    zoom->addSmallButton(actViewZoomOut);
    zoom->addSmallButton(actViewZoomReset);
    tab->addPane(tr("Ribbon"))->addLargeButton(actViewHideRibbon);
    ribbon->setMinimizeAction(actViewHideRibbon);
}
