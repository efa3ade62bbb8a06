/*
 * Checks WindowPlacement's pure geometry functions against fixed screen areas and a frame margin,
 * then checks the same rules through TfrmMain: a file's window reopens at its saved geometry, new
 * notes cascade, and a place stored off every screen comes back inside the primary screen. The
 * data rows give remembered and expected rectangles worked out by hand from the areas and the
 * frame. Each slot gets a fresh temporary home and shell from init, and cleanup closes editor
 * windows before the shell goes.
 */
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "shell/WindowPlacement.h"
#include "storage/WindowPlaces.h"
#include "support/ThrowAwayHome.h"
#include "support/core/FileBytes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// Windows open where their file's window was left, or cascaded at a sensible size, and always
// inside a screen's available area (so never under the panel or the tray), never maximized
// on their own.
class TestWindowPlacement : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<TfrmMain> shell;
    // Left, top, right and bottom margins the frame adds around a window; every expected rectangle
    // keeps this much clear inside its area, so the title bar's 30 stays on screen.
    const QMargins frame{4, 30, 4, 4};

    QString makeFile(const QString &name) {
        const QString path = root->filePath(name);
        writeBytes(path, "text\r\n");
        return path;
    }
    // Only the primary screen is checked; verifyInside prints the offending rectangle as x,y wxh
    // when it fails.
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    void verifyInside(const QRect &r) {
        QVERIFY2(available().contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(r.x())
                                                         .arg(r.y())
                                                         .arg(r.width())
                                                         .arg(r.height())));
    }

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        // Home is redirected before TfrmMain is built, so settings and the window-places list land
        // in the throw-away folder.
        pointHomeInto(root->path());
        shell.reset(new TfrmMain);
    }
    void cleanup() {
        closeEditorWindows();
        shell.reset();
    }

    void rememberedPlaceFitsTheScreens_data() {
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<QRect>("expected");
        // Two screens side by side, a panel along the bottom of the first.
        QTest::newRow("where it was") << QRect(100, 100, 600, 400) << QRect(100, 100, 600, 400);
        QTest::newRow("on the second screen")
            << QRect(2000, 200, 600, 400) << QRect(2000, 200, 600, 400);
        // The bottom edge is pulled up to the area's bottom 1040 minus the bottom frame 4, so y =
        // 1040 - 4 - 400 = 636, with the size kept.
        QTest::newRow("under the panel")
            << QRect(100, 900, 600, 400) << QRect(100, 1040 - 4 - 400, 600, 400);
        QTest::newRow("title bar above the screen")
            << QRect(100, 0, 600, 400) << QRect(100, 30, 600, 400);
        // Of the 600 px width, 120 lie on the first screen and 480 on the second, so the window
        // moves wholly onto the second, at its left 1920 plus the left frame 4.
        QTest::newRow("mostly on the second screen")
            << QRect(1800, 100, 600, 400) << QRect(1920 + 4, 100, 600, 400);
        // A place on no screen goes to the first area's bottom right corner: x = 1920 - 4 - 600 =
        // 1316, y = 1040 - 4 - 400 = 636.
        QTest::newRow("a screen that is gone")
            << QRect(5000, 3000, 600, 400) << QRect(1920 - 4 - 600, 1040 - 4 - 400, 600, 400);
        // Too big for any screen: shrunk to the first area minus the frame, 1912 x 1006 placed at
        // 4,30.
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 3000, 2000) << QRect(4, 30, 1920 - 8, 1040 - 34);
    }
    void rememberedPlaceFitsTheScreens() {
        QFETCH(QRect, remembered);
        QFETCH(QRect, expected);
        // The areas are passed in, so these rows do not depend on the real screens of the machine
        // running the test.
        const QList<QRect> areas{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(WindowPlacement::forFile(remembered, areas, frame), expected);
    }

    void newWindowsCascadeAndStayInside() {
        const QRect area(0, 0, 1000, 800);
        const QRect first = WindowPlacement::forNew(area, QRect(), frame);
        QCOMPARE(first.size(), QSize(600, 480)); // 60 % of the area
        // A first window with no previous one is centred in the area minus the frame.
        QCOMPARE(first.center(), area.marginsRemoved(frame).center());
        const QRect second = WindowPlacement::forNew(area, first, frame);
        QCOMPARE(second,
                 first.translated(WindowPlacement::kCascadeStep, WindowPlacement::kCascadeStep));
        // A step that would leave the area starts again at its top left.
        const QRect low = WindowPlacement::forNew(area, QRect(300, 300, 600, 480), frame);
        QCOMPARE(low.topLeft(), QPoint(4, 30));
    }

    // Through the shell: a file's window reopens where it was closed (also from another
    // instance), new notes cascade, and nothing opens maximized or outside the screen.
    void windowsReopenWhereTheyWereLeft() {
        const QString file = makeFile("notes.txt");
        TfrmNotepad *window = shell->openInNewWindow(file);
        QVERIFY(window);
        QVERIFY(!window->isMaximized());
        verifyInside(window->geometry());
        // Taken relative to the available area, so the moved rectangle is inside whatever the
        // primary screen is.
        const QRect moved(available().left() + 50, available().top() + 60, 420, 320);
        window->setGeometry(moved);
        QVERIFY(window->close());

        // A new TfrmMain reads the remembered place back from disk, as the next start would.
        shell.reset(new TfrmMain); // the next start
        TfrmNotepad *again = shell->openInNewWindow(file);
        QVERIFY(again);
        QCOMPARE(again->geometry(), moved);

        TfrmNotepad *note = shell->actFileNewExecute();
        TfrmNotepad *next = shell->actFileNewExecute();
        for (TfrmNotepad *w : {note, next}) {
            QVERIFY(!w->isMaximized());
            // frameGeometry, not geometry, so the decorations must fit inside as well.
            verifyInside(w->frameGeometry());
        }
        QCOMPARE(next->geometry().size(), note->geometry().size());
        QVERIFY(next->geometry().topLeft() != note->geometry().topLeft());
    }

    void placeOffEveryScreenComesBackInside() {
        const QString file = makeFile("far.txt");
        // The place is written straight into the shell's list before opening, as another instance
        // could have left it.
        WindowPlaces(shell->DataDir + "WindowPlaces.lst")
            .remember(file, {-5000, 9000, 640, 480, false});
        TfrmNotepad *window = shell->openInNewWindow(file);
        QVERIFY(window);
        verifyInside(window->geometry());
        // The remembered size survives unless it exceeds the available area, in which case it is
        // bounded to it.
        QCOMPARE(window->geometry().size(), QSize(640, 480).boundedTo(available().size()));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
