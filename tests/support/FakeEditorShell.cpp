/*
 * Implements the test shell's few behaviours that go beyond plain fields. It creates the data
 * folders, records balloons, and passes settings and recent files on to the real config and
 * recent-list storage, turning an IoError into a warning balloon.
 */
#include "support/FakeEditorShell.h"

#include "storage/IoError.h"
#include "storage/QuilletConfig.h"
#include "storage/RecentLists.h"

#include <QDir>

FakeEditorShell::FakeEditorShell(const QString &dataFolder) {
    // With no data folder every path stays empty, and shellAddRecentFile then only records the
    // path.
    if (dataFolder.isEmpty())
        return;
    const QDir data(dataFolder);
    data.mkpath(QStringLiteral("Blackbox"));
    data.mkpath(QStringLiteral("Templates"));
    // The folder paths end in a separator, so a file name can be appended directly.
    TemplatesDir = data.filePath(QStringLiteral("Templates")) + QDir::separator();
    SettingsFile = data.filePath(QStringLiteral("Quillet.cfg"));
    BlackboxDir = data.filePath(QStringLiteral("Blackbox")) + QDir::separator();
}

void FakeEditorShell::shellShowBalloon(const QString &text) {
    Balloons << text;
    LastBalloonText = text;
    LastBalloonWarning = false;
}

void FakeEditorShell::shellShowWarningBalloon(const QString &text) {
    Balloons << text;
    LastBalloonText = text;
    LastBalloonWarning = true;
}

void FakeEditorShell::shellAddRecentFile(const QString &path) {
    RecentFiles << path;
    if (SettingsFile.isEmpty())
        return;
    // A storage failure is recorded as a warning balloon rather than thrown, so the test can check
    // Balloons for it.
    try {
        RecentLists::Add(SettingsFile, RecentLists::FileMRU, path);
    } catch (const IoError &e) {
        shellShowWarningBalloon(e.message());
    }
}

QVariant FakeEditorShell::shellSetting(SettingKey key) const {
    return QuilletConfig::read(SettingsFile, key);
}

void FakeEditorShell::setShellSettings(const QList<QPair<SettingKey, QVariant>> &values) {
    try {
        QuilletConfig::write(SettingsFile, values);
    } catch (const IoError &e) {
        shellShowWarningBalloon(e.message());
    }
}
