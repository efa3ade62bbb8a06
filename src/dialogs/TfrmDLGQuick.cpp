/*
 * Assembles the quick-file dialog: title and folder fields above a NoteEditor, whose editor and
 * template menu are exposed as synEdit and popTemplate. The caller supplies onOK, expandTemplate
 * and TemplatesDir. accept closes the dialog only when onOK is unset or returns true. The template
 * menu is rebuilt each time it is about to open, and choosing an entry expands that template's
 * lines through expandTemplate before they go into the editor.
 */
#include "dialogs/TfrmDLGQuick.h"

#include "dialogs/OkCancelButtons.h"
#include "dialogs/TemplateMenu.h"
#include "platform/gui/ModalSeam.h"
#include "widgets/EditorText.h"
#include "widgets/NoteEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDLGQuick::TfrmDLGQuick(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmDLGQuick"));
    setWindowTitle(tr("Quick File"));
    // Keeps the dialog above other windows.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    txtTitle = new QLineEdit;
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setToolTip(tr("Enter a title, used as part of the filename, do not include .txt"));
    deOutput = new QLineEdit;
    deOutput->setObjectName(QStringLiteral("deOutput"));
    deOutput->setToolTip(tr("There should be an output directory for your quick "
                            "files here, saved between sessions"));
    btnBrowse = new QToolButton;
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setText(QStringLiteral("..."));
    connect(btnBrowse, &QToolButton::clicked, this, &TfrmDLGQuick::btnBrowseClick);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Title (Filename, .txt is added automatically)")), 0, 0, 1, 2);
    fields->addWidget(txtTitle, 1, 0, 1, 2);
    fields->addWidget(new QLabel(tr("Quick File Directory : ")), 2, 0, 1, 2);
    fields->addWidget(deOutput, 3, 0);
    fields->addWidget(btnBrowse, 3, 1);

    editor = new NoteEditor({"btnNewDocument", tr("New")}, this);
    synEdit = editor->synEdit;
    popTemplate = editor->popTemplate;
    // The menu is filled just before it opens, so it reflects the templates folder at that moment.
    connect(popTemplate, &QMenu::aboutToShow, this, &TfrmDLGQuick::popTemplatePopup);

    pnlButtons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(editor, 1);
    layout->addWidget(pnlButtons);
    resize(640, 480);
}

void TfrmDLGQuick::accept() {
    if (onOK && !onOK())
        return; // the note stays here; the user has been told why
    QDialog::accept();
}

QByteArray TfrmDLGQuick::noteBytes() const {
    // Whatever line ends the editor's bytes hold are rewritten to the platform's own line end.
    const QByteArray text = EditorText::bytes(synEdit);
    // A new plain file: lines end as the platform ends them.
    return EditorText::withLineEnds(text.constData(), text.size(), EditorText::platformLineEnd());
}

void TfrmDLGQuick::btnBrowseClick() {
    const QString folder = Modal().folderName(this, tr("Quick File Directory"), deOutput->text());
    // An empty result means the picker was cancelled, and the folder then stays as it was.
    if (!folder.isEmpty())
        deOutput->setText(folder);
}

void TfrmDLGQuick::popTemplatePopup() {
    // Without expandTemplate the menu is emptied, so it offers no templates.
    if (!expandTemplate) {
        popTemplate->clear();
        return;
    }
    // Each entry calls mnuTemplateItemClick with that template's path, and the New Template
    // button's icon is reused for the entries.
    FillTemplateMenu(popTemplate, TemplatesDir, editor->btnNewTemplate->icon(),
                     [this](const QString &path) { mnuTemplateItemClick(path); });
}

void TfrmDLGQuick::mnuTemplateItemClick(const QString &path) {
    QByteArrayList lines;
    // A template that cannot be read leaves the editor unchanged.
    if (expandTemplate && ReadTemplateLines(path, &lines)) {
        expandTemplate(lines);
        // The expanded lines are joined with CR LF before they are handed to the editor.
        editor->setTemplateText(lines.join("\r\n"));
    }
    // Focus goes to OK whether or not a template was inserted.
    btnOK->setFocus();
}
