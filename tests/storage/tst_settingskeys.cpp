/*
 * Checks the settings table behind QuilletConfig against one list of rows, giving each key's
 * default and the section and name it is stored under. rows fills the data for two tests. One
 * reads a file that does not exist. The other writes a changed value, saves it, and reads it back
 * both through QuilletConfig and directly through TBigIniFile. Two further tests check that the
 * table is indexed by key, and that the folder and colour readers derive missing values or repair
 * damaged ones.
 */
#include "platform/core/Environment.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"
#include "storage/QuilletConfig.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets SettingKey travel in QTest data columns and through QFETCH.
Q_DECLARE_METATYPE(SettingKey)

// The one table of settings: every key gives its default where the settings file is missing,
// is stored under the exact section and name the file has always used, and comes back as it
// was written.
class TestSettingsKeys : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Not a slot, so QTest does not run it as a test; both _data functions call it to build the
    // same rows.
    void rows() {
        QTest::addColumn<SettingKey>("key");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("byDefault");
        QTest::addColumn<QVariant>("changed");
        using K = SettingKey;
        // Expected default for both folder keys: the Documents shell folder with
        // AddTrailingBackslash applied.
        const QString documents = AddTrailingBackslash(ShellFolder(QStringLiteral("Documents")));
        // Each row gives the key, the section and name as raw bytes, the default, and a changed
        // value that differs from the default.
        const auto row = [](const char *tag, K key, const char *section, const char *name,
                            const QVariant &byDefault, const QVariant &changed) {
            QTest::newRow(tag) << key << QByteArray(section) << QByteArray(name) << byDefault
                               << changed;
        };
        row("AddSep", K::AddSeparator, "Settings", "AddSep", true, false);
        row("TimeStamp", K::AddTimeStamp, "Settings", "TimeStamp", true, false);
        row("Seperator", K::Separator, "Settings", "Seperator", QByteArray("* * *"),
            QByteArray("--- \xff ---")); // not UTF-8: the bytes survive
        row("TrackURL", K::TrackUrls, "Settings", "TrackURL", true, false);
        row("BlackBox", K::BackupCopies, "Settings", "BlackBox", true, false);
        row("MonitorFiles", K::MonitorFiles, "Settings", "MonitorFiles", true, false);
        row("CurrentDir", K::CurrentFolder, "Settings", "CurrentDir", documents,
            QStringLiteral("/home/ü/notes/"));
        row("QuickDir", K::QuickFolder, "Settings", "QuickDir", documents,
            QStringLiteral("/tmp/quick/"));
        // A changed value of 0 is distinct from the default of 1024, so the round trip proves the
        // write happened.
        row("VersionBudgetMB", K::VersionBudgetMB, "Settings", "VersionBudgetMB", 1024, 0);
        row("ReopenWindows", K::ReopenWindows, "Settings", "ReopenWindows", false, true);
        row("FontName", K::EditorFontName, "Editor", "FontName", QByteArray("Courier New"),
            QByteArray("DejaVu Sans Mono"));
        row("FontSize", K::EditorFontSize, "Editor", "FontSize", 10, 14);
        row("ForeColor", K::EditorForeColor, "Editor", "ForeColor", 0x000000u, 0x123456u);
        row("BGColor", K::EditorBackColor, "Editor", "BGColor", 0xFFFFFFu, 0x00FF00u);
        row("WordWrap", K::EditorWordWrap, "Editor", "WordWrap", false, true);
        row("ShowWhitespace", K::EditorShowWhitespace, "Editor", "ShowWhitespace", false, true);
        row("RightEdge", K::EditorRightEdge, "Editor", "RightEdge", true, false);
        row("Zoom", K::EditorZoom, "Editor", "Zoom", 0, -3);
        row("HideRibbon", K::EditorHideRibbon, "Editor", "HideRibbon", false, true);
        row("Author", K::DefaultAuthor, "CTDDefault", "Author", CurrentUserName().toUtf8(),
            QByteArray("Ann"));
        const std::pair<const char *, K> texts[] = {{"Website", K::DefaultWebsite},
                                                    {"Email", K::DefaultEmail},
                                                    {"Category", K::DefaultCategory},
                                                    {"Genre", K::DefaultGenre},
                                                    {"Rating", K::DefaultRating}};
        // These five text keys use the row tag as the stored name, and each defaults to an empty
        // byte array.
        for (const auto &[tag, key] : texts)
            row(tag, key, "CTDDefault", tag, QByteArray(), QByteArray("x=y"));
        // An empty name marks a key stored as a whole string list in its own section rather than
        // as one value.
        row("FileMRU", K::RecentFiles, "FileMRU", "", QStringList(),
            QStringList{"/a b.txt", "/c.stxt"});
        row("DeskMRU", K::RecentDesktops, "DeskMRU", "", QStringList(), QStringList{"/d.qlTop"});
    }

