/*
 * Builds the About dialog: a band with icon and title across the top, a splitter with an entry
 * tree on the left and a stack of pages on the right, and an OK row. Each tree entry stores a page
 * number under PageRole, and tvAboutClick shows the stack page at that index, so entry numbers and
 * the stack's insertion order must agree. Link labels are plain labels watched by the dialog's
 * event filter, which styles them on hover and opens their stored address on a left click.
 * FormCreate runs at the end of construction to fill the details table and show the first page.
 */
#include "dialogs/TfrmDLGAbout.h"

#include "platform/gui/CommandIcons.h"

#include "dialogs/VersionInfo.h"
#include "platform/core/Environment.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// The resources live in a static library; the linker keeps them only when referenced.
static void initResources() {
    // Must run before the constructor loads the icon from the resource path, or that pixmap finds
    // nothing.
    Q_INIT_RESOURCE(resources);
}

namespace {
// Page 3 has no entry; the numbers are the ones the entries carry.
constexpr int PageAbout = 0, PageDetails = 1, PageThanks = 2, PageUnused = 3, PageLinks = 4;

// One row of the With Thanks page; `what` is only marked for translation here and is translated
// when makeThanksPage passes it to tr().
struct Thanks {
    const char *name;
    const char *url;
    const char *what;
};
const Thanks ThanksRows[] = {
    {"Qt", "https://www.qt.io/",
     QT_TRANSLATE_NOOP("TfrmDLGAbout",
                       "The application framework: windows, dialogs and the tray.")},
    {"QScintilla", "https://www.riverbankcomputing.com/software/qscintilla/",
     QT_TRANSLATE_NOOP("TfrmDLGAbout",
                       "The text editor component with its colouring, folding and margins.")},
    {"zlib", "https://zlib.net/",
     QT_TRANSLATE_NOOP("TfrmDLGAbout", "The compression inside CTD documents and EPUB books.")},
    {"libzip", "https://libzip.org/",
     QT_TRANSLATE_NOOP("TfrmDLGAbout", "Reading the archives EPUB books are stored in.")},
};
} // namespace

TfrmDLGAbout::TfrmDLGAbout(QWidget *parent) : QDialog(parent) {
    // The version follows the caption, so the title reads "About Quillet Version " and then the
    // file version.
    setWindowTitle(tr("About Quillet Version ") + VersionInfo::fileVersion());
    initResources();

    pnlTop = new QWidget(this);
    // autoFillBackground makes the panel paint its Window role, which is set to the dialog's Base
    // colour to set the band apart from the rest of the dialog.
    pnlTop->setAutoFillBackground(true);
    QPalette band = pnlTop->palette();
    band.setColor(QPalette::Window, palette().color(QPalette::Base));
    pnlTop->setPalette(band);
    imgIcon = new QLabel(pnlTop);
    // Scaled to at most 48 pixels on each side, keeping proportions, whatever size the resource
    // image has.
    imgIcon->setPixmap(QPixmap(QStringLiteral(":/quillet.png"))
                           .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblAppTitle = new QLabel(tr("About Quillet"), pnlTop);
    QFont titleFont = lblAppTitle->font();
    titleFont.setBold(true);
    // 1.6 times the label's own size, so a 9 pt font becomes 14.4 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    lblAppTitle->setFont(titleFont);
    auto *topLayout = new QHBoxLayout(pnlTop);
    topLayout->addWidget(imgIcon);
    topLayout->addWidget(lblAppTitle, 1);

    tvAbout = new QTreeWidget(this);
    tvAbout->setHeaderHidden(true);
    tvAbout->setRootIsDecorated(false);
    tvAbout->setColumnCount(1);
    addEntry(tr("About"), PageAbout, CommandIcons::icon(CommandIcons::Command::About));
    addEntry(tr("Application Details"), PageDetails,
             CommandIcons::icon(CommandIcons::Command::AppDetails));
    addEntry(tr("With Thanks"), PageThanks, CommandIcons::icon(CommandIcons::Command::Thanks));
    addEntry(tr("Links"), PageLinks, CommandIcons::icon(CommandIcons::Command::Links));
    // Both signals lead to tvAboutClick: itemClicked covers a click on the entry that is already
    // current, and currentItemChanged covers keyboard moves.
    connect(tvAbout, &QTreeWidget::itemClicked, this, &TfrmDLGAbout::tvAboutClick);
    connect(tvAbout, &QTreeWidget::currentItemChanged, this, &TfrmDLGAbout::tvAboutClick);

    nbAbout = new QStackedWidget(this);
    // Each page is inserted at its own number, so a stack index equals the number its entry
    // carries, which is what tvAboutClick relies on.
    nbAbout->insertWidget(PageAbout, makeAboutPage());
    nbAbout->insertWidget(PageDetails, makeDetailsPage());
    nbAbout->insertWidget(PageThanks, makeThanksPage());
    // A blank filler at index 3 keeps Links at index 4, the number its entry carries.
    nbAbout->insertWidget(PageUnused, new QWidget(nbAbout));
    nbAbout->insertWidget(PageLinks, makeLinksPage());

    auto *splitter = new QSplitter(this);
    splitter->addWidget(tvAbout);
    splitter->addWidget(nbAbout);
    // Only the page side grows when the dialog is resized; 150 and 420 pixels are only the
    // starting split.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({150, 420});

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    // No top or side margin, so the band spans the full width; the inner layout gives the splitter
    // and buttons their 9-pixel sides.
    layout->setContentsMargins(0, 0, 0, 9);
    layout->addWidget(pnlTop);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(9, 0, 9, 0);
    body->addWidget(splitter, 1);
    body->addWidget(buttons);
    layout->addLayout(body, 1);
    resize(600, 400);

    // Runs last because it fills grdDetails and switches nbAbout, which must both exist by now.
    FormCreate();
}

void TfrmDLGAbout::addEntry(const QString &text, int page, const QIcon &icon) {
    // Created with tvAbout as parent, the item becomes a top-level entry, in the order of the
    // addEntry calls.
    auto *entry = new QTreeWidgetItem(tvAbout, {text});
    entry->setIcon(0, icon);
    entry->setData(0, PageRole, page);
}

int TfrmDLGAbout::pageOf(const QTreeWidgetItem *entry) {
    // -1 for no entry, which the range check in tvAboutClick turns into no page change.
    return entry ? entry->data(0, PageRole).toInt() : -1;
}

QWidget *TfrmDLGAbout::makePage(const QString &title, QWidget *content) {
    auto *page = new QWidget(this);
    auto *heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("lblPageTitle"));
    QFont bold = heading->font();
    bold.setBold(true);
    // Page headings are 1.25 times the normal size.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    heading->setFont(bold);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading);
    layout->addWidget(content, 1);
    return page;
}

