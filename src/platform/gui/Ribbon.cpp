#include "platform/gui/Ribbon.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kSmallPerColumn = 3;
} // namespace

RibbonPane::RibbonPane(const QString &title, QWidget *parent) : QWidget(parent), m_title(title) {
    setObjectName(QStringLiteral("pane") + title);
    // The dividing line belongs to the pane, so hiding a pane hides its line too.
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(4, 2, 4, 2);
    outer->setSpacing(1);
    m_row = new QHBoxLayout;
    m_row->setSpacing(2);
    outer->addLayout(m_row, 1);
    auto *caption = new QLabel(title, this);
    caption->setAlignment(Qt::AlignHCenter);
    caption->setEnabled(false); // greyed like a group caption
    outer->addWidget(caption);
    frame->addLayout(outer);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    frame->addWidget(line);
}

QToolButton *RibbonPane::makeButton(QAction *action, QMenu *menu, const QString &text,
                                    const QIcon &icon) {
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    if (action)
        button->setDefaultAction(action);
    if (!text.isEmpty())
        button->setText(text);
    if (!icon.isNull())
        button->setIcon(icon);
    if (menu) {
        button->setMenu(menu);
        button->setPopupMode(action ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
    return button;
}

QToolButton *RibbonPane::addLargeButton(QAction *action, QMenu *menu, const QString &text,
                                        const QIcon &icon) {
    QToolButton *button = makeButton(action, menu, text, icon);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(kLargeIcon, kLargeIcon));
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_row->addWidget(button);
    m_smallColumn = nullptr; // small buttons after a large one start a new column
    return button;
}

QToolButton *RibbonPane::addSmallButton(QAction *action, QMenu *menu, const QString &text,
                                        const QIcon &icon) {
    QToolButton *button = makeButton(action, menu, text, icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(kSmallIcon, kSmallIcon));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (!m_smallColumn || m_smallCount == kSmallPerColumn) {
        m_smallColumn = new QVBoxLayout;
        m_smallColumn->setSpacing(0);
        m_smallColumn->addStretch(1);
        m_row->addLayout(m_smallColumn);
        m_smallCount = 0;
    }
    m_smallColumn->insertWidget(m_smallColumn->count() - 1, button);
    ++m_smallCount;
    return button;
}

RibbonTab::RibbonTab(QWidget *parent) : QWidget(parent) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(0);
    m_row->addStretch(1);
}

RibbonPane *RibbonTab::addPane(const QString &title) {
    auto *pane = new RibbonPane(title, this);
    m_row->insertWidget(m_row->count() - 1, pane); // before the stretch
    return pane;
}

RibbonPane *RibbonTab::pane(const QString &title) const {
    for (RibbonPane *p : findChildren<RibbonPane *>(QString(), Qt::FindDirectChildrenOnly))
        if (p->title() == title)
            return p;
    return nullptr;
}

Ribbon::Ribbon(QWidget *parent) : QTabWidget(parent) {
    setDocumentMode(true);
}

RibbonTab *Ribbon::addRibbonTab(const QString &title) {
    auto *tab = new RibbonTab(this);
    tab->setObjectName(QStringLiteral("tab") + title);
    addTab(tab, title);
    return tab;
}

RibbonTab *Ribbon::ribbonTab(const QString &title) const {
    for (int i = 0; i < count(); ++i)
        if (tabText(i) == title)
            return qobject_cast<RibbonTab *>(widget(i));
    return nullptr;
}

void Ribbon::setRibbonTabVisible(RibbonTab *tab, bool visible) {
    const int index = indexOf(tab);
    if (index >= 0)
        setTabVisible(index, visible);
}
