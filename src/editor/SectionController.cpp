#include "editor/SectionController.h"

#include "documents/OpenDocumentCache.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "editor/BackgroundJob.h"
#include "editor/DocumentLockWait.h"
#include "editor/SectionControllerImpl.h"
#include "editor/SectionControllerText.h"
#include "editor/SectionHost.h"
#include "editor/SectionPanel.h"
#include "platform/core/FreeMemory.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

namespace SectionUi {

void reportError(const QString &message) {
    Warning(QStringLiteral("Quillet"), message);
}

QString otherCopyNotice(const QByteArray &section, const QByteArray &copy) {
    return QCoreApplication::translate("SectionController",
                                       "Another program changed the section \"%1\" too.")
               .arg(QString::fromUtf8(section)) +
           QStringLiteral("\n\r") +
           QCoreApplication::translate("SectionController",
                                       "Its text is kept in the new section \"%1\".")
               .arg(QString::fromUtf8(copy));
}

} // namespace SectionUi

SectionController::SectionController(SectionHost *host, QObject *parent)
    : QObject(parent), d(new Impl), host(host), m_lockWait(new DocumentLockWait(this)) {
    d->panel = new SectionPanel(host->hostWidget());
    connect(m_lockWait, &DocumentLockWait::waitingFor, this, [this](const QString &path) {
        this->host->hostShowStatus(
            QStringLiteral("Waiting for another program to finish writing %1...")
                .arg(QFileInfo(path).fileName()));
    });
    tmrDelayedWrite = new QTimer(this);
    tmrDelayedWrite->setObjectName(QStringLiteral("tmrDelayedWrite"));
    tmrDelayedWrite->setInterval(2000);
    tmrDelayedWrite->setSingleShot(true);
    connect(tmrDelayedWrite, &QTimer::timeout, this, &SectionController::tmrDelayedWriteTimer);
    // The reload after the bookmarks manager: a timer of the window's, so it goes with it.
    tmrReload = new QTimer(this);
    tmrReload->setObjectName(QStringLiteral("tmrReload"));
    tmrReload->setInterval(750);
    tmrReload->setSingleShot(true);
    connect(tmrReload, &QTimer::timeout, this, &SectionController::tmrReloadTimer);
    // Text typed before the reload is the user's latest word: it is not replaced.
    connect(host->hostEditor(), &QsciScintilla::textChanged, tmrReload, &QTimer::stop);
    createActions();
    createBookmarkCommands();
    connectList();
}

SectionController::~SectionController() {
    // What the process kept of the document for this window goes with it (another window on
    // the same document reads it afresh at its next step).
    if (d->piecesJob) // its pieces would find no entry to go into
        d->piecesJob->requestCancel();
    const QString openedPath = d->openedPath;
    delete d; // the section shown and the names go first
    if (!openedPath.isEmpty()) {
        OpenDocumentCache::forget(openedPath);
        // Freed memory is handed back once the rest of the window (editor, list) is gone too,
        // not just what went so far; a trim now would leave most of it with the allocator.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ReturnFreeMemory(); });
    }
}

