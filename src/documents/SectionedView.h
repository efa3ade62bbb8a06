#pragma once

#include "documents/DocumentLayout.h"

#include <QByteArrayList>

// What the editor window holds of a sectioned document between operations: the section
// list, the current section and the editor's text. Every other section's text lives only in
// the document file. Saving takes nothing else from the window.
struct SectionedView {
    QByteArrayList sections; // names in display order (the document's "Sections")
    int currentSection = -1; // index into sections whose text the editor holds; -1 none
    QByteArrayList text;     // the editor's lines, bytes as they are
    int caretPos = 1;        // the editor's selection start, stored as "LastPos"
    int panelWidth = DocumentLayout::kDefaultPanelWidth;
    // A section's text as the window last read or wrote it, and that section's name (empty
    // when not known): a write that finds another text in the file knows another writer
    // changed the section too.
    QByteArrayList loadedText;
    QByteArray loadedSection;

    bool hasCurrentSection() const {
        return currentSection >= 0 && currentSection < sections.size();
    }
    QByteArray currentName() const {
        return hasCurrentSection() ? sections[currentSection] : QByteArray();
    }
};
