/*
 * Exercises RecentLists against a settings file in a temporary folder, whose FileMRU section store
 * fills directly through TBigIniFile. Entries name real files made by touch, so the tests control
 * which ones exist; init removes the settings file before each test.
 */
#include "storage/BigIniFile.h"
#include "storage/RecentLists.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The recent lists: move-to-top keeping the stored spelling, missing files dropped, and
// nothing written when nothing changed.
class TestRecentLists : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString settings;

    // Opening for writing creates an empty file, which is enough for the entry to count as
    // existing.
    QString touch(const QString &name) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    void store(const QStringList &paths) {
        TBigIniFile ini(settings);
        QByteArrayList lines;
        for (const QString &p : paths)
            lines << p.toUtf8();
        ini.WriteStringList("FileMRU", lines);
        ini.UpdateFile();
    }

private slots:
    void init() {
        settings = dir.filePath("Quillet.cfg");
        QFile::remove(settings);
    }

    void addMovesToTopKeepingStoredSpelling() {
        const QString a = touch("a.txt"), b = touch("b.txt");
        store({a, b});
        QString differentCase = b;
        differentCase.replace("b.txt", "B.TXT");
        RecentLists::Add(settings, RecentLists::FileMRU, differentCase);
        // The entry given as B.TXT matches b.txt without regard to case. It moves to the top and
        // keeps the spelling already stored.
        QCOMPARE(RecentLists::Read(settings, RecentLists::FileMRU), QStringList({b, a}));
    }

    void addDropsMissingFilesIncludingTheNewOne() {
        const QString a = touch("a.txt");
        const QString gone = dir.filePath("gone.txt");
        store({a, gone});
        // Neither gone.txt nor notyet.txt exists on disk, so both the stored entry and the new one
        // are dropped.
        RecentLists::Add(settings, RecentLists::FileMRU, dir.filePath("notyet.txt"));
        QCOMPARE(RecentLists::Read(settings, RecentLists::FileMRU), QStringList({a}));
    }

    void addingTheTopEntryLeavesTheFileUntouched() {
        const QString a = touch("a.txt"), b = touch("b.txt");
        store({a, b});
        // Backdating the file by three days lets the check below see whether Add rewrote it.
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        {
            QFile f(settings);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        RecentLists::Add(settings, RecentLists::FileMRU, a);
        QCOMPARE(QFileInfo(settings).lastModified(), old);
    }

    void pruneKeepsOrderOfExistingEntries() {
        const QString a = touch("a.txt"), c = touch("c.txt");
        store({a, dir.filePath("gone.txt"), c});
        // Prune both returns the surviving entries and writes them back, as the Read that follows
        // shows.
        QCOMPARE(RecentLists::Prune(settings, RecentLists::FileMRU), QStringList({a, c}));
        QCOMPARE(RecentLists::Read(settings, RecentLists::FileMRU), QStringList({a, c}));
    }
};

QTEST_GUILESS_MAIN(TestRecentLists)
#include "tst_recentlists.moc"
