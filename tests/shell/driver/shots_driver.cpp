// Pictures of Quillet's windows and dialogs for people to look at (tools/screenshots.sh runs
// it on a throw-away desktop): the program's own tray shell opens a plain and a sectioned
// window, each ribbon tab is drawn at full and at half the screen's width, and every dialog
// the window's commands open is drawn instead of waiting for the user.
//
//   shots_driver OUTDIR TAG WORKDIR    writes a note and a book into WORKDIR, opens them and
//                                      writes OUTDIR/<what>-<TAG>.png (and a picture of the
//                                      whole screen through `import` where it is installed),
//                                      printing each file's name
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/gui/Ribbon.h"
#include "platform/gui/Translations.h"
#include "shell/TfrmMain.h"
#include "support/ScriptedModal.h"
#include "support/WindowParts.h"
#include "support/core/TestDocuments.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QString outDir, tag;

void say(const QString &line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void save(QWidget *widget, const QString &what) {
    const QString file = QDir(outDir).filePath(what + QLatin1Char('-') + tag + ".png");
    widget->grab().save(file);
    say(file);
}

// The whole screen as the desktop shows it (frames, tray), where ImageMagick is at hand.
void saveScreen(const QString &what) {
    if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
        return;
    const QString file =
        QDir(outDir).filePath(QStringLiteral("screen-") + what + QLatin1Char('-') + tag + ".png");
    QProcess::execute(QStringLiteral("import"), {"-window", "root", file});
    say(file);
}

// Every dialog a command opens is drawn, then closed as if cancelled.
class ShotModal : public ScriptedModal {
public:
    QString next = QStringLiteral("dialog");
    int execDialog(QDialog *dialog) override {
        dialog->show();
        if (dialog->layout())
            dialog->layout()->activate();
        save(dialog, QStringLiteral("dialog-") + next);
        dialog->hide();
        return QDialog::Rejected;
    }
};

// Steps run one after another from the event loop, so each window is painted before the
// next picture is taken.
QList<std::function<void()>> steps;
void runSteps() {
    if (steps.isEmpty()) {
        // Done: the windows and the shell are left as they are (nothing to save, nothing to
        // ask), so the process ends here rather than closing them one by one.
        std::fflush(stdout);
        std::_Exit(0);
    }
    steps.takeFirst()();
    QTimer::singleShot(400, qApp, runSteps);
}

void pictureWindow(TfrmNotepad *w, const QString &name) {
    auto *ribbon = partOf<Ribbon>(w, "tbNotepad");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int width : {screen.width(), screen.width() / 2}) {
        steps << [w, width, screen] {
            w->showNormal();
            w->setGeometry(screen.x(), screen.y() + 30, width, screen.height() - 60);
            w->raise();
            w->activateWindow();
        };
        for (int i = 0; i < ribbon->count(); ++i) {
            if (!ribbon->isTabVisible(i))
                continue;
            const QString what =
                QStringLiteral("%1-%2-%3").arg(name, ribbon->tabText(i)).arg(width);
            steps << [ribbon, i] { ribbon->setCurrentIndex(i); };
            steps << [w, what] {
                save(w, what);
                saveScreen(what);
            };
        }
        steps << [ribbon] { ribbon->setCurrentIndex(0); };
    }
}

void pictureDialog(ShotModal &modal, TfrmNotepad *w, const char *action, const QString &name) {
    steps << [&modal, w, action, name] {
        if (QAction *a = actionOf(w, action)) {
            modal.next = name;
            a->trigger();
        }
    };
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Translations translations; // pictures in the desktop's language (LANGUAGE=de ...)
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return 2;
    outDir = args[0];
    tag = args[1];
    ShotModal modal;
    const ModalSeamGuard guard(&modal);
    TfrmMain shell;
    shell.handleCommandLine({});
    for (TfrmNotepad *w : shell.editorWindows())
        delete w;

    const QDir work(args[2]);
    const QString notes = work.filePath(QStringLiteral("notes.txt"));
    const QString bookFile = work.filePath(QStringLiteral("book.stxt"));
    QFile note(notes);
    if (!note.open(QIODevice::WriteOnly))
        return 1;
    note.write("Shopping list\r\n\r\n- bread\r\n- apples\t(green)\r\n- tea\r\n\r\n"
               "A longer line of notes that runs on so the horizontal scroll bar has something "
               "to show, and then a little further still, past the edge line at column 120.\r\n");
    note.close();
    writeDocument(bookFile, sectionedText({{"Chapter One",
                                            {"It was a bright cold day in April.",
                                             "<B>Bold</B> words and <I>slanted</I> ones."}},
                                           {"Chapter Two", {"The end."}}}));
    TfrmNotepad *plain = shell.openInNewWindow(notes);
    TfrmNotepad *book = shell.openInNewWindow(bookFile);
    pictureWindow(plain, QStringLiteral("plain"));
    steps << [plain] { plain->hide(); };
    pictureWindow(book, QStringLiteral("sectioned"));
    // A pane folded into its drop-down, opened.
    steps << [book] {
        book->showNormal();
        book->resize(QGuiApplication::primaryScreen()->availableGeometry().width() / 3, 600);
        partOf<Ribbon>(book, "tbNotepad")->setCurrentIndex(0);
    };
    steps << [book] {
        // The first tab by its place, so the pictures can be taken in any language.
        Ribbon *ribbon = partOf<Ribbon>(book, "tbNotepad");
        for (RibbonPane *p : qobject_cast<RibbonTab *>(ribbon->widget(0))->panes())
            if (p->mode() == RibbonPane::Mode::DropDown && !p->isHidden()) {
                QToolButton *button = p->dropDownButton();
                button->menu()->popup(button->mapToGlobal(button->rect().bottomLeft()));
                break;
            }
    };
    steps << [book] {
        for (QMenu *menu : book->findChildren<QMenu *>())
            if (menu->isVisible()) {
                save(menu, QStringLiteral("pane-drop-down"));
                saveScreen(QStringLiteral("pane-drop-down"));
                menu->close();
            }
    };
    steps << [book] {
        book->showNormal();
        book->resize(QGuiApplication::primaryScreen()->availableGeometry().width() * 2 / 3, 700);
    };
    pictureDialog(modal, book, "actAppSettings", QStringLiteral("settings"));
    pictureDialog(modal, book, "actHelpAbout", QStringLiteral("about"));
    pictureDialog(modal, book, "actToolsURLTracker", QStringLiteral("url-tracker"));
    pictureDialog(modal, book, "actCTDProperties", QStringLiteral("properties"));
    pictureDialog(modal, book, "actCTDBookmarkManager", QStringLiteral("bookmarks"));
    pictureDialog(modal, book, "actCTDAddTo", QStringLiteral("add-to"));
    pictureDialog(modal, book, "actToolsGotoLine", QStringLiteral("goto-line"));
    pictureDialog(modal, book, "actSearchCTDSearchEntireFile", QStringLiteral("search-document"));
    // The section toolbar beside the list, where Bookmarks Manager sits among its neighbours.
    steps << [book] { save(partOf<QWidget>(book, "tbCTD"), QStringLiteral("section-toolbar")); };
    QTimer::singleShot(500, &app, runSteps);
    return app.exec();
}
