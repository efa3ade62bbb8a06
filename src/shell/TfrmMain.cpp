#include "shell/TfrmMain.h"

#include "dialogs/TemplateExpansion.h"
#include "dialogs/TfrmDLGAbout.h"
#include "documents/StaleCopies.h"
#include "editor/FileFilters.h"
#include "editor/TfrmNotepad.h"
#include "history/VersionKeeping.h"
#include "platform/gui/ModalSeam.h"
#include "shell/DesktopNotices.h"
#include "shell/EditorAppearance.h"
#include "shell/RecoveryAtStart.h"
#include "shell/TrayMenu.h"
#include "shell/UrlTracker.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "storage/QuilletConfig.h"
#include "storage/RecentLists.h"
#include "storage/RecoveryStore.h"
#include "storage/SessionFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QUrl>

// The icons live in the static GUI library, whose resources must be registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

TfrmMain::TfrmMain() {
    registerResources();
    m_notices = std::make_unique<DesktopNotices>(DesktopNotices::sessionBusIfAny(), [this] {
        return m_tray ? m_tray->iconArea() : QRect();
    });
    setUpFolders();
    m_windows.setPlacesFile(DataDir + QStringLiteral("WindowPlaces.lst"));
    seedFromDefault();
    const QString unreadable = readSettings();
    if (!unreadable.isEmpty()) // started with the defaults rather than not at all
        ShowWarningBalloon(unreadable);
    // Saves keep the versions they replace, within the budget of the settings file.
    VersionKeeping::installForDataFolder(DataDir);
    RemoveStaleTemporaryCopiesAtStartUp(SettingsFile); // what killed runs left behind
    openRecoveryStore();
    urlTracker = new UrlTracker(URLListFile, this);
    m_urlTrackerCommand = std::make_unique<UrlTrackerCommand>(*this, *urlTracker);
    m_settings = std::make_unique<TraySettings>(*this, *m_urlTrackerCommand);
    m_startActions =
        std::make_unique<StartActionCommands>(*this, *this, m_add, *m_urlTrackerCommand);
    m_tray = new TrayMenu(this);
    wireTrayMenu();
    urlTracker->isEnabled = [this] { return TrackURL; };
    urlTracker->showWarningNotice = [this](const QString &text) { ShowWarningBalloon(text); };
    urlTracker->start();
}

TfrmMain::~TfrmMain() {
    // Closing the shell keeps the folder the user last worked in.
    try {
        QuilletConfig::write(SettingsFile, {{SettingKey::CurrentFolder, CurrentDir}});
    } catch (const IoError &) {
        // Nothing left to tell the user at exit; the setting keeps its old value.
    }
    delete m_tray; // its menu items call the commands, which go next
    m_tray = nullptr;
}

void TfrmMain::wireTrayMenu() {
    TrayMenu &t = *m_tray;
    connect(t.actFileNew, &QAction::triggered, this, [this] { actFileNewExecute(); });
    connect(t.actFileQuickFile, &QAction::triggered, this,
            [this] { m_add.actFileQuickFileExecute(); });
    connect(t.actFileOpen, &QAction::triggered, this, &TfrmMain::actFileOpenExecute);
    connect(t.actFileRecover, &QAction::triggered, this, [this] { RecoveryAtStart::offer(*this); });
    connect(t.actToolsURLTracker, &QAction::triggered, this,
            [this] { m_urlTrackerCommand->actToolsURLTrackerExecute(); });
    connect(t.actHelpAbout, &QAction::triggered, this, &TfrmMain::actHelpAboutExecute);
    connect(t.actFileSettings, &QAction::triggered, this,
            [this] { m_settings->actFileSettingsExecute(); });
    connect(t.actFileExit, &QAction::triggered, this, &TfrmMain::actFileExitExecute);
    connect(t.popTray, &QMenu::aboutToShow, this, &TfrmMain::popTrayPopup);
    connect(&t, &TrayMenu::newNoteAsked, this, [this] { actFileNewExecute(); });
    connect(&t, &TrayMenu::recentFileChosen, this, [this](const QString &path) {
        if (QFileInfo(path).isFile()) // gone since the menu opened: nothing to do
            openInNewWindow(path);
    });
}

QMenu *TfrmMain::trayMenu() const {
    return m_tray->popTray;
}

