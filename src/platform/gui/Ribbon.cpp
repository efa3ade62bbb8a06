/*
 * Builds a tabbed command ribbon in three levels: Ribbon, a QTabWidget, holds RibbonTabs, each a
 * row of RibbonPanes, each a row of large buttons and columns of up to three small ones. A pane is
 * shown Full (text with icons), IconsOnly, or folded into one drop-down button; it measures and
 * caches its width in each mode and emits widthsChanged when those widths go stale. The ribbon
 * answers by calling fitTo on every tab, which steps panes down from the right until the row fits.
 * The ribbon can also be minimized to its tab bar; a tab click then shows the panes for a while
 * (peeking) until a command runs or a click lands elsewhere.
 */
#include "platform/gui/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
// Small buttons stack in columns of at most this many; the next one starts a new column.
constexpr int kSmallPerColumn = 3;
// Dynamic property on each button holding the style it uses in Full mode, so applyMode can restore
// it after IconsOnly.
const char *const kFullStyle = "ribbonFullStyle";

// A layout caches the sizes of its items; after the buttons changed style the whole tree
// is asked again.
void invalidateTree(QLayout *layout) {
    // Recurses into nested layouts, such as the small-button columns, and invalidates the plain
    // items, so sizeHint is recomputed from the buttons' current styles rather than from cached
    // sizes.
    layout->invalidate();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout())
            invalidateTree(inner);
        else
            item->invalidate();
    }
}
} // namespace

// The pane is a horizontal frame holding a vertical column (button area, hidden drop-down button,
// caption) and then a sunken dividing line; widthFor depends on that order.
RibbonPane::RibbonPane(const QString &title, QWidget *parent) : QWidget(parent), m_title(title) {
    setObjectName(QStringLiteral("pane") + title);
    // The dividing line belongs to the pane, so hiding a pane hides its line too.
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(4, 2, 4, 2);
    outer->setSpacing(1);
    m_buttonArea = new QWidget(this);
    m_row = new QHBoxLayout(m_buttonArea);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(2);
    outer->addWidget(m_buttonArea, 1);

    // The menu for DropDown mode stays empty until it is about to show, when fillDropDownMenu
    // rebuilds it.
    m_dropDownMenu = new QMenu(this);
    m_dropDownMenu->setObjectName(QStringLiteral("popPane") + title);
    connect(m_dropDownMenu, &QMenu::aboutToShow, this, &RibbonPane::fillDropDownMenu);
    m_dropDown = new QToolButton(this);
    m_dropDown->setObjectName(QStringLiteral("btnPane") + title);
    m_dropDown->setAutoRaise(true);
    m_dropDown->setText(title);
    m_dropDown->setToolTip(title);
    m_dropDown->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_dropDown->setIconSize(QSize(kLargeIcon, kLargeIcon));
    m_dropDown->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_dropDown->setMenu(m_dropDownMenu);
    m_dropDown->setPopupMode(QToolButton::InstantPopup);
    m_dropDown->hide();
    // An entry chosen from the drop-down reports commandRun just as a button would, so a peeking
    // ribbon can put its panes away.
    connect(m_dropDown, &QToolButton::triggered, this, &RibbonPane::commandRun);
    outer->addWidget(m_dropDown, 1);

    m_caption = new QLabel(title, this);
    m_caption->setAlignment(Qt::AlignHCenter);
    m_caption->setEnabled(false); // greyed like a group caption
    outer->addWidget(m_caption);
    frame->addLayout(outer);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    frame->addWidget(line);
}