void SectionController::createActions() {
    using CommandIcons::Command;
    auto make = [this](const QString &name, const QString &caption, const QIcon &icon) {
        auto *action = new QAction(icon, caption, this);
        action->setObjectName(name);
        return action;
    };
    actCTDAddSection = make(QStringLiteral("actCTDAddSection"), tr("Add"),
                            CommandIcons::icon(Command::SectionAdd));
    actCTDEditSection = make(QStringLiteral("actCTDEditSection"), tr("Edit"),
                             CommandIcons::icon(Command::SectionEdit));
    actCTDDeleteSection = make(QStringLiteral("actCTDDeleteSection"), tr("Delete"),
                               CommandIcons::icon(Command::SectionDelete));
    actCTDUp = make(QStringLiteral("actCTDUp"), tr("Move Up"), CommandIcons::icon(Command::MoveUp));
    actCTDUp->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Up));
    actCTDDown =
        make(QStringLiteral("actCTDDown"), tr("Move Down"), CommandIcons::icon(Command::MoveDown));
    actCTDDown->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Down));
    actCTDProperties = make(QStringLiteral("actCTDProperties"), tr("Properties"),
                            CommandIcons::icon(Command::FileProperties));
    actCTDBookmarkManager = make(QStringLiteral("actCTDBookmarkManager"), tr("Bookmarks Manager"),
                                 CommandIcons::icon(Command::Bookmarks));

    connect(actCTDAddSection, &QAction::triggered, this,
            &SectionController::actCTDAddSectionExecute);
    connect(actCTDEditSection, &QAction::triggered, this,
            &SectionController::actCTDEditSectionExecute);
    connect(actCTDDeleteSection, &QAction::triggered, this,
            &SectionController::actCTDDeleteSectionExecute);
    connect(actCTDUp, &QAction::triggered, this, &SectionController::actCTDUpExecute);
    connect(actCTDDown, &QAction::triggered, this, &SectionController::actCTDDownExecute);
    connect(actCTDProperties, &QAction::triggered, this,
            &SectionController::actCTDPropertiesExecute);
    connect(actCTDBookmarkManager, &QAction::triggered, this,
            &SectionController::actCTDBookmarkManagerExecute);

    QToolBar *bar = d->panel->tbCTD;
    bar->addAction(actCTDAddSection);
    bar->addSeparator();
    bar->addAction(actCTDEditSection);
    // The Edit button first re-reads the current section, so the rename starts from what the
    // document holds (the action itself runs when the button is released).
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(actCTDEditSection)))
        connect(button, &QToolButton::pressed, this, &SectionController::lbCTDClick);
    bar->addAction(actCTDDeleteSection);
    bar->addSeparator();
    bar->addAction(actCTDUp);
    bar->addAction(actCTDDown);
    bar->addSeparator();
    bar->addAction(actCTDBookmarkManager);
}

void SectionController::connectList() {
    SectionList *list = d->panel->lbCTD;
    // The mouse switches when the click is complete; the keyboard when the focus moves.
    connect(list, &SectionList::entryClicked, this, &SectionController::lbCTDClick);
    connect(list, &QListWidget::currentRowChanged, this, [this](int) {
        if (d->updatingList == 0 && QGuiApplication::mouseButtons() == Qt::NoButton)
            lbCTDClick();
    });
}

SectionPanel *SectionController::panel() const {
    return d->panel;
}
int SectionController::CurrentSection() const {
    return d->currentSection;
}
int SectionController::selectedIndex() const {
    return d->panel->lbCTD->currentRow();
}
QByteArrayList SectionController::sections() const {
    return d->sections;
}

QString SectionController::selectedName() const {
    const int row = selectedIndex();
    return row >= 0 && row < d->sections.size() ? QString::fromUtf8(d->sections[row]) : QString();
}

int SectionController::panelWidth() const {
    // The width the user gave the panel, while it is shown; else the document's.
    return d->panel->isVisible() && d->panel->width() > 0 ? d->panel->width() : d->panelWidth;
}

bool SectionController::isSectioned() const {
    const QString name = host->hostFileName();
    return !name.isEmpty() && IsSectionedDocument(name);
}

SectionedView SectionController::view() const {
    SectionedView v;
    v.sections = d->sections;
    v.currentSection = d->currentSection;
    v.text = SectionText::editorLines(host->hostEditor());
    v.caretPos = SectionText::caretOffset(host->hostEditor());
    v.panelWidth = panelWidth();
    v.loadedText = d->loadedText;
    if (d->loadedTextKnown)
        v.loadedSection = v.currentName();
    return v;
}

void SectionController::takeInWrite(const QByteArrayList &sections, const QByteArray &otherCopy,
                                    const QByteArrayList &written) {
    // What another writer added meanwhile joins the list; the window's own text was written
    // into the document as it is now, and stays in the editor with its undo history.
    const QByteArray current = d->sections.value(d->currentSection);
    if (!sections.isEmpty() && sections != d->sections) {
        fillList(sections);
        selectRow(d->currentSection);
        host->hostShowStatus(tr("Sections added by another program were taken in"));
    }
    d->loadedText = written;
    d->loadedTextKnown = d->currentSection >= 0;
    if (!otherCopy.isEmpty())
        host->hostShowNotice(SectionUi::otherCopyNotice(current, otherCopy));
}

void SectionController::fillList(const QByteArrayList &names) {
    ListUpdateGuard guard(d->updatingList);
    QListWidget *list = d->panel->lbCTD;
    list->clear();
    for (const QByteArray &name : names) {
        // The entry shows the name as well as it can; it keeps the stored bytes.
        auto *item = new QListWidgetItem(QString::fromUtf8(name), list);
        item->setData(Qt::UserRole, name);
    }
    d->sections = names;
}

