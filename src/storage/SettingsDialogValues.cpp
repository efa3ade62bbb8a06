#include "storage/SettingsDialogValues.h"

#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"
#include "storage/RecentLists.h"

namespace {

QByteArrayList toUtf8List(const QStringList &list) {
    QByteArrayList out;
    out.reserve(list.size());
    for (const QString &s : list)
        out << s.toUtf8();
    return out;
}

QStringList fromUtf8List(const QByteArrayList &list) {
    QStringList out;
    out.reserve(list.size());
    for (const QByteArray &s : list)
        out << QString::fromUtf8(s);
    return out;
}

} // namespace

SettingsDialogValues SettingsDialogValues::read(const QString &settingsFile,
                                                const QString &currentDir) {
    TBigIniFile ini(settingsFile);
    SettingsDialogValues v;
    v.AddSep = ini.ReadBool("Settings", "AddSep", true);
    v.TrackURL = ini.ReadBool("Settings", "TrackURL", true);
    v.Seperator = QString::fromUtf8(ini.ReadString("Settings", "Seperator", "* * *"));
    v.QuickDir = QString::fromUtf8(
        ini.ReadString("Settings", "QuickDir", AddTrailingBackslash(currentDir).toUtf8()));
    v.BlackBox = ini.ReadBool("Settings", "BlackBox", true);
    v.MonitorFiles = ini.ReadBool("Settings", "MonitorFiles", true);
    v.TimeStamp = ini.ReadBool("Settings", "TimeStamp", true);
    QByteArrayList files, desktops;
    ini.ReadStringList(RecentLists::FileMRU, files, QByteArray());
    ini.ReadStringList(RecentLists::DeskMRU, desktops, QByteArray());
    v.FileMRU = fromUtf8List(files);
    v.DeskMRU = fromUtf8List(desktops);
    return v;
}

void SettingsDialogValues::write(const QString &settingsFile) const {
    TBigIniFile ini(settingsFile);
    ini.WriteBool("Settings", "AddSep", AddSep);
    ini.WriteBool("Settings", "TrackURL", TrackURL);
    ini.WriteString("Settings", "Seperator", Seperator.toUtf8());
    ini.WriteBool("Settings", "BlackBox", BlackBox);
    ini.WriteBool("Settings", "MonitorFiles", MonitorFiles);
    ini.WriteString("Settings", "QuickDir", AddTrailingBackslash(QuickDir).toUtf8());
    ini.WriteStringList(RecentLists::FileMRU, toUtf8List(FileMRU));
    ini.WriteStringList(RecentLists::DeskMRU, toUtf8List(DeskMRU));
    ini.WriteBool("Settings", "TimeStamp", TimeStamp);
    ini.UpdateFile();
}