// Shared part of both add methods: creates the button in the button area, wires it to commandRun
// and to width invalidation, and records it in m_buttons; the caller then sets style, icon size
// and placement. A given text or icon overrides the action's own.
QToolButton *RibbonPane::makeButton(QAction *action, QMenu *menu, const QString &text,
                                    const QIcon &icon) {
    auto *button = new QToolButton(m_buttonArea);
    button->setAutoRaise(true);
    if (action) {
        button->setDefaultAction(action);
        // A new caption ("Close" becoming "Exit") needs another width.
        connect(action, &QAction::changed, this, [this, button] {
            // The property holds the last text seen, so only a real caption change drops the
            // cached widths, not every change of enabled or checked state.
            if (button->property("ribbonText").toString() != button->text()) {
                button->setProperty("ribbonText", button->text());
                forgetWidths();
            }
        });
    }
    if (!text.isEmpty()) {
        button->setText(text);
        button->setToolTip(text); // shown when the pane has room for icons only
    }
    if (!icon.isNull())
        button->setIcon(icon);
    if (menu) {
        button->setMenu(menu);
        // With an action the button runs it and has a separate arrow for the menu; without one,
        // the whole button opens the menu.
        button->setPopupMode(action ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
    button->setProperty("ribbonText", button->text());
    // Lets eventFilter see the button being shown or hidden.
    button->installEventFilter(this);
    connect(button, &QToolButton::triggered, this, &RibbonPane::commandRun);
    // A button without a default action triggers no action on a plain click, so clicked reports
    // the command instead.
    if (!action)
        connect(button, &QToolButton::clicked, this, &RibbonPane::commandRun);
    // The first button that has an icon lends it to the pane's drop-down button.
    if (m_dropDown->icon().isNull())
        m_dropDown->setIcon(button->icon());
    m_buttons << button;
    return button;
}

QToolButton *RibbonPane::addLargeButton(QAction *action, QMenu *menu, const QString &text,
                                        const QIcon &icon) {
    QToolButton *button = makeButton(action, menu, text, icon);
    button->setProperty(kFullStyle, int(Qt::ToolButtonTextUnderIcon));
    button->setToolButtonStyle(m_mode == Mode::Full ? Qt::ToolButtonTextUnderIcon
                                                    : Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(kLargeIcon, kLargeIcon));
    // Never narrower than its text: a pane too narrow changes mode instead of cutting labels.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_row->addWidget(button);
    m_smallColumn = nullptr; // small buttons after a large one start a new column
    forgetWidths();
    return button;
}

QToolButton *RibbonPane::addSmallButton(QAction *action, QMenu *menu, const QString &text,
                                        const QIcon &icon) {
    QToolButton *button = makeButton(action, menu, text, icon);
    button->setProperty(kFullStyle, int(Qt::ToolButtonTextBesideIcon));
    button->setToolButtonStyle(m_mode == Mode::Full ? Qt::ToolButtonTextBesideIcon
                                                    : Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(kSmallIcon, kSmallIcon));
    // The buttons of a column share its width, none narrower than its own text.
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    // Opens a new column when none is current or the current one is full; for example five small
    // buttons in a row make columns of three and two.
    if (!m_smallColumn || m_smallCount == kSmallPerColumn) {
        m_smallColumn = new QVBoxLayout;
        m_smallColumn->setSpacing(0);
        // The stretch stays last and keeps the buttons packed at the top; each new button is
        // inserted just above it.
        m_smallColumn->addStretch(1);
        m_row->addLayout(m_smallColumn);
        m_smallCount = 0;
    }
    m_smallColumn->insertWidget(m_smallColumn->count() - 1, button);
    ++m_smallCount;
    forgetWidths();
    return button;
}

// Const because widthFor uses it to measure and then restores m_mode. It only restyles buttons and
// never changes visibility, so DropDown leaves every button in its full style.
void RibbonPane::applyMode(Mode mode) const {
    for (QToolButton *button : m_buttons) {
        const auto full = Qt::ToolButtonStyle(button->property(kFullStyle).toInt());
        button->setToolButtonStyle(mode == Mode::IconsOnly ? Qt::ToolButtonIconOnly : full);
        // A small drop-down shown as an icon alone gets room for its arrow beside the icon,
        // which the style would otherwise draw over it.
        button->setMinimumWidth(0);
        if (mode == Mode::IconsOnly && full == Qt::ToolButtonTextBesideIcon && button->menu() &&
            button->popupMode() == QToolButton::InstantPopup)
            button->setMinimumWidth(
                button->sizeHint().width() +
                button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button));
    }
}

// Only DropDown changes visibility: the button area and the caption give way to the single
// drop-down button. An unchanged mode returns early.
void RibbonPane::setMode(Mode mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    applyMode(mode);
    const bool dropDown = mode == Mode::DropDown;
    m_buttonArea->setVisible(!dropDown);
    m_caption->setVisible(!dropDown); // the drop-down carries the pane's title itself
    m_dropDown->setVisible(dropDown);
}

// Cached per mode in m_widths, where -1 means unknown. For Full and IconsOnly the buttons are
// briefly switched to that mode, the row is measured against the caption, and the buttons are
// switched back. For example a 120 px row, a 40 px caption, margins of 4 and 4 and a 2 px line
// give 130.
int RibbonPane::widthFor(Mode mode) const {
    int &width = m_widths[int(mode)];
    if (width >= 0)
        return width;
    int inner = 0;
    if (mode == Mode::DropDown) {
        inner = m_dropDown->sizeHint().width();
    } else {
        applyMode(mode);
        // Without invalidating, sizeHint would return the size cached before the style switch.
        invalidateTree(m_row);
        inner = qMax(m_row->sizeHint().width(), m_caption->sizeHint().width());
        applyMode(m_mode);
        // Invalidated again so the live layout matches the restored styles.
        invalidateTree(m_row);
    }
    // Relies on the constructor's order: item 0 of the frame is the button column, item 1 the
    // dividing line.
    const auto *frame = static_cast<QHBoxLayout *>(layout());
    const auto *outer = static_cast<QVBoxLayout *>(frame->itemAt(0)->layout());
    const QMargins margins = outer->contentsMargins();
    width = inner + margins.left() + margins.right() + frame->itemAt(1)->sizeHint().width();
    return width;
}

// Emits only if some width had been measured, so repeated invalidation with no measurement in
// between signals once.
void RibbonPane::forgetWidths() {
    const bool known = m_widths[0] >= 0 || m_widths[1] >= 0 || m_widths[2] >= 0;
    m_widths[0] = m_widths[1] = m_widths[2] = -1;
    if (known)
        emit widthsChanged();
}

bool RibbonPane::eventFilter(QObject *watched, QEvent *event) {
    // A button shown or hidden (its command hidden, the tray button) changes the widths.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        forgetWidths();
    // The event is passed on, so the button still gets it.
    return QWidget::eventFilter(watched, event);
}

// A pane shown or hidden keeps its own widths, so it only signals and does not forget them.
bool RibbonPane::event(QEvent *event) {
    // The pane itself shown or hidden (the sectioned mode's panes): the row is fitted again.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        emit widthsChanged();
    return QWidget::event(event);
}

// A new font or style changes every size hint, so all three cached widths are dropped.
void RibbonPane::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetWidths();
    QWidget::changeEvent(event);
}

