#include "storage/ShellSettings.h"

#include "platform/core/Environment.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"

ShellSettings ShellSettings::read(const QString &settingsFile) {
    TBigIniFile ini(settingsFile);
    ShellSettings s;
    s.TrackURL = ini.ReadBool("Settings", "TrackURL", true);
    s.AddSep = ini.ReadBool("Settings", "AddSep", true);
    s.MonitorFiles = ini.ReadBool("Settings", "MonitorFiles", true);
    s.Seperator = QString::fromUtf8(ini.ReadString("Settings", "Seperator", "* * *"));
    s.BlackBox = ini.ReadBool("Settings", "BlackBox", true);
    const QByteArray documents =
        AddTrailingBackslash(ShellFolder(QStringLiteral("Documents"))).toUtf8();
    s.CurrentDir = QString::fromUtf8(ini.ReadString("Settings", "CurrentDir", documents));
    s.QuickDir = QString::fromUtf8(
        ini.ReadString("Settings", "QuickDir", AddTrailingBackslash(s.CurrentDir).toUtf8()));
    s.TimeStamp = ini.ReadBool("Settings", "TimeStamp", true);
    return s;
}

EditorSettings EditorSettings::read(const QString &settingsFile) {
    TBigIniFile ini(settingsFile);
    EditorSettings s;
    s.FontName = QString::fromUtf8(ini.ReadString("Editor", "FontName", "Courier New"));
    s.FontSize = ini.ReadInteger("Editor", "FontSize", 10);
    auto colour = [&ini](const char *key, const char *def) {
        TColor value = 0;
        if (!ColorFromText(ini.ReadString("Editor", key, def), &value))
            ColorFromText(def, &value);
        return value;
    };
    s.ForeColor = colour("ForeColor", "clBlack");
    s.BGColor = colour("BGColor", "clWhite");
    return s;
}
