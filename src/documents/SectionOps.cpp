/*
 * Carries out the section commands of the editor window: the name checks and their messages, then
 * switch, add, rename, delete and the delayed save of the order. Each command that writes first
 * checks the view in memory and builds the next view as a copy. It then runs one UpdateDocument
 * session, whose lambda reads the file's current state, writes, and returns whether the session is
 * written. The caller's view is replaced only after that session returns, so a throw leaves it as
 * it was. Add and Rename repeat the duplicate check against the merged on-disk list inside the
 * session. MoveSection alone touches no file.
 */
#include "documents/SectionOps.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "storage/BigIniFile.h"
#include "storage/CountText.h"
#include "storage/IoError.h"

#include <algorithm>

#include <QCoreApplication>

using namespace DocumentLayout;

// The checks run in a fixed order, so a name that is both in the list and holds a line break
// reports LineBreak. Whether a name is a duplicate is decided by IndexOfSectionName.
SectionNameCheck CheckNewSectionName(const QByteArrayList &sections, const QByteArray &name) {
    if (name.isEmpty())
        return SectionNameCheck::Blank;
    if (name.contains('\r') || name.contains('\n'))
        return SectionNameCheck::LineBreak;
    if (IndexOfSectionName(sections, name) >= 0)
        return SectionNameCheck::Duplicate;
    return SectionNameCheck::Ok;
}

// No selection is tested first, then a blank name, then an exact byte match. For example, a
// current "Intro" with newName "Intro" gives Unchanged, while "intro" goes on to the checks for a
// new name.
SectionNameCheck CheckSectionRename(const SectionedView &view, const QByteArray &newName) {
    if (!view.hasCurrentSection())
        return SectionNameCheck::NoSelection;
    if (newName.isEmpty())
        return SectionNameCheck::Blank;
    if (newName == view.currentName())
        return SectionNameCheck::Unchanged;
    // A change of letter case alone is refused too: the old name is still in the list.
    return CheckNewSectionName(view.sections, newName);
}

// Only Duplicate and LineBreak have a text. Blank yields the empty string so that an empty answer
// just ends the command.
QString AddSectionMessage(SectionNameCheck check) {
    switch (check) {
    case SectionNameCheck::Duplicate:
        return QCoreApplication::translate("SectionOps",
                                           "Cannot have two section names with the same name!");
    case SectionNameCheck::LineBreak:
        return QCoreApplication::translate("SectionOps",
                                           "Section names cannot contain line breaks!");
    default:
        return QString();
    }
}

// The switch names every enumerator, so Ok falls through to the empty string after it.
QString RenameSectionMessage(SectionNameCheck check) {
    switch (check) {
    case SectionNameCheck::NoSelection:
        return QCoreApplication::translate("SectionOps", "Please select a section first!");
    case SectionNameCheck::Blank:
    case SectionNameCheck::Unchanged:
        return QCoreApplication::translate(
            "SectionOps", "Section name is either not changed or blank, cannot be either!");
    case SectionNameCheck::Duplicate:
        return QCoreApplication::translate("SectionOps", "Section names must be unique!");
    case SectionNameCheck::LineBreak:
        return QCoreApplication::translate("SectionOps",
                                           "Section names cannot contain line breaks!");
    case SectionNameCheck::Ok:
        break;
    }
    return QString();
}

// The index is checked before RequireStorableView and before the file is opened, and the message
// is 1-based: entering 4 reports "number 5". Inside the session the other writer's copy is kept
// before the editor's text overwrites the section being left. The entering section is read after
// that write, so clicking the current section again reads back exactly what was just written.
void SwitchSection(const QString &path, SectionedView &view, int entering, QByteArray *otherCopy) {
    if (entering < 0 || entering >= view.sections.size())
        throw IoError(
            QCoreApplication::translate("SectionOps", "There is no section number %1 in \"%2\"")
                .arg(entering + 1)
                .arg(path));
    RequireStorableView(view);
    QByteArrayList text, sections;
    QByteArray copy;
    UpdateDocument(path, [&](DocumentSession &session) {
        copy = KeepOtherCopy(session.ini(), view);
        if (view.hasCurrentSection())
            WriteSectionText(session.ini(), view.currentName(), view.text);
        text = ReadSectionText(session.ini(), view.sections[entering]);
        sections = MergedSectionList(session.ini(), view.sections);
        return true;
    });
    view.sections = std::move(sections);
    view.currentSection = entering;
    view.text = std::move(text);
    // The text and the section just read are recorded as what the editor was loaded with.
    view.loadedText = view.text;
    view.loadedSection = view.currentName();
    if (otherCopy)
        *otherCopy = copy;
}

