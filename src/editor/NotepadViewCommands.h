#pragma once

#include "storage/SettingsKeys.h"

#include <QObject>

class NotepadContext;
class QAction;
class Ribbon;

// The editor window's View choices: word wrap, whitespace marks, the right edge line, zoom
// and the ribbon hidden to its tabs. Each is read from the settings file when the window
// opens and stored there when the user changes it, so the next window opens the same way.
class NotepadViewCommands : public QObject {
    Q_OBJECT
public:
    explicit NotepadViewCommands(NotepadContext &window);

    // The "View" tab (panes "Show", "Zoom" and "Ribbon"); the ribbon takes its hide command.
    void addRibbonTab(Ribbon *ribbon);

    QAction *actViewWordWrap, *actViewWhitespace, *actViewRightEdge;
    QAction *actViewZoomIn, *actViewZoomOut, *actViewZoomReset;
    QAction *actViewHideRibbon;

private:
    QAction *makeToggle(const char *name, const QString &caption, SettingKey key);
    void applyToggle(SettingKey key, bool on);
    void store(SettingKey key, const QVariant &value);
    void zoomChanged();
    void showForcedWrap(bool forced);

    NotepadContext &m_window;
};
