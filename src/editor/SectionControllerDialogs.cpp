// The two dialogs of the sectioned mode: document properties and the bookmarks manager.
#include "editor/SectionController.h"

#include "dialogs/TfrmDLGBookmarks.h"
#include "dialogs/TfrmDLGCTDProperties.h"
#include "documents/Bookmarks.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "editor/SectionControllerImpl.h"
#include "editor/SectionHost.h"
#include "platform/core/Environment.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

QString text(const QByteArray &bytes) {
    return QString::fromUtf8(bytes);
}

// A field left as shown keeps the stored bytes, so values that are not valid UTF-8 survive.
QByteArray bytesOf(const QString &typed, const QByteArray &shown) {
    return typed == text(shown) ? shown : typed.toUtf8();
}

void fill(TfrmDLGCTDProperties &dialog, const DocumentProperties &p) {
    dialog.txtTitle->setText(text(p.title));
    dialog.txtAuthor->setText(text(p.author));
    dialog.txtWebsite->setText(text(p.website));
    dialog.txtEmail->setText(text(p.email));
    dialog.txtSubject->setText(text(p.subject));
    dialog.cboGenre->setEditText(text(p.genre));
    dialog.txtCategory->setText(text(p.category));
    dialog.txtSummary->setText(text(p.summary));
    dialog.cboRating->setEditText(text(p.rating));
    dialog.txtTags->setText(text(p.tags));
    dialog.txtGUIID->setText(text(p.identifier));
    dialog.setNotes(p.notes);
}

DocumentProperties fieldsOf(const TfrmDLGCTDProperties &dialog, const DocumentProperties &shown) {
    DocumentProperties p = shown;
    p.title = bytesOf(dialog.txtTitle->text(), shown.title);
    p.author = bytesOf(dialog.txtAuthor->text(), shown.author);
    p.website = bytesOf(dialog.txtWebsite->text(), shown.website);
    p.email = bytesOf(dialog.txtEmail->text(), shown.email);
    p.subject = bytesOf(dialog.txtSubject->text(), shown.subject);
    p.genre = bytesOf(dialog.cboGenre->currentText(), shown.genre);
    p.category = bytesOf(dialog.txtCategory->text(), shown.category);
    p.summary = bytesOf(dialog.txtSummary->text(), shown.summary);
    p.rating = bytesOf(dialog.cboRating->currentText(), shown.rating);
    p.tags = bytesOf(dialog.txtTags->text(), shown.tags);
    p.identifier = bytesOf(dialog.txtGUIID->text(), shown.identifier);
    const QByteArrayList typedNotes = dialog.notes();
    // Compare with the notes as the memo showed them; unchanged notes keep their bytes.
    TfrmDLGCTDProperties probe;
    probe.setNotes(shown.notes);
    p.notes = typedNotes == probe.notes() ? shown.notes : typedNotes;
    return p;
}

} // namespace

void SectionController::actCTDPropertiesExecute() {
    const QString path = host->hostFileName();
    if (!isSectioned()) {
        host->setHostIsModified(true);
        return;
    }
    DocumentDefaults &defaults = host->hostDefaults();
    const PropertyDefaults fallback{defaults.Author,           defaults.Website, defaults.Email,
                                    defaults.Category,         defaults.Genre,   defaults.Rating,
                                    CurrentUserName().toUtf8()};
    DocumentProperties shown;
    try {
        shown = ApplyPropertyDefaults(ReadProperties(path, fallback.userName), fallback);
    } catch (const IoError &e) {
        SectionUi::reportError(e.message());
        return;
    }
    TfrmDLGCTDProperties dialog(host->hostWidget());
    fill(dialog, shown);
    if (Modal().execDialog(&dialog) == QDialog::Accepted) {
        // Values confirmed for this document are offered for the next one.
        const DocumentProperties confirmed = fieldsOf(dialog, shown);
        defaults.Author = confirmed.author;
        defaults.Website = confirmed.website;
        defaults.Email = confirmed.email;
        defaults.Category = confirmed.category;
        defaults.Genre = confirmed.genre;
        defaults.Rating = confirmed.rating;
        try {
            WriteProperties(path, confirmed);
            host->refreshHostFileStamp();
        } catch (const IoError &e) {
            SectionUi::reportError(e.message());
        }
    }
    host->setHostIsModified(true);
}

void SectionController::actCTDBookmarkManagerExecute() {
    const QString path = host->hostFileName();
    if (!isSectioned())
        return;
    // The document is reopened afterwards, replacing the window's text: it is left first
    // (saved, or discarded, or the command ends). Leaving also writes moves still waiting,
    // so the two writes cannot overlap.
    if (!host->hostLeaveContent(tr("File is modified, would you like to save first?")))
        return;
    try {
        // The manager works on a private copy, so no lock is held while it is open; what it
        // removed is then applied to the document as it is by then. Removals act at once,
        // so the document is written after Cancel too.
        QByteArrayList before, after;
        bool accepted = false;
        {
            DocumentSession copy(path, DocumentSession::ReadOnly);
            TfrmDLGBookmarks dialog(host->hostWidget());
            dialog.setDocument(&copy.ini());
            before = ReadBookmarks(copy.ini());
            dialog.setBookmarks(before);
            accepted = Modal().execDialog(&dialog) == QDialog::Accepted;
            after = dialog.bookmarks();
        }
        QByteArrayList removed;
        for (const QByteArray &name : before)
            if (!after.contains(name))
                removed.append(name);
        UpdateDocument(path, [&](DocumentSession &session) {
            ApplyBookmarkRemovals(session.ini(), removed, accepted);
            return true;
        });
    } catch (const IoError &e) {
        SectionUi::reportError(e.message());
        return;
    }
    // Reopened a moment later, when the dialog has gone; the window may have moved on (or
    // closed, taking the timer with it) by then.
    m_reloadPath = path;
    tmrReload->start();
}

void SectionController::tmrReloadTimer() {
    tmrReload->stop();
    const QString path = m_reloadPath;
    m_reloadPath.clear();
    // The window shows another document by now: nothing is replaced. (Typing since the
    // manager closed has stopped the timer.)
    if (path.isEmpty() || host->hostFileName() != path || !isSectioned())
        return;
    host->hostLoadFile(path);
}
