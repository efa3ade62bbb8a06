#include "dialogs/TfrmDLGQuick.h"

#include "dialogs/OkCancelButtons.h"
#include "dialogs/TemplateMenu.h"
#include "editor/EditorSetup.h"
#include "editor/EditorText.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"

#include <Qsci/qsciscintilla.h>

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDLGQuick::TfrmDLGQuick(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmDLGQuick"));
    setWindowTitle(QStringLiteral("Quick File"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    txtTitle = new QLineEdit;
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setToolTip(
        QStringLiteral("Enter a title, used as part of the filename, do not include .txt"));
    deOutput = new QLineEdit;
    deOutput->setObjectName(QStringLiteral("deOutput"));
    deOutput->setToolTip(QStringLiteral("There should be an output directory for your quick "
                                        "files here, saved between sessions"));
    btnBrowse = new QToolButton;
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setText(QStringLiteral("..."));
    connect(btnBrowse, &QToolButton::clicked, this, &TfrmDLGQuick::btnBrowseClick);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Title (Filename, .txt is added automatically)")),
                      0, 0, 1, 2);
    fields->addWidget(txtTitle, 1, 0, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Quick File Directory : ")), 2, 0, 1, 2);
    fields->addWidget(deOutput, 3, 0);
    fields->addWidget(btnBrowse, 3, 1);

    QStyle *s = style();
    tbTools = new QToolBar(this);
    tbTools->setObjectName(QStringLiteral("tbTools"));
    tbTools->setIconSize(QSize(22, 22));
    auto tool = [this](const char *name, const QString &caption, const QIcon &icon,
                       void (TfrmDLGQuick::*handler)()) {
        QAction *action = tbTools->addAction(icon, caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    btnNewDocument = tool("btnNewDocument", QStringLiteral("New"),
                          s->standardIcon(QStyle::SP_FileIcon), &TfrmDLGQuick::btnNewDocumentClick);
    btnCut =
        tool("btnCut", QStringLiteral("Cut"), FileIcons::cutIcon(), &TfrmDLGQuick::btnCutClick);
    btnCopy =
        tool("btnCopy", QStringLiteral("Copy"), FileIcons::copyIcon(), &TfrmDLGQuick::btnCopyClick);
    btnPaste = tool("btnPaste", QStringLiteral("Paste"), FileIcons::pasteIcon(),
                    &TfrmDLGQuick::btnPasteClick);
    btnNewTemplate =
        tool("btnNewTemplate", QStringLiteral("Templates"),
             s->standardIcon(QStyle::SP_FileDialogListView), &TfrmDLGQuick::btnNewTemplateClick);
    popTemplate = new QMenu(this);
    popTemplate->setObjectName(QStringLiteral("popTemplate"));
    connect(popTemplate, &QMenu::aboutToShow, this, &TfrmDLGQuick::popTemplatePopup);

    synEdit = new QsciScintilla(this);
    synEdit->setObjectName(QStringLiteral("synEdit"));
    EditorSetup::configure(synEdit);

    pnlButtons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(tbTools);
    layout->addWidget(synEdit, 1);
    layout->addWidget(pnlButtons);
    resize(640, 480);
}

void TfrmDLGQuick::accept() {
    if (onOK && !onOK())
        return; // the note stays here; the user has been told why
    QDialog::accept();
}

QByteArray TfrmDLGQuick::noteBytes() const {
    const QByteArray text = EditorText::bytes(synEdit);
    // A new plain file: lines end as the platform ends them.
    return EditorText::withLineEnds(text.constData(), text.size(), EditorText::platformLineEnd());
}

void TfrmDLGQuick::btnBrowseClick() {
    const QString folder =
        Modal().folderName(this, QStringLiteral("Quick File Directory"), deOutput->text());
    if (!folder.isEmpty())
        deOutput->setText(folder);
}

void TfrmDLGQuick::btnNewDocumentClick() {
    synEdit->clear();
    synEdit->setFocus();
}

void TfrmDLGQuick::btnCutClick() {
    synEdit->cut();
}

void TfrmDLGQuick::btnCopyClick() {
    synEdit->copy();
}

void TfrmDLGQuick::btnPasteClick() {
    synEdit->paste();
}

void TfrmDLGQuick::btnNewTemplateClick() {
    popTemplate->popup(QCursor::pos());
}

void TfrmDLGQuick::popTemplatePopup() {
    if (!expandTemplate) {
        popTemplate->clear();
        return;
    }
    FillTemplateMenu(popTemplate, TemplatesDir, btnNewTemplate->icon(),
                     [this](const QString &path) { mnuTemplateItemClick(path); });
}

void TfrmDLGQuick::mnuTemplateItemClick(const QString &path) {
    QByteArrayList lines;
    if (expandTemplate && ReadTemplateLines(path, &lines)) {
        expandTemplate(lines);
        const QByteArray text = lines.join("\r\n");
        synEdit->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, text.constData());
    }
    btnOK->setFocus();
}
