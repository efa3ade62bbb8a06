#include "dialogs/TfrmDLGAddTo.h"

#include "dialogs/OkCancelButtons.h"
#include "dialogs/TemplateMenu.h"
#include "documents/DocumentLayout.h"
#include "editor/EditorSetup.h"
#include "editor/EditorText.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "templates/TemplateOptions.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QWidget *optionRow(QWidget *parent, const QString &name, const QString &label, QWidget *a,
                   QWidget *b = nullptr) {
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label, row));
    layout->addWidget(a);
    if (b)
        layout->addWidget(b, 1);
    else
        layout->addStretch(1);
    return row;
}

} // namespace

TfrmDLGAddTo::TfrmDLGAddTo(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmDLGAddTo"));
    setWindowTitle(QStringLiteral("Add to File"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    chkAddSep = new QCheckBox(QStringLiteral("Add Separators to Added Items"));
    chkAddSep->setObjectName(QStringLiteral("chkAddSep"));
    pnlAddSep = optionRow(this, QStringLiteral("pnlAddSep"), QStringLiteral("Add Separators : "),
                          chkAddSep);
    chkTimeStamp = new QCheckBox(QStringLiteral("Add Date/Time Stamp?"));
    chkTimeStamp->setObjectName(QStringLiteral("chkTimeStamp"));
    pnlTimeStamp = optionRow(this, QStringLiteral("pnlTimeStamp"),
                             QStringLiteral("Date/Time Stamp : "), chkTimeStamp);
    chkTitle = new QCheckBox(QStringLiteral("Add Title?     "));
    chkTitle->setObjectName(QStringLiteral("chkTitle"));
    txtTitle = new QLineEdit;
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setToolTip(QStringLiteral("Enter a title for the entry here..."));
    txtTitle->setPlaceholderText(txtTitle->toolTip());
    pnlTitle = optionRow(this, QStringLiteral("pnlTitle"), QString(), chkTitle, txtTitle);
    txtTitle->setEnabled(false);
    txtTitle->setVisible(false);
    connect(chkTitle, &QCheckBox::toggled, this, &TfrmDLGAddTo::chkTitleChange);

    QStyle *s = style();
    tbTools = new QToolBar(this);
    tbTools->setObjectName(QStringLiteral("tbTools"));
    tbTools->setIconSize(QSize(22, 22));
    auto tool = [this](const char *name, const QString &caption, const QIcon &icon,
                       void (TfrmDLGAddTo::*handler)()) {
        QAction *action = tbTools->addAction(icon, caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    btnClear = tool("btnClear", QStringLiteral("Clear"), s->standardIcon(QStyle::SP_FileIcon),
                    &TfrmDLGAddTo::btnClearClick);
    btnCut =
        tool("btnCut", QStringLiteral("Cut"), FileIcons::cutIcon(), &TfrmDLGAddTo::btnCutClick);
    btnCopy =
        tool("btnCopy", QStringLiteral("Copy"), FileIcons::copyIcon(), &TfrmDLGAddTo::btnCopyClick);
    btnPaste = tool("btnPaste", QStringLiteral("Paste"), FileIcons::pasteIcon(),
                    &TfrmDLGAddTo::btnPasteClick);
    btnSaveAs = tool("btnSaveAs", QStringLiteral("Save As"), FileIcons::saveAsIcon(),
                     &TfrmDLGAddTo::btnSaveAsClick);
    btnLoadText =
        tool("btnLoadText", QStringLiteral("Load"), s->standardIcon(QStyle::SP_DialogOpenButton),
             &TfrmDLGAddTo::btnLoadTextClick);
    btnNewTemplate =
        tool("btnNewTemplate", QStringLiteral("Templates"),
             s->standardIcon(QStyle::SP_FileDialogListView), &TfrmDLGAddTo::btnNewTemplateClick);
    popTemplate = new QMenu(this);
    popTemplate->setObjectName(QStringLiteral("popTemplate"));
    connect(popTemplate, &QMenu::aboutToShow, this, &TfrmDLGAddTo::popTemplatePopup);

    synEdit = new QsciScintilla(this);
    synEdit->setObjectName(QStringLiteral("synEdit"));
    EditorSetup::configure(synEdit);

    pnlButtons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlAddSep);
    layout->addWidget(pnlTimeStamp);
    layout->addWidget(pnlTitle);
    layout->addWidget(tbTools);
    layout->addWidget(synEdit, 1);
    layout->addWidget(pnlButtons);
    resize(640, 480);
    // Typing goes into the text at once, as in Quick File; a stray space never flips a
    // check box (whose state becomes the stored default).
    synEdit->setFocus();
}

void TfrmDLGAddTo::accept() {
    if (onOK && !onOK())
        return; // the entry stays here; the user has been told why
    QDialog::accept();
}

QByteArrayList TfrmDLGAddTo::entryLines() const {
    return SplitLines(EditorText::bytes(synEdit));
}

void TfrmDLGAddTo::forceTitle() {
    chkTitle->setChecked(true);
    chkTitle->setEnabled(false);
    pnlTitle->setVisible(true);
    pnlTitle->setEnabled(true);
    txtTitle->setVisible(true);
    txtTitle->setEnabled(true);
}

void TfrmDLGAddTo::setSectionedTarget(bool sectioned) {
    m_sectioned = sectioned;
    if (sectioned)
        forceTitle();
}

void TfrmDLGAddTo::applyTemplateOptions(const TemplateOptionState &options, bool fromTemplateItem) {
    if (!options.TemplateOptionsFound)
        return;
    chkAddSep->setChecked(options.TemplateUseSep);
    pnlAddSep->setVisible(options.TemplateUseSep);
    pnlAddSep->setEnabled(options.TemplateUseSep && !fromTemplateItem);
    chkTimeStamp->setChecked(options.TemplateUseTimeStamp);
    pnlTimeStamp->setVisible(options.TemplateUseTimeStamp);
    pnlTimeStamp->setEnabled(options.TemplateUseTimeStamp && !fromTemplateItem);
    chkTitle->setChecked(options.TemplateUseTitle);
    pnlTitle->setVisible(options.TemplateUseTitle);
    pnlTitle->setEnabled(options.TemplateUseTitle);
    if (fromTemplateItem) {
        txtTitle->setVisible(options.TemplateUseTitle);
        txtTitle->setEnabled(options.TemplateUseTitle);
    }
    if (m_sectioned)
        forceTitle();
}

void TfrmDLGAddTo::chkTitleChange() {
    txtTitle->setEnabled(chkTitle->isChecked());
    txtTitle->setVisible(chkTitle->isChecked());
}

void TfrmDLGAddTo::btnClearClick() {
    if (synEdit->isModified() && Ask(QStringLiteral("Are you sure?")) != ModalSeam::Yes)
        return;
    synEdit->clear();
    synEdit->setFocus();
}

void TfrmDLGAddTo::btnCutClick() {
    synEdit->cut();
}

void TfrmDLGAddTo::btnCopyClick() {
    synEdit->copy();
}

void TfrmDLGAddTo::btnPasteClick() {
    synEdit->paste();
}

void TfrmDLGAddTo::btnLoadTextClick() {
    const QString name = Modal().openFileName(this, QStringLiteral("Open"), QString(),
                                              QStringLiteral("Text Files (*.txt);;Any File (*)"));
    if (name.isEmpty())
        return;
    try {
        EditorText::load(synEdit, AtomicFile::read(name));
    } catch (const IoError &e) {
        Warning(QStringLiteral("Open"), e.message());
    }
}

void TfrmDLGAddTo::btnSaveAsClick() {
    QString name = Modal().saveFileName(this, QStringLiteral("Save text to file"), QString(),
                                        QStringLiteral("Text Files (*.txt)"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    QString error;
    if (!AtomicFile::tryWrite(name, EditorText::bytesForFile(synEdit), &error)) {
        Warning(QStringLiteral("Save"), error);
        return;
    }
    synEdit->setModified(false);
}

void TfrmDLGAddTo::btnNewTemplateClick() {
    popTemplate->popup(QCursor::pos());
}

void TfrmDLGAddTo::popTemplatePopup() {
    if (!expandTemplate) {
        popTemplate->clear();
        return;
    }
    FillTemplateMenu(popTemplate, TemplatesDir, btnNewTemplate->icon(),
                     [this](const QString &path) { mnuTemplateItemClick(path); });
}

void TfrmDLGAddTo::mnuTemplateItemClick(const QString &path) {
    QByteArrayList lines;
    if (expandTemplate && ReadTemplateLines(path, &lines)) {
        const TemplateOptionState &options = expandTemplate(lines);
        applyTemplateOptions(options, true);
        // An edit of its own, so Clear asks before it throws the text away.
        const QByteArray text = lines.join("\r\n");
        synEdit->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, text.constData());
    }
    btnOK->setFocus();
}
