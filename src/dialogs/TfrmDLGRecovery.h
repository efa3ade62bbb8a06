#pragma once

#include "storage/RecoveryStore.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The texts a crashed or killed Quillet left unsaved, offered at the next start: each with
// its file ("Untitled" for a new text), section, when it was kept and its first line. Restore
// and Discard act on the ticked entries (all, at first); the others, and everything on Later
// or Esc, are offered again at the next start.
class TfrmDLGRecovery : public QDialog {
    Q_OBJECT
public:
    enum Result { Later = QDialog::Rejected, Restore = QDialog::Accepted, Discard = 2 };

    explicit TfrmDLGRecovery(const QList<RecoveryStore::Found> &copies, QWidget *parent = nullptr);

    // The indices (into the copies given) of the ticked entries.
    QList<int> checkedIndices() const;
    void setChecked(int index, bool checked);

    QLabel *lblInfo = nullptr;
    QTreeWidget *lvCopies = nullptr;
    QPushButton *btnRestore = nullptr, *btnDiscard = nullptr, *btnLater = nullptr;
};
