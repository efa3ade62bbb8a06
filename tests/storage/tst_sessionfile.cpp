/*
 * Checks that SessionFile writes a list of windows as lines of text and reads them back unchanged,
 * and that parse skips lines it cannot use.
 */
#include "storage/IoError.h"
#include "storage/SessionFile.h"
#include "support/core/FileBytes.h"

#include <QTemporaryDir>
#include <QtTest>

// The windows of the last Exit come back as they were written: caret, section (any bytes,
// blanks and "-" included) and path.
class TestSessionFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void roundTrip() {
        const QString file = dir.filePath("Session.lst");
        using W = SessionFile::Window;
        // The same path appears twice, so duplicates must survive, and the empty section must stay
        // distinct from a section of a single dash.
        const QList<W> windows{{"/n/plain.txt", 3, 7, {}},
                               {"/n/two words.ctd", 0, 0, "Chapter 1 - \xff%"},
                               {"/n/dash.stxt", 12, 0, "-"},
                               {"/n/plain.txt", 1, 1, {}}};
        SessionFile::Write(file, windows);
        QCOMPARE(SessionFile::Read(file), windows);
        QVERIFY(
            readBytes(file).startsWith("3 7 - /n/plain.txt\r\n0 0 Chapter%201%20%2D%20%FF%25 "));
        QVERIFY(SessionFile::Read(dir.filePath("absent.lst")).isEmpty());

        // One byte over kMaxBytes makes Read throw IoError.
        writeBytes(file, QByteArray(SessionFile::kMaxBytes + 1, '\n'));
        QVERIFY_THROWS_EXCEPTION(IoError, SessionFile::Read(file));
    }

    void damagedLinesAreSkipped() {
        const QList<SessionFile::Window> got =
            SessionFile::parse("1 2 - /ok\n-1 2 - /negative\r\nx 2 - /nan\r\n1 2 -\r\n"
                               "1 2  /empty-section\r\n4 5 S /also ok");
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].path, QString("/ok"));
        QCOMPARE(got[1].section, QByteArray("S"));
        QCOMPARE(got[1].line, 4);
    }
};

QTEST_GUILESS_MAIN(TestSessionFile)
#include "tst_sessionfile.moc"
