#pragma once

#include <QByteArrayList>
#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class NoteEditor;
class QsciScintilla;
struct TemplateOptionState;

// The add-text dialog: an entry composed (typed, pasted, loaded or started from a template)
// for appending to a file, with the separator, stamp and title choices. The command that
// shows it does the writing in `onOK`: when that fails the dialog stays open, so the entry
// is never lost with it.
class TfrmDLGAddTo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGAddTo(QWidget *parent = nullptr);

    // The three option rows.
    QWidget *pnlAddSep, *pnlTimeStamp, *pnlTitle;
    QCheckBox *chkAddSep, *chkTimeStamp, *chkTitle;
    QLineEdit *txtTitle;
    // The editor with its toolbar; its text and template menu at hand.
    NoteEditor *editor;
    QsciScintilla *synEdit;
    QMenu *popTemplate;
    QWidget *pnlButtons;
    QPushButton *btnOK, *btnCancel;

    // A sectioned target (".stxt", ".ctd") always has a title: the title row is shown and
    // its check box checked and disabled.
    void setSectionedTarget(bool sectioned);
    bool sectionedTarget() const { return m_sectioned; }

    // The entry's lines as typed, bytes as they are.
    QByteArrayList entryLines() const;

    // Applies the options of the template expanded last: the rows of choices the template
    // turns off are hidden. `fromTemplateItem` (a template chosen in this dialog) also
    // disables the separator and stamp rows.
    void applyTemplateOptions(const TemplateOptionState &options, bool fromTemplateItem);

    // Set by the command before the dialog is shown.
    std::function<bool()> onOK; // writes the entry; false (the user told) keeps the dialog
    QString TemplatesDir;       // where the template menu lists ".template" files
    // Expands the template's lines in place and returns the option state it left; unset,
    // the template menu offers nothing.
    std::function<const TemplateOptionState &(QByteArrayList &lines)> expandTemplate;

public slots:
    void accept() override;
    void chkTitleChange();
    void popTemplatePopup();
    void mnuTemplateItemClick(const QString &path);

private:
    void forceTitle();
    bool m_sectioned = false;
};
