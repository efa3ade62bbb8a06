#pragma once

#include <QWidget>

class QCheckBox;
class QRadioButton;

// What the Print and Print Preview dialogs add to Qt's own: line numbers for a plain text,
// the whole book or the current section for a sectioned document.
class PrintOptions : public QWidget {
    Q_OBJECT
public:
    struct Choice {
        bool lineNumbers = false;
        bool currentSectionOnly = false;
    };

    PrintOptions(bool sectioned, const Choice &initial, QWidget *parent = nullptr);
    Choice choice() const;

    QCheckBox *chkLineNumbers;
    QRadioButton *rbWholeDocument, *rbCurrentSection;

signals:
    void changed();
};
