#pragma once

#include <QByteArrayList>
#include <QDialog>
#include <functional>

class QLineEdit;
class NoteEditor;
class QMenu;
class QPushButton;
class QToolButton;
class QsciScintilla;

// The quick-file dialog: a note, its title (the file name) and the folder it goes to. The
// command writes the note in `onOK`; when that fails or is declined the dialog stays open,
// so the note is never lost with it.
class TfrmDLGQuick : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGQuick(QWidget *parent = nullptr);

    QLineEdit *txtTitle;
    QLineEdit *deOutput; // the folder; the browse button beside it picks one
    QToolButton *btnBrowse;
    // The editor with its toolbar; its text and template menu at hand.
    NoteEditor *editor;
    QsciScintilla *synEdit;
    QMenu *popTemplate;
    QWidget *pnlButtons;
    QPushButton *btnOK, *btnCancel;

    // The note as it is written: every line ended by CR LF.
    QByteArray noteBytes() const;

    std::function<bool()> onOK;
    QString TemplatesDir;
    // Expands a template's lines in place; unset, the template menu offers nothing.
    std::function<void(QByteArrayList &lines)> expandTemplate;

public slots:
    void accept() override;
    void btnBrowseClick();
    void popTemplatePopup();
    void mnuTemplateItemClick(const QString &path);
};
