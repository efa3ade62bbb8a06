/*
 * Lists the versions a VersionStore keeps for one path and shows, for the selected one, the
 * changes from it to the file's current text. The constructor reads the history and the current
 * file once; any problems reading them are appended to the info label and do not stop the dialog.
 * Each selection change re-reads the version's text, fills the description and the section list,
 * and sets m_usable, which both restore handlers check before acting. A successful restore closes
 * the dialog with accept; a failed one shows a warning and leaves it open.
 */
#include "dialogs/TfrmDLGHistory.h"

#include "documents/DocumentLayout.h"
#include "history/StoredText.h"
#include "history/VersionChanges.h"
#include "history/VersionErrors.h"
#include "history/VersionRestore.h"
#include "history/VersionStore.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmDLGHistory::TfrmDLGHistory(VersionStore &store, const QString &path, QWidget *parent)
    : QDialog(parent), m_store(store), m_path(path) {
    setObjectName(QStringLiteral("frmDLGHistory"));
    setWindowTitle(tr("History - %1").arg(QFileInfo(path).fileName()));

    // Problems from reading the history and the current file are collected here and shown below
    // the info text.
    QStringList problems;
    m_versions = store.history(path, &problems);
    try {
        // Only an existing regular file is read; otherwise the current text stays empty, and
        // changes are described against that empty text.
        if (QFileInfo(path).isFile())
            m_currentText = StoredText::of(path, AtomicFile::read(path)).text;
    } catch (const IoError &e) {
        // A failed read leaves the current text empty and the dialog still opens.
        problems.append(e.message());
    }
    QString info = m_versions.isEmpty()
                       ? tr("No earlier versions of this file are kept yet.")
                       : tr("Earlier versions of %1, newest first. Restoring keeps "
                            "the current text as a version too.")
                             .arg(QFileInfo(path).fileName());
    for (const QString &problem : problems)
        info += QLatin1Char('\n') + problem;
    lblInfo = new QLabel(info);
    lblInfo->setWordWrap(true);

    lvVersions = new QTreeWidget;
    lvVersions->setObjectName(QStringLiteral("lvVersions"));
    lvVersions->setRootIsDecorated(false);
    lvVersions->setHeaderLabels({tr("Kept at"), tr("Size"), tr("Version")});
    const QLocale locale = QLocale::system();
    // Rows follow the order of m_versions, so a row index is also an index into m_versions, which
    // currentVersion relies on.
    for (const VersionEntry &v : m_versions) {
        auto *item = new QTreeWidgetItem(lvVersions);
        item->setText(0, locale.toString(v.time.toLocalTime(), QLocale::ShortFormat));
        item->setText(1, locale.formattedDataSize(v.size));
        item->setText(2, v.shortId());
        item->setToolTip(0, v.path);
    }
    for (int column = 0; column < 3; ++column)
        lvVersions->resizeColumnToContents(column);
    connect(lvVersions, &QTreeWidget::itemSelectionChanged, this,
            &TfrmDLGHistory::lvVersionsSelectionChanged);

    txtChanges = new QPlainTextEdit;
    txtChanges->setObjectName(QStringLiteral("txtChanges"));
    txtChanges->setReadOnly(true);
    txtChanges->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtChanges->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    cbSection = new QComboBox;
    cbSection->setObjectName(QStringLiteral("cbSection"));
    // The section chooser and the section restore are shown only for a sectioned document.
    cbSection->setVisible(IsSectionedDocument(path));
    btnRestoreSection = new QPushButton(tr("Restore Section"));
    btnRestoreSection->setObjectName(QStringLiteral("btnRestoreSection"));
    btnRestoreSection->setVisible(IsSectionedDocument(path));
    btnRestoreFile = new QPushButton(tr("Restore File"));
    btnRestoreFile->setObjectName(QStringLiteral("btnRestoreFile"));
    btnClose = new QPushButton(tr("Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnRestoreFile, &QPushButton::clicked, this, &TfrmDLGHistory::btnRestoreFileClick);
    connect(btnRestoreSection, &QPushButton::clicked, this,
            &TfrmDLGHistory::btnRestoreSectionClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(lvVersions);
    splitter->addWidget(txtChanges);
    splitter->setStretchFactor(1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cbSection, 1);
    buttons->addWidget(btnRestoreSection);
    buttons->addStretch(0);
    buttons->addWidget(btnRestoreFile);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(720, 520);

    // With versions, selecting the first row triggers the selection handler. Without them, the
    // handler is called directly, so both buttons start disabled and the changes pane starts
    // empty.
    if (!m_versions.isEmpty())
        selectVersion(0);
    else
        lvVersionsSelectionChanged();
}

void TfrmDLGHistory::selectVersion(int row) {
    if (QTreeWidgetItem *item = lvVersions->topLevelItem(row))
        lvVersions->setCurrentItem(item);
}

QString TfrmDLGHistory::changesText() const {
    return txtChanges->toPlainText();
}

const VersionEntry *TfrmDLGHistory::currentVersion() const {
    // indexOfTopLevelItem gives -1 when nothing is current; the range check turns that into null.
    const int row = lvVersions->indexOfTopLevelItem(lvVersions->currentItem());
    return row >= 0 && row < m_versions.size() ? &m_versions[row] : nullptr;
}

void TfrmDLGHistory::lvVersionsSelectionChanged() {
    // Reset before reading, so a failure leaves both restore buttons disabled.
    m_usable = false;
    cbSection->clear();
    const VersionEntry *v = currentVersion();
    if (v) {
        try {
            // The version's text is read from the store on every selection change, not cached.
            const QByteArray text = m_store.text(*v);
            txtChanges->setPlainText(
                QString::fromUtf8(DescribeChanges(m_path, text, m_currentText)));
            // Each section name is also kept as the item's data in its raw bytes, and the section
            // restore passes that data on unchanged.
            for (const QByteArray &name : VersionSectionNames(m_path, text))
                cbSection->addItem(QString::fromUtf8(name), name);
            m_usable = true;
        } catch (const IoError &e) {
            // On a read failure the message takes the place of the changes, and the section list
            // stays empty.
            txtChanges->setPlainText(e.message());
        }
    } else {
        txtChanges->clear();
    }
    btnRestoreFile->setEnabled(m_usable);
    // Section restore needs a readable version with at least one section.
    btnRestoreSection->setEnabled(m_usable && cbSection->count() > 0);
    cbSection->setEnabled(m_usable && cbSection->count() > 0);
}

void TfrmDLGHistory::btnRestoreFileClick() {
    const VersionEntry *v = currentVersion();
    // These guards repeat the button state, so a call while the button is disabled does nothing.
    if (!v || !m_usable)
        return;
    try {
        RestoreVersion(m_store, m_path, *v);
    } catch (const IoError &e) {
        // The dialog stays open after a failed restore, so another version can be tried.
        Warning(tr("History"), e.message());
        return;
    }
    // Accepted tells the caller that the file was changed.
    accept();
}

void TfrmDLGHistory::btnRestoreSectionClick() {
    const VersionEntry *v = currentVersion();
    // A negative index means no section is chosen.
    if (!v || !m_usable || cbSection->currentIndex() < 0)
        return;
    try {
        RestoreSection(m_store, m_path, *v, cbSection->currentData().toByteArray());
    } catch (const IoError &e) {
        Warning(tr("History"), e.message());
        return;
    }
    accept();
}
