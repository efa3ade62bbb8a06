// quillet-doc merge with two data folders standing for two machines that share a folder
// through a sync engine: a book (and a plain text) changed on both before they met, the
// engine's conflict copy beside it, merged on one machine. Every word written on either
// machine is in the result.

#include "helpers/QuilletDocRun.h"
#include "history/VersionStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

namespace {

void writeAll(const QString &path, const QByteArray &content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// One machine: its own data folder (and so its own version store) and its synced folder.
class Machine {
public:
    explicit Machine(const QString &root) : m_root(root) {
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(QDir().mkpath(m_root + "/temp"));
    }
    QString folder() const { return m_root + "/Sync"; }
    QString file(const QString &name) const { return folder() + '/' + name; }
    // Keeps the file as it is in the machine's version store, as a save in a window does
    // before it replaces the file.
    void keepAsSaved(const QString &name) const {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        VersionStore(VersionStore::folderIn(m_root + "/data/Quillet"))
            .keep(file(name), f.readAll());
    }
    Run run(const QStringList &args, const QByteArray &input = {}) const {
        return runQuilletDoc(
            args, m_root + "/temp", input,
            {{"QUILLET_EXE_DIR", m_root + "/temp"}, {"XDG_DATA_HOME", m_root + "/data"}});
    }

private:
    QString m_root;
};

// What the sync engine does: the file arrives as it is on the other machine.
void sync(const QString &from, const QString &to) {
    QFile::remove(to);
    QVERIFY(QFile::copy(from, to));
}

} // namespace

class TestQuilletDocMerge : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc")); }

    void bookAndNotesChangedOnTwoMachines() {
        QTemporaryDir root;
        const Machine laptop(root.filePath("laptop")), desktop(root.filePath("desktop"));

        // The book starts on the laptop and reaches the desktop.
        writeAll(root.filePath("one.txt"), "It was a bright cold day.\n");
        writeAll(root.filePath("two.txt"), "The clocks were striking.\n");
        Run r = laptop.run({"import", laptop.file("novel.ctd"), root.filePath("one.txt"),
                            root.filePath("two.txt")});
        QCOMPARE(r.exitCode, 0);
        writeAll(laptop.file("notes.txt"), "shopping\n");
        sync(laptop.file("novel.ctd"), desktop.file("novel.ctd"));
        sync(laptop.file("notes.txt"), desktop.file("notes.txt"));

        // Both change it before they meet again, each machine keeping what its first change
        // replaces.
        laptop.keepAsSaved("novel.ctd");
        laptop.keepAsSaved("notes.txt");
        desktop.keepAsSaved("novel.ctd");
        desktop.keepAsSaved("notes.txt");
        writeAll(root.filePath("three.txt"), "Winston walked home.\n");
        QCOMPARE(
            laptop.run({"import", laptop.file("novel.ctd"), root.filePath("three.txt")}).exitCode,
            0);
        QCOMPARE(laptop
                     .run({"add", laptop.file("novel.ctd"), "--title", "Laptop", "--no-stamp"},
                          "apples and bananas\n")
                     .exitCode,
                 0);
        QCOMPARE(desktop
                     .run({"add", desktop.file("novel.ctd"), "--title", "Desktop", "--no-stamp"},
                          "cherries and damsons\n")
                     .exitCode,
                 0);
        QCOMPARE(laptop
                     .run({"add", laptop.file("notes.txt"), "--no-stamp", "--no-sep"},
                          "eggs from the laptop\n")
                     .exitCode,
                 0);
        QCOMPARE(desktop
                     .run({"add", desktop.file("notes.txt"), "--no-stamp", "--no-sep"},
                          "figs from the desktop\n")
                     .exitCode,
                 0);

        // The engine keeps the laptop's files and writes the desktop's beside them.
        const QString bookCopy = laptop.file("novel.sync-conflict-20261215-101010-DSKTOP7.ctd");
        const QString notesCopy = laptop.file("notes (conflicted copy 2026-12-15).txt");
        sync(desktop.file("novel.ctd"), bookCopy);
        sync(desktop.file("notes.txt"), notesCopy);

        r = laptop.run({"merge", laptop.file("novel.ctd"), bookCopy});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.out.contains("common version"), r.out.constData());
        r = laptop.run({"ls", laptop.file("novel.ctd")});
        QCOMPARE(r.out, QByteArray("one\ntwo\nthree\nLaptop\nDesktop\n"));
        r = laptop.run({"cat", laptop.file("novel.ctd")});
        for (const char *words : {"bright cold day", "clocks were striking", "Winston walked home",
                                  "apples and bananas", "cherries and damsons"})
            QVERIFY2(r.out.contains(words), words);

        r = laptop.run({"merge", laptop.file("notes.txt"), notesCopy});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QFile notes(laptop.file("notes.txt"));
        QVERIFY(notes.open(QIODevice::ReadOnly));
        const QByteArray merged = notes.readAll();
        for (const char *words : {"shopping", "eggs from the laptop", "figs from the desktop"})
            QVERIFY2(merged.contains(words), merged.constData());

        // The copies left the folder for the versions; the merge is one version to undo.
        QCOMPARE(QDir(laptop.folder()).entryList(QDir::Files),
                 (QStringList{"notes.txt", "novel.ctd"}));
        r = laptop.run({"history", laptop.file("novel.ctd")});
        const QByteArrayList lines = r.out.split('\n');
        QVERIFY2(lines.size() >= 3, r.out.constData()); // in common, the copy, before the merge
        const QByteArray newest = lines.first().split(' ').first();
        r = laptop.run({"restore", laptop.file("novel.ctd"), QString::fromLatin1(newest)});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(laptop.run({"ls", laptop.file("novel.ctd")}).out,
                 QByteArray("one\ntwo\nthree\nLaptop\n"));
    }

    // Both machines changed the same lines: both texts are kept and the status says so.
    void overlapKeepsBothAndSaysSo() {
        QTemporaryDir root;
        const Machine laptop(root.filePath("laptop")), desktop(root.filePath("desktop"));
        writeAll(laptop.file("todo.txt"), "call the bank\n");
        QCOMPARE(laptop
                     .run({"add", laptop.file("todo.txt"), "--no-stamp", "--no-sep"},
                          "water the plants\n")
                     .exitCode,
                 0);
        sync(laptop.file("todo.txt"), desktop.file("todo.txt"));
        laptop.keepAsSaved("todo.txt");
        writeAll(laptop.file("todo.txt"), "call the bank at nine\nwater the plants\n");
        writeAll(desktop.file("todo.txt"), "call the bank at ten\nwater the plants\n");
        const QString copy = laptop.file("todo (Anna's conflicted copy 2026-12-15).txt");
        sync(desktop.file("todo.txt"), copy);
        // Both changed the first line of the text they had in common.
        const Run r = laptop.run({"merge", laptop.file("todo.txt"), copy});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.contains("Anna"), r.out.constData());
        QFile f(laptop.file("todo.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY2(text.contains("at nine") && text.contains("at ten") &&
                     text.contains("<<<<<<< this copy") && text.contains(">>>>>>> from Anna"),
                 text.constData());

        QCOMPARE(laptop.run({"merge", laptop.file("todo.txt")}).exitCode, 2);
        QCOMPARE(laptop.run({"merge", laptop.file("todo.txt"), laptop.file("gone.txt")}).exitCode,
                 2);
    }
};

QTEST_GUILESS_MAIN(TestQuilletDocMerge)
#include "tst_quilletdoc_merge.moc"
