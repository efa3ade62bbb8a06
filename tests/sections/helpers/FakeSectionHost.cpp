/*
 * Carries out the fake host's save and load paths through the controller, counting each call and
 * keeping the file name and the modified flag in step the way a window would. attach must run
 * before open, hostSave or hostLeaveContent, since all of them call through controller.
 */
#include "FakeSectionHost.h"

#include "editor/EditorText.h"
#include "editor/SectionController.h"
#include "storage/IoError.h"

#include <Qsci/qsciscintilla.h>

FakeSectionHost::FakeSectionHost() : editor(new QsciScintilla(&window)) {
    // UTF-8 and Windows line ends are set before any document is put into the editor.
    editor->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    editor->setEolMode(QsciScintilla::EolWindows);
}

FakeSectionHost::~FakeSectionHost() {
    // The host owns what attach created; with no attach, controller is nullptr and delete does
    // nothing.
    delete controller;
}

SectionController *FakeSectionHost::attach() {
    controller = new SectionController(this);
    return controller;
}

void FakeSectionHost::open(const QString &name) {
    fileName = name;
    controller->openDocument();
    modified = false;
}

void FakeSectionHost::hostSave() {
    if (!fileName.isEmpty())
        hostSaveFile(fileName);
}

void FakeSectionHost::hostSaveFile(const QString &name) {
    const QString oldName = fileName;
    // The new name is in place during the save and the old one comes back on a false return or an
    // IoError, so a failed Save As keeps the old name.
    fileName = name;
    try {
        if (controller->saveDocument(oldName, name)) {
            ++saves;
            modified = false;
            editor->setModified(false);
        } else {
            fileName = oldName;
        }
    } catch (const IoError &e) {
        fileName = oldName;
        // The error is recorded, not passed on, so tests can check it after the call.
        saveErrors << e.message();
    }
}

void FakeSectionHost::hostLoadFile(const QString &name) {
    ++loads;
    loadedNames << name;
    open(name);
}

QByteArray FakeSectionHost::text() const {
    return EditorText::bytes(editor);
}

void FakeSectionHost::type(const QByteArray &bytes) {
    editor->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, bytes.constData());
}

bool FakeSectionHost::hostLeaveContent(const QString &) {
    leaveQuestions++;
    // A modified text refuses to leave; otherwise the answer is whether the delayed write was
    // flushed.
    if (modified)
        return false;
    return controller->flushDelayedWrite();
}
