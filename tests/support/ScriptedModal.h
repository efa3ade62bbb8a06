#pragma once

#include "platform/gui/ModalSeam.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A modal seam for tests: it never shows anything and never blocks. Every interaction is
// recorded in order; answers come from queues the test fills beforehand. When a queue is
// empty a fallback answers (No / Cancel / Rejected) and the interaction is marked unanswered,
// so a test can tell an expected question from a surprise. Questions that offer Cancel
// take their answers from the same queue, and Cancel when it is empty.
//
//     ScriptedModal modal;
//     ModalSeamGuard guard(&modal);
//     modal.queueAsk(ModalSeam::Yes);
//     modal.queueDialog<TfrmDLGGoto>([](TfrmDLGGoto *d) {
//         d->seLine->setValue(12);
//         return QDialog::Accepted;
//     });
//     ... run the command ...
//     QCOMPARE(modal.questions(), QStringList{"Delete it?"});
//     QVERIFY(modal.allAnswered());
class ScriptedModal : public ModalSeam {
public:
    enum class Kind {
        Ask,
        Warning,
        Message,
        InputText,
        OpenFileName,
        OpenFileNames,
        SaveFileName,
        FolderName,
        FontDialog,
        ExecDialog
    };

    struct Interaction {
        Kind kind = Kind::Ask;
        // Ask: empty. Warning, InputText, file and folder dialogs: their caption.
        // ExecDialog: the dialog's window title.
        QString caption;
        // Ask: the question. Warning, Message: the message. InputText: the prompt.
        // ExecDialog: the dialog's class name (e.g. "TfrmDLGGoto").
        QString text;
        // InputText: the default text. File and folder dialogs: the starting folder.
        QString initial;
        // File dialogs: the filter.
        QString filter;
        // Ask: the question offered Cancel (a question guarding unsaved text).
        bool offersCancel = false;
        // Ask: No was the default answer (a question about something that cannot be undone).
        bool noIsDefault = false;
        // False when the queue was empty (or a typed handler met another class) and the
        // fallback answered.
        bool answered = true;
        // Ask and ExecDialog: the result returned. InputText: 1 for OK, 0 for Cancel.
        int result = 0;
        // InputText, file and folder dialogs: the text returned (several files joined by
        // "\n").
        QString answer;
    };

    // Runs a dialog instead of its modal loop: fill widgets, press buttons, return the
    // result (QDialog::Accepted, QDialog::Rejected or any code done() would take).
    using DialogHandler = std::function<int(QDialog *)>;

    explicit ScriptedModal(int askFallback = ModalSeam::No);

    // --- answers ---------------------------------------------------------------------
    void queueAsk(int answer);
    void queueYes() { queueAsk(Yes); }
    void queueNo() { queueAsk(No); }
    void queueCancel() { queueAsk(Cancel); }
    void setAskFallback(int answer) { askFallback = answer; }

    void queueInput(const QString &text);
    void queueInputCancel();

    // Used by openFileName and saveFileName in order; an empty name means Cancel.
    void queueFileName(const QString &path);
    void queueFileNames(const QStringList &paths); // openFileNames; empty means Cancel
    void queueFolderName(const QString &path);     // an empty name means Cancel
    // The font dialog: a font chosen with OK, or Cancel. Interaction: the caption, the
    // starting font (QFont::toString) as `initial`, the chosen one as `answer`.
    void queueFont(const QFont &font);
    void queueFontCancel();

    void queueDialog(DialogHandler handler);
    // A handler for one dialog class. When the next dialog is of another class the
    // handler is consumed anyway, the dialog is rejected and the interaction is marked
    // unanswered.
    template <class Dialog, class Handler> void queueDialog(Handler handler) {
        queueDialog([handler](QDialog *dialog) -> int {
            if (auto *typed = qobject_cast<Dialog *>(dialog))
                return handler(typed);
            return WrongDialogClass;
        });
    }
    // Answers every dialog of a class (by class name) whenever the dialog queue is empty.
    void setDialogHandler(const QString &className, DialogHandler handler);
    // Shows each dialog (without a modal loop) while its handler runs, for dialogs that
    // prepare themselves in showEvent. Off by default.
    void setShowDialogs(bool show) { showDialogs = show; }

    // Handlers that just accept or reject, optionally after filling the dialog.
    static DialogHandler accepting(std::function<void(QDialog *)> fill = {});
    static DialogHandler rejecting();

    // --- what happened ---------------------------------------------------------------
    const QList<Interaction> &interactions() const { return log; }
    QList<Interaction> interactions(Kind kind) const;
    int count(Kind kind) const { return int(interactions(kind).size()); }
    // The last interaction; the test must know there was one.
    const Interaction &last() const { return log.last(); }
    // The texts of the questions, warnings (their messages) and messages, in order.
    QStringList questions() const;
    QStringList warnings() const;
    QStringList messages() const;
    // True when no fallback had to answer.
    bool allAnswered() const;
    // Queued answers that nobody asked for.
    int pendingAnswers() const;
    // Forgets the log and every queued answer (handlers per class stay).
    void clear();

    // --- ModalSeam -------------------------------------------------------------------
    int ask(const QString &question) override;
    int askYesNoCancel(const QString &question) override;
    int askDefaultNo(const QString &question) override;
    void warning(const QString &caption, const QString &message) override;
    void message(const QString &text) override;
    void information(const QString &caption, const QString &text) override;
    bool inputText(const QString &caption, const QString &prompt, const QString &def,
                   QString *answer) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString folderName(QWidget *parent, const QString &caption, const QString &dir) override;
    bool fontDialog(QWidget *parent, const QString &caption, QFont *font) override;
    int execDialog(QDialog *dialog) override;

    // What a typed handler returns when the dialog is of another class.
    static constexpr int WrongDialogClass = -0x5157;

private:
    QString takeFileName(Kind kind, const QString &caption, const QString &dir,
                         const QString &filter);
    QStringList textsOf(Kind kind) const;

    int askFallback;
    bool showDialogs = false;
    QQueue<int> askAnswers;
    QQueue<std::optional<QString>> inputAnswers;
    QQueue<QString> fileNames;
    QQueue<QStringList> fileNameLists;
    QQueue<QString> folderNames;
    QQueue<std::optional<QFont>> fonts;
    QQueue<DialogHandler> dialogHandlers;
    QHash<QString, DialogHandler> classHandlers;
    QList<Interaction> log;
};
