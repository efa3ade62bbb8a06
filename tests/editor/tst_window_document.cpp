#include "editor/WindowDocument.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The document state an editor window keeps: which transitions leave the text unsaved, and
// which clear what. The window's flag is the editor's own unsaved edits or a cause the
// editor does not hold; only a load, a save or New clears the causes.
class TestWindowDocument : public QObject {
    Q_OBJECT

    // Steps separated by blanks, applied in order to a document named "notes.txt".
    static void apply(WindowDocument &doc, const QString &steps) {
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == "outside")
                doc.changedOutsideEditor();
            else if (step == "deleted")
                doc.deletedOnDisk();
            else if (step == "back")
                doc.reappearedOnDisk();
            else if (step == "recovered")
                doc.recovered();
            else if (step == "replaced")
                doc.contentReplaced();
            else if (step == "matches")
                doc.matchesFile();
            else if (step == "untitled")
                doc.becomeUntitled();
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    void transitions_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("editorModified");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("recovered");
        QTest::newRow("loaded") << "" << false << false << false << false;
        QTest::newRow("typed") << "" << true << true << false << false;
        QTest::newRow("section operation") << "outside" << false << true << false << false;
        QTest::newRow("deleted on disk") << "deleted" << false << true << true << false;
        QTest::newRow("back on disk stays unsaved")
            << "deleted back" << false << true << false << false;
        QTest::newRow("recovered text") << "recovered" << true << true << false << true;
        QTest::newRow("saved clears every cause")
            << "outside deleted recovered matches" << false << false << false << false;
        QTest::newRow("replaced content keeps the recovered mark")
            << "deleted recovered replaced" << false << false << false << true;
        QTest::newRow("untitled keeps unsaved causes")
            << "outside untitled" << false << true << false << false;
    }
    void transitions() {
        QFETCH(QString, steps);
        QFETCH(bool, editorModified);
        QFETCH(bool, modified);
        QFETCH(bool, deleted);
        QFETCH(bool, recovered);
        WindowDocument doc;
        doc.named(QStringLiteral("notes.txt"));
        apply(doc, steps);
        QCOMPARE(doc.updateModified(editorModified), modified);
        QCOMPARE(doc.isModified(), modified);
        QCOMPARE(doc.isDeletedOnDisk(), deleted);
        QCOMPARE(doc.isRecovered(), recovered);
    }

    // The mode says whether the document is sectioned; nothing else can disagree with it.
    void sectionedFollowsTheMode() {
        WindowDocument doc;
        doc.setMode(DocumentMode::Sectioned);
        QVERIFY(doc.isSectioned());
        doc.setMode(DocumentMode::PlainText);
        QVERIFY(!doc.isSectioned());
    }

    // A change on disk is one of size or time against the base read or written last; a
    // missing file or an untracked base is none (the save writes it anew).
    void changedOnDiskSinceRead() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("notes.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        WindowDocument doc;
        doc.named(path);
        QVERIFY(!doc.changedOnDiskSinceRead()); // no base yet
        doc.rememberBase("abc", WindowDocument::stampOf(path), 3);
        QVERIFY(!doc.changedOnDiskSinceRead());
        QVERIFY(doc.base().hasText);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(7),
                              QFileDevice::FileModificationTime));
        f.close();
        QVERIFY(doc.changedOnDiskSinceRead());
        doc.rememberBase("abc", WindowDocument::stampOf(path), 3);
        QVERIFY(!doc.changedOnDiskSinceRead());
        QVERIFY(QFile::remove(path));
        QVERIFY(!doc.changedOnDiskSinceRead());
        QCOMPARE(WindowDocument::stampOf(path), -1);
        doc.forgetBase();
        QVERIFY(!doc.base().tracked);
    }
};

QTEST_GUILESS_MAIN(TestWindowDocument)
#include "tst_window_document.moc"
