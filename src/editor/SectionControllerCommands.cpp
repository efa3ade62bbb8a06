// The section commands: Add, Edit (rename), Delete, Move Up / Move Down and the delayed
// write that saves a burst of moves once.
#include "editor/SectionController.h"

#include "documents/SectionOps.h"
#include "documents/SectionedView.h"
#include "editor/DocumentLockWait.h"
#include "editor/SectionControllerImpl.h"
#include "editor/SectionControllerText.h"
#include "editor/SectionHost.h"
#include "editor/SectionPanel.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QListWidget>
#include <QTimer>

namespace {

const QString kQuillet = QStringLiteral("Quillet");
// The rename messages carry this caption, spelled so.
const QString kRenameCaption = QStringLiteral("Quillet");

// An answer equal to the shown name keeps the stored bytes (names need not be valid UTF-8).
QByteArray answerBytes(const QString &answer, const QByteArray &shownName) {
    return answer == QString::fromUtf8(shownName) ? shownName : answer.toUtf8();
}

} // namespace

void SectionController::actCTDAddSectionExecute() {
    if (!isSectioned())
        return;
    QString answer;
    if (!Modal().inputText(kQuillet, tr("Enter Section Title"), QString(), &answer) ||
        answer.isEmpty())
        return;
    const QByteArray name = answer.toUtf8();
    const SectionNameCheck check = CheckNewSectionName(d->sections, name);
    if (check != SectionNameCheck::Ok) {
        host->hostShowNotice(AddSectionMessage(check));
        return;
    }
    // One write of the document holds the text being left, the new empty section, the list
    // and the view options; a pending delayed write is part of it.
    SectionedView v = view();
    try {
        // The file may hold the name already (another writer added it): nothing is written
        // then, and the window stays as it was.
        const SectionNameCheck onDisk = AddSection(host->hostFileName(), v, name);
        if (onDisk != SectionNameCheck::Ok) {
            host->hostShowNotice(AddSectionMessage(onDisk));
            return;
        }
    } catch (const IoError &e) {
        SectionUi::reportError(e.message());
        return;
    }
    tmrDelayedWrite->stop();
    host->setHostIsModified(true);
    showView(v, true);
    // The window's own save steps (recent files, status, stamp) follow as after any save.
    host->hostSaveFile(host->hostFileName());
    host->setHostIsModified(false);
}

void SectionController::actCTDEditSectionExecute() {
    if (!isSectioned())
        return;
    const int selected = selectedIndex();
    if (selected < 0) {
        Warning(kRenameCaption, RenameSectionMessage(SectionNameCheck::NoSelection));
        return;
    }
    // The text stored under the new name is the editor's: it must be the selected section's.
    if (selected != d->currentSection && !switchTo(selected))
        return;
    const QByteArray oldName = d->sections.value(d->currentSection);
    QString answer;
    if (!Modal().inputText(kQuillet, tr("Please enter a new name for section:"),
                           QString::fromUtf8(oldName), &answer))
        answer = QString::fromUtf8(oldName); // Cancel keeps the name, which is refused below
    SectionedView v = view();
    const QByteArray newName = answerBytes(answer, oldName);
    const SectionNameCheck check = CheckSectionRename(v, newName);
    if (check != SectionNameCheck::Ok) {
        Warning(kRenameCaption, RenameSectionMessage(check));
        return;
    }
    try {
        const SectionNameCheck onDisk = RenameSection(host->hostFileName(), v, newName);
        if (onDisk != SectionNameCheck::Ok) {
            Warning(kRenameCaption, RenameSectionMessage(onDisk));
            return;
        }
    } catch (const IoError &e) {
        SectionUi::reportError(e.message());
        return;
    }
    fillList(v.sections);
    showView(v, false);
    d->loadedText = v.text; // written under the new name
    d->loadedTextKnown = true;
    host->setHostIsModified(false);
    host->refreshHostFileStamp();
    lbCTDClick();
}

void SectionController::actCTDDeleteSectionExecute() {
    if (!isSectioned())
        return;
    QList<int> doomed;
    QListWidget *list = d->panel->lbCTD;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            doomed.append(i);
    if (AskDefaultNo(DeleteSectionsQuestion(int(doomed.size()))) != ModalSeam::Yes)
        return;
    const QString path = host->hostFileName();
    SectionedView v = view();
    try {
        // Text typed into a section that stays is written back first, not thrown away.
        if (v.hasCurrentSection() && !doomed.contains(v.currentSection))
            SwitchSection(path, v, v.currentSection);
        DeleteSections(path, v, doomed);
    } catch (const IoError &e) {
        SectionUi::reportError(e.message());
        return;
    }
    tmrDelayedWrite->stop(); // the list was written in its current order
    fillList(v.sections);
    showView(v, true);
    host->refreshHostFileStamp();
    host->setHostIsModified(false);
}

void SectionController::moveSelected(int delta) {
    const int selected = selectedIndex();
    if (selected < 0 || selected + delta < 0 || selected + delta >= d->sections.size())
        return; // a save pending from an earlier move still takes place
    // The editor's text moves with its section, so the moved entry must be the current one.
    if (selected != d->currentSection && !switchTo(selected))
        return;
    tmrDelayedWrite->stop();
    SectionedView v;
    v.sections = d->sections;
    v.currentSection = d->currentSection;
    if (!MoveSection(v, delta))
        return;
    {
        ListUpdateGuard guard(d->updatingList);
        QListWidget *list = d->panel->lbCTD;
        list->insertItem(v.currentSection, list->takeItem(selected));
    }
    d->sections = v.sections;
    d->currentSection = v.currentSection;
    selectRow(d->currentSection);
    d->panel->lbCTD->setFocus();
    tmrDelayedWrite->start();
}

void SectionController::actCTDUpExecute() {
    moveSelected(-1);
}
void SectionController::actCTDDownExecute() {
    moveSelected(+1);
}

void SectionController::tmrDelayedWriteTimer() {
    writeSectionOrder();
}

bool SectionController::flushDelayedWrite() {
    if (m_lockWait->isWaiting()) {
        // A write of the window's waits for another program: the document is not left yet.
        host->hostShowStatus(QStringLiteral("Waiting for another program to finish writing "
                                            "the document..."));
        return false;
    }
    return !tmrDelayedWrite->isActive() || writeSectionOrder();
}

bool SectionController::writeSectionOrder() {
    tmrDelayedWrite->stop();
    if (!isSectioned())
        return true;
    // While another program holds the lock the order waits (and whoever asked to leave the
    // document does not go on); it is written from the list as it is when the lock comes.
    const QString path = host->hostFileName();
    return m_lockWait->run(path, QStringLiteral("order"), [this, path] {
        return host->hostFileName() != path || writeSectionOrderNow();
    }) == DocumentLockWait::Outcome::Done;
}

bool SectionController::writeSectionOrderNow() {
    if (!isSectioned())
        return true;
    // The order and the view options only: the editor's text stays as unsaved as it was.
    try {
        SaveSectionOrder(host->hostFileName(), view());
    } catch (const IoError &e) {
        SectionUi::reportError(e.message());
        return false;
    }
    host->refreshHostFileStamp();
    return true;
}
