/*
 * Exercises WindowPlaces, which keeps window geometry per file in a text list. Each line holds x,
 * y, width, height and a 0/1 flag, then the path, ends in CRLF, and the most recently remembered
 * file comes first. Tests write through one instance and read through a fresh one to show that the
 * file carries the state. They call the static parse on raw bytes to see which damaged lines are
 * dropped, and they use AtomicFile's byte limit to make writes fail. cleanup removes the list so
 * each test starts with no file.
 */
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/WindowPlaces.h"
#include "support/core/FileBytes.h"

#include <QTemporaryDir>
#include <QtTest>

// Where windows were left, per file: remembered across instances, most recent first, bounded,
// and a damaged list costs nothing but the damaged lines.
class TestWindowPlaces : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString file() const { return dir.filePath("WindowPlaces.lst"); }

private slots:
    void cleanup() { QFile::remove(file()); }

    void remembersAcrossInstancesMostRecentFirst() {
        // b has a negative x and its flag set, so a sign and the flag value 1 both make the round
        // trip.
        const WindowPlaces::Place a{10, 20, 640, 480, false}, b{-1200, 5, 800, 600, true};
        {
            WindowPlaces places(file());
            places.remember("/n/a.txt", a);
            places.remember("/n/b b.txt", b);
            places.remember("/n/a.txt", {1, 2, 3, 4, false}); // moves to the top, replaced
        }
        // Three calls leave two lines: a.txt first with its new numbers, then b b.txt, whose blank
        // survives because the path is everything after the fifth field.
        QCOMPARE(readBytes(file()),
                 QByteArray("1 2 3 4 0 /n/a.txt\r\n-1200 5 800 600 1 /n/b b.txt\r\n"));
        WindowPlaces again(file());
        WindowPlaces::Place found;
        QVERIFY(again.find("/n/b b.txt", &found));
        QCOMPARE(found, b);
        QVERIFY(!again.find("/n/c.txt", &found));
        // A path that a line cannot hold is not kept, and breaks nothing.
        again.remember("/n/line\nbreak.txt", a);
        QCOMPARE(WindowPlaces::parse(readBytes(file())).size(), 2);
    }

    void keepsOnlyTheLastFiles() {
        WindowPlaces places(file());
        // Remembers kMaxFiles + 5 distinct paths, so the five oldest, /f0 to /f4, must fall off
        // and the newest, /f(kMaxFiles+4), must lead.
        for (int i = 0; i < WindowPlaces::kMaxFiles + 5; ++i)
            places.remember(QStringLiteral("/f%1").arg(i), {i, i, 100, 100, false});
        const QList<WindowPlaces::Entry> kept = WindowPlaces::parse(readBytes(file()));
        QCOMPARE(kept.size(), WindowPlaces::kMaxFiles);
        QCOMPARE(kept.first().path, QStringLiteral("/f%1").arg(WindowPlaces::kMaxFiles + 4));
        WindowPlaces::Place found;
        // Fresh instances read the stored file: /f4 is the last path dropped and /f5 the oldest
        // kept.
        QVERIFY(!WindowPlaces(file()).find("/f4", &found));
        QVERIFY(WindowPlaces(file()).find("/f5", &found));
    }

    void damagedLinesAreSkipped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("paths");
        // LF and a lone CR end a line as well as CRLF.
        QTest::newRow("LF and CR line ends")
            << QByteArray("1 2 3 4 0 /a\n5 6 7 8 1 /b\r") << QStringList{"/a", "/b"};
        QTest::newRow("too few numbers")
            << QByteArray("1 2 3 /a\r\n1 2 3 4 0 /b\r\n") << QStringList{"/b"};
        // A line needs a non-empty path after the fifth number, and an unended last line is parsed
        // too, so both lines here are dropped only for lacking a path.
        QTest::newRow("no path") << QByteArray("1 2 3 4 0 \r\n1 2 3 4 0") << QStringList{};
        // Width and height must both be positive.
        QTest::newRow("zero or negative size")
            << QByteArray("1 2 0 4 0 /a\r\n1 2 3 -4 0 /b\r\n") << QStringList{};
        QTest::newRow("beyond any screen")
            << QByteArray("99999999 2 3 4 0 /a\r\n") << QStringList{};
        // The flag must be 0 or 1, so 2 rejects /b just as the letter rejects /a.
        QTest::newRow("not a number")
            << QByteArray("1 2 x 4 0 /a\r\n1 2 3 4 2 /b\r\n") << QStringList{};
        // Fields are separated by exactly one blank.
        QTest::newRow("two blanks") << QByteArray("1  2 3 4 0 /a\r\n") << QStringList{};
        // When a path repeats, the first line wins, matching the most-recent-first order.
        QTest::newRow("a path twice: the first counts")
            << QByteArray("1 2 3 4 0 /a\r\n5 6 7 8 0 /a\r\n") << QStringList{"/a"};
        // The path is taken whole, inner and trailing blanks included.
        QTest::newRow("blanks inside the path")
            << QByteArray("1 2 3 4 0 /a b  c \r\n") << QStringList{"/a b  c "};
        QTest::newRow("empty") << QByteArray("") << QStringList{};
    }
    void damagedLinesAreSkipped() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, paths);
        QStringList got;
        for (const WindowPlaces::Entry &e : WindowPlaces::parse(bytes))
            got << e.path;
        QCOMPARE(got, paths);
    }

    // A list that cannot be written is reported and left as it was; an oversized file is not
    // ours and is ignored unread.
    void failedWriteKeepsTheList() {
        WindowPlaces places(file());
        places.remember("/a", {1, 2, 3, 4, false});
        // With the limit at 0 the write fails at once. remember throws, the file keeps only /a,
        // and the instance does not hold /b either, so memory and file stay in step.
        AtomicFile::setFailAfterBytesForTests(0);
        QVERIFY_THROWS_EXCEPTION(IoError, places.remember("/b", {5, 6, 7, 8, false}));
        AtomicFile::setFailAfterBytesForTests(-1);
        QCOMPARE(readBytes(file()), QByteArray("1 2 3 4 0 /a\r\n"));
        WindowPlaces::Place found;
        QVERIFY(!places.find("/b", &found));

        // A file one byte over kMaxBytes is not parsed at all, so even /a, remembered earlier, is
        // no longer found.
        writeBytes(file(), QByteArray(WindowPlaces::kMaxBytes + 1, 'x'));
        QVERIFY(!WindowPlaces(file()).find("/a", &found));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
