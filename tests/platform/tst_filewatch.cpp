#include "platform/core/FileWatch.h"
#include "support/core/FileBytes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// How careful programs save: a new file renamed over the old one.
void replaceFile(const QString &path, const QByteArray &bytes) {
    const QString temporary = path + QStringLiteral(".new");
    writeBytes(temporary, bytes);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(temporary, path));
}

// Waits for the system's change event and the settle delay; an event that never comes fails.
bool reported(QSignalSpy &spy) {
    return spy.count() > 0 || spy.wait(5000);
}

// One step of what another program does to the watched file, then a pause in milliseconds.
struct Step {
    enum Kind { Delete, Create, RenameIn, RenameAway, RenameBack, Neighbour } kind;
    int pauseMs;
};

void perform(const QString &path, const Step &step) {
    const QString aside = path + QStringLiteral(".old");
    switch (step.kind) {
    case Step::Delete:
        QVERIFY(QFile::remove(path));
        break;
    case Step::Create:
        writeBytes(path, "created");
        break;
    case Step::RenameIn: { // a new copy renamed into place (over the old one, if any)
        const QString temporary = path + QStringLiteral(".part");
        writeBytes(temporary, "renamed in");
        QVERIFY(::rename(QFile::encodeName(temporary), QFile::encodeName(path)) == 0);
        break;
    }
    case Step::RenameAway:
        QVERIFY(QFile::rename(path, aside));
        break;
    case Step::RenameBack:
        QVERIFY(QFile::rename(aside, path));
        break;
    case Step::Neighbour:
        writeBytes(path + QStringLiteral(".log"),
                   QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
        break;
    }
    QTest::qWait(step.pauseMs);
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestFileWatch : public QObject {
    Q_OBJECT

private slots:
    // A file that is gone for a moment (a sync engine deleting it before renaming the new copy
    // in) is reported once it is back, never as missing; a file gone for good is reported as
    // missing once its folder settles, even in a folder that never quite does.
    void aFileIsOnlyReportedMissingWhenItStaysAway_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<bool>("goneAtTheEnd");
        const int gap = FileWatch::kSettleMs * 2; // past the event settle, within the quiet time
        QTest::newRow("deleted, then the new copy renamed in")
            << QList<Step>{{Step::Delete, gap}, {Step::RenameIn, 0}} << false;
        QTest::newRow("deleted, then written anew")
            << QList<Step>{{Step::Delete, gap}, {Step::Create, 0}} << false;
        QTest::newRow("renamed away and back")
            << QList<Step>{{Step::RenameAway, gap}, {Step::RenameBack, 0}} << false;
        QTest::newRow("deleted, the folder busy, then renamed in")
            << QList<Step>{{Step::Delete, gap},
                           {Step::Neighbour, gap},
                           {Step::Neighbour, gap},
                           {Step::RenameIn, 0}}
            << false;
        QTest::newRow("replaced by a rename over it") << QList<Step>{{Step::RenameIn, 0}} << false;
        QTest::newRow("deleted") << QList<Step>{{Step::Delete, 0}} << true;
        QTest::newRow("renamed away") << QList<Step>{{Step::RenameAway, 0}} << true;
        QTest::newRow("back, then deleted again")
            << QList<Step>{{Step::Delete, gap}, {Step::Create, gap}, {Step::Delete, 0}} << true;
        QList<Step> busy{{Step::Delete, gap}};
        for (int i = 0; i * gap < FileWatch::kGoneMaxMs + 1000; ++i)
            busy.append({Step::Neighbour, gap});
        QTest::newRow("deleted in a folder that keeps changing") << busy << true;
    }
    void aFileIsOnlyReportedMissingWhenItStaysAway() {
        QFETCH(QList<Step>, steps);
        QFETCH(bool, goneAtTheEnd);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        writeBytes(path, "one");
        FileWatch watch;
        watch.setPath(path);
        // What the window would find on disk at each report.
        QList<bool> foundMissing;
        connect(&watch, &FileWatch::mayHaveChanged, this,
                [&] { foundMissing.append(!QFileInfo::exists(path)); });

        for (const Step &step : steps)
            perform(path, step);
        QTRY_VERIFY_WITH_TIMEOUT(!foundMissing.isEmpty() && foundMissing.last() == goneAtTheEnd,
                                 FileWatch::kGoneMaxMs + 5000);
        if (!goneAtTheEnd)
            QVERIFY2(!foundMissing.contains(true), "reported while the file was away for a moment");
    }

    void everyKindOfOutsideChangeIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        writeBytes(path, "one");
        FileWatch watch;
        watch.setPath(path);
        QVERIFY(!watch.isPolling()); // a local disk gives events
        QSignalSpy spy(&watch, &FileWatch::mayHaveChanged);

        writeBytes(path, "two"); // written in place
        QVERIFY(reported(spy));
        spy.clear();
        replaceFile(path, "three"); // replaced: the old file's watch is gone with it
        QVERIFY(reported(spy));
        spy.clear();
        writeBytes(path, "four"); // so the new file must be watched in its turn
        QVERIFY(reported(spy));
        spy.clear();
        QVERIFY(QFile::remove(path));
        QVERIFY(reported(spy));
        spy.clear();
        writeBytes(path, "five"); // back under the same name
        QVERIFY(reported(spy));
    }

    void aSuspendedWatchReportsOnceWhenResumed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        writeBytes(path, "one");
        FileWatch watch;
        watch.setPath(path);
        QSignalSpy spy(&watch, &FileWatch::mayHaveChanged);
        watch.suspend();
        watch.suspend();
        writeBytes(path, "two");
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
        writeBytes(mine, "one");
        writeBytes(other, "one");
        FileWatch watch;
        watch.setPath(mine);
        watch.setPath(QString());
        QSignalSpy spy(&watch, &FileWatch::mayHaveChanged);
        writeBytes(mine, "two");
        QVERIFY(!spy.wait(FileWatch::kSettleMs * 4));
        QVERIFY(!watch.isPolling());

        watch.setPath(mine);
        writeBytes(other, "two"); // a neighbour's change is no news while the file exists
        QVERIFY(!spy.wait(FileWatch::kSettleMs * 4));
    }
};

QTEST_GUILESS_MAIN(TestFileWatch)
#include "tst_filewatch.moc"