private slots:
    void everyKeyIsInTheTable() {
        const QList<SettingSpec> &table = SettingsKeys::all();
        // Entry i must hold key i, so the table can be indexed by the key's number.
        for (int i = 0; i < table.size(); ++i)
            QCOMPARE(int(table[i].key), i);
        // Together with the loop, this means the table runs from key 0 up to RecentDesktops with
        // no gaps.
        QCOMPARE(table.size(), int(SettingKey::RecentDesktops) + 1);
    }

    void defaultsOfAMissingFile_data() { rows(); }
    void defaultsOfAMissingFile() {
        QFETCH(SettingKey, key);
        QFETCH(QVariant, byDefault);
        const QuilletConfig missing(dir.filePath(QStringLiteral("none.cfg")));
        QCOMPARE(missing.value(key), byDefault);
        // A config built with an empty path must give the same defaults as one whose file does not
        // exist.
        QCOMPARE(QuilletConfig(QString()).value(key), byDefault);
    }

    void valuesRoundTripUnderTheirStoredNames_data() { rows(); }
    void valuesRoundTripUnderTheirStoredNames() {
        QFETCH(SettingKey, key);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, changed);
        const QString path = dir.filePath(QStringLiteral("Quillet.cfg"));
        // Each row starts from no file, so the only value that can be found is the one the row
        // writes.
        QFile::remove(path);
        {
            QuilletConfig config(path);
            config.setValue(key, changed);
            // The block destroys the config after save, before the file is read again.
            config.save();
        }
        QCOMPARE(QuilletConfig(path).value(key), changed);
        TBigIniFile ini(path);
        // List keys have no name, so only the number of stored lines is compared. Other keys need
        // non-empty text under the exact section and name, which the check expects even for false
        // and 0.
        if (name.isEmpty()) {
            QByteArrayList lines;
            ini.ReadStringList(section, lines, QByteArray());
            QCOMPARE(lines.size(), changed.toStringList().size());
        } else {
            QVERIFY(!ini.ReadString(section, name, QByteArray()).isEmpty());
        }
    }

    // The quick folder follows the current folder until it is set; damaged colour text and
    // an unsaved config give what the file would.
    void derivedDefaultsAndDamage() {
        const QString path = dir.filePath(QStringLiteral("derived.cfg"));
        {
            TBigIniFile ini(path);
            ini.WriteString("Settings", "CurrentDir", "/work");
            ini.WriteString("Editor", "ForeColor", "no colour");
            ini.UpdateFile();
        }
        QuilletConfig config(path);
        // QuickDir is absent, so the quick folder follows CurrentDir with a trailing slash added.
        QCOMPARE(config.folder(SettingKey::QuickFolder), QStringLiteral("/work/"));
        // Text that is not a colour gives the default 0x000000.
        QCOMPARE(config.colour(SettingKey::EditorForeColor), 0x000000u);
        config.setValue(SettingKey::CurrentFolder, QStringLiteral("/elsewhere"));
        // setValue alone, without save, already moves the derived quick folder.
        QCOMPARE(config.folder(SettingKey::QuickFolder), QStringLiteral("/elsewhere/"));
        // Nothing was saved, so a fresh config on the same file still reads /work, and this reader
        // adds no trailing slash.
        QCOMPARE(QuilletConfig(path).folder(SettingKey::CurrentFolder), QStringLiteral("/work"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsKeys)
#include "tst_settingskeys.moc"
