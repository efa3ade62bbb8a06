#include "shell/ShellState.h"

#include "platform/core/Environment.h"
#include "storage/DataFolder.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "storage/ShellSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void ShellState::setUpFolders() {
    DataDir = DataFolder::Location(&Portable); // quillet-doc finds the settings the same way
    SettingsFile = DataDir + QStringLiteral("Quillet.cfg");
    TemplatesDir = AddTrailingBackslash(DataDir + QStringLiteral("Templates"));
    BlackboxDir = AddTrailingBackslash(DataDir + QStringLiteral("Blackbox"));
    URLListFile = DataDir + QStringLiteral("URLList.lst");
    // A folder that cannot be made (no such drive, no rights) is left to the first write,
    // which then reports its error; start-up goes on.
    for (const QString &dir : {DataDir, TemplatesDir, BlackboxDir})
        QDir().mkpath(dir);
}

void ShellState::seedFromDefault() {
    const QString defaultDir = Environment::ExecutableFolder() + QStringLiteral("Default");
    if (!QFileInfo(defaultDir).isDir())
        return;
    QStringList templates;
    FindFiles(defaultDir, templates, QStringLiteral(" .template "), false);
    FindFiles(defaultDir, templates, QStringLiteral(" .ctdtemplate "), false);
    for (const QString &source : templates) {
        const QString target = TemplatesDir + ExtractFileName(source);
        if (!QFileInfo::exists(target))
            QFile::copy(source, target); // a failed copy is skipped; start-up goes on
    }
    const QString defaultSettings =
        AddTrailingBackslash(defaultDir) + QStringLiteral("Quillet.cfg");
    if (!QFileInfo::exists(SettingsFile) && QFileInfo(defaultSettings).isFile())
        QFile::copy(defaultSettings, SettingsFile);
}

QString ShellState::readSettings() {
    ShellSettings s;
    QString unreadable;
    try {
        s = ShellSettings::read(SettingsFile);
    } catch (const IoError &e) {
        s = ShellSettings::read(QString());
        unreadable = e.message();
    }
    TrackURL = s.TrackURL;
    AddSep = s.AddSep;
    MonitorFiles = s.MonitorFiles;
    Seperator = s.Seperator;
    BlackBox = s.BlackBox;
    CurrentDir = s.CurrentDir;
    QuickDir = s.QuickDir;
    TimeStamp = s.TimeStamp;
    return unreadable;
}
