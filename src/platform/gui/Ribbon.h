#pragma once

#include <QTabWidget>
#include <QToolButton>

class QAction;
class QGroupBox;
class QHBoxLayout;
class QMenu;
class QVBoxLayout;

// One titled group of buttons on a ribbon tab. Large buttons stand alone (icon over text);
// small buttons stack three to a column (icon beside text).
class RibbonPane : public QWidget {
    Q_OBJECT
public:
    RibbonPane(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }

    // A drop-down menu turns the button into a split button (MenuButtonPopup) when it has an
    // action of its own, or into a pure menu button (InstantPopup) when `action` is null.
    QToolButton *addLargeButton(QAction *action, QMenu *menu = nullptr,
                                const QString &text = QString(), const QIcon &icon = QIcon());
    QToolButton *addSmallButton(QAction *action, QMenu *menu = nullptr,
                                const QString &text = QString(), const QIcon &icon = QIcon());

private:
    QToolButton *makeButton(QAction *action, QMenu *menu, const QString &text, const QIcon &icon);

    QString m_title;
    QHBoxLayout *m_row;
    QVBoxLayout *m_smallColumn = nullptr;
    int m_smallCount = 0;
};

// A row of panes; the last stretch keeps the panes packed to the left.
class RibbonTab : public QWidget {
    Q_OBJECT
public:
    explicit RibbonTab(QWidget *parent = nullptr);
    RibbonPane *addPane(const QString &title);
    RibbonPane *pane(const QString &title) const;

private:
    QHBoxLayout *m_row;
};

// The window's ribbon toolbar: tabs of panes of tool buttons.
class Ribbon : public QTabWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget *parent = nullptr);

    RibbonTab *addRibbonTab(const QString &title);
    RibbonTab *ribbonTab(const QString &title) const;
    void setRibbonTabVisible(RibbonTab *tab, bool visible);
};
