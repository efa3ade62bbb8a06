// The `quillet` command: a small program on Qt Core and Network. A start while Quillet runs
// hands its files over and ends without loading any GUI library; otherwise it loads the
// windowed part (GuiMain.cpp) and runs it in this same process.
#include "app/GuiModule.h"
#include "platform/core/StartActions.h"
#include "platform/gui/SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

const char kUsage[] =
    "Usage: quillet [ACTION...] [FILE... | DESKTOP.qltop]\n"
    "\n"
    "A notepad that lives in the notification area.\n"
    "\n"
    "  (no argument)     start in the tray (or hand over to the running Quillet)\n"
    "  FILE...           edit each FILE in a window of its own; Quillet ends when the\n"
    "                    last one closes\n"
    "  DESKTOP.qltop     start in the tray and open every file the desktop lists\n"
    "  --new             open a new note\n"
    "  --quick           open Quick File (a note saved into the quick-file folder)\n"
    "  --add FILE        add text to FILE, as the tray's Add Text To File does\n"
    "  --paste FILE      paste the clipboard into FILE, as the tray's Paste To does\n"
    "  --urls            open the URL Tracker List\n"
    "  --help            show this text and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "If Quillet is already running, the actions run and the files named open there\n"
    "(so a desktop shortcut can be bound to, say, `quillet --new`); otherwise Quillet\n"
    "starts in the tray and runs them.\n";

// How long a running instance has to acknowledge the files; one that is there but does not
// answer in this time is reported rather than started beside.
constexpr int HandOverMs = 5000;
constexpr int ProbeMs = 1000;

} // namespace

int main(int argc, char **argv) {
    QStringList parameters;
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
        parameters.append(QString::fromLocal8Bit(arg));
    }
    {
        QList<StartAction> actions;
        QStringList files;
        QString error;
        if (!StartActions::parse(parameters, &actions, &files, &error)) {
            std::fprintf(stderr, "quillet: %s\n%s", qPrintable(error), kUsage);
            return 2;
        }
    }

    {
        SingleInstance instance;
        if (instance.sendToPrimary(parameters, HandOverMs))
            return 0;
        if (instance.primaryIsListening(ProbeMs)) {
            std::fprintf(stderr, "quillet: the running instance did not answer: %s\n",
                         qPrintable(instance.errorString()));
            return 1;
        }
    }

    QString why;
    const QuilletGuiMain guiMain = GuiModule::load(argv[0], &why);
    if (!guiMain) {
        std::fprintf(stderr, "quillet: %s\n", qPrintable(why));
        return 1;
    }
    return guiMain(argc, argv);
}
