#include "platform/core/FileWatch.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// How careful programs save: a new file renamed over the old one.
void replaceFile(const QString &path, const QByteArray &bytes) {
    const QString temporary = path + QStringLiteral(".new");
    writeFile(temporary, bytes);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(temporary, path));
}

// Waits for the system's change event and the settle delay; an event that never comes fails.
bool reported(QSignalSpy &spy) {
    return spy.count() > 0 || spy.wait(5000);
}

} // namespace

class TestFileWatch : public QObject {
    Q_OBJECT

private slots:
    void everyKindOfOutsideChangeIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        writeFile(path, "one");
        FileWatch watch;
        watch.setPath(path);
        QVERIFY(!watch.isPolling()); // a local disk gives events
        QSignalSpy spy(&watch, &FileWatch::mayHaveChanged);

        writeFile(path, "two"); // written in place
        QVERIFY(reported(spy));
        spy.clear();
        replaceFile(path, "three"); // replaced: the old file's watch is gone with it
        QVERIFY(reported(spy));
        spy.clear();
        writeFile(path, "four"); // so the new file must be watched in its turn
        QVERIFY(reported(spy));
        spy.clear();
        QVERIFY(QFile::remove(path));
        QVERIFY(reported(spy));
        spy.clear();
        writeFile(path, "five"); // back under the same name
        QVERIFY(reported(spy));
    }

    void aSuspendedWatchReportsOnceWhenResumed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        writeFile(path, "one");
        FileWatch watch;
        watch.setPath(path);
        QSignalSpy spy(&watch, &FileWatch::mayHaveChanged);
        watch.suspend();
        watch.suspend();
        writeFile(path, "two");
        QVERIFY(!spy.wait(FileWatch::kSettleMs * 4)); // the change is held back...
        watch.resume();
        QCOMPARE(spy.count(), 0); // ...until the outermost resume
        watch.resume();
        QCOMPARE(spy.count(), 1);
        watch.resume(); // one resume too many changes nothing
        QCOMPARE(spy.count(), 1);
    }

    void anEmptyPathOrAnotherFileIsNotWatched() {
        QTemporaryDir dir;
        const QString mine = dir.filePath(QStringLiteral("mine.txt"));
        const QString other = dir.filePath(QStringLiteral("other.txt"));
        writeFile(mine, "one");
        writeFile(other, "one");
        FileWatch watch;
        watch.setPath(mine);
        watch.setPath(QString());
        QSignalSpy spy(&watch, &FileWatch::mayHaveChanged);
        writeFile(mine, "two");
        QVERIFY(!spy.wait(FileWatch::kSettleMs * 4));
        QVERIFY(!watch.isPolling());

        watch.setPath(mine);
        writeFile(other, "two"); // a neighbour's change is no news while the file exists
        QVERIFY(!spy.wait(FileWatch::kSettleMs * 4));
    }
};

QTEST_GUILESS_MAIN(TestFileWatch)
#include "tst_filewatch.moc"
