// Bookmarking sections: the "Bookmark This Section" toggle, the drop-down of bookmarked
// sections and the section list's context menu that offers them.
#include "editor/SectionController.h"

#include "documents/Bookmarks.h"
#include "documents/DocumentLayout.h"
#include "editor/SectionControllerImpl.h"
#include "editor/SectionHost.h"
#include "editor/SectionPanel.h"
#include "platform/gui/CommandIcons.h"
#include "storage/IoError.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>

void SectionController::createBookmarkCommands() {
    QWidget *window = host->hostWidget();
    actCTDBookmarkSection = new QAction(CommandIcons::icon(CommandIcons::Command::BookmarkToggle),
                                        tr("Bookmark This Section"), this);
    actCTDBookmarkSection->setObjectName(QStringLiteral("actCTDBookmarkSection"));
    actCTDBookmarkSection->setCheckable(true);
    actCTDBookmarkSection->setEnabled(false);
    connect(actCTDBookmarkSection, &QAction::triggered, this,
            &SectionController::actCTDBookmarkSectionExecute);

    popCTDBookmarks = new QMenu(tr("Bookmarks"), window);
    popCTDBookmarks->setObjectName(QStringLiteral("popCTDBookmarks"));
    connect(popCTDBookmarks, &QMenu::aboutToShow, this, &SectionController::popCTDBookmarksPopup);

    popCTDList = new QMenu(window);
    popCTDList->setObjectName(QStringLiteral("popCTDList"));
    popCTDList->addAction(actCTDBookmarkSection);
    popCTDList->addMenu(popCTDBookmarks);
    SectionList *list = d->panel->lbCTD;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &SectionController::showListMenu);
}

void SectionController::showListMenu(const QPoint &at) {
    SectionList *list = d->panel->lbCTD;
    // The menu acts on the section clicked: it becomes the current one first, as a left
    // click would make it.
    const QModelIndex entry = list->indexAt(at);
    if (entry.isValid() && entry.row() != d->currentSection)
        selectSection(entry.row());
    updateBookmarkAction();
    popCTDList->popup(list->viewport()->mapToGlobal(at));
}

void SectionController::readBookmarks(const QString &path) {
    d->bookmarks.clear();
    if (!path.isEmpty() && IsSectionedDocument(path)) {
        try {
            d->bookmarks = ReadDocumentBookmarks(path);
        } catch (const IoError &) {
            // Only the toggle's state depends on it; the commands read the document anew.
        }
    }
    updateBookmarkAction();
}

void SectionController::updateBookmarkAction() {
    const bool current = d->currentSection >= 0 && d->currentSection < d->sections.size();
    actCTDBookmarkSection->setEnabled(current && isSectioned());
    actCTDBookmarkSection->setChecked(current &&
                                      IsBookmarked(d->bookmarks, d->sections[d->currentSection]));
}

void SectionController::actCTDBookmarkSectionExecute() {
    if (!isSectioned() || d->currentSection < 0 || d->currentSection >= d->sections.size()) {
        updateBookmarkAction();
        return;
    }
    const QByteArray name = d->sections[d->currentSection];
    // The click asks for the opposite of what the toggle showed; the document decides the
    // rest (another writer may have changed the list meanwhile).
    const bool on = !IsBookmarked(d->bookmarks, name);
    try {
        d->bookmarks = SetDocumentBookmark(host->hostFileName(), name, on);
    } catch (const IoError &e) {
        updateBookmarkAction();
        SectionUi::reportError(e.message());
        return;
    }
    host->refreshHostFileStamp();
    updateBookmarkAction();
}

void SectionController::popCTDBookmarksPopup() {
    popCTDBookmarks->clear();
    readBookmarks(host->hostFileName());
    for (const QByteArray &name : std::as_const(d->bookmarks)) {
        QString caption = QString::fromUtf8(name);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&")); // no accelerator
        QAction *entry = popCTDBookmarks->addAction(caption);
        // A bookmark whose section is gone is shown, but leads nowhere.
        entry->setEnabled(IndexOfSectionName(d->sections, name) >= 0);
        connect(entry, &QAction::triggered, this, [this, name] { goToBookmark(name); });
    }
    if (d->bookmarks.isEmpty())
        popCTDBookmarks->addAction(tr("(No bookmarks)"))->setEnabled(false);
}

void SectionController::goToBookmark(const QByteArray &name) {
    const int index = IndexOfSectionName(d->sections, name);
    if (index >= 0 && isSectioned())
        selectSection(index);
}
