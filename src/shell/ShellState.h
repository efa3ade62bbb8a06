#pragma once

#include <QString>

// The shell's folders, fixed at start-up (folders end with the separator), and its run-time
// copies of the settings, read from the settings file at start and changed by the settings
// dialog and the add commands.
struct ShellState {
    QString DataDir, SettingsFile, URLListFile, TemplatesDir, BlackboxDir;
    bool Portable = false;

    bool AddSep = false, TimeStamp = false, TrackURL = false, BlackBox = false,
         MonitorFiles = false;
    QString Seperator;
    QString CurrentDir, QuickDir;

    // The backup folder of a write, empty when backup copies are off.
    QString backupFolderForWrites() const { return BlackBox ? BlackboxDir : QString(); }
};
