#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The properties of a sectioned document: one row per property on the "General" page, the
// free notes on the "Notes" page. The dialog validates nothing; the command fills it, shows
// it and writes the fields back on OK.
class TfrmDLGCTDProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGCTDProperties(QWidget *parent = nullptr);

    QTabWidget *pgProperties;
    QLineEdit *txtTitle, *txtAuthor, *txtWebsite, *txtEmail, *txtSubject;
    QComboBox *cboGenre;
    QLineEdit *txtCategory, *txtSummary;
    QComboBox *cboRating;
    QLineEdit *txtTags, *txtGUIID;
    QToolButton *btnRegenGUIID;
    QPlainTextEdit *memNotes;
    QPushButton *btnOK, *btnCancel;

    // The notes as lines, exactly as typed: tabs and empty lines stay.
    void setNotes(const QByteArrayList &lines);
    QByteArrayList notes() const;

public slots:
    void btnRegenGUIIDClick();
};
