/*
 * Builds the compose toolbar above the editor, connecting each action to a slot that acts on
 * synEdit. Save As and Load are created only with tools.fileTools; otherwise their pointers stay
 * null. Loading and saving go through EditorText, so bytes pass unchanged. The editor's modified
 * flag, which Save As clears, decides whether Clear asks before emptying the text.
 */
#include "widgets/NoteEditor.h"

#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "widgets/EditorSetup.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

NoteEditor::NoteEditor(const Tools &tools, QWidget *parent)
    : QWidget(parent), m_askBeforeClear(tools.askBeforeClear) {
    QStyle *s = style();
    tbTools = new QToolBar(this);
    tbTools->setObjectName(QStringLiteral("tbTools"));
    tbTools->setIconSize(QSize(22, 22));
    // Each action gets its object name from `name` and calls `handler` on this widget when
    // triggered.
    auto tool = [this](const char *name, const QString &caption, const QIcon &icon,
                       void (NoteEditor::*handler)()) {
        QAction *action = tbTools->addAction(icon, caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    btnClear = tool(tools.clearName, tools.clearCaption, s->standardIcon(QStyle::SP_FileIcon),
                    &NoteEditor::btnClearClick);
    btnCut = tool("btnCut", tr("Cut"), CommandIcons::icon(CommandIcons::Command::Cut),
                  &NoteEditor::btnCutClick);
    btnCopy = tool("btnCopy", tr("Copy"), CommandIcons::icon(CommandIcons::Command::Copy),
                   &NoteEditor::btnCopyClick);
    btnPaste = tool("btnPaste", tr("Paste"), CommandIcons::icon(CommandIcons::Command::Paste),
                    &NoteEditor::btnPasteClick);
    if (tools.fileTools) {
        btnSaveAs =
            tool("btnSaveAs", tr("Save As"), CommandIcons::icon(CommandIcons::Command::FileSaveAs),
                 &NoteEditor::btnSaveAsClick);
        btnLoadText = tool("btnLoadText", tr("Load"), s->standardIcon(QStyle::SP_DialogOpenButton),
                           &NoteEditor::btnLoadTextClick);
    }
    btnNewTemplate =
        tool("btnNewTemplate", tr("Templates"), s->standardIcon(QStyle::SP_FileDialogListView),
             &NoteEditor::btnNewTemplateClick);
    popTemplate = new QMenu(this);
    popTemplate->setObjectName(QStringLiteral("popTemplate"));

    synEdit = new QsciScintilla(this);
    synEdit->setObjectName(QStringLiteral("synEdit"));
    EditorSetup::configure(synEdit);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbTools);
    // Stretch 1 gives the editor all the spare height while the toolbar keeps its own size.
    layout->addWidget(synEdit, 1);
}

void NoteEditor::setTemplateText(const QByteArray &text) {
    // Sent as an ordinary edit, unlike EditorText::load, so the text counts as modified.
    synEdit->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, text.constData());
}

void NoteEditor::btnClearClick() {
    // Asks only when configured to and when the text differs from its save point; any answer but
    // Yes keeps the text.
    if (m_askBeforeClear && synEdit->isModified() && Ask(tr("Are you sure?")) != ModalSeam::Yes)
        return;
    synEdit->clear();
    synEdit->setFocus();
}

void NoteEditor::btnCutClick() {
    synEdit->cut();
}

void NoteEditor::btnCopyClick() {
    synEdit->copy();
}

void NoteEditor::btnPasteClick() {
    synEdit->paste();
}

void NoteEditor::btnLoadTextClick() {
    const QString name =
        Modal().openFileName(this, tr("Open"), QString(), tr("Text Files (*.txt);;Any File (*)"));
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    try {
        // On a read failure the warning is shown and the editor keeps its text; on success load
        // sets the save point.
        EditorText::load(synEdit, AtomicFile::read(name));
    } catch (const IoError &e) {
        Warning(tr("Open"), e.message());
    }
}

void NoteEditor::btnSaveAsClick() {
    QString name =
        Modal().saveFileName(this, tr("Save text to file"), QString(), tr("Text Files (*.txt)"));
    if (name.isEmpty())
        return;
    // "notes" becomes "notes.txt", while "notes.md" stays as it is.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    QString error;
    // The bytes may lie in the editor's buffer, so they are written at once; on failure the
    // modified flag stays set.
    if (!AtomicFile::tryWrite(name, EditorText::bytesForFile(synEdit), &error)) {
        Warning(tr("Save"), error);
        return;
    }
    // With the save point set, Clear no longer asks about this text.
    synEdit->setModified(false);
}

void NoteEditor::btnNewTemplateClick() {
    popTemplate->popup(QCursor::pos());
}
