/*
 * Wraps a heap-created TfrmNotepad on a FakeEditorShell, counts the window's fileSaved and
 * fileLoaded signals, and passes loading, saving and typing on to the window and its editor.
 */
#include "SectionWindow.h"

#include "editor/TfrmNotepad.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

namespace {

TfrmNotepad &makeWindow(EditorShell &shell) {
    auto *window = new TfrmNotepad(shell);
    window->setAttribute(Qt::WA_DeleteOnClose, false); // freed by SectionWindow
    return *window;
}

} // namespace

SectionWindow::SectionWindow(const QString &dataFolder)
    : shell(dataFolder), window(makeWindow(shell)), editor(window.editor()),
      controller(window.sections()) {
    // The lambdas capture this; the connections end when window is deleted in the destructor.
    QObject::connect(&window, &TfrmNotepad::fileSaved, [this] { ++saves; });
    QObject::connect(&window, &TfrmNotepad::fileLoaded, [this](const QString &name) {
        ++loads;
        loadedNames << name;
    });
}

SectionWindow::~SectionWindow() {
    // window came from new in makeWindow; shell is declared before it, so it is destroyed only
    // after the window is gone.
    delete &window;
}

bool SectionWindow::open(const QString &name) {
    // LoadFile emits fileLoaded, which bumps the counters that are reset just below.
    const bool opened = window.LoadFile(name);
    // Opening is set-up, not the command under test.
    loads = 0;
    loadedNames.clear();
    return opened;
}

void SectionWindow::save() {
    window.save();
}

bool SectionWindow::saveAs(const QString &name) {
    return window.SaveFile(name);
}

QByteArray SectionWindow::text() const {
    return EditorText::bytes(editor);
}

void SectionWindow::type(const QByteArray &bytes) {
    // Select-all followed by replace-selection goes in as an edit, so the window sees a change and
    // not a load.
    editor->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, bytes.constData());
}
