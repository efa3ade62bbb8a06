#pragma once

#include "history/VersionEntry.h"

#include <QByteArray>
#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class VersionStore;

// The kept versions of one file with their times and sizes. Selecting one shows what
// changed from it to the file's current text (for a sectioned document, the sections added,
// removed and changed, with the changed lines). Restore File and Restore Section put the
// version (or one of its sections) back as a new version, the current text kept first; the
// dialog then closes with Accepted, so the window reloads the file. Close changes nothing.
class TfrmDLGHistory : public QDialog {
    Q_OBJECT
public:
    TfrmDLGHistory(VersionStore &store, const QString &path, QWidget *parent = nullptr);

    const QList<VersionEntry> &versions() const { return m_versions; }
    void selectVersion(int row);
    QString changesText() const;

    QLabel *lblInfo = nullptr;
    QTreeWidget *lvVersions = nullptr;
    QPlainTextEdit *txtChanges = nullptr;
    QComboBox *cbSection = nullptr;
    QPushButton *btnRestoreFile = nullptr, *btnRestoreSection = nullptr, *btnClose = nullptr;

public slots:
    void lvVersionsSelectionChanged();
    void btnRestoreFileClick();
    void btnRestoreSectionClick();

private:
    const VersionEntry *currentVersion() const;

    VersionStore &m_store;
    QString m_path;
    QList<VersionEntry> m_versions;
    QByteArray m_currentText;
    bool m_usable = false; // the selected version could be read
};