void TfrmMain::popTrayPopup() {
    m_templates.fillTemplates(m_tray->mnuTemplates, m_tray->mnuNewCTDTemplates);
    QStringList files, desktops;
    try {
        files = RecentLists::Prune(SettingsFile, RecentLists::FileMRU);
        desktops = RecentLists::Prune(SettingsFile, RecentLists::DeskMRU);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
    m_tray->fillRecentFiles(files);
    m_desktops.fillDesktop(m_tray->mnuDesktop, desktops);
    m_add.fillAddTargets(m_tray->mnuAddTo, m_tray->mnuPasteTo, files);
}

void TfrmMain::shellPopupTrayMenu(const QPoint &at) {
    popTrayPopup();
    m_tray->popTray->popup(at);
}

void TfrmMain::setRecoveryWaiting(bool waiting) {
    m_tray->setRecoveryWaiting(waiting);
}

QVariant TfrmMain::shellSetting(SettingKey key) const {
    return QuilletConfig::read(SettingsFile, key);
}

void TfrmMain::storeSettings(const QList<QPair<SettingKey, QVariant>> &values) {
    try {
        QuilletConfig::write(SettingsFile, values);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
}

void TfrmMain::openRecoveryStore() {
    auto store = std::make_unique<RecoveryStore>(DataDir + QStringLiteral("Recovery"));
    QString error;
    if (store->open(&error))
        m_recovery = std::move(store);
    else // windows then keep no copies of unsaved text; the user knows it
        ShowWarningBalloon(tr("Quillet cannot keep recovery copies of unsaved text:") +
                           QStringLiteral("\n\r") + error);
}

void TfrmMain::ApplyEditorSettings(QsciScintilla *editor) {
    EditorAppearance::apply(SettingsFile, editor);
}

bool TfrmMain::ExpandTemplate(QByteArrayList &lines) {
    return ExpandTemplateWithFields(lines, TemplateOptions);
}

void TfrmMain::AddRecentFile(const QString &path) {
    try {
        RecentLists::Add(SettingsFile, RecentLists::FileMRU, path);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
}

void TfrmMain::AddRecentDesktop(const QString &path) {
    try {
        RecentLists::Add(SettingsFile, RecentLists::DeskMRU, path);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
}

void TfrmMain::ShowBalloon(const QString &text) {
    LastBalloonText = text;
    LastBalloonWarning = false;
    showNotice(text, false);
}

void TfrmMain::ShowWarningBalloon(const QString &text) {
    LastBalloonText = text;
    LastBalloonWarning = true;
    showNotice(text, true);
}

void TfrmMain::showNotice(const QString &text, bool warning) {
    // Messages break lines with LF CR; the tray and labels want plain line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    m_notices->showNotice(shown, warning);
}

void TfrmMain::setNoticeChannel(std::unique_ptr<NoticeChannel> channel) {
    m_notices = std::move(channel);
}

bool TfrmMain::hasTray() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TfrmMain::showTray() {
    m_tray->show();
}

void TfrmMain::hideTray() {
    m_tray->hide();
}

TfrmNotepad *TfrmMain::createEditorWindow() {
    auto *window = new TfrmNotepad(*this);
    if (m_singleFile)
        connect(window, &QObject::destroyed, this, &TfrmMain::endIfNoWindowLeft,
                Qt::QueuedConnection);
    m_windows.add(window);
    ApplyEditorSettings(window->editor());
    return window;
}

void TfrmMain::endIfNoWindowLeft() {
    if (m_singleFile && editorWindows().isEmpty())
        emit lastEditorWindowGone();
}

TfrmNotepad *TfrmMain::openInNewWindow(const QString &path) {
    TfrmNotepad *window = createEditorWindow();
    if (TfrmNotepad::opensSlowly(path)) {
        m_windows.show(window, path);
        window->LoadFileWhenShown(path);
        return window;
    }
    if (!window->LoadFile(path)) {
        delete window;
        return nullptr;
    }
    m_windows.show(window);
    return window;
}

bool TfrmMain::handleCommandLine(const QStringList &words, QString *failure) {
    StartArgs = words;
    QList<StartAction> actions;
    QStringList args;
    if (!StartActions::parse(words, &actions, &args, failure))
        return false;
    if (!actions.isEmpty()) {
        // Started for an action: Quillet lives in the tray as after a plain start, runs the
        // actions, and opens the files named beside them in windows of their own.
        showTray();
        if (!hasTray())
            QApplication::setQuitOnLastWindowClosed(true);
        m_startActions->runStartActions(actions);
        for (const QString &file : args)
            if (QFileInfo(file).isFile())
                openInNewWindow(file);
        return true;
    }
    if (args.isEmpty()) {
        showTray();
        if (QuilletConfig::read(SettingsFile, SettingKey::ReopenWindows).toBool())
            m_desktops.openSession(sessionFile());
        if (!hasTray()) {
            // Nowhere to live: start with a window (which offers the tray menu), and end
            // with the last one rather than linger unseen.
            QApplication::setQuitOnLastWindowClosed(true);
            if (editorWindows().isEmpty())
                actFileNewExecute();
        }
        return true;
    }
    const QString first = args.first();
    if (ExtractFileExt(first).toLower() == QLatin1String(".qltop")) {
        if (!QFileInfo(first).isFile()) {
            if (failure)
                *failure = tr("The desktop \"%1\" does not exist.").arg(first);
            return false;
        }
        showTray();
        m_desktops.openDesktopAtStart(first);
        return true;
    }
    // Files to edit (what "Open with" gives for several files): each in a window of its own,
    // no tray icon, and the process ends with the last editor window. A file that cannot be
    // opened is reported and the others still open.
    hideTray();
    m_singleFile = true;
    connect(this, &TfrmMain::lastEditorWindowGone, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    QStringList problems;
    int opened = 0;
    for (const QString &file : args) {
        if (!QFileInfo(file).isFile()) {
            problems << (QFileInfo::exists(file) ? tr("\"%1\" is not a file.").arg(file)
                                                 : tr("The file \"%1\" does not exist.").arg(file));
            continue;
        }
        TfrmNotepad *window = createEditorWindow();
        window->setCloseCaption(tr("Exit"));
        if (TfrmNotepad::opensSlowly(file)) {
            // Shown at once, saying that it is opening; a file that cannot be read after all
            // closes the window (the user has been told).
            m_windows.show(window, file);
            window->LoadFileWhenShown(file);
        } else if (window->LoadFile(file)) {
            m_windows.show(window);
        } else {
            delete window;
            problems << tr("The file \"%1\" could not be opened.").arg(file);
            continue;
        }
        ++opened;
    }
    if (failure)
        *failure = problems.join(QLatin1Char('\n'));
    if (opened == 0) {
        m_singleFile = false;
        return false;
    }
    if (!problems.isEmpty()) // started from a menu there is no terminal to read it in
        ShowWarningBalloon(problems.join(QStringLiteral("\n\r")));
    return true;
}

void TfrmMain::sysUniqueOtherInstance(const QStringList &words) {
    QList<StartAction> actions;
    QStringList params;
    if (!StartActions::parse(words, &actions, &params, nullptr))
        return; // the launcher checked the words; a malformed hand-over is ignored
    m_startActions->runStartActions(actions);
    for (const QString &param : params) {
        if (!QFileInfo(param).isFile())
            continue;
        if (TfrmNotepad *window = openInNewWindow(param)) {
            window->raise();
            window->activateWindow();
        }
    }
}

TfrmNotepad *TfrmMain::actFileNewExecute() {
    TfrmNotepad *window = createEditorWindow();
    m_windows.show(window);
    window->raise();
    window->activateWindow();
    return window;
}

void TfrmMain::actFileOpenExecute() {
    const QString path =
        Modal().openFileName(nullptr, tr("Open"), CurrentDir, FileFilters::quilletFiles());
    if (!path.isEmpty())
        openInNewWindow(path);
}

void TfrmMain::actHelpAboutExecute() {
    TfrmDLGAbout dialog;
    Modal().execDialog(&dialog);
}

void TfrmMain::actFileExitExecute() {
    // Each window runs its own close handling, so unsaved text is offered for saving
    // instead of being dropped with the process.
    // A window that stays open (its save failed) keeps the process, and its text, alive.
    // An untitled text is kept only if it is saved at its question: the session lists
    // files, and a text the user chose not to save is not brought back.
    QList<SessionFile::Window> session;
    for (TfrmNotepad *window : editorWindows()) {
        SessionFile::Window place = DesktopCommands::placeOf(window); // as the user left it
        if (!window->close())
            return;
        place.path = window->fileName(); // a new text saved at its question has one now
        if (!place.path.isEmpty())
            session << place;
    }
    if (QuilletConfig::read(SettingsFile, SettingKey::ReopenWindows).toBool())
        m_desktops.saveSession(sessionFile(), session);
    QCoreApplication::quit();
}

TfrmNotepad *TfrmMain::shellNewEditorWindow() {
    TfrmNotepad *window = createEditorWindow();
    m_windows.show(window);
    return window;
}

void TfrmMain::openUrl(const QUrl &url) {
    // The desktop's URL handler, started without a shell: the address cannot become a command.
    if (!QDesktopServices::openUrl(url))
        showNotice(tr("No program could open ") + url.toDisplayString(), true);
}
