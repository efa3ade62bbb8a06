/*
 * Builds the section panel: a fixed, icon-only toolbar, the section list painted by
 * SectionListDelegate with extended selection, and a hidden progress bar. These are stacked top to
 * bottom with no margins, and the list takes the spare height.
 */
#include "editor/SectionPanel.h"

#include "editor/SectionListDelegate.h"

#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QToolBar>
#include <QVBoxLayout>

SectionPanel::SectionPanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlCTD"));

    tbCTD = new QToolBar(this);
    tbCTD->setObjectName(QStringLiteral("tbCTD"));
    tbCTD->setIconSize(QSize(16, 16)); // every section command fits the default width
    tbCTD->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbCTD->setMovable(false);
    tbCTD->setFloatable(false);

    lbCTD = new SectionList(this);
    lbCTD->setObjectName(QStringLiteral("lbCTD"));
    lbCTD->setAccessibleName(tr("Sections"));
    lbCTD->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbCTD->setFrameShape(QFrame::NoFrame);
    lbCTD->viewport()->setCursor(Qt::PointingHandCursor);
    lbCTD->setUniformItemSizes(true);
    lbCTD->setIconSize(QSize(16, 16));
    // The delegate is parented to the list, so it lives as long as the list does.
    delegate = new SectionListDelegate(lbCTD);
    lbCTD->setItemDelegate(delegate);

    pbar = new QProgressBar(this);
    pbar->setObjectName(QStringLiteral("pbar"));
    pbar->setVisible(false);
    // The window is disabled while an import runs; its progress still reads as live.
    QPalette live = pbar->palette();
    // Copies each Active colour into the Disabled group, so the bar looks the same while the busy
    // window is disabled.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        live.setColor(QPalette::Disabled, r, live.color(QPalette::Active, r));
    }
    pbar->setPalette(live);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbCTD);
    layout->addWidget(lbCTD, 1);
    layout->addWidget(pbar);
}

// The width is always DefaultWidth; the height follows the layout's own hint.
QSize SectionPanel::sizeHint() const {
    return {DefaultWidth, QWidget::sizeHint().height()};
}

void SectionList::mouseReleaseEvent(QMouseEvent *event) {
    // The base handler runs first, so the selection is already settled. entryClicked fires only
    // when the release is over an entry, not over empty space below the rows.
    QListWidget::mouseReleaseEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit entryClicked();
}
