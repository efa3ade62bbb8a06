#pragma once

#include <QString>

// The shell's run-time settings as stored in "Settings" of the settings file, each read
// with its default: a missing file or key simply gives the default.
struct ShellSettings {
    bool TrackURL = true, AddSep = true, MonitorFiles = true, BlackBox = true, TimeStamp = true;
    QString Seperator;
    QString CurrentDir, QuickDir;

    static ShellSettings read(const QString &settingsFile);
};

// The editor's font and colours ("Editor" keys), colours as 00BBGGRR values. Colour text
// that is neither an identifier nor a number falls back to the key's default.
struct EditorSettings {
    QString FontName;
    int FontSize = 0;
    quint32 ForeColor = 0, BGColor = 0;

    static EditorSettings read(const QString &settingsFile);
};
