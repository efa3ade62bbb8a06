/*
 * A chooser that shows templates as large icons in a grid and closes with one of them selected.
 * The caller adds items through addTemplate, which draws each icon at run time: one sheet of paper
 * for a text template, or a tinted stack of three for a CTD template. The first item added becomes
 * current. After OK, selectedCaption gives the chosen name, and a double click accepts just as OK
 * does.
 */
#include "dialogs/TfrmDLGTemplates.h"

#include "dialogs/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// This one size sets the drawn picture, the list's icon size and the grid cell size.
constexpr int IconSize = 48;

// A sheet of paper with a folded corner and a few text lines; CTD templates get a stack of
// sheets in another colour, as they hold many sections.
QPixmap drawTemplateIcon(bool sectioned) {
    // A transparent background leaves only the sheets visible on any list colour.
    QPixmap picture(IconSize, IconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor paper = sectioned ? QColor(0xDD, 0xEE, 0xFF) : QColor(0xFF, 0xFF, 0xFF);
    const QColor ink = sectioned ? QColor(0x20, 0x50, 0x90) : QColor(0x50, 0x50, 0x50);
    // Draws one 30 x 38 sheet with its top-right corner cut off 9 px and the fold outlined. Text
    // lines are 5 px apart, starting 15 px down and stopping before 34 px, so each sheet gets
    // lines at 15, 20, 25 and 30.
    auto sheet = [&](qreal x, qreal y) {
        const qreal w = 30, h = 38, fold = 9;
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + w - fold, y);
        path.lineTo(x + w, y + fold);
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        path.closeSubpath();
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(paper);
        painter.drawPath(path);
        painter.drawLine(QPointF(x + w - fold, y), QPointF(x + w - fold, y + fold));
        painter.drawLine(QPointF(x + w - fold, y + fold), QPointF(x + w, y + fold));
        for (qreal line = y + 15; line < y + h - 4; line += 5)
            painter.drawLine(QPointF(x + 5, line), QPointF(x + w - 5, line));
    };
    // Sheets are painted back to front, each 5 px left of and 3 px below the one before, so the
    // front sheet covers the others. The front sheet at (3, 8) ends at (33, 46), inside the 48 px
    // square.
    if (sectioned) {
        sheet(13, 2);
        sheet(8, 5);
        sheet(3, 8);
    } else {
        sheet(9, 5);
    }
    return picture;
}
} // namespace

TfrmDLGTemplates::TfrmDLGTemplates(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Templates"));

    lvTemplates = new QListWidget(this);
    lvTemplates->setViewMode(QListView::IconMode);
    lvTemplates->setIconSize(QSize(IconSize, IconSize));
    lvTemplates->setMovement(QListView::Static);
    lvTemplates->setResizeMode(QListView::Adjust);
    lvTemplates->setWordWrap(true);
    lvTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    lvTemplates->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells are 120 x 88, leaving room under each icon for a wrapped caption.
    lvTemplates->setGridSize(QSize(IconSize * 2 + 24, IconSize + 40));
    connect(lvTemplates, &QListWidget::itemDoubleClicked, this,
            &TfrmDLGTemplates::lvTemplatesDblClick);

    QDialogButtonBox *buttons = makeOkCancelButtons(this, &btnOK, &btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lvTemplates, 1);
    layout->addWidget(buttons);
    resize(440, 320);
}

// Any index other than CTDTemplateIcon draws the single-sheet icon. A new pixmap is painted on
// each call.
QIcon TfrmDLGTemplates::templateIcon(int imageIndex) {
    return QIcon(drawTemplateIcon(imageIndex == CTDTemplateIcon));
}

QListWidgetItem *TfrmDLGTemplates::addTemplate(const QString &caption, int imageIndex) {
    auto *item = new QListWidgetItem(templateIcon(imageIndex), caption, lvTemplates);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(Qt::UserRole, imageIndex);
    // A count of 1 means this is the first item added, and it is made current.
    if (lvTemplates->count() == 1)
        lvTemplates->setCurrentItem(item);
    return item;
}

QString TfrmDLGTemplates::selectedCaption() const {
    const QList<QListWidgetItem *> selected = lvTemplates->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// The item is made current and selected before accept, so selectedCaption returns it.
void TfrmDLGTemplates::lvTemplatesDblClick(QListWidgetItem *item) {
    if (!item)
        return;
    lvTemplates->setCurrentItem(item);
    item->setSelected(true);
    accept();
}
