// Two scripts appending to one file at the same time, 60 entries each, each entry its own
// `quillet-doc add` process: every one of the 120 entries reaches the file, CTD, STXT and
// plain text alike, and every add reports success (or a lock timeout, counted as a failure
// of the command, never as a silent loss). Both keep the texts they replace in one version
// store at the same time, and none of the 120 versions is lost.

#include "documents/CtdCodec.h"
#include "history/VersionStore.h"
#include "support/core/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kAddsPerWriter = 60;

} // namespace

class TestQuilletDocParallel : public QObject {
    Q_OBJECT
private slots:
    void parallelAddsLoseNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ctd") << "journal.ctd";
        QTest::newRow("stxt") << "journal.stxt";
        QTest::newRow("text") << "journal.txt";
    }

    void parallelAddsLoseNothing() {
        QFETCH(QString, name);
        QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
        QTemporaryDir dir, exe, temp;
        writeBytes(exe.filePath("Quillet.cfg"), "[Settings]\r\nBlackBox=0\r\n");
        const QString path = dir.filePath(name);
        const QByteArray stxt = "[Properties]\r\nCreated=01/02/2025\r\n\r\n"
                                "[Sections]\r\nCount=1\r\n1=notes\r\n\r\n"
                                "[Section_notes]\r\nCount=1\r\n1=old\r\n\r\n";
        if (name.endsWith(".ctd"))
            writeBytes(path, CtdCodec::deflateDocument(stxt));
        else if (name.endsWith(".stxt"))
            writeBytes(path, stxt);
        else
            writeBytes(path, "old\r\n");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLET_TEMP_DIR", temp.path());
        env.insert("QUILLET_EXE_DIR", exe.path());
        env.insert("XDG_DATA_HOME", temp.filePath("data"));
        env.insert("DOC", QUILLET_BINARY_DIR "/quillet-doc");
        env.insert("TARGET", path);
        // Each writer prints one line per failed add; the entries are "W-i" in both the
        // title and the text.
        const QString script =
            QStringLiteral(
                "i=1; while [ $i -le %1 ]; do "
                "echo \"entry $0-$i\" | \"$DOC\" add \"$TARGET\" --title \"$0-$i\" --no-sep "
                "--no-stamp >/dev/null 2>>\"$0.err\" || echo failed; i=$((i+1)); done")
                .arg(kAddsPerWriter);
        QProcess a, b;
        for (QProcess *p : {&a, &b}) {
            p->setProcessEnvironment(env);
            p->setWorkingDirectory(temp.path());
        }
        a.start("sh", {"-c", script, "A"});
        b.start("sh", {"-c", script, "B"});
        QVERIFY(a.waitForFinished(240000) && b.waitForFinished(240000));
        const QByteArray failures = a.readAllStandardOutput() + b.readAllStandardOutput();
        QCOMPARE(failures, QByteArray());

        QByteArray text;
        if (name.endsWith(".ctd"))
            text = CtdCodec::inflateDocument(readBytes(path));
        else
            text = readBytes(path);
        int missing = 0;
        for (const char *writer : {"A", "B"})
            for (int i = 1; i <= kAddsPerWriter; ++i)
                if (!text.contains(QByteArray("entry ") + writer + '-' + QByteArray::number(i) +
                                   "\r\n"))
                    ++missing;
        QCOMPARE(missing, 0);
        QVERIFY(text.contains("old\r\n"));

        const VersionStore store(VersionStore::folderIn(exe.path()));
        QCOMPARE(store.history(path).size(), 2 * kAddsPerWriter);
    }
};

QTEST_GUILESS_MAIN(TestQuilletDocParallel)
#include "tst_quilletdoc_parallel.moc"