SectionNameCheck AddSection(const QString &path, SectionedView &view, const QByteArray &name) {
    const SectionNameCheck check = CheckNewSectionName(view.sections, name);
    if (check != SectionNameCheck::Ok)
        return check;
    // The new view is built on a copy, so a refused name or a failing session leaves the caller's
    // view untouched; the new section gets an empty text and caret position 1.
    SectionedView next = view;
    next.sections.append(name);
    next.currentSection = int(next.sections.size()) - 1;
    next.text.clear();
    next.caretPos = 1;
    RequireStorableView(view);

    SectionNameCheck onDisk = SectionNameCheck::Ok;
    QByteArrayList sections;
    UpdateDocument(path, [&](DocumentSession &session) {
        // A section another program added under this name meanwhile keeps its text.
        onDisk = CheckNewSectionName(MergedSectionList(session.ini(), view.sections), name);
        if (onDisk != SectionNameCheck::Ok)
            return false; // the session ends unwritten
        KeepOtherCopy(session.ini(), view);
        if (view.hasCurrentSection())
            WriteSectionText(session.ini(), view.currentName(), view.text);
        WriteViewState(session.ini(), next); // the new section's empty text, list and options
        EnsureIdentifier(session.ini());
        sections = MergedSectionList(session.ini(), next.sections);
        return true;
    });
    // A name taken on disk returns that check with the file unwritten and the view unchanged.
    if (onDisk != SectionNameCheck::Ok)
        return onDisk;
    next.sections = std::move(sections);
    // The new section starts empty, so nothing counts as loaded text.
    next.loadedText.clear();
    next.loadedSection = name;
    view = std::move(next);
    return check;
}

// The new name is stored in a copy of the view and checked by RequireStorableView before anything
// is opened.
SectionNameCheck RenameSection(const QString &path, SectionedView &view,
                               const QByteArray &newName) {
    const SectionNameCheck check = CheckSectionRename(view, newName);
    if (check != SectionNameCheck::Ok)
        return check;
    SectionedView next = view;
    const QByteArray oldName = view.currentName();
    next.sections[next.currentSection] = newName;
    RequireStorableView(next);

    bool taken = false;
    UpdateDocument(path, [&](DocumentSession &session) {
        TBigIniFile &ini = session.ini();
        // A section another program added under the new name meanwhile keeps its text.
        taken = !SameSectionName(newName, oldName) &&
                IndexOfSectionName(MergedSectionList(ini, view.sections), newName) >= 0;
        if (taken)
            return false; // the session ends unwritten
        // The order is: the text goes under the new name, the list is written with oldName as the
        // name being removed, and only then is the old section erased.
        WriteSectionText(ini, newName, next.text);
        WriteSectionList(ini, next.sections, {oldName});
        ini.EraseSection(sectionKey(oldName));
        return true;
    });
    if (taken)
        return SectionNameCheck::Duplicate;
    view = std::move(next);
    return check;
}

// CountText picks the singular or plural word for the count.
QString DeleteSectionsQuestion(int count) {
    // The line break stays outside the translated texts.
    return QCoreApplication::translate("SectionOps", "Are you sure?") + QStringLiteral("\n\r") +
           QCoreApplication::translate("SectionOps", "%1 will be deleted!")
               .arg(CountText(count, QCoreApplication::translate("SectionOps", "section"),
                              QCoreApplication::translate("SectionOps", "sections")));
}

// Indices are filtered and deduplicated, then sorted in descending order, so each takeAt leaves
// the lower indices still valid. For example, indices {1,3,3,9} with 5 sections give doomed {3,1},
// removing the fourth and then the second name. An empty list still runs a session that writes
// "Sections".
int DeleteSections(const QString &path, SectionedView &view, const QList<int> &indices) {
    QList<int> doomed;
    for (int i : indices)
        if (i >= 0 && i < view.sections.size() && !doomed.contains(i))
            doomed.append(i);
    std::sort(doomed.begin(), doomed.end(), std::greater<int>());

    SectionedView next = view;
    // Every name must be a single line before the file is opened.
    RequireSingleLines(next.sections, QCoreApplication::translate("SectionOps", "A section name"));
    QByteArrayList removed;
    for (int i : doomed)
        removed.append(next.sections.takeAt(i));
    UpdateDocument(path, [&](DocumentSession &session) {
        TBigIniFile &ini = session.ini();
        for (const QByteArray &name : removed)
            ini.EraseSection(sectionKey(name));
        WriteSectionList(ini, next.sections, removed);
        return true;
    });
    // The editor's text is dropped, not written, so no section is current afterwards.
    next.currentSection = -1;
    next.text.clear();
    view = std::move(next);
    return int(doomed.size());
}

// Only steps of one are accepted. For example, the first section with delta -1 gives to = -1 and
// returns false with the view unchanged.
bool MoveSection(SectionedView &view, int delta) {
    if (!view.hasCurrentSection() || (delta != -1 && delta != 1))
        return false;
    const int to = view.currentSection + delta;
    if (to < 0 || to >= view.sections.size())
        return false;
    view.sections.move(view.currentSection, to);
    view.currentSection = to;
    return true;
}

void SaveSectionOrder(const QString &path, const SectionedView &view) {
    UpdateDocument(path, [&](DocumentSession &session) {
        TBigIniFile &ini = session.ini();
        WriteSectionList(ini, view.sections);
        // The last section and caret are written only while a section is current; the panel width
        // is written always.
        if (view.hasCurrentSection()) {
            ini.WriteInteger(kOptions, kLastSection, view.currentSection);
            ini.WriteInteger(kOptions, kLastPos, view.caretPos);
        }
        ini.WriteInteger(kOptions, kPanelWidth, view.panelWidth);
        return true;
    });
}
