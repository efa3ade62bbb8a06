#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The About dialog: a tree of entries on the left, each carrying the number of the page it
// shows on the right (About, Application Details, With Thanks, Links).
class TfrmDLGAbout : public QDialog {
    Q_OBJECT
public:
    // Where a tree entry keeps its page number.
    static constexpr int PageRole = Qt::UserRole + 1;
    // Where a link label keeps its address.
    static constexpr const char *UrlProperty = "url";

    explicit TfrmDLGAbout(QWidget *parent = nullptr);

    // The page number an entry carries.
    static int pageOf(const QTreeWidgetItem *entry);
    // The value of a details row by its name; empty when there is no such row.
    QString detailValue(const QString &name) const;
    QList<QLabel *> linkLabels() const { return links; }

    QWidget *pnlTop = nullptr;
    QLabel *imgIcon = nullptr;
    QLabel *lblAppTitle = nullptr;
    QTreeWidget *tvAbout = nullptr;
    QStackedWidget *nbAbout = nullptr;
    QTableWidget *grdDetails = nullptr;
    QLabel *lblHLGoogle = nullptr; // the product's web page, on the Links page
    QPushButton *btnOK = nullptr;

public slots:
    // Fills the details, selects the first entry and shows its page.
    void FormCreate();
    // Shows the page whose number the selected entry carries.
    void tvAboutClick();
    // Link labels: open the address they hold; bold italic while the mouse is over them.
    void lblHLGoogleClick(QLabel *label);
    void lblHLGoogleMouseEnter(QLabel *label);
    void lblHLGoogleMouseLeave(QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makePage(const QString &title, QWidget *content);
    QWidget *makeAboutPage();
    QWidget *makeDetailsPage();
    QWidget *makeThanksPage();
    QWidget *makeLinksPage();
    QLabel *makeLink(const QString &text, const QString &url);
    void addEntry(const QString &text, int page, const QIcon &icon);
    void addDetail(const QString &name, const QString &value);

    QList<QLabel *> links;
};
