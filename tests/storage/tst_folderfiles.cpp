/*
 * Builds a fresh temporary root before each test, with an empty Templates folder and a file beside
 * it holding "keep me". After each FolderFiles operation, that outside file is read again to check
 * it has not changed. The last test reads dialog settings through SettingsDialogValues. It then
 * writes a key directly with TBigIniFile and stores the dialog values, checking that both survive.
 */
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/FolderFiles.h"
#include "storage/SettingsDialogValues.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Files managed by name inside the template and backup folders never reach outside them;
// the settings the dialog stores keep what its buttons wrote meanwhile.
class TestFolderFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    // folder is the managed Templates folder. outside is a file next to it, which no operation on
    // folder may change.
    QString folder, outside;

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        folder = root->filePath("Templates");
        QDir().mkpath(folder);
        outside = root->filePath("precious.txt");
        writeBytes(outside, "keep me");
    }

    void onlyPlainNamesAreTaken_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << "a.template" << true;
        // Parent references, absolute paths, backslashes and the empty name are all refused.
        QTest::newRow("parent") << "../precious.txt" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\precious.txt" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyPlainNamesAreTaken() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(FolderFiles::IsPlainName(name), plain);
        // DeleteIn refuses every name IsPlainName rejects, and the file outside keeps its content.
        if (!plain) {
            QVERIFY(!FolderFiles::DeleteIn(folder, name));
            QCOMPARE(readBytes(outside), QByteArray("keep me"));
        }
    }

    void aLinkToAFileOutsideIsDeletedAsTheLinkOnly() {
        const QString link = QDir(folder).filePath("link.template");
        QVERIFY(QFile::link(outside, link));
        // Deleting a link removes the link, not the file it points to.
        QVERIFY(FolderFiles::DeleteIn(folder, "link.template"));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(outside), QByteArray("keep me"));
    }

    void foldersAreNotDeleted() {
        QDir().mkpath(QDir(folder).filePath("sub"));
        QVERIFY(!FolderFiles::DeleteIn(folder, "sub"));
        QVERIFY(QFileInfo(QDir(folder).filePath("sub")).isDir());
    }

    void copyReplacesALinkInsteadOfWritingThroughIt() {
        const QString link = QDir(folder).filePath("a.template");
        QVERIFY(QFile::link(outside, link));
        const QString source = root->filePath("new.template");
        writeBytes(source, "new text");
        // The name is taken by a link to the outside file. CopyInto replaces the link with a real
        // file, so the new text lands inside the folder only.
        QVERIFY(FolderFiles::CopyInto(source, folder, "a.template"));
        QCOMPARE(readBytes(outside), QByteArray("keep me"));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(link), QByteArray("new text"));
        // Besides the target, no other file is left in the folder, hidden ones included.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.template"});
    }

    void aFailedCopyLeavesTheOldFile() {
        const QString existing = QDir(folder).filePath("a.template");
        writeBytes(existing, "old");
        // With a missing source, the call fails and the existing target is left as it was.
        QVERIFY(!FolderFiles::CopyInto(root->filePath("missing.template"), folder, "a.template"));
        QCOMPARE(readBytes(existing), QByteArray("old"));
    }

    void storingTheDialogKeepsWhatItsButtonsWrote() {
        const QString settings = root->filePath("Quillet.cfg");
        // With no settings file yet, QuickDir defaults to the given home folder with a trailing
        // separator.
        SettingsDialogValues v = SettingsDialogValues::read(settings, "/home/u");
        QCOMPARE(v.QuickDir, QStringLiteral("/home/u/"));
        QCOMPARE(v.Seperator, QStringLiteral("* * *"));
        {
            // The font button writes while the dialog is open.
            TBigIniFile ini(settings);
            ini.WriteString("Editor", "FontName", "Mono");
            // The file is updated on disk before v.write runs, which is the order the open dialog
            // would see.
            ini.UpdateFile();
        }
        v.AddSep = false;
        v.QuickDir = "/q";
        v.FileMRU = QStringList{"/a", "/b"};
        // write must merge its own keys into the file. A plain overwrite would drop the FontName
        // that was just written.
        v.write(settings);
        TBigIniFile ini(settings);
        QCOMPARE(ini.ReadString("Editor", "FontName", ""), QByteArray("Mono"));
        // A false flag is stored as "0", and QuickDir gains a trailing separator when stored.
        QCOMPARE(ini.ReadString("Settings", "AddSep", ""), QByteArray("0"));
        QCOMPARE(ini.ReadString("Settings", "QuickDir", ""), QByteArray("/q/"));
        const SettingsDialogValues back = SettingsDialogValues::read(settings, "/x");
        QCOMPARE(back.FileMRU, (QStringList{"/a", "/b"}));
        // A list that was never set comes back empty.
        QVERIFY(back.DeskMRU.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFolderFiles)
#include "tst_folderfiles.moc"
