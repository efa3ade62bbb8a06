/*
 * Builds the add-text dialog: three option rows above a note editor, then an OK/Cancel row. The
 * calling command sets onOK, TemplatesDir and expandTemplate before showing it, and accept()
 * closes only when onOK agrees. Choosing a template from the editor's menu expands it through
 * expandTemplate, applies the options it found to the rows and loads the expanded text into the
 * editor. A sectioned target keeps its title forced on even after template options, because
 * applyTemplateOptions re-applies forceTitle last.
 */
#include "dialogs/TfrmDLGAddTo.h"

#include "dialogs/OkCancelButtons.h"
#include "dialogs/TemplateMenu.h"
#include "documents/DocumentLayout.h"
#include "platform/gui/ModalSeam.h"
#include "templates/TemplateOptions.h"
#include "widgets/EditorText.h"
#include "widgets/NoteEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// One option row: an optional caption, then `a`; with `b`, that second widget takes the spare
// width, otherwise a stretch keeps `a` at the left.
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
    setWindowTitle(tr("Add to File"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    chkAddSep = new QCheckBox(tr("Add Separators to Added Items"));
    chkAddSep->setObjectName(QStringLiteral("chkAddSep"));
    pnlAddSep = optionRow(this, QStringLiteral("pnlAddSep"), tr("Add Separators : "), chkAddSep);
    chkTimeStamp = new QCheckBox(tr("Add Date/Time Stamp?"));
    chkTimeStamp->setObjectName(QStringLiteral("chkTimeStamp"));
    pnlTimeStamp =
        optionRow(this, QStringLiteral("pnlTimeStamp"), tr("Date/Time Stamp : "), chkTimeStamp);
    chkTitle = new QCheckBox(tr("Add Title?     "));
    chkTitle->setObjectName(QStringLiteral("chkTitle"));
    txtTitle = new QLineEdit;
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setToolTip(tr("Enter a title for the entry here..."));
    txtTitle->setPlaceholderText(txtTitle->toolTip());
    pnlTitle = optionRow(this, QStringLiteral("pnlTitle"), QString(), chkTitle, txtTitle);
    // The title field stays hidden and disabled until chkTitle is checked, through chkTitleChange,
    // or the title is forced.
    txtTitle->setEnabled(false);
    txtTitle->setVisible(false);
    connect(chkTitle, &QCheckBox::toggled, this, &TfrmDLGAddTo::chkTitleChange);

    editor = new NoteEditor({"btnClear", tr("Clear"), true, true}, this);
    // The dialog uses the editor's own text widget and template menu instead of making its own.
    synEdit = editor->synEdit;
    popTemplate = editor->popTemplate;
    // The menu is refilled at each opening, so template files added or removed in the meantime
    // show up.
    connect(popTemplate, &QMenu::aboutToShow, this, &TfrmDLGAddTo::popTemplatePopup);

    pnlButtons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlAddSep);
    layout->addWidget(pnlTimeStamp);
    layout->addWidget(pnlTitle);
    layout->addWidget(editor, 1);
    layout->addWidget(pnlButtons);
    resize(640, 480);
    // Typing goes into the text at once, as in Quick File; a stray space never flips a
    // check box (whose state becomes the stored default).
    synEdit->setFocus();
}

void TfrmDLGAddTo::accept() {
    // Without onOK this is a plain accept; with it, false keeps the dialog and its entry open.
    if (onOK && !onOK())
        return; // the entry stays here; the user has been told why
    QDialog::accept();
}

QByteArrayList TfrmDLGAddTo::entryLines() const {
    return SplitLines(EditorText::bytes(synEdit));
}

void TfrmDLGAddTo::forceTitle() {
    chkTitle->setChecked(true);
    // Checked and disabled, so the user cannot turn the title off for a sectioned target.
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
    // Without template options, every row keeps its current state.
    if (!options.TemplateOptionsFound)
        return;
    chkAddSep->setChecked(options.TemplateUseSep);
    pnlAddSep->setVisible(options.TemplateUseSep);
    // For example, a template chosen here with separators on shows the row checked but disabled,
    // while one expanded elsewhere leaves the row editable.
    pnlAddSep->setEnabled(options.TemplateUseSep && !fromTemplateItem);
    chkTimeStamp->setChecked(options.TemplateUseTimeStamp);
    pnlTimeStamp->setVisible(options.TemplateUseTimeStamp);
    pnlTimeStamp->setEnabled(options.TemplateUseTimeStamp && !fromTemplateItem);
    chkTitle->setChecked(options.TemplateUseTitle);
    pnlTitle->setVisible(options.TemplateUseTitle);
    // The title row stays enabled either way, so the title can still be typed.
    pnlTitle->setEnabled(options.TemplateUseTitle);
    // Only for a template item is the field set directly; otherwise it follows chkTitle through
    // chkTitleChange whenever the check state changes.
    if (fromTemplateItem) {
        txtTitle->setVisible(options.TemplateUseTitle);
        txtTitle->setEnabled(options.TemplateUseTitle);
    }
    // Comes last, so a template that hides the title row cannot hide it for a sectioned target.
    if (m_sectioned)
        forceTitle();
}

void TfrmDLGAddTo::chkTitleChange() {
    txtTitle->setEnabled(chkTitle->isChecked());
    txtTitle->setVisible(chkTitle->isChecked());
}

void TfrmDLGAddTo::popTemplatePopup() {
    // With no expander the menu opens empty instead of listing templates it could not expand.
    if (!expandTemplate) {
        popTemplate->clear();
        return;
    }
    FillTemplateMenu(popTemplate, TemplatesDir, editor->btnNewTemplate->icon(),
                     [this](const QString &path) { mnuTemplateItemClick(path); });
}

void TfrmDLGAddTo::mnuTemplateItemClick(const QString &path) {
    QByteArrayList lines;
    if (expandTemplate && ReadTemplateLines(path, &lines)) {
        // A reference to the state the expander left, used right away before anything can expand
        // again.
        const TemplateOptionState &options = expandTemplate(lines);
        applyTemplateOptions(options, true);
        // The expanded lines are joined with CR LF before they go into the editor.
        editor->setTemplateText(lines.join("\r\n"));
    }
    // Focus moves to OK whether or not the template loaded, so Enter accepts the entry.
    btnOK->setFocus();
}
