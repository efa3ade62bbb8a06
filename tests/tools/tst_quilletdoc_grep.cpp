// "quillet-doc grep", run as a separate process on throw-away documents.
#include "documents/CtdCodec.h"
#include "helpers/QuilletDocRun.h"
#include "support/core/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Cats holds CAT in capitals and Dogs holds dog in lower case, so case decides which section
// matches.
const QByteArray kDocument = "[Sections]\r\nCount=2\r\n1=Cats\r\n2=Dogs\r\n\r\n"
                             "[Section_Cats]\r\nCount=1\r\n1=a CAT\r\n\r\n"
                             "[Section_Dogs]\r\nCount=1\r\n1=a dog\r\n";

} // namespace

class TestQuilletDocGrep : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
        write("a.stxt", kDocument);
        // The same text compressed, so both file forms are searched.
        write("b.ctd", CtdCodec::deflateDocument(kDocument));
    }

    // Each match prints the document path and section name; exit 1 means no match, 2 a missing or
    // absent document, and matches in the other files are still printed.
    void resultsAndExitStatus_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("match case") << QStringList{"grep", "CAT", "a.stxt", "b.ctd"} << 0
                                    << QByteArray("a.stxt: Cats\nb.ctd: Cats\n");
        QTest::newRow("exact case misses")
            << QStringList{"grep", "cat", "a.stxt"} << 1 << QByteArray();
        // -i makes A match both a CAT and a dog.
        QTest::newRow("-i") << QStringList{"grep", "-i", "A ", "b.ctd"} << 0
                            << QByteArray("b.ctd: Cats\nb.ctd: Dogs\n");
        QTest::newRow("a missing document among others")
            << QStringList{"grep", "dog", "missing.stxt", "a.stxt"} << 2
            << QByteArray("a.stxt: Dogs\n");
        QTest::newRow("no document") << QStringList{"grep", "dog"} << 2 << QByteArray();
    }
    void resultsAndExitStatus() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        const QByteArray before = read("b.ctd");
        // Document names become paths in m_dir, and the expected output gets the same paths in
        // their encoded form.
        for (QString &arg : args)
            if (arg.endsWith(".stxt") || arg.endsWith(".ctd"))
                arg = m_dir.filePath(arg);
        const Run r = runQuilletDoc(args, m_temp.path());
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.out, out.replace("a.stxt", QFile::encodeName(m_dir.filePath("a.stxt")))
                            .replace("b.ctd", QFile::encodeName(m_dir.filePath("b.ctd"))));
        // Standard error carries text exactly when the status is 2.
        QCOMPARE(r.err.isEmpty(), exitCode != 2);
        // Searching leaves the compressed file as it was.
        QCOMPARE(read("b.ctd"), before);
        // The run leaves nothing behind in m_temp.
        QCOMPARE(QDir(m_temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

private:
    void write(const QString &name, const QByteArray &content) {
        writeBytes(m_dir.filePath(name), content);
    }
    QByteArray read(const QString &name) { return readBytes(m_dir.filePath(name)); }
    QTemporaryDir m_dir, m_temp;
};

QTEST_MAIN(TestQuilletDocGrep)
#include "tst_quilletdoc_grep.moc"
