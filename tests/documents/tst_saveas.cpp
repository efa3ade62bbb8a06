// Save As between documents, from a plain text, and saving a document whose file vanished.

#include "helpers/DocFixture.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentProperties.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "storage/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Each test gets a fresh fixture.
class TestSaveAs : public QObject {
    Q_OBJECT
private slots:
    void init() { m_env = std::make_unique<DocFixture>(); }
    void cleanup() {
        // -1 stops the injected write failure, so a failing test cannot leak it into the next one.
        AtomicFile::setFailAfterBytesForTests(-1);
        m_env.reset();
    }
    void betweenDocuments_data();
    void betweenDocuments();
    void failedConversionLeavesTarget();
    void fromPlainText();
    void documentDeletedMeanwhile_data();
    void documentDeletedMeanwhile();

private:
    SectionedView makeDocument(const QString &path);
    std::unique_ptr<DocFixture> m_env;
};

// Builds a document with sections One and Two, saves it while Two is current, then sets a title
// and notes. The "a=b" line checks that '=' in text survives. The view is returned so tests can
// keep editing it.
SectionedView TestSaveAs::makeDocument(const QString &path) {
    CreateDocument(path);
    SectionedView view;
    AddSection(path, view, "One");
    view.text = {"first", "a=b"};
    AddSection(path, view, "Two");
    view.text = {"second"};
    SaveDocument(path, view);
    DocumentProperties props = ReadProperties(path, "");
    props.title = "Title";
    props.notes = {"note", "", "\tx"};
    WriteProperties(path, props);
    return view;
}

// Converting between kinds writes a fresh timestamp, while copying within a kind keeps the
// source's. "b.CTD" shows the kind is taken from the extension whatever its case.
void TestSaveAs::betweenDocuments_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("keepsStamp");
    QTest::newRow("stxt to ctd") << "a.stxt"
                                 << "b.ctd" << false;
    QTest::newRow("ctd to stxt") << "a.ctd"
                                 << "b.stxt" << false;
    QTest::newRow("ctd to ctd") << "a.ctd"
                                << "b.CTD" << true;
    QTest::newRow("stxt to stxt") << "a.stxt"
                                  << "b.stxt" << true;
}

void TestSaveAs::betweenDocuments() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, keepsStamp);
    const QString fromPath = m_env->path(from), toPath = m_env->path(to);
    SectionedView view = makeDocument(fromPath);
    // Three days back, so a kept stamp is told apart from a fresh one.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(fromPath);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // The target already exists with other content, and the conversion must replace it.
    writeBytes(toPath, "replaced");
    const QByteArray fromBytes = readBytes(fromPath);

    ConvertDocument(fromPath, toPath);
    QCOMPARE(readBytes(fromPath), fromBytes);
    // The written format follows the target's extension: a ctd is checked by its leading bytes, an
    // stxt by its plain properties header.
    if (DocumentKindOf(toPath) == DocumentKind::Ctd)
        QVERIFY(readBytes(toPath).startsWith("\x78\xDA"));
    else
        QVERIFY(readBytes(toPath).startsWith("[Properties]\r\n"));
    // secsTo compares whole seconds, so sub-second precision cannot break the check.
    QCOMPARE(QFileInfo(toPath).lastModified().secsTo(old) == 0, keepsStamp);
    // Both files are reopened, and their sections, text, identifier and properties must all agree.
    const OpenedDocument a = OpenDocument(fromPath), b = OpenDocument(toPath);
    QCOMPARE(b.view.sections, a.view.sections);
    QCOMPARE(b.view.text, a.view.text);
    QCOMPARE(b.identifier, a.identifier);
    QCOMPARE(ReadProperties(toPath, ""), ReadProperties(fromPath, ""));

    // The window's Save As: convert, then save what it shows at the new name.
    view.text = {"changed after Save As"};
    SaveDocumentAs(fromPath, toPath, view);
    QCOMPARE(OpenDocument(toPath).view.text, view.text);
    // The source keeps its saved text; only the new name gets the change.
    QCOMPARE(OpenDocument(fromPath).view.text, QByteArrayList{"second"});
}