QWidget *TfrmDLGAbout::makeAboutPage() {
    auto *text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    // What the program does today; each feature joins this text when it is built.
    text->setPlainText(
        tr("Quillet is a notepad that lives in the notification area.\n\n"
           "From the tray menu it opens new and existing files in editor windows, lists the "
           "recently used files and switches between the open windows. A desktop file "
           "(\".qltop\") named on the command line opens the files it lists.\n\n"
           "Editor windows edit plain text, configuration files (with INI colouring) and "
           "template files byte for byte, keeping each file's line ends, with line numbers, "
           "change marks, bookmarks and folding. A window watches its file and says when "
           "another program changed or deleted it.\n\n"
           "Sectioned documents (STXT, and CTD, their compressed form) are edited section by "
           "section, with a section list, document properties and bookmarks.\n\n"
           "Before a save replaces a file, the old content is kept in the backup folder, and "
           "every file is written whole or not at all."));
    // The leading spaces in each page title indent the heading text.
    return makePage(tr("   About Quillet"), text);
}

QWidget *TfrmDLGAbout::makeDetailsPage() {
    // Kept as a member so FormCreate and detailValue can reach it; it has no rows until FormCreate
    // adds them.
    grdDetails = new QTableWidget(0, 2, this);
    grdDetails->horizontalHeader()->setVisible(false);
    grdDetails->verticalHeader()->setVisible(false);
    // The name column fits its text and the value column takes the rest of the width.
    grdDetails->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grdDetails->horizontalHeader()->setStretchLastSection(true);
    grdDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDetails->setSelectionBehavior(QAbstractItemView::SelectRows);
    return makePage(tr("   Application Details"), grdDetails);
}

