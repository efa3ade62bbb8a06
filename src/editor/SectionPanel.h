#pragma once

#include <QListWidget>
#include <QWidget>

class QProgressBar;
class QToolBar;
class SectionListDelegate;

// The section list: besides the list's own signals it reports every mouse click on an entry
// once the click has settled the selection, also a click on the entry already current.
class SectionList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

signals:
    void entryClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The section panel (pnlCTD) at the left of a sectioned window: the section toolbar, the
// list of section names in display order and a progress bar the importers show while they
// run. The panel holds no document state; the section controller fills and reads it.
class SectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit SectionPanel(QWidget *parent = nullptr);

    QToolBar *tbCTD;
    SectionList *lbCTD;
    QProgressBar *pbar;
    SectionListDelegate *delegate;

    static constexpr int DefaultWidth = 225;

    QSize sizeHint() const override;
};
