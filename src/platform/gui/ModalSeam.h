#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QFont;
class QWidget;

// Every modal interaction of the program passes through the current seam: questions,
// messages, input boxes, file and folder dialogs and the exec() of the program's own
// dialogs. The program installs the seam that shows them (DialogModalSeam, made of its
// dialogs) at start-up; tests install a scripted one that answers from queues and records
// what was asked. With none installed every interaction is declined at once (No, Cancel,
// Rejected), so nothing can block on a modal loop that nobody answers.
class ModalSeam {
public:
    virtual ~ModalSeam() = default;

    static constexpr int Cancel = 2;
    static constexpr int Yes = 6;
    static constexpr int No = 7;

    // Yes/No question; 6 means Yes, anything else No.
    virtual int ask(const QString &question) = 0;
    // Yes/No/Cancel question, for questions that guard unsaved text: Yes, No, or Cancel
    // (also the answer of Esc and of the close box).
    virtual int askYesNoCancel(const QString &question) = 0;
    // A Yes/No question about something that cannot be undone: No is the default button, so
    // Enter never answers Yes by accident.
    virtual int askDefaultNo(const QString &question) { return ask(question); }
    // A blocking message with a caption (the warning dialog).
    virtual void warning(const QString &caption, const QString &message) = 0;
    // A plain information box.
    virtual void message(const QString &text) = 0;
    // An information box with a caption of its own.
    virtual void information(const QString &caption, const QString &text) = 0;
    // An input box; returns false on Cancel.
    virtual bool inputText(const QString &caption, const QString &prompt, const QString &def,
                           QString *answer) = 0;
    // File dialogs; an empty result means Cancel. `filter` is in Qt's form ("Text (*.txt)").
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString folderName(QWidget *parent, const QString &caption, const QString &dir) = 0;
    // The font dialog, starting at `*font`; on OK the choice is put there and true returned.
    virtual bool fontDialog(QWidget *parent, const QString &caption, QFont *font) = 0;
    // Runs one of the program's own dialogs modally and returns its result.
    virtual int execDialog(QDialog *dialog) = 0;
};

// The seam in force: the one installed last, else one that declines everything.
ModalSeam &Modal();
// Installs a seam (nullptr returns to the real one). The caller keeps ownership.
void setModalSeam(ModalSeam *seam);
// The seam a caller installed, or nullptr while the real one is in force.
ModalSeam *installedModalSeam();

// Installs a seam for the lifetime of the guard and then puts back whatever was installed
// before, so guards nest.
class ModalSeamGuard {
public:
    explicit ModalSeamGuard(ModalSeam *seam) : previous(installedModalSeam()) {
        setModalSeam(seam);
    }
    ~ModalSeamGuard() { setModalSeam(previous); }
    ModalSeamGuard(const ModalSeamGuard &) = delete;
    ModalSeamGuard &operator=(const ModalSeamGuard &) = delete;

private:
    ModalSeam *previous;
};

// The two message dialogs used everywhere.
inline int Ask(const QString &question) {
    return Modal().ask(question);
}
// A question whose Yes deletes or overwrites something that cannot be brought back: No is
// the default button, so Enter does no harm.
inline int AskDefaultNo(const QString &question) {
    return Modal().askDefaultNo(question);
}
inline int AskYesNoCancel(const QString &question) {
    return Modal().askYesNoCancel(question);
}
inline void Warning(const QString &caption, const QString &message) {
    Modal().warning(caption, message);
}