QWidget *TfrmDLGAbout::makeThanksPage() {
    auto *content = new QWidget(this);
    auto *grid = new QGridLayout(content);
    int row = 0;
    for (const Thanks &thanks : ThanksRows) {
        // makeLink registers each name label, so the event filter treats it like the Links page's
        // label.
        grid->addWidget(makeLink(QString::fromLatin1(thanks.name), QString::fromLatin1(thanks.url)),
                        row, 0, Qt::AlignTop);
        // tr() looks the text up under this class's context, the same context QT_TRANSLATE_NOOP
        // marked it with.
        auto *what = new QLabel(tr(thanks.what), content);
        what->setWordWrap(true);
        what->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(what, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // A stretching row after the last one keeps the rows packed at the top.
    grid->setRowStretch(row, 1);
    return makePage(tr("   With Thanks To..."), content);
}

QWidget *TfrmDLGAbout::makeLinksPage() {
    auto *content = new QWidget(this);
    lblHLGoogle =
        makeLink(VersionInfo::homePage() == VersionInfo::helpPage() ? tr("Quillet Help")
                                                                    : tr("Quillet on the web"),
                 VersionInfo::homePage());
    lblHLGoogle->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(content);
    layout->addStretch();
    layout->addWidget(lblHLGoogle);
    layout->addStretch();
    return makePage(tr("   Links"), content);
}

QLabel *TfrmDLGAbout::makeLink(const QString &text, const QString &url) {
    auto *label = new QLabel(text, this);
    // Plain text, so a name or caption is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setProperty(UrlProperty, url);
    label->setToolTip(url);
    label->setCursor(Qt::PointingHandCursor);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    label->setPalette(pal);
    // links records the label so eventFilter can tell link labels from other watched objects.
    label->installEventFilter(this);
    links.append(label);
    return label;
}

void TfrmDLGAbout::addDetail(const QString &name, const QString &value) {
    const int row = grdDetails->rowCount();
    // Appends at the end, so rows keep the order of the addDetail calls.
    grdDetails->insertRow(row);
    grdDetails->setItem(row, 0, new QTableWidgetItem(name));
    grdDetails->setItem(row, 1, new QTableWidgetItem(value));
}

QString TfrmDLGAbout::detailValue(const QString &name) const {
    // Linear search by name; if names repeat, the first matching row wins.
    for (int row = 0; row < grdDetails->rowCount(); ++row)
        if (grdDetails->item(row, 0)->text() == name)
            return grdDetails->item(row, 1)->text();
    return QString();
}

void TfrmDLGAbout::FormCreate() {
    // Clears first, so running FormCreate again rebuilds the rows instead of adding duplicates.
    grdDetails->setRowCount(0);
    addDetail(tr("Version"), VersionInfo::fileVersion());
    addDetail(tr("Product Version"), VersionInfo::productVersion());
    addDetail(tr("Description"), VersionInfo::fileDescription());
    addDetail(tr("Comments"), VersionInfo::comments());
    addDetail(tr("Copyright"), VersionInfo::legalCopyright());
    addDetail(tr("Current Username"), Environment::CurrentUserName());
    addDetail(tr("Computer Name"), Environment::LocalComputerName());

    // Setting the current item emits currentItemChanged only on a change; the direct call below
    // still shows the page when the first entry was already current.
    tvAbout->setCurrentItem(tvAbout->topLevelItem(0));
    tvAboutClick();
}

void TfrmDLGAbout::tvAboutClick() {
    const int page = pageOf(tvAbout->currentItem());
    // The range check ignores numbers that have no page in the stack.
    if (page >= 0 && page < nbAbout->count())
        nbAbout->setCurrentIndex(page);
}

void TfrmDLGAbout::lblHLGoogleClick(QLabel *label) {
    // StrictMode leaves a malformed address invalid instead of repairing it, so the isValid check
    // below turns it down.
    const QUrl url(label->property(UrlProperty).toString(), QUrl::StrictMode);
    // Only web addresses and our own help page: a label never starts a program or opens
    // any other local file.
    const bool web =
        url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    // The help page passes by exact comparison with its address, whatever its scheme.
    const bool help = url == QUrl(VersionInfo::helpPage());
    if (url.isValid() && (web || help))
        QDesktopServices::openUrl(url);
}

void TfrmDLGAbout::lblHLGoogleMouseEnter(QLabel *label) {
    // Only this label's own font changes, so the other link labels keep theirs.
    QFont font = label->font();
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
}

void TfrmDLGAbout::lblHLGoogleMouseLeave(QLabel *label) {
    QFont font = label->font();
    font.setBold(false);
    font.setItalic(false);
    label->setFont(font);
}

bool TfrmDLGAbout::eventFilter(QObject *watched, QEvent *event) {
    // qobject_cast gives null for anything but a QLabel, and the links check skips labels not made
    // by makeLink.
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && links.contains(label)) {
        switch (event->type()) {
        case QEvent::Enter:
            lblHLGoogleMouseEnter(label);
            break;
        case QEvent::Leave:
            lblHLGoogleMouseLeave(label);
            break;
        case QEvent::MouseButtonRelease:
            // Counts as a click only when the left button is released inside the label, so
            // dragging off the label before letting go opens nothing.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
                label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                lblHLGoogleClick(label);
            break;
        default:
            break;
        }
    }
    // The event is always passed on, so this handling never stops the label's own processing.
    return QDialog::eventFilter(watched, event);
}
