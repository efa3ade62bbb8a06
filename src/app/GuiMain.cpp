#include "app/DisplayCheck.h"
#include "app/GuiEntry.h"
#include "dialogs/DialogModalSeam.h"
#include "history/VersionKeeping.h"
#include "platform/core/FreeMemory.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/Translations.h"
#include "shell/RecoveryAtStart.h"
#include "shell/TfrmMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

// Outside the entry point, whose C linkage would otherwise be given to the resource function.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

// The windowed program, loaded by the launcher only when no running instance took the files.
extern "C" Q_DECL_EXPORT int quillet_gui_main(int argc, char **argv) {
    registerResources();
    // Qt aborts when it finds no display; a terminal or a launcher is better told why.
    const QString noDisplay = DisplayCheck::missingDisplay(argc, argv);
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "quillet: %s\n", qPrintable(noDisplay));
        return 1;
    }

    ReturnBigBuffersWhenFreed();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's language for Quillet's windows and Qt's and QScintilla's own texts.
    const Translations translations;
    DialogModalSeam dialogs; // questions, messages and file dialogs really show
    const ModalSeamGuard showDialogs(&dialogs);
    // The same icon as the menu entry, which desktops also find through the entry's name.
    QApplication::setWindowIcon(FileIcons::appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillet.Quillet"));

    const QStringList args =
        SingleInstance::absoluteParameters(app.arguments().mid(1), QDir::currentPath());

    // The launcher found nobody, but another start may have become the running instance
    // since: the same hand-over then still applies.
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
        const QString why =
            QCoreApplication::translate("GuiMain", "Quillet found no private folder to meet later "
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
    if (!failure.isEmpty()) // some of the files named could not be opened; the rest are
        std::fprintf(stderr, "quillet: %s\n", qPrintable(failure));
    // Text an earlier run left unsaved (a crash, a kill, a power cut) is offered once the
    // program is up.
    QTimer::singleShot(0, &shell, [&shell] { RecoveryAtStart::offer(shell); });
    const int code = app.exec();
    // The versions saves handed over are stored before the process ends.
    VersionKeeping::finish();
    return code;
}