void RibbonPane::fillDropDownMenu() {
    // Filled when it opens, so it holds the pane's commands as they are now.
    m_dropDownMenu->clear();
    for (QToolButton *button : std::as_const(m_buttons)) {
        if (button->isHidden())
            continue;
        QAction *action = button->defaultAction();
        QMenu *menu = button->menu();
        // Skips an action the button's menu already lists, which would otherwise appear twice.
        if (action && (!menu || !menu->actions().contains(action)))
            m_dropDownMenu->addAction(action);
        if (menu) {
            // The button's own menu object is given a title and icon when it lacks them, so as a
            // submenu it reads like the button.
            if (menu->title().isEmpty())
                menu->setTitle(button->text());
            if (menu->icon().isNull())
                menu->setIcon(button->icon());
            // Disabled along with the button, so the drop-down offers nothing the button would
            // refuse.
            m_dropDownMenu->addMenu(menu)->setEnabled(button->isEnabled());
        } else if (!action) {
            // A button of its own (the tray menu): the entry clicks it.
            QAction *click = m_dropDownMenu->addAction(button->icon(), button->text());
            click->setEnabled(button->isEnabled());
            connect(click, &QAction::triggered, button, &QToolButton::click);
        }
    }
}

// The trailing stretch keeps the panes packed to the left; addPane inserts before it.
RibbonTab::RibbonTab(QWidget *parent) : QWidget(parent) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(0);
    m_row->addStretch(1);
}

