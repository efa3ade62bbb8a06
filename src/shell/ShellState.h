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

    // Decides the data layout and creates the folders; a folder that cannot be made is left
    // to the first write, which then reports its error.
    void setUpFolders();
    // Copies the templates and settings of a "Default" folder beside the executable that are
    // not there yet.
    void seedFromDefault();
    // Reads the run-time settings; a settings file that cannot be read gives the defaults and
    // the message saying why (empty when it was read).
    QString readSettings();

    // The backup folder of a write, empty when backup copies are off.
    QString backupFolderForWrites() const { return BlackBox ? BlackboxDir : QString(); }
};
