// The command-line companion, run as a separate process on throw-away documents.

#include "documents/CtdCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kDocument =
    "[Properties]\r\nCreated=01/02/2025\r\nTitle=Saga\r\nAuthor=Ann\r\n\r\n"
    "[Properties_Notes]\r\nCount=2\r\n1=note\r\n2=\r\n\r\n"
    "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n"
    "[Sections]\r\nCount=3\r\n1=One\r\n2=Two = 2\r\n3=Three\r\n\r\n"
    "[Section_One]\r\nCount=2\r\n1=a=b\r\n2=  lead\r\n\r\n"
    "[Section_Two = 2]\r\nCount=2\r\n1=\r\n2=[x]\xff\r\n\r\n"
    "[Section_Three]\r\nCount=1\r\n1=end\r\n";

struct Run {
    int exitCode;
    QByteArray out, err;
};

} // namespace

class TestQuilletDoc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void errors_data();
    void errors();
    void convertRoundTrip();

private:
    Run run(const QStringList &args);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir, m_temp;
};

void TestQuilletDoc::initTestCase() {
    QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
    QFile stxt(path("doc.stxt")), ctd(path("doc.ctd")), bad(path("bad.ctd"));
    QVERIFY(stxt.open(QIODevice::WriteOnly) && stxt.write(kDocument) == kDocument.size());
    QVERIFY(ctd.open(QIODevice::WriteOnly));
    ctd.write(CtdCodec::deflateDocument(kDocument));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(CtdCodec::deflateDocument(kDocument).left(40));
}

Run TestQuilletDoc::run(const QStringList &args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_TEMP_DIR", m_temp.path());
    p.setProcessEnvironment(env);
    p.start(QUILLET_BINARY_DIR "/quillet-doc", args);
    if (!p.waitForFinished(30000))
        qFatal("quillet-doc did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

void TestQuilletDoc::commands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("ls") << QStringList{"ls", "DOC"} << QByteArray("One\nTwo = 2\nThree\n");
    QTest::newRow("cat all") << QStringList{"cat", "DOC"}
                             << QByteArray("a=b\n  lead\n\n[x]\xff\nend\n");
    QTest::newRow("cat chosen, any case")
        << QStringList{"cat", "DOC", "three", "One"} << QByteArray("end\na=b\n  lead\n");
    QTest::newRow("info") << QStringList{"info", "DOC"}
                          << QByteArray("Title: Saga\nAuthor: Ann\nWebsite: \nEMail: \nSubject: \n"
                                        "Category: \nTags: \nRating: \nGenre: \nSummary: \n"
                                        "Created: 01/02/2025\nNotes: 2 lines\n  note\n  \n"
                                        "Identifier: {11111111-2222-3333-4444-555555555555}\n"
                                        "Sections: 3\n");
}

void TestQuilletDoc::commands() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    for (const QString name : {"doc.stxt", "doc.ctd"}) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        const QDateTime stamp = QFileInfo(path(name)).lastModified();
        QStringList withDoc = args;
        withDoc.replace(1, path(name));
        const Run r = run(withDoc);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, out);
        QVERIFY(r.err.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes); // reading never changes the document
        QCOMPARE(QFileInfo(path(name)).lastModified(), stamp);
    }
    QVERIFY(QDir(m_temp.path()).isEmpty());
}

void TestQuilletDoc::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no command") << QStringList{} << 2 << QByteArray("no command");
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << QByteArray("unknown command");
    QTest::newRow("ls without doc") << QStringList{"ls"} << 2 << QByteArray("usage: ls DOC");
    QTest::newRow("convert one arg")
        << QStringList{"convert", "@doc.stxt"} << 2 << QByteArray("usage: convert");
    QTest::newRow("convert to txt")
        << QStringList{"convert", "@doc.stxt", "@x.txt"} << 2 << QByteArray(".stxt or .ctd");
    QTest::newRow("convert onto itself")
        << QStringList{"convert", "@doc.ctd", "@doc.ctd"} << 2 << QByteArray("same file");
    QTest::newRow("missing file") << QStringList{"ls", "@nope.ctd"} << 1
                                  << QByteArray("does not exist");
    QTest::newRow("corrupt ctd") << QStringList{"cat", "@bad.ctd"} << 1 << QByteArray("truncated");
    QTest::newRow("not a document")
        << QStringList{"info", "@doc.txt"} << 1 << QByteArray("does not exist");
    QTest::newRow("unknown section")
        << QStringList{"cat", "@doc.ctd", "One", "Four"} << 1 << QByteArray("no section \"Four\"");
}

void TestQuilletDoc::errors() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    for (QString &a : args)
        if (a.startsWith('@'))
            a = path(a.mid(1));
    const QByteArray bad = [&] {
        QFile f(path("bad.ctd"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY(r.out.isEmpty()); // nothing half-printed
    QFile f(path("bad.ctd"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bad);
    QVERIFY(QDir(m_temp.path()).isEmpty());
}

void TestQuilletDoc::convertRoundTrip() {
    Run r = run({"convert", path("doc.stxt"), path("c.ctd")});
    QCOMPARE(r.exitCode, 0);
    r = run({"convert", path("c.ctd"), path("back.stxt")});
    QCOMPARE(r.exitCode, 0);
    QFile back(path("back.stxt")), ctd(path("c.ctd"));
    QVERIFY(back.open(QIODevice::ReadOnly) && ctd.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), kDocument);
    QVERIFY(ctd.readAll().startsWith("\x78\xDA"));

    const Run help = run({"--help"});
    QCOMPARE(help.exitCode, 0);
    for (const char *command : {"ls DOC", "cat DOC", "info DOC", "convert IN OUT", "--version"})
        QVERIFY2(help.out.contains(command), command);
    const Run version = run({"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("quillet-doc " QUILLET_VERSION "\n"));
}

QTEST_GUILESS_MAIN(TestQuilletDoc)
#include "tst_quilletdoc.moc"
