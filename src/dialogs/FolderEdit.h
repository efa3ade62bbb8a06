#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A folder path typed in or chosen with the browse button beside it (the folder dialog
// starts at the folder typed).
class FolderEdit : public QWidget {
    Q_OBJECT
public:
    explicit FolderEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    QLineEdit *edit = nullptr;
    QToolButton *btnBrowse = nullptr;

private:
    void browse();
};
