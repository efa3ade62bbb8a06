#pragma once

#include "documents/DocumentLayout.h"

#include <QByteArrayList>
#include <QPointer>
#include <QString>

class BackgroundJob;
class SectionPanel;

// The state of the sectioned mode. The names are the authority (bytes as stored, so a name
// that is not valid UTF-8 is written back unchanged); the list widget only shows them.
struct SectionController::Impl {
    SectionPanel *panel = nullptr;
    QByteArrayList sections;
    int currentSection = -1;
    QString openedPath; // the document last opened, whose cache entry goes with the window
    QPointer<BackgroundJob> piecesJob; // preparing that document's pieces; stopped with the window
    bool hasDocument = false; // a sectioned document is shown (cleared when the window leaves it)
    int panelWidth = DocumentLayout::kDefaultPanelWidth;
    // The current section's text as last read from or written to the file, so that a write
    // can tell when another writer changed the same section.
    QByteArrayList loadedText;
    bool loadedTextKnown = false;
    // The document's bookmarks as last read or written, for the bookmark toggle's state.
    QByteArrayList bookmarks;
    // Set while the controller itself changes the list, so that its own changes of the
    // focused entry are not taken for the user's.
    int updatingList = 0;
};

// Small helpers shared by the controller's source files.
namespace SectionUi {
// Failures of the document core inside a command: shown, the command ends.
void reportError(const QString &message);
// The notice after a write that kept another writer's text of the section as a new one.
QString otherCopyNotice(const QByteArray &section, const QByteArray &copy);
} // namespace SectionUi

// Marks the list as being changed by the controller for the lifetime of the guard.
class ListUpdateGuard {
public:
    explicit ListUpdateGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~ListUpdateGuard() { --m_depth; }
    ListUpdateGuard(const ListUpdateGuard &) = delete;
    ListUpdateGuard &operator=(const ListUpdateGuard &) = delete;

private:
    int &m_depth;
};
