// quillet-doc history, show and restore, run as separate processes on a throw-away data
// folder: versions kept by one run are seen by the next.

#include "documents/CtdCodec.h"
#include "helpers/QuilletDocRun.h"
#include "history/VersionStore.h"
#include "support/core/FileBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// A two-section document whose sections One and Two each hold one line, so a restore of just one
// section can be told apart.
QByteArray document(const QByteArray &one, const QByteArray &two) {
    return "[Header]\r\nGUIID={12345678-1234-1234-1234-123456789012}\r\n\r\n"
           "[Sections]\r\nCount=2\r\n1=One\r\n2=Two\r\n\r\n"
           "[Section_One]\r\nCount=1\r\n1=" +
           one + "\r\n\r\n[Section_Two]\r\nCount=1\r\n1=" + two + "\r\n\r\n";
}

} // namespace

class TestQuilletDocHistory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void historyShowRestore();
    void restoreSectionOfCtd();
    void errors_data();
    void errors();

private:
    Run run(const QStringList &args);
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Keeps a version as a save would, through the data folder quillet-doc uses.
    void keep(const QString &file, const QByteArray &bytes, int minutesAgo);
    // init makes both anew for each test function and data row; m_temp holds the data folder that
    // keep writes to and every run reads.
    std::unique_ptr<QTemporaryDir> m_dir, m_temp;
};

void TestQuilletDocHistory::init() {
    QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
    m_dir = std::make_unique<QTemporaryDir>();
    m_temp = std::make_unique<QTemporaryDir>();
}

// The program folder and the data home both lie in m_temp, and no standard input is given.
Run TestQuilletDocHistory::run(const QStringList &args) {
    return runQuilletDoc(
        args, m_temp->path(), QByteArray(),
        {{"QUILLET_EXE_DIR", m_temp->path()}, {"XDG_DATA_HOME", m_temp->filePath("data")}});
}

void TestQuilletDocHistory::keep(const QString &file, const QByteArray &bytes, int minutesAgo) {
    // data/Quillet under the XDG_DATA_HOME that run passes, so the tool reads the versions kept
    // here.
    VersionStore store(VersionStore::folderIn(m_temp->filePath("data/Quillet")));
    const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
    // A fixed clock dates the version minutesAgo before now, so versions kept 20 and 10 minutes
    // ago sort in that order.
    store.setClock([when] { return when; });
    store.keep(file, bytes);
}

void TestQuilletDocHistory::historyShowRestore() {
    const QString file = path("notes.txt");
    keep(file, "first\n", 20);
    keep(file, "second\n", 10);
    writeBytes(file, "current\n");

    Run r = run({"history", file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    QList<QByteArray> lines = r.out.trimmed().split('\n');
    // Newest first: the version holding second, then the one holding first.
    QCOMPARE(lines.size(), 2);
    // simplified collapses runs of spaces, so the line splits into exactly three fields.
    const QList<QByteArray> newest = lines[0].simplified().split(' ');
    QCOMPARE(newest.size(), 3); // id, time, size
    // The size is the byte count of second and its newline, 6 + 1 = 7.
    QCOMPARE(newest[2], QByteArray("7"));
    // The id is the first field of the oldest line, which holds first.
    const QByteArray oldestId = lines[1].split(' ').first();

    r = run({"show", file, oldestId});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("first\n"));

    r = run({"restore", file, oldestId});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith("restored "));
    QCOMPARE(readBytes(file), QByteArray("first\n"));
    // The text the restore replaced is now the newest version.
    lines = run({"history", file}).out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(run({"show", file, lines[0].split(' ').first()}).out, QByteArray("current\n"));
}

void TestQuilletDocHistory::restoreSectionOfCtd() {
    const QString file = path("book.ctd");
    keep(file, CtdCodec::deflateDocument(document("old one", "old two")), 5);
    writeBytes(file, CtdCodec::deflateDocument(document("new one", "new two")));
    // With one version, the first field of the output is its id.
    const QByteArray id = run({"history", file}).out.split(' ').first();

    Run r = run({"show", file, id}); // the text, not the compressed bytes
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, document("old one", "old two"));

    // Only section Two is replaced; One keeps its new text and the file stays compressed, as
    // inflateDocument reads it.
    r = run({"restore", file, id, "--section", "Two"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(CtdCodec::inflateDocument(readBytes(file)), document("new one", "old two"));
}

// FILE, ID and DAMAGED are placeholders replaced in errors. Status 2 means the tool rejected the
// command line, 1 a version or file it cannot use; abcdef looks like an id but names no version,
// while xyz! does not.
void TestQuilletDocHistory::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("history without a file") << QStringList{"history"} << 2 << QByteArray("usage");
    QTest::newRow("show without a version")
        << QStringList{"show", "FILE"} << 2 << QByteArray("usage");
    QTest::newRow("restore, stray option")
        << QStringList{"restore", "FILE", "abcd", "--sect"} << 2 << QByteArray("usage");
    QTest::newRow("unknown version")
        << QStringList{"show", "FILE", "abcdef"} << 1 << QByteArray("No version abcdef");
    QTest::newRow("not a version id")
        << QStringList{"restore", "FILE", "xyz!"} << 1 << QByteArray("not a version id");
    QTest::newRow("section of a plain file")
        << QStringList{"restore", "FILE", "ID", "--section", "One"} << 1
        << QByteArray("not a sectioned document");
    QTest::newRow("damaged version")
        << QStringList{"show", "FILE", "DAMAGED"} << 1 << QByteArray("damaged");
}

void TestQuilletDocHistory::errors() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    const QString file = path("notes.txt");
    writeBytes(file, "now\n");
    // notes.txt now holds now, and one earlier version holds kept.
    keep(file, "kept\n", 1);
    const QByteArray id = run({"history", file}).out.split(' ').first();
    // Deleting the blob stored under the SHA-256 of kept, split into a two-digit folder and the
    // rest of the hex, leaves a version whose content is gone.
    if (args.contains("DAMAGED")) {
        const QString blobs = m_temp->filePath("data/Quillet/Versions/blobs");
        const QByteArray hex =
            QCryptographicHash::hash("kept\n", QCryptographicHash::Sha256).toHex();
        QVERIFY(QFile::remove(blobs + "/" + hex.left(2) + "/" + hex.mid(2)));
    }
    for (QString &arg : args)
        arg = arg == "FILE"                     ? file
              : arg == "ID" || arg == "DAMAGED" ? QString::fromLatin1(id)
                                                : arg;
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.contains(message), r.err.constData());
    // No error changes the file.
    QCOMPARE(readBytes(file), QByteArray("now\n"));
}

QTEST_GUILESS_MAIN(TestQuilletDocHistory)
#include "tst_quilletdoc_history.moc"
