#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// Lets the user choose one template file by name. The caller adds one item per template
// and, after OK, takes the selected caption as the file name.
class TfrmDLGTemplates : public QDialog {
    Q_OBJECT
public:
    enum TemplateIcon { TextTemplateIcon = 0, CTDTemplateIcon = 1 };

    explicit TfrmDLGTemplates(QWidget *parent = nullptr);

    // Adds an item showing `caption` with icon 0 (text template) or 1 (CTD template). The
    // first item added is selected, so OK always has something to open.
    QListWidgetItem *addTemplate(const QString &caption, int imageIndex);
    // The selected item's caption; empty when nothing is selected.
    QString selectedCaption() const;

    // The two icons of the list, 48 x 48: 0 text template, 1 CTD template.
    static QIcon templateIcon(int imageIndex);

    QListWidget *lvTemplates = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    // A double click closes the chooser exactly as OK does, with that item selected.
    void lvTemplatesDblClick(QListWidgetItem *item);
};
