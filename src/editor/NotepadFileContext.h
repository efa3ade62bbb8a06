#pragma once

#include "editor/DocumentMode.h"
#include "editor/NotepadContext.h"

class ChangeMarks;
class WindowDocument;
namespace EditorDocument {
class Builder;
}

// What the window's file and disk commands need beyond NotepadContext: the document state
// to change through its transitions, and the window's steps around a load or a save (the
// editor's colouring, the panels, the busy state). TfrmNotepad implements it.
class NotepadFileContext : public NotepadContext {
public:
    virtual WindowDocument &documentState() = 0;
    virtual ChangeMarks *changeMarks() const = 0;

    // A plain file's text, read whole, replaces the editor's document, coloured for `mode`.
    virtual void showFileText(EditorDocument::Builder &text, DocumentMode mode) = 0;
    // The document's mode follows a new name: the colouring changes with it (the look is
    // applied again only when the colouring or the editor's document changed).
    virtual void switchMode(DocumentMode mode, bool refreshLook) = 0;
    // Empties the editor; what was unsaved about the old content goes with it.
    virtual void clearEditor() = 0;
    // The window's content is what the file holds: the editor's save point is set and every
    // unsaved state cleared.
    virtual void markUnmodified() = 0;
    // A status message that stays until replaced (ShowStatus clears itself after a while).
    virtual void setStatusMessage(const QString &text) = 0;
    virtual void hideSearchResults() = 0;
    // The section panel and commands shown for the document's mode, at the document's width.
    virtual void showModeParts() = 0;
    // Leaving sectioned mode: the section panel and caption go before the editor empties.
    virtual void hideSectionPanel() = 0;
    virtual void focusEditor() = 0;
    virtual void applyEditorSettings() = 0;
    virtual bool isImportRunning() const = 0;
    // No input while the window is busy; it still paints, moves and closes.
    virtual void setBusy(bool busy) = 0;
    // Closes the window without asking again about its content; false when it stays open.
    virtual bool closeWithoutAsking() = 0;
};
