/*
 * Starts the built quillet binary as separate processes to check three things. First, --version
 * and --help print and exit 0 with the display variables removed. Second, a start with no display
 * and nothing to hand over to exits 1 with a fixed message on stderr. Third, a second start with
 * no display passes its file arguments to a first, offscreen instance, which records the files
 * that exist in its recent-files list. Data, home and runtime folders point into a temporary
 * directory, so runs share no state with the user's.
 */
#include "storage/BigIniFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Two real processes: a second start hands its files to the running Quillet and ends.
class TestHandover : public QObject {
    Q_OBJECT

    static QString quillet() { return QStringLiteral(QUILLET_BINARY_DIR "/quillet"); }

    // As a start from a text console or over ssh without forwarding sees it.
    static QProcessEnvironment withoutDisplay(QProcessEnvironment env) {
        // QT_QPA_PLATFORM is removed as well, so an inherited offscreen setting cannot give the
        // process a platform to start on.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        return env;
    }

private slots:
    void versionAndHelpPrintAndExitWithoutADisplay() {
        // Each flag runs in its own process with no display, so passing shows these options finish
        // before any window system is needed.
        for (const char *arg : {"--version", "--help"}) {
            QProcess p;
            p.setProcessEnvironment(withoutDisplay(QProcessEnvironment::systemEnvironment()));
            p.start(quillet(), {arg});
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(p.readAllStandardOutput().contains("quillet"));
        }
    }

    // Without a display (and no instance to hand over to) the start ends with a reason, not
    // with the toolkit's abort.
    void noDisplayEndsWithAMessage() {
        QTemporaryDir root;
        QProcessEnvironment env = withoutDisplay(QProcessEnvironment::systemEnvironment());
        env.insert("XDG_DATA_HOME", root.filePath("data"));
        env.insert("HOME", root.filePath("home"));
        // An empty runtime folder under the temporary root leaves no running instance to hand over
        // to.
        env.insert("QUILLET_RUNTIME_DIR", root.filePath("run"));
        // The same exit code and message are expected both with no arguments and with one file
        // argument, a.txt, which is never created.
        for (const QStringList &args : {QStringList(), QStringList{root.filePath("a.txt")}}) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(quillet(), args);
            QVERIFY(p.waitForFinished(15000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 1);
            QCOMPARE(p.readAllStandardError(),
                     QByteArray("quillet: no graphical display (DISPLAY or WAYLAND_DISPLAY is not "
                                "set)\n"));
        }
    }

    void secondStartHandsOverItsFiles() {
        QTemporaryDir root;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only the first instance gets a platform, offscreen; the second has the display variables
        // removed below.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", root.filePath("data"));
        env.insert("HOME", root.filePath("home"));
        env.insert("QUILLET_EXE_DIR", root.filePath("exe"));
        env.insert("QUILLET_TEMP_DIR", root.filePath("tmp"));
        env.insert("QUILLET_RUNTIME_DIR", root.filePath("run"));
        QDir().mkpath(root.filePath("exe"));
        QDir().mkpath(root.filePath("docs"));
        for (const char *name : {"one.txt", "two.txt"}) {
            QFile f(root.filePath(QString("docs/") + name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name);
        }

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(quillet(), {});
        QVERIFY(first.waitForStarted());
        // The first instance listens before it sets up its data folder.
        const QString templates = root.filePath("data/Quillet/Templates");
        // QTRY polls for up to 15 s, and the second start must not begin before this folder
        // exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(templates).isDir(), 15000);

        QProcess second; // handing over needs no display
        second.setProcessEnvironment(withoutDisplay(env));
        second.setWorkingDirectory(root.filePath("docs"));
        // missing.txt is never created, and the expected recent list below holds only the two
        // files that exist.
        second.start(quillet(), {"one.txt", "missing.txt", "two.txt"});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardOutput().isEmpty());

        // Every file opened in a window joins the recent files, most recent first.
        const QString settings = root.filePath("data/Quillet/Quillet.cfg");
        auto recent = [&] {
            TBigIniFile ini(settings);
            QByteArrayList list;
            ini.ReadStringList("FileMRU", list, "");
            return list;
        };
        // Waits until both files are recorded, then checks the order: two.txt was opened last, so
        // it comes first.
        QTRY_COMPARE_WITH_TIMEOUT(recent().size(), 2, 15000);
        QCOMPARE(recent(), QByteArrayList({root.filePath("docs/two.txt").toUtf8(),
                                           root.filePath("docs/one.txt").toUtf8()}));
        // The first instance must still be running after the handover; terminate, then kill after
        // 5 s, so it does not outlive the test.
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        if (!first.waitForFinished(5000))
            first.kill();
    }
};

QTEST_GUILESS_MAIN(TestHandover)
#include "tst_handover.moc"
