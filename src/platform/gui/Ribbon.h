#pragma once

#include <QTabWidget>
#include <QToolButton>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QVBoxLayout;

// One titled group of buttons on a ribbon tab. Large buttons stand alone (icon over text);
// small buttons stack three to a column (icon beside text). Where the ribbon is too narrow
// the pane shows its buttons as icons only, and at last as one drop-down button that holds
// the pane's commands.
class RibbonPane : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Full, IconsOnly, DropDown };

    RibbonPane(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }

    // A drop-down menu turns the button into a split button (MenuButtonPopup) when it has an
    // action of its own, or into a pure menu button (InstantPopup) when `action` is null.
    QToolButton *addLargeButton(QAction *action, QMenu *menu = nullptr,
                                const QString &text = QString(), const QIcon &icon = QIcon());
    QToolButton *addSmallButton(QAction *action, QMenu *menu = nullptr,
                                const QString &text = QString(), const QIcon &icon = QIcon());

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The width the pane asks for in a mode; measured once and kept until a button changes.
    int widthFor(Mode mode) const;
    // The button standing for the whole pane in DropDown mode.
    QToolButton *dropDownButton() const { return m_dropDown; }
    QList<QToolButton *> buttons() const { return m_buttons; }

signals:
    // A button was shown, hidden or renamed: the widths measured before no longer hold.
    void widthsChanged();
    // One of the pane's commands ran from its button or the button's menu.
    void commandRun();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QToolButton *makeButton(QAction *action, QMenu *menu, const QString &text, const QIcon &icon);
    void applyMode(Mode mode) const;
    void forgetWidths();
    void fillDropDownMenu();

    QString m_title;
    QWidget *m_buttonArea;
    QHBoxLayout *m_row;
    QLabel *m_caption;
    QToolButton *m_dropDown;
    QMenu *m_dropDownMenu;
    QVBoxLayout *m_smallColumn = nullptr;
    int m_smallCount = 0;
    QList<QToolButton *> m_buttons;
    Mode m_mode = Mode::Full;
    mutable int m_widths[3] = {-1, -1, -1};
};

// A row of panes; the last stretch keeps the panes packed to the left.
class RibbonTab : public QWidget {
    Q_OBJECT
public:
    explicit RibbonTab(QWidget *parent = nullptr);
    RibbonPane *addPane(const QString &title);
    RibbonPane *pane(const QString &title) const;
    QList<RibbonPane *> panes() const;
    // Sets each shown pane's mode so the row fits `width`: below the width that holds every
    // label, panes from the right show icons only, then, from the right again, turn into
    // drop-downs; a step is taken only where it makes the row narrower.
    void fitTo(int width);
    // Any width will do: the panes change mode to fit, so a narrow window is never held
    // wide by its ribbon.
    QSize minimumSizeHint() const override;

signals:
    void widthsChanged();
    void commandRun();

private:
    QHBoxLayout *m_row;
};

// The window's ribbon toolbar: tabs of panes of tool buttons. It fits its panes to its
// width whenever that changes, and can be hidden down to its row of tabs.
class Ribbon : public QTabWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget *parent = nullptr);

    RibbonTab *addRibbonTab(const QString &title);
    RibbonTab *ribbonTab(const QString &title) const;
    void setRibbonTabVisible(RibbonTab *tab, bool visible);

    // Hidden down to the tab row. Clicking a tab then shows the panes until a command runs
    // or the user clicks elsewhere; double-clicking a tab runs the hide action (switching
    // the choice), as does the button at the tab row's right end.
    bool isMinimized() const { return m_minimized; }
    void setMinimized(bool minimized);
    bool isPeeking() const { return m_peeking; }
    // The checkable command that hides and shows the ribbon (its key, its stored choice).
    void setMinimizeAction(QAction *action);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitPanes(int width = -1);
    void updateHeight();
    void startPeek();
    void endPeek();

    QToolButton *m_corner;
    QAction *m_minimizeAction = nullptr;
    int m_panesHeight = 0;
    bool m_minimized = false, m_peeking = false, m_fitting = false;
};