void SectionController::selectRow(int row) {
    ListUpdateGuard guard(d->updatingList);
    QListWidget *list = d->panel->lbCTD;
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void SectionController::showView(const SectionedView &v, bool loadText) {
    d->hasDocument = true;
    if (v.sections != d->sections)
        fillList(v.sections);
    d->currentSection = v.hasCurrentSection() ? v.currentSection : -1;
    selectRow(d->currentSection);
    if (loadText) {
        SectionText::loadEditorLines(host->hostEditor(), v.text);
        d->loadedText = v.text;
        d->loadedTextKnown = v.hasCurrentSection();
    }
    updateEditable();
}

bool SectionController::editorAcceptsText() const {
    // Text typed while a sectioned document shows no section would belong to no section: a
    // save would report it saved and the next switch or opening would drop it. A window
    // that has left its document (New, a plain file) takes text again.
    return d->currentSection >= 0 || !d->hasDocument || !isSectioned();
}

void SectionController::updateEditable() {
    host->hostEditor()->setReadOnly(!editorAcceptsText());
    updateBookmarkAction(); // follows the current section the same way
}

void SectionController::showOpened(const OpenedDocument &opened, const QString &path) {
    fillList(opened.view.sections); // always refilled: a reopened document starts afresh
    d->panelWidth =
        opened.view.panelWidth > 0 ? opened.view.panelWidth : DocumentLayout::kDefaultPanelWidth;
    d->panel->resize(d->panelWidth, d->panel->height());
    showView(opened.view, true);
    readBookmarks(path);
    if (opened.restoreCaret)
        SectionText::setCaretOffset(host->hostEditor(), opened.view.caretPos);
}

void SectionController::openDocument(const QString &path) {
    // A pending delayed write belongs to the document being replaced; its callers have
    // left that document first (which writes it).
    m_lockWait->cancel();
    tmrDelayedWrite->stop();
    tmrReload->stop();
    const OpenedDocument opened = OpenDocument(path); // throws, nothing shown
    d->openedPath = path;
    showOpened(opened, path);
    d->piecesJob = preparePiecesInBackground(path);
    if (!opened.dropsOnSave.isEmpty()) {
        // The file was left as it is; say now, before anything is written, what the first
        // write will leave out, so the user can keep a copy first.
        Warning(QStringLiteral("Quillet"),
                tr("\"%1\" has text that Quillet cannot keep: %2.")
                        .arg(QFileInfo(path).fileName(), opened.dropsOnSave) +
                    QStringLiteral("\n\r") +
                    tr("It will be left out when the document is next written."));
    }
}

BackgroundJob *SectionController::preparePiecesInBackground(const QString &path) {
    // A book another program wrote in one pass has no compressed pieces to reuse: they are
    // made now, at idle priority, so the first write after opening compresses only what
    // changed. A write before they are ready simply does the whole work itself.
    if (!path.endsWith(QLatin1String(".ctd"), Qt::CaseInsensitive))
        return nullptr;
    auto *job = new BackgroundJob(QCoreApplication::instance());
    job->start([path](const std::atomic<bool> &cancel, const BackgroundJob::Progress &) {
        QThread::currentThread()->setPriority(QThread::IdlePriority);
        OpenDocumentCache::preparePieces(path, &cancel);
    });
    connect(job, &BackgroundJob::finished, job, &QObject::deleteLater);
    return job;
}

bool SectionController::saveDocument(const QString &oldName, const QString &newName) {
    if (newName.isEmpty() || !IsSectionedDocument(newName))
        return false;
    // Any save writes the list in its current order: a pending delayed write is covered.
    tmrDelayedWrite->stop();

    SaveOutcome outcome;
    if (oldName.isEmpty() || !IsSectionedDocument(oldName)) {
        // A window without a sectioned document saving to a document name: a new document.
        // The save dialog confirmed the name, so an existing file is replaced; text in the
        // editor becomes the first section rather than being dropped.
        const QByteArrayList lines = SectionText::editorLines(host->hostEditor());
        if (lines.isEmpty()) {
            CreateDocument(newName);
            showView(SectionedView(), false);
        } else {
            const QByteArray name = DefaultSectionNameFor(oldName.isEmpty() ? newName : oldName);
            showOpened(CreateDocumentFromText(newName, lines, name, panelWidth()), newName);
        }
    } else if (oldName != newName) {
        outcome = SaveDocumentAs(oldName, newName, view());
    } else {
        const SectionedView v = view();
        outcome = SaveDocument(newName, v);
        takeInWrite(outcome.sections, outcome.otherCopy, v.text);
    }
    host->refreshHostFileStamp();
    if (outcome.recreated && !outcome.lostSections.isEmpty()) {
        QStringList names;
        for (const QByteArray &name : outcome.lostSections)
            names << QString::fromUtf8(name);
        SectionUi::reportError(
            tr("The document file had been removed by another program and was written anew "
               "from this window.") +
            QStringLiteral("\n\r") + tr("The texts of these sections were lost with it:") +
            QStringLiteral("\n\r") + names.join(QStringLiteral(", ")));
    }
    return true;
}

void SectionController::clear() {
    m_lockWait->cancel();
    tmrDelayedWrite->stop();
    tmrReload->stop();
    fillList({});
    d->currentSection = -1;
    d->hasDocument = false;
    d->loadedTextKnown = false;
    d->bookmarks.clear();
    updateEditable();
}

bool SectionController::switchTo(int entering) {
    SectionedView v = view();
    QByteArray otherCopy;
    try {
        SwitchSection(host->hostFileName(), v, entering, &otherCopy);
    } catch (const IoError &e) {
        selectRow(d->currentSection); // the editor still holds this section
        SectionUi::reportError(e.message());
        return false;
    }
    takeInWrite(v.sections, otherCopy, v.text); // the entering section's text, as read
    d->currentSection = v.currentSection;
    selectRow(d->currentSection);
    SectionText::loadEditorLines(host->hostEditor(), v.text);
    d->loadedText = v.text;
    d->loadedTextKnown = true;
    updateEditable();
    host->setHostIsModified(true);
    host->refreshHostFileStamp();
    return true;
}

void SectionController::lbCTDClick() {
    const int entering = selectedIndex();
    if (entering < 0 || !isSectioned())
        return;
    host->hostCloseSearchDialogs();
    // The section being left is written before the entering one is shown. While another
    // program holds the document's lock, the editor keeps showing (and taking text for) the
    // section being left, and the switch follows when the lock comes, writing that section's
    // text as it is by then; a later click replaces the waiting switch.
    const QString path = host->hostFileName();
    const QByteArray name = d->sections.value(entering);
    const auto switchNow = [this, path, name, entering] {
        if (host->hostFileName() != path)
            return false; // the window has left the document meanwhile
        const int index =
            d->sections.value(entering) == name ? entering : int(d->sections.indexOf(name));
        if (index < 0) {
            selectRow(d->currentSection);
            return false;
        }
        return switchTo(index);
    };
    if (m_lockWait->run(path, QStringLiteral("switch"), switchNow) ==
        DocumentLockWait::Outcome::Waiting)
        selectRow(d->currentSection); // the editor still holds the section being left
}

bool SectionController::loadedSectionText(QByteArrayList *lines) const {
    if (!d->loadedTextKnown || d->currentSection < 0)
        return false;
    *lines = d->loadedText;
    return true;
}

void SectionController::takeRecoveredBase(const QByteArrayList &lines) {
    if (d->currentSection < 0)
        return;
    d->loadedText = lines;
    d->loadedTextKnown = true;
}

void SectionController::appendSection(const QByteArray &name) {
    fillList(d->sections + QByteArrayList{name});
    selectRow(d->currentSection);
    host->refreshHostFileStamp();
}

void SectionController::selectSection(int index) {
    selectRow(index);
    lbCTDClick();
}

void SectionController::prepareForDocumentWork() {
    tmrDelayedWrite->stop();
    tmrReload->stop();
    host->hostCloseSearchDialogs();
}

void SectionController::adoptSections(const QByteArrayList &names) {
    fillList(names);
    selectRow(d->currentSection);
    d->hasDocument = true;
    updateEditable();
    host->refreshHostFileStamp();
    host->setHostIsModified(true);
}

void SectionController::showImportedText(int index, const QByteArrayList &lines) {
    host->refreshHostFileStamp();
    if (index != d->currentSection) {
        selectSection(index);
        return;
    }
    SectionText::loadEditorLines(host->hostEditor(), lines);
    d->loadedText = lines;
    d->loadedTextKnown = true;
    host->setHostIsModified(true);
}
