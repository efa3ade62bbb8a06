/*
 * Runs the recovery_driver binary as real processes that share one data folder under a temporary
 * root. A "type" run edits files and an untitled window and prints READY once its recovery copies
 * exist on disk. The test then reads those .qrc copies with RecoveryStore::readCopy, kills the
 * process, and starts a "restore" run that reports OFFERED, WINDOW and SAVED lines. Instances
 * given different runtime folders show that a live instance's copies are not offered.
 */
#include "encoding/TextEncoding.h"
#include "storage/RecoveryStore.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// CRLF lines; the line in Section_Two ends in byte 0xff, which must survive unchanged in the copy,
// after the kill and after the restored save.
const QByteArray kDocument = "[Properties]\r\nCreated=1/1/26\r\n\r\n[Header]\r\n"
                             "GUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n"
                             "[Sections]\r\nCount=2\r\n1=One\r\n2=Two\r\n\r\n"
                             "[Section_One]\r\nCount=1\r\n1=first\r\n\r\n"
                             "[Section_Two]\r\nCount=1\r\n1=second \xff\r\n\r\n"
                             "[Options]\r\nLastSection=0\r\nLastPos=1\r\nPanelWidth=225\r\n\r\n";
// Legacy 8-bit text (no valid UTF-8 character): shown and kept in copies converted, written
// in its encoding.
const QByteArray kPlain("old text \xe9\xff\r\nline two\r\n", 23);
// The encoding the copy of plain.txt must name, also used to re-encode the held text when checking
// the saved file.
const QByteArray kPlainEncoding("WINDOWS-1252");

} // namespace

