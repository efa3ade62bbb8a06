#include "dialogs/DialogModalSeam.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/SingleInstance.h"
#include "shell/RecoveryAtStart.h"
#include "shell/TfrmMain.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {

const char kUsage[] =
    "Usage: quillet [FILE | DESKTOP.qltop]\n"
    "\n"
    "A notepad that lives in the notification area.\n"
    "\n"
    "  (no argument)     start in the tray (or hand over to the running Quillet)\n"
    "  FILE              edit FILE in a single window; Quillet ends when it closes\n"
    "  DESKTOP.qltop     start in the tray and open every file the desktop lists\n"
    "  --help            show this text and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "If Quillet is already running, the files named are opened there as new windows.\n";

} // namespace

int main(int argc, char **argv) {
    Q_INIT_RESOURCE(resources);
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("quillet %s\n", QUILLET_VERSION);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    DialogModalSeam dialogs; // questions, messages and file dialogs really show
    const ModalSeamGuard showDialogs(&dialogs);
    // The same icon as the menu entry, which desktops also find through the entry's name.
    QApplication::setWindowIcon(FileIcons::appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillet.Quillet"));

    const QStringList args =
        SingleInstance::absoluteParameters(app.arguments().mid(1), QDir::currentPath());

    SingleInstance instance;
    if (!instance.tryToBecomePrimary()) {
        if (instance.sendToPrimary(args))
            return 0;
        // The running instance vanished or hung while we spoke: rather than drop the
        // user's files, take over if it is gone, or say why nothing happened.
        if (!instance.tryToBecomePrimary()) {
            std::fprintf(stderr, "quillet: the running instance did not answer: %s\n",
                         qPrintable(instance.errorString()));
            return 1;
        }
    }

    TfrmMain shell;
    if (instance.hasNoSafeFolder()) {
        // Running unannounced would let every later start open its own copy of Quillet.
        const QString why = QStringLiteral("Quillet found no private folder to meet later "
                                           "starts in, so each start runs on its own. ") +
                            instance.errorString();
        std::fprintf(stderr, "quillet: %s\n", qPrintable(why));
        shell.ShowWarningBalloon(why);
    }
    QObject::connect(&instance, &SingleInstance::otherInstance, &shell,
                     &TfrmMain::sysUniqueOtherInstance);
    QString failure;
    if (!shell.handleCommandLine(args, &failure)) {
        if (failure.isEmpty())
            return 0;
        // A launcher or a script sees the failure, and a terminal says why.
        std::fprintf(stderr, "quillet: %s\n", qPrintable(failure));
        return 1;
    }
    // Text an earlier run left unsaved (a crash, a kill, a power cut) is offered once the
    // program is up.
    QTimer::singleShot(0, &shell, [&shell] { RecoveryAtStart::offer(shell); });
    return app.exec();
}
