/*
 * Shows the recovery copies found after an unclean exit, one checkable row each. The dialog ends
 * with one of three results: Restore or Discard through done, or a rejection for Later. Rows
 * follow the order of the copies passed in, so the indices from checkedIndices refer back into
 * that list, and the caller decides what each result does with them. Readable copies start ticked;
 * damaged ones start unticked and show their error in place of a first line.
 */
#include "dialogs/TfrmDLGRecovery.h"

#include "storage/RecoveryCopy.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmDLGRecovery::TfrmDLGRecovery(const QList<RecoveryStore::Found> &copies, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmDLGRecovery"));
    setWindowTitle(tr("Recover Unsaved Text"));
    lblInfo =
        new QLabel(tr("Quillet did not close properly last time. These texts were not saved:"));
    lblInfo->setWordWrap(true);

    lvCopies = new QTreeWidget;
    lvCopies->setObjectName(QStringLiteral("lvCopies"));
    lvCopies->setRootIsDecorated(false);
    lvCopies->setHeaderLabels({tr("File"), tr("Section"), tr("Kept at"), tr("First line")});
    for (const RecoveryStore::Found &found : copies) {
        auto *item = new QTreeWidgetItem(lvCopies);
        // A readable copy shows its document's name, its section, the time it was kept and its
        // first line; a damaged one shows only its own file name and its error.
        if (found.readable) {
            const RecoveryCopy &c = found.copy;
            // A copy with an empty path belongs to a document never saved, shown as Untitled.
            item->setText(0, c.path.isEmpty() ? tr("Untitled") : QFileInfo(c.path).fileName());
            item->setToolTip(0, c.path);
            item->setText(1, QString::fromUtf8(c.section));
            item->setText(
                2, QLocale::system().toString(c.written.toLocalTime(), QLocale::ShortFormat));
            item->setText(3, RecoveryFormat::firstLine(c.text));
        } else {
            item->setText(0, QFileInfo(found.file).fileName());
            item->setText(3, tr("(damaged: %1)").arg(found.error));
            item->setToolTip(0, found.file);
        }
        // Every row, damaged or not, gets a check box.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A damaged copy is never restored; it is only discarded when the user ticks it.
        item->setCheckState(0, found.readable ? Qt::Checked : Qt::Unchecked);
    }
    // The last column, the first line, takes the remaining width, while the other three fit their
    // contents.
    lvCopies->header()->setStretchLastSection(true);
    for (int column = 0; column < 3; ++column)
        lvCopies->resizeColumnToContents(column);

    btnRestore = new QPushButton(tr("Restore"));
    btnRestore->setObjectName(QStringLiteral("btnRestore"));
    btnRestore->setDefault(true);
    btnDiscard = new QPushButton(tr("Discard"));
    btnDiscard->setObjectName(QStringLiteral("btnDiscard"));
    btnLater = new QPushButton(tr("Later"));
    btnLater->setObjectName(QStringLiteral("btnLater"));
    // Restore and Discard end the dialog with their own result codes, so the caller can tell which
    // was chosen; Later is an ordinary rejection.
    connect(btnRestore, &QPushButton::clicked, this, [this] { done(Restore); });
    connect(btnDiscard, &QPushButton::clicked, this, [this] { done(Discard); });
    connect(btnLater, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnRestore);
    buttons->addWidget(btnDiscard);
    buttons->addWidget(btnLater);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(lvCopies, 1);
    layout->addLayout(buttons);
    resize(640, 300);
}

// Indices are row positions, which match the positions in the list given to the constructor.
QList<int> TfrmDLGRecovery::checkedIndices() const {
    QList<int> indices;
    for (int i = 0; i < lvCopies->topLevelItemCount(); ++i)
        if (lvCopies->topLevelItem(i)->checkState(0) == Qt::Checked)
            indices << i;
    return indices;
}

void TfrmDLGRecovery::setChecked(int index, bool checked) {
    // An index out of range is ignored.
    if (QTreeWidgetItem *item = lvCopies->topLevelItem(index))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}