void TestSaveAs::failedConversionLeavesTarget() {
    makeDocument(m_env->path("a.stxt"));
    writeBytes(m_env->path("b.ctd"), "keep me");
    // Writing fails after three bytes. The error message must begin with the fixed text and the
    // target path, and the existing target must keep its bytes.
    AtomicFile::setFailAfterBytesForTests(3);
    try {
        ConvertDocument(m_env->path("a.stxt"), m_env->path("b.ctd"));
        QFAIL("a failed copy was reported as done");
    } catch (const IoError &e) {
        QVERIFY(e.message().startsWith("There was a problem saving that file\n\r" +
                                       m_env->path("b.ctd")));
    }
    QCOMPARE(readBytes(m_env->path("b.ctd")), QByteArray("keep me"));
    AtomicFile::setFailAfterBytesForTests(-1);
    writeBytes(m_env->path("bad.ctd"), "not compressed");
    // A source that is not compressed data raises CorruptDocument before any target file is
    // created.
    QVERIFY_THROWS_EXCEPTION(CorruptDocument,
                             ConvertDocument(m_env->path("bad.ctd"), m_env->path("c.stxt")));
    QVERIFY(!QFileInfo::exists(m_env->path("c.stxt")));
}

void TestSaveAs::fromPlainText() {
    for (const QString ext : {"stxt", "ctd"}) {
        const QString path = m_env->path("notes." + ext);
        // A header-like line, a key=value line, an empty line and an invalid byte must all come
        // back unchanged as one section's text.
        const QByteArrayList lines{"[not a header]", "k=v", "", "\xff"};
        const OpenedDocument d =
            CreateDocumentFromText(path, lines, DefaultSectionNameFor("/x/My notes.txt"), 200);
        QCOMPARE(d.view.sections, QByteArrayList{"My notes"});
        QCOMPARE(d.view.currentSection, 0);
        const OpenedDocument back = OpenDocument(path);
        QCOMPARE(back.view.sections, QByteArrayList{"My notes"});
        QCOMPARE(back.view.text, lines);
        QCOMPARE(back.view.panelWidth, 200);
        QCOMPARE(back.identifier, d.identifier);
        // Creation already stored an identifier, so reopening adds none.
        QVERIFY(!back.identifierAdded);
    }
    // A file name with an empty base falls back to "Text".
    QCOMPARE(DefaultSectionNameFor("/x/.txt"), QByteArray("Text"));
}

void TestSaveAs::documentDeletedMeanwhile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("stxt") << "gone.stxt";
    QTest::newRow("ctd") << "gone.ctd";
}

void TestSaveAs::documentDeletedMeanwhile() {
    QFETCH(QString, name);
    const QString path = m_env->path(name);
    SectionedView view = makeDocument(path);
    SwitchSection(path, view, 0);
    view.text = {"current, unsaved"};
    // The file vanishes after the view is loaded and switched to section One.
    QVERIFY(QFile::remove(path));

    // Saving recreates the file from the view. Section names survive, but Two's text, which the
    // view does not hold, is reported lost, while the current section's text is kept.
    const SaveOutcome outcome = SaveDocument(path, view);
    QVERIFY(outcome.recreated);
    QVERIFY(outcome.rewritten);
    QCOMPARE(outcome.lostSections, QByteArrayList{"Two"});
    const OpenedDocument back = OpenDocument(path);
    QCOMPARE(back.view.sections, (QByteArrayList{"One", "Two"}));
    QCOMPARE(back.view.currentSection, 0);
    QCOMPARE(back.view.text, QByteArrayList{"current, unsaved"});
    // The recreated document gets a new 38-character identifier.
    QCOMPARE(back.identifier.size(), 38);

    // Save As from a vanished document recreates at the new name.
    QVERIFY(QFile::remove(path));
    // Save As from a vanished source still recreates the document at the new name.
    const SaveOutcome as = SaveDocumentAs(path, m_env->path("new.ctd"), view);
    QVERIFY(as.recreated);
    QCOMPARE(OpenDocument(m_env->path("new.ctd")).view.text, QByteArrayList{"current, unsaved"});
}

QTEST_GUILESS_MAIN(TestSaveAs)
#include "tst_saveas.moc"
