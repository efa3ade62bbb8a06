#pragma once

#include <QString>
#include <QStringList>

// What the settings dialog edits of "Settings" and the two recent lists, read when it opens
// and written back when it closes with OK. The write opens the file afresh, so the keys the
// dialog's own buttons stored meanwhile (the editor's font and colours, the picker's
// colours) are kept.
struct SettingsDialogValues {
    bool AddSep = false, TrackURL = false, BlackBox = false, MonitorFiles = false,
         TimeStamp = false;
    int VersionBudgetMB = 1024; // 0 keeps no versions
    bool ReopenWindows = false; // the open windows are remembered at Exit and reopened
    QString Seperator;
    QString QuickDir;
    QStringList FileMRU, DeskMRU;

    // `currentDir` is the shell's run-time folder, the quick-file folder's default.
    static SettingsDialogValues read(const QString &settingsFile, const QString &currentDir);
    // Throws IoError (the file left as it was) when it cannot be written.
    void write(const QString &settingsFile) const;
};