// Real processes killed with SIGKILL and started again: the text typed and not saved comes
// back, byte for byte, and only from an instance that no longer runs.
class TestRecoveryProcess : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;

    QString path(const QString &name) const { return root->filePath(name); }
    QString recoveryFolder() const { return path("data/Quillet/Recovery"); }

    // Every run gets the same data, home, exe and temp folders under the root; only the runtime
    // folder changes, "run" unless given.
    QProcessEnvironment env(const QString &runtime) const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("XDG_DATA_HOME", path("data"));
        e.insert("HOME", path("home"));
        e.insert("QUILLET_EXE_DIR", path("exe"));
        e.insert("QUILLET_TEMP_DIR", path("tmp"));
        e.insert("QUILLET_RUNTIME_DIR", path(runtime));
        return e;
    }
    void start(QProcess &p, const QStringList &args, const QString &runtime = "run") {
        p.setProcessEnvironment(env(runtime));
        p.start(QStringLiteral(QUILLET_BINARY_DIR "/recovery_driver"), args);
        QVERIFY(p.waitForStarted());
    }
    // Consumes lines and skips any that do not start with prefix. Returns true on the first match,
    // storing the trimmed line if asked. Returns false once the process has stopped with no
    // complete line left, or after timeoutMs, 30 s by default.
    static bool waitForLine(QProcess &p, const QByteArray &prefix, QByteArray *line = nullptr,
                            int timeoutMs = 30000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            while (p.canReadLine()) {
                const QByteArray l = p.readLine().trimmed();
                if (l.startsWith(prefix)) {
                    if (line)
                        *line = l;
                    return true;
                }
            }
            // Checked after draining, so lines still buffered from a finished process are read
            // before giving up.
            if (p.state() != QProcess::Running && !p.canReadLine())
                return false;
            // Each wait lasts at most 500 ms, so the timeout is checked even while the process
            // prints nothing.
            p.waitForReadyRead(500);
        }
        return false;
    }
    // Reads every .qrc file in any subfolder of Recovery; each Found carries a readable flag and
    // an error.
    QList<RecoveryStore::Found> copiesOnDisk() const {
        QList<RecoveryStore::Found> found;
        QDirIterator it(recoveryFolder(), {"*.qrc"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << RecoveryStore::readCopy(it.next());
        return found;
    }

private slots:
    // Only exe, docs and home are created here; the data, run and tmp folders are not.
    void init() {
        root = std::make_unique<QTemporaryDir>();
        for (const char *dir : {"exe", "docs", "home"})
            QDir().mkpath(path(dir));
        QFile plain(path("docs/plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write(kPlain);
        plain.close();
        QFile book(path("docs/book.stxt"));
        QVERIFY(book.open(QIODevice::WriteOnly));
        book.write(kDocument);
    }

    void killedTextComesBackByteForByte() {
        QProcess first;
        // Arguments: the plain file, the sectioned file and section "Two"; on failure, the
        // driver's stderr becomes the message.
        start(first, {"type", path("docs/plain.txt"), path("docs/book.stxt"), "Two"});
        QVERIFY2(waitForLine(first, "READY"), first.readAllStandardError().constData());
        const QList<RecoveryStore::Found> copies = copiesOnDisk();
        // One copy each for the plain file, the book's section and the untitled window.
        QCOMPARE(copies.size(), 3);
        QHash<QString, QByteArray> held; // what the killed process held, by file
        QHash<QString, QByteArray> encodings;
        for (const RecoveryStore::Found &c : copies) {
            QVERIFY2(c.readable, qPrintable(c.error));
            // An untitled window's copy has an empty path, so it is keyed "-".
            held[c.copy.path.isEmpty() ? "-" : c.copy.path] = c.copy.text;
            encodings[c.copy.path.isEmpty() ? "-" : c.copy.path] = c.copy.encoding;
        }
        QCOMPARE(encodings.value(path("docs/plain.txt")), kPlainEncoding);
        QCOMPARE(encodings.value("-"), QByteArray("UTF-8"));
        // The copy starts with kPlain decoded from WINDOWS-1252, followed by the typed text.
        QVERIFY(held.value(path("docs/plain.txt"))
                    .startsWith(TextEncoding::decode(kPlain, kPlainEncoding).text));
        QVERIFY(held.value(path("docs/plain.txt")).contains("typed into the plain file"));
        QVERIFY(held.value(path("docs/book.stxt")).contains("second \xff typed into the section"));
        QCOMPARE(held.value("-"), QByteArray("typed into an untitled window"));
        first.kill(); // SIGKILL: no clean-up of any kind
        QVERIFY(first.waitForFinished(10000));
        // The user's files hold what they held before.
        QCOMPARE(readBytes(path("docs/plain.txt")), kPlain);
        QCOMPARE(readBytes(path("docs/book.stxt")), kDocument);

        QProcess second;
        // The path is where the restored untitled window is saved.
        start(second, {"restore", path("docs/untitled.txt")});
        QByteArray offered;
        QVERIFY(waitForLine(second, "OFFERED", &offered));
        // All three copies of the killed instance are offered and all three are restored.
        QCOMPARE(offered, QByteArray("OFFERED 3 RESTORED 3"));
        QHash<QString, QByteArray> shown;
        for (int i = 0; i < 3; ++i) {
            QByteArray line;
            QVERIFY(waitForLine(second, "WINDOW", &line));
            // Five space-separated fields; the fifth loses its first five characters before the
            // hex is decoded into the window's text, keyed like held.
            const QList<QByteArray> parts = line.split(' ');
            QCOMPARE(parts.size(), 5);
            QCOMPARE(parts[2], QByteArray("modified=1"));
            QCOMPARE(parts[3], QByteArray("recovered=1"));
            shown[QString::fromUtf8(parts[1])] = QByteArray::fromHex(parts[4].mid(5));
        }
        QCOMPARE(shown, held);
        QVERIFY(waitForLine(second, "SAVED"));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        // Saved: the files hold the recovered text, and no copy is left.
        QCOMPARE(
            readBytes(path("docs/plain.txt")),
            TextEncoding::encode(held.value(path("docs/plain.txt")), kPlainEncoding, false).bytes);
        QVERIFY(readBytes(path("docs/plain.txt")).startsWith(kPlain));
        QVERIFY(readBytes(path("docs/book.stxt")).contains("second \xff typed into the section"));
        QVERIFY(readBytes(path("docs/untitled.txt")).startsWith("typed into an untitled window"));
        // Saving takes away every copy.
        QVERIFY(copiesOnDisk().isEmpty());
    }

    void aSecondInstanceLeavesARunningOnesCopiesAlone() {
        QProcess first;
        start(first, {"type", path("docs/plain.txt"), path("docs/book.stxt"), "One"});
        QVERIFY(waitForLine(first, "READY"));
        // Another primary instance on the same data folder (its own socket folder).
        QProcess second;
        // A separate runtime folder makes the second a primary instance of its own; "later" ends
        // it after the offer.
        start(second, {"later"}, "run2");
        QByteArray offered;
        QVERIFY(waitForLine(second, "OFFERED", &offered));
        // The running first instance's copies are not offered, and all three stay on disk.
        QCOMPARE(offered, QByteArray("OFFERED 0 RESTORED 0"));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(copiesOnDisk().size(), 3);
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        // Once it is gone, they are offered; Later keeps them.
        QProcess third;
        start(third, {"later"}, "run3");
        QVERIFY(waitForLine(third, "OFFERED", &offered));
        // Once the first is gone, its three copies are offered; Later restores none and deletes
        // none.
        QCOMPARE(offered, QByteArray("OFFERED 3 RESTORED 0"));
        QVERIFY(third.waitForFinished(10000));
        QCOMPARE(copiesOnDisk().size(), 3);
    }

    // After a normal exit no copy, lock or folder is left in Recovery, and plain.txt keeps its
    // original bytes.
    void aCleanExitLeavesNoCopy() {
        QProcess p;
        start(p, {"type-and-exit", path("docs/plain.txt")});
        QVERIFY(waitForLine(p, "READY"));
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY(copiesOnDisk().isEmpty());
        QCOMPARE(readBytes(path("docs/plain.txt")), kPlain);
        QCOMPARE(QDir(recoveryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

// The test process only drives other processes, so it needs no GUI application.
QTEST_GUILESS_MAIN(TestRecoveryProcess)
#include "tst_recovery_process.moc"