RibbonPane *RibbonTab::addPane(const QString &title) {
    auto *pane = new RibbonPane(title, this);
    m_row->insertWidget(m_row->count() - 1, pane); // before the stretch
    connect(pane, &RibbonPane::widthsChanged, this, &RibbonTab::widthsChanged);
    connect(pane, &RibbonPane::commandRun, this, &RibbonTab::commandRun);
    return pane;
}

RibbonPane *RibbonTab::pane(const QString &title) const {
    for (RibbonPane *p : panes())
        if (p->title() == title)
            return p;
    return nullptr;
}

QList<RibbonPane *> RibbonTab::panes() const {
    return findChildren<RibbonPane *>(QString(), Qt::FindDirectChildrenOnly);
}

// A zero minimum width lets the window shrink below the panes; fitTo then folds panes, and
// whatever still does not fit is cut off at the right.
QSize RibbonTab::minimumSizeHint() const {
    return QSize(0, QWidget::minimumSizeHint().height());
}

// Starts every shown pane at Full and, while the total exceeds the room, takes one step at a time:
// the rightmost pane that can go from Full to IconsOnly and save width does so, and only when none
// can does a pane go from IconsOnly to DropDown. For example, with room 500 and Full widths 300
// and 250, the right pane goes to IconsOnly at, say, 180, the total becomes 480, and fitting
// stops.
void RibbonTab::fitTo(int width) {
    QList<RibbonPane *> shown;
    for (RibbonPane *p : panes())
        if (!p->isHidden())
            shown << p;
    using Mode = RibbonPane::Mode;
    QList<Mode> modes(shown.size(), Mode::Full);
    const QMargins margins = m_row->contentsMargins();
    const int room = width - margins.left() - margins.right();
    int total = 0;
    for (RibbonPane *p : shown)
        total += p->widthFor(Mode::Full);
    const std::pair<Mode, Mode> steps[] = {{Mode::Full, Mode::IconsOnly},
                                           {Mode::IconsOnly, Mode::DropDown}};
    while (total > room) {
        bool stepped = false;
        for (const auto &[from, to] : steps) {
            for (qsizetype i = shown.size() - 1; i >= 0 && !stepped; --i) {
                const int saved = shown[i]->widthFor(from) - shown[i]->widthFor(to);
                if (modes[i] == from && saved > 0) {
                    modes[i] = to;
                    total -= saved;
                    stepped = true;
                }
            }
            if (stepped)
                break;
        }
        if (!stepped)
            break; // as narrow as it gets; the row is cut at the right, nothing overlaps
    }
    // Modes are applied only once the plan is complete; hidden panes keep whatever mode they had.
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown[i]->setMode(modes[i]);
}

Ribbon::Ribbon(QWidget *parent) : QTabWidget(parent) {
    setDocumentMode(true);
    m_corner = new QToolButton(this);
    m_corner->setObjectName(QStringLiteral("btnRibbonMinimize"));
    m_corner->setAutoRaise(true);
    m_corner->setArrowType(Qt::UpArrow);
    m_corner->hide(); // until there is a command to run
    setCornerWidget(m_corner, Qt::TopRightCorner);
    connect(m_corner, &QToolButton::clicked, this, [this] {
        if (m_minimizeAction)
            m_minimizeAction->trigger();
    });
    // While minimized, a tab click shows the panes for a while instead of changing the minimized
    // state.
    connect(this, &QTabWidget::tabBarClicked, this, [this](int) {
        if (m_minimized && !m_peeking)
            startPeek();
    });
    // Goes through the action when there is one, so its checked state and its toggled signal stay
    // in step with the ribbon.
    connect(this, &QTabWidget::tabBarDoubleClicked, this, [this](int) {
        if (m_minimizeAction)
            m_minimizeAction->trigger();
        else
            setMinimized(!m_minimized);
    });
    updateHeight();
}

