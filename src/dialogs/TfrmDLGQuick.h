#pragma once

#include <QByteArrayList>
#include <QDialog>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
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
    QToolBar *tbTools;
    QAction *btnNewDocument, *btnCut, *btnCopy, *btnPaste, *btnNewTemplate;
    QMenu *popTemplate;
    QsciScintilla *synEdit;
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
    void btnNewDocumentClick();
    void btnCutClick();
    void btnCopyClick();
    void btnPasteClick();
    void btnNewTemplateClick();
    void popTemplatePopup();
    void mnuTemplateItemClick(const QString &path);
};
