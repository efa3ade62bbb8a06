/*
 * Builds a two-column table of prompts and answers. The caller adds one row per label with
 * addField, and each row holds a read-only label item and a frameless line editor as its cell
 * widget. After OK, the caller reads the typed text back with answers(). Rows are looked up by
 * index through fieldLabel and answerEditor, so row order is the order in which fields were added.
 * When shown, the dialog sizes the table to its rows, capped at two thirds of the screen height,
 * and centres itself on that screen.
 */
#include "dialogs/TfrmDLGFieldEditor.h"

#include "dialogs/OkCancelButtons.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmDLGFieldEditor::TfrmDLGFieldEditor(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Template Fields"));

    // Starts with no rows and two columns; addField appends the rows.
    veProps = new QTableWidget(0, 2, this);
    veProps->setObjectName(QStringLiteral("veProps"));
    veProps->setHorizontalHeaderLabels({tr("Field"), tr("Value")});
    veProps->verticalHeader()->hide();
    veProps->horizontalHeader()->setSectionsClickable(false);
    veProps->horizontalHeader()->setStretchLastSection(true);
    // Labels are shown whole; the answers take the rest of the width, so nothing scrolls
    // sideways.
    veProps->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    veProps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    veProps->setSelectionMode(QAbstractItemView::NoSelection);
    veProps->setTabKeyNavigation(false); // Tab moves from one answer to the next

    QDialogButtonBox *buttons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    btnOK->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(veProps, 1);
    layout->addWidget(buttons);

    // Only an initial size: showEvent keeps the width at 686 or more and recomputes the height
    // from the rows.
    resize(686, 160);
}

QLineEdit *TfrmDLGFieldEditor::addField(const QByteArray &label) {
    // New rows always go to the end, so a row index matches the order of the addField calls.
    const int row = veProps->rowCount();
    veProps->insertRow(row);
    auto *key = new QTableWidgetItem(QString::fromUtf8(label));
    // With only the enabled flag, the label can be neither edited nor selected.
    key->setFlags(Qt::ItemIsEnabled);
    veProps->setItem(row, 0, key);
    // The editor becomes the cell widget of the answer column, so the table owns it from here on.
    auto *editor = new QLineEdit(veProps);
    editor->setFrame(false);
    veProps->setCellWidget(row, 1, editor);
    // Only the first field takes focus, so the first answer is the one typed into when the dialog
    // opens.
    if (row == 0)
        editor->setFocus();
    return editor;
}

int TfrmDLGFieldEditor::fieldCount() const {
    return veProps->rowCount();
}

QByteArray TfrmDLGFieldEditor::fieldLabel(int row) const {
    const QTableWidgetItem *key = veProps->item(row, 0);
    // A row without a label item, such as one out of range, yields an empty label.
    return key ? key->text().toUtf8() : QByteArray();
}

QLineEdit *TfrmDLGFieldEditor::answerEditor(int row) const {
    // Null for a row out of range, or for a cell whose widget is not a line editor.
    return qobject_cast<QLineEdit *>(veProps->cellWidget(row, 1));
}

QByteArrayList TfrmDLGFieldEditor::answers() const {
    QByteArrayList values;
    for (int row = 0; row < fieldCount(); ++row) {
        const QLineEdit *editor = answerEditor(row);
        // A row without an editor still gives an empty entry, so the list always has one value per
        // row.
        values.append(editor ? editor->text().toUtf8() : QByteArray());
    }
    return values;
}

void TfrmDLGFieldEditor::showEvent(QShowEvent *event) {
    // As high as its rows (up to most of the screen, the rest scrolling), not a fixed box
    // that is mostly empty.
    const int rows = veProps->verticalHeader()->length();
    const int table =
        veProps->horizontalHeader()->sizeHint().height() + rows + 2 * veProps->frameWidth();
    // With no screen known, 600 pixels is the cap.
    const int most = screen() ? screen()->availableGeometry().height() * 2 / 3 : 600;
    veProps->setFixedHeight(qMin(table, most));
    // The width never shrinks below 686; the height follows the layout's hint once the table's
    // fixed height is set.
    resize(qMax(width(), 686), sizeHint().height());
    if (QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