RibbonTab *Ribbon::addRibbonTab(const QString &title) {
    auto *tab = new RibbonTab(this);
    tab->setObjectName(QStringLiteral("tab") + title);
    addTab(tab, title);
    // No argument means fitting to the ribbon's current width.
    connect(tab, &RibbonTab::widthsChanged, this, [this] { fitPanes(); });
    // A command run from the panes while they are only looked at puts them away again, once
    // the click has done its work.
    connect(tab, &RibbonTab::commandRun, this, [this] {
        if (m_peeking)
            QMetaObject::invokeMethod(this, &Ribbon::endPeek, Qt::QueuedConnection);
    });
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

// The action is made checkable and followed through toggled; its current checked state is applied
// at once.
void Ribbon::setMinimizeAction(QAction *action) {
    m_minimizeAction = action;
    m_corner->setVisible(action != nullptr);
    if (!action)
        return;
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, &Ribbon::setMinimized);
    setMinimized(action->isChecked());
}

// Ending a peek first means minimizing never leaves the application-wide event filter installed.
// The action is set only when it differs, so the toggled signal does not call back here for
// nothing.
void Ribbon::setMinimized(bool minimized) {
    if (m_peeking)
        endPeek();
    m_minimized = minimized;
    if (m_minimizeAction && m_minimizeAction->isChecked() != minimized)
        m_minimizeAction->setChecked(minimized);
    m_corner->setArrowType(minimized ? Qt::DownArrow : Qt::UpArrow);
    const QString tip = minimized ? tr("Show the ribbon") : tr("Hide the ribbon");
    const QKeySequence keys = m_minimizeAction ? m_minimizeAction->shortcut() : QKeySequence();
    // The tooltip gets the action's shortcut in parentheses when it has one.
    m_corner->setToolTip(keys.isEmpty()
                             ? tip
                             : tip + QStringLiteral(" (") +
                                   keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    updateHeight();
}

// Hides the QTabWidget's internal page stack rather than the widget, so the tab bar stays visible.
void Ribbon::updateHeight() {
    const bool panesShown = !m_minimized || m_peeking;
    if (auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        stack->setVisible(panesShown);
    // As high as the highest tab asks; kept when panes fold, so the window does not jump.
    for (int i = 0; i < count(); ++i)
        m_panesHeight = qMax(m_panesHeight, widget(i)->sizeHint().height());
    // The bar is as tall as the taller of the tab bar and the corner button.
    const int bar = qMax(tabBar()->sizeHint().height(), m_corner->sizeHint().height());
    setFixedHeight(panesShown ? bar + m_panesHeight : bar);
}

// The panes are fitted to the current width as they reappear; the application-wide filter then
// watches every mouse press so that a click outside can end the peek.
void Ribbon::startPeek() {
    m_peeking = true;
    updateHeight();
    fitPanes();
    qApp->installEventFilter(this);
}

void Ribbon::endPeek() {
    // Guarded so a second call, such as a queued one after a click outside has already ended the
    // peek, does nothing.
    if (!m_peeking)
        return;
    m_peeking = false;
    qApp->removeEventFilter(this);
    updateHeight();
}

bool Ribbon::eventFilter(QObject *watched, QEvent *event) {
    // Only presses on widgets count, and a press on any QMenu keeps the peek, so the panes'
    // drop-downs can be used.
    if (m_peeking && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // A click outside the ribbon and its menus puts the panes away again.
        if (widget != this && !isAncestorOf(widget) && !qobject_cast<QMenu *>(widget))
            endPeek();
    }
    // The press is never consumed, so the click still reaches its target.
    return QTabWidget::eventFilter(watched, event);
}

void Ribbon::resizeEvent(QResizeEvent *event) {
    // The panes change mode before the row is laid out at the new width.
    fitPanes(event->size().width());
    QTabWidget::resizeEvent(event);
}

// The base class runs first so the new font is in place before measuring; the kept pane height is
// reset because it may no longer fit.
void Ribbon::changeEvent(QEvent *event) {
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_panesHeight = 0;
        updateHeight();
    }
}

// m_fitting ignores calls that arrive while the tabs are being fitted, such as a widthsChanged
// emitted in the middle; a negative width means the ribbon's current width.
void Ribbon::fitPanes(int width) {
    if (m_fitting)
        return;
    m_fitting = true;
    for (int i = 0; i < count(); ++i)
        if (auto *tab = qobject_cast<RibbonTab *>(widget(i)))
            tab->fitTo(width < 0 ? this->width() : width);
    m_fitting = false;
    // Mode changes alter the panes' height hints, so the height is recomputed afterwards.
    updateHeight();
}
