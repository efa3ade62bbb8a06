/*
 * Builds the options row for the print dialogs and reads it back. The constructor fills it from an
 * earlier Choice, choice() reports its current state, and changed() fires on each toggle that
 * alters that state.
 */
#include "editor/PrintOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

PrintOptions::PrintOptions(bool sectioned, const Choice &initial, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PrintOptions"));
    setWindowTitle(QStringLiteral("Quillet"));
    auto *layout = new QHBoxLayout(this);
    chkLineNumbers = new QCheckBox(tr("Line &numbers"), this);
    chkLineNumbers->setObjectName(QStringLiteral("chkLineNumbers"));
    chkLineNumbers->setChecked(initial.lineNumbers);
    rbWholeDocument = new QRadioButton(tr("&Whole document"), this);
    rbWholeDocument->setObjectName(QStringLiteral("rbWholeDocument"));
    rbCurrentSection = new QRadioButton(tr("&Current section"), this);
    rbCurrentSection->setObjectName(QStringLiteral("rbCurrentSection"));
    (initial.currentSectionOnly ? rbCurrentSection : rbWholeDocument)->setChecked(true);
    // A plain text prints through the editor, with or without numbers; a sectioned document
    // as a book, laid out as its PDF export.
    chkLineNumbers->setVisible(!sectioned);
    // Only one mode's controls are shown, but hidden widgets keep their state, so choice() still
    // fills both fields.
    rbWholeDocument->setVisible(sectioned);
    rbCurrentSection->setVisible(sectioned);
    layout->addWidget(chkLineNumbers);
    layout->addWidget(rbWholeDocument);
    layout->addWidget(rbCurrentSection);
    layout->addStretch();
    connect(chkLineNumbers, &QCheckBox::toggled, this, &PrintOptions::changed);
    // Only the current-section button is connected: the two radio buttons share a parent and
    // exclude each other, so any switch between them toggles it.
    connect(rbCurrentSection, &QRadioButton::toggled, this, &PrintOptions::changed);
}

PrintOptions::Choice PrintOptions::choice() const {
    return {chkLineNumbers->isChecked(), rbCurrentSection->isChecked()};
}
