// A Quillet process driven from a test: the program's own start-up (single instance, tray
// shell, the recovery offer), with keys typed into real windows, answers given through the
// modal seam and what the windows hold printed on standard output. Offscreen nothing can be
// typed into a process from outside, so this stands in for the user at the keyboard.
//
//   recovery_driver type PLAIN STXT SECTION   types into three windows, waits for their
//                                              copies, prints READY and runs until killed
//   recovery_driver type-and-exit PLAIN       types, waits for the copy, then Exit (No to
//                                              "save?")
//   recovery_driver restore UNTITLED-SAVE-AS  answers Restore, prints the windows, saves them
//   recovery_driver later                     answers Later, prints what was offered
#include "dialogs/TfrmDLGRecovery.h"
#include "editor/RecoveryWriter.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/gui/SingleInstance.h"
#include "shell/RecoveryAtStart.h"
#include "shell/TfrmMain.h"
#include "storage/RecoveryStore.h"
#include "support/ScriptedModal.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include "editor/NotepadFileCommands.h"
#include "support/WindowParts.h"
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

void say(const QByteArray &line) {
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

void type(TfrmNotepad *w, const char *text) {
    w->editor()->setFocus();
    w->editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    const QStringList lines = QString::fromLatin1(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(w->editor(), Qt::Key_Return);
        QTest::keyClicks(w->editor(), lines[i]);
    }
}

// Prints READY once every window's copy is on disk.
void whenCopiesWritten(const QList<TfrmNotepad *> &windows, std::function<void()> then) {
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [windows, then, poll] {
        for (TfrmNotepad *w : windows)
            if (!partOf<RecoveryWriter>(w) || !partOf<RecoveryWriter>(w)->hasCopy() ||
                partOf<RecoveryWriter>(w)->isPending())
                return;
        poll->deleteLater();
        then();
    });
    poll->start(50);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString mode = args.first();
    ScriptedModal modal;
    const ModalSeamGuard guard(&modal);

    SingleInstance instance;
    if (!instance.tryToBecomePrimary()) {
        say("NOT-PRIMARY");
        return 3;
    }
    TfrmMain shell;
    QObject::connect(&instance, &SingleInstance::otherInstance, &shell,
                     &TfrmMain::sysUniqueOtherInstance);
    shell.handleCommandLine({});
    // The start-up window of a desktop without a tray is not part of the test's script.
    for (TfrmNotepad *w : shell.editorWindows())
        delete w;

    modal.setDialogHandler(QStringLiteral("TfrmDLGRecovery"), [&](QDialog *) {
        return mode == QLatin1String("restore") ? int(TfrmDLGRecovery::Restore)
                                                : int(TfrmDLGRecovery::Later);
    });
    QTimer::singleShot(0, &shell, [&] {
        const RecoveryAtStart::Outcome outcome = RecoveryAtStart::offer(shell);
        say("OFFERED " + QByteArray::number(outcome.offered) + " RESTORED " +
            QByteArray::number(outcome.restored));
        if (mode == QLatin1String("type") || mode == QLatin1String("type-and-exit")) {
            QList<TfrmNotepad *> windows;
            TfrmNotepad *plain = shell.openInNewWindow(args.value(1));
            type(plain, "typed into the plain file\n");
            windows << plain;
            if (mode == QLatin1String("type")) {
                TfrmNotepad *book = shell.openInNewWindow(args.value(2));
                const qsizetype index =
                    book->sections()->sections().indexOf(args.value(3).toUtf8());
                book->sections()->selectSection(int(index));
                type(book, " typed into the section");
                TfrmNotepad *untitled = shell.actFileNewExecute();
                type(untitled, "typed into an untitled window");
                windows << book << untitled;
            }
            whenCopiesWritten(windows, [&, mode] {
                say("READY");
                if (mode == QLatin1String("type-and-exit")) {
                    for (qsizetype i = 0; i < shell.editorWindows().size(); ++i)
                        modal.queueNo(); // "Save first?": the text is given up
                    shell.actFileExitExecute();
                }
            });
        } else if (mode == QLatin1String("restore")) {
            for (TfrmNotepad *w : shell.editorWindows())
                say("WINDOW " +
                    (w->fileName().isEmpty() ? QByteArray("-") : w->fileName().toUtf8()) +
                    " modified=" + QByteArray::number(w->isModified()) +
                    " recovered=" + QByteArray::number(w->windowTitle().endsWith("(recovered)")) +
                    " text=" + EditorText::bytes(w->editor()).toHex());
            for (TfrmNotepad *w : shell.editorWindows()) {
                if (w->fileName().isEmpty())
                    modal.queueFileName(args.value(1));
                partOf<NotepadFileCommands>(w)->actFileSaveExecute();
            }
            say("SAVED");
            QCoreApplication::quit();
        } else {
            QCoreApplication::quit();
        }
    });
    return app.exec();
}
