#include "platform/gui/ModalSeam.h"

#include "dialogs/TfrmAsk.h"
#include "dialogs/TfrmDLGWarning.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// The seam that really shows things. Dialogs of its own are created for one use and
// released when they close.
class RealModalSeam final : public ModalSeam {
public:
    int ask(const QString &question) override {
        TfrmAsk dialog;
        dialog.setQuestion(question);
        return dialog.exec();
    }

    void warning(const QString &caption, const QString &message) override {
        TfrmDLGWarning dialog;
        dialog.setCaption(caption);
        dialog.setMessage(message);
        dialog.exec();
    }

    void message(const QString &text) override {
        QMessageBox::information(QApplication::activeWindow(),
                                 QApplication::applicationDisplayName(), text);
    }

    bool inputText(const QString &caption, const QString &prompt, const QString &def,
                   QString *answer) override {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                   QLineEdit::Normal, def, &ok);
        if (ok && answer)
            *answer = text;
        return ok;
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter) override {
        return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }

    QString folderName(QWidget *parent, const QString &caption, const QString &dir) override {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }

    int execDialog(QDialog *dialog) override { return dialog->exec(); }
};

ModalSeam *installed = nullptr;

} // namespace

ModalSeam &Modal() {
    static RealModalSeam real;
    return installed ? *installed : real;
}

void setModalSeam(ModalSeam *seam) {
    installed = seam;
}

ModalSeam *installedModalSeam() {
    return installed;
}
