#include "helpers/EditorFixture.h"

#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "support/ThrowAwayHome.h"
#include "support/WindowParts.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Every editor window that opens or comes to the front takes typing in its editor, so the
// first keys are not lost on a ribbon button or the section list.
class TestEditorFocus : public QObject {
    Q_OBJECT

    // Windows the shell made are the shell's; they go before the fixture's shell does.
    static void closeShellWindows(EditorFixture &fx) {
        for (TfrmNotepad *w : openEditorWindows())
            if (w != fx.window) {
                QObject::disconnect(w, &QObject::destroyed, qApp, nullptr);
                w->setHostIsModified(false);
                delete w;
            }
    }

    static QByteArray focusName() {
        QWidget *focus = QApplication::focusWidget();
        return focus ? QByteArray("focus in ") + focus->metaObject()->className()
                     : QByteArray("no focus");
    }

private slots:
    void openedWindowTakesTyping_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("quillet FILE") << 0;
        QTest::newRow("tray New") << 1;
        QTest::newRow("tray Open") << 2;
        QTest::newRow("second start hands a file over") << 3;
    }
    void openedWindowTakesTyping() {
        QFETCH(int, how);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmMain shell; // the tray shell, in the fixture's throw-away home
        const QString file = fx.workPath("f.txt");
        writeBytes(file, "text\r\n");
        const auto before = shell.editorWindows();
        switch (how) {
        case 0:
            QVERIFY(shell.handleCommandLine({file}));
            break;
        case 1:
            shell.actFileNewExecute();
            break;
        case 2:
            fx.modal.queueFileName(file);
            shell.actFileOpenExecute();
            break;
        case 3:
            shell.sysUniqueOtherInstance({file});
            break;
        }
        TfrmNotepad *opened = nullptr;
        for (TfrmNotepad *w : shell.editorWindows())
            if (!before.contains(w))
                opened = w;
        QVERIFY(opened);
        const bool active = QTest::qWaitForWindowActive(opened);
        const bool inEditor = QApplication::focusWidget() == opened->editor();
        const QByteArray focus = focusName();
        closeShellWindows(fx);
        QVERIFY(active);
        QVERIFY2(inEditor, focus);
    }

    // Chosen from the tray's list of open windows, a window gives its editor the keys
    // again, wherever they were when it was left.
    void windowBroughtForwardTakesTyping() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmMain shell; // the tray shell, in the fixture's throw-away home
        const QString file = fx.workPath("a.txt");
        writeBytes(file, "a\r\n");
        TfrmNotepad *a = shell.openInNewWindow(file);
        QVERIFY(a);
        QVERIFY(QTest::qWaitForWindowActive(a));
        QToolButton *button = a->findChild<QToolButton *>();
        QVERIFY(button);
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);

        TfrmNotepad *b = shell.actFileNewExecute();
        QVERIFY(QTest::qWaitForWindowActive(b));
        shell.popTrayPopup();
        QAction *entry = nullptr;
        for (QAction *item : shell.trayMenu()->findChild<QMenu *>("mnuDesktop")->actions())
            if (item->data().toString() == file)
                entry = item;
        QVERIFY(entry);
        entry->trigger();
        const bool active = QTest::qWaitForWindowActive(a);
        const bool inEditor = QApplication::focusWidget() == a->editor();
        const QByteArray focus = focusName();
        // Nothing polls: the refresh runs once on the change and stops; only the window in
        // front keeps its caret blinking, and only until it rests.
        QCoreApplication::processEvents();
        const bool noPolling = !partOf<QTimer>(a, "tmrUpdate")->isActive() &&
                               !partOf<QTimer>(b, "tmrUpdate")->isActive();
        const bool frontBlinks = partOf<QTimer>(a, "tmrCaretRest")->isActive(),
                   backRests = !partOf<QTimer>(b, "tmrCaretRest")->isActive();
        closeShellWindows(fx);
        QVERIFY(active);
        QVERIFY2(inEditor, focus);
        QVERIFY(noPolling);
        QVERIFY(frontBlinks);
        QVERIFY(backRests);
    }
};

QTEST_MAIN(TestEditorFocus)
#include "tst_editor_focus.moc"
