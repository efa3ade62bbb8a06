/*
 * Holds the current seam as a plain pointer, with a function-local fallback behind Modal() that
 * declines every interaction. setModalSeam only stores the pointer and takes no ownership, so the
 * installed object must outlive its installation; ModalSeamGuard in the header saves and restores
 * the pointer around a scope. Modal() reads the pointer on every call, so a new seam takes effect
 * at the next interaction.
 */
#include "platform/gui/ModalSeam.h"

#include <QDialog>
#include <QtGlobal>

namespace {

// In force while no seam is installed: every interaction is declined without showing
// anything, and said so on the log, because a question nobody can answer must not block.
class DecliningModalSeam final : public ModalSeam {
public:
    int ask(const QString &question) override {
        declined("question", question);
        // No rather than Cancel, so a caller testing for Yes (6) takes the cautious branch;
        // askDefaultNo is not overridden and reaches this through ask, so it answers No as well.
        return No;
    }
    int askYesNoCancel(const QString &question) override {
        declined("question", question);
        return Cancel;
    }
    void warning(const QString &, const QString &message) override { declined("warning", message); }
    void message(const QString &text) override { declined("message", text); }
    void information(const QString &, const QString &text) override { declined("message", text); }
    bool inputText(const QString &, const QString &prompt, const QString &, QString *) override {
        declined("input box", prompt);
        return false;
    }
    QString openFileName(QWidget *, const QString &caption, const QString &,
                         const QString &) override {
        declined("file dialog", caption);
        return QString();
    }
    QStringList openFileNames(QWidget *, const QString &caption, const QString &,
                              const QString &) override {
        declined("file dialog", caption);
        return QStringList();
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &,
                         const QString &) override {
        declined("file dialog", caption);
        return QString();
    }
    QString folderName(QWidget *, const QString &caption, const QString &) override {
        declined("folder dialog", caption);
        return QString();
    }
    bool fontDialog(QWidget *, const QString &caption, QFont *) override {
        declined("font dialog", caption);
        return false;
    }
    int execDialog(QDialog *dialog) override {
        // The dialog must be non-null; only its title is read, and it is never shown.
        declined("dialog", dialog->windowTitle());
        return QDialog::Rejected;
    }

private:
    static void declined(const char *what, const QString &text) {
        qWarning("No modal seam installed: %s declined: %s", what, qPrintable(text));
    }
};

// Not owned; null means the declining seam below is in force.
ModalSeam *installed = nullptr;

} // namespace

ModalSeam &Modal() {
    // Built on the first call and kept until program exit, so the reference Modal() returns never
    // dangles.
    static DecliningModalSeam declining;
    return installed ? *installed : declining;
}

void setModalSeam(ModalSeam *seam) {
    installed = seam;
}

ModalSeam *installedModalSeam() {
    return installed;
}
