#include "shell/TfrmMain.h"

#include "dialogs/TemplateExpansion.h"
#include "dialogs/TfrmDLGAbout.h"
#include "documents/StaleCopies.h"
#include "editor/FileFilters.h"
#include "editor/TfrmNotepad.h"
#include "history/VersionKeeping.h"
#include "platform/core/Environment.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "shell/EditorAppearance.h"
#include "shell/NoticePopup.h"
#include "shell/OpenWindowRegistry.h"
#include "shell/UrlTracker.h"
#include "storage/BigIniFile.h"
#include "storage/DataFolder.h"
#include "storage/DesktopFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "storage/RecentLists.h"
#include "storage/RecoveryStore.h"
#include "storage/ShellSettings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QUrl>

TfrmMain *frmMain = nullptr;

// The icons live in the static GUI library, whose resources must be registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

TfrmMain::TfrmMain() {
    frmMain = this;
    registerResources();
    setUpFolders();
    seedFromDefault();
    readRunTimeSettings();
    RemoveStaleTemporaryCopiesAtStartUp(SettingsFile); // what killed runs left behind
    openRecoveryStore();
    buildTrayMenu();
    urlTracker = new UrlTracker(URLListFile, this);
    urlTracker->isEnabled = [this] { return TrackURL; };
    urlTracker->showWarningNotice = [this](const QString &text) { ShowWarningBalloon(text); };
    urlTracker->start();
}

TfrmMain::~TfrmMain() {
    // Closing the shell keeps the folder the user last worked in.
    try {
        TBigIniFile ini(SettingsFile);
        ini.WriteString("Settings", "CurrentDir", CurrentDir.toUtf8());
        ini.UpdateFile();
    } catch (const IoError &) {
        // Nothing left to tell the user at exit; the setting keeps its old value.
    }
    delete sysTray;
    delete popTray;
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::setUpFolders() {
    DataDir = DataFolder::Location(&Portable); // quillet-doc finds the settings the same way
    SettingsFile = DataDir + QStringLiteral("Quillet.cfg");
    TemplatesDir = AddTrailingBackslash(DataDir + QStringLiteral("Templates"));
    BlackboxDir = AddTrailingBackslash(DataDir + QStringLiteral("Blackbox"));
    URLListFile = DataDir + QStringLiteral("URLList.lst");
    // A folder that cannot be made (no such drive, no rights) is left to the first write,
    // which then reports its error; start-up goes on.
    for (const QString &dir : {DataDir, TemplatesDir, BlackboxDir})
        QDir().mkpath(dir);
}

void TfrmMain::openRecoveryStore() {
    auto store = std::make_unique<RecoveryStore>(DataDir + QStringLiteral("Recovery"));
    QString error;
    if (store->open(&error))
        m_recovery = std::move(store);
    else // windows then keep no copies of unsaved text; the user knows it
        ShowWarningBalloon(QStringLiteral("Quillet cannot keep recovery copies of unsaved "
                                          "text:\n\r") +
                           error);
}

void TfrmMain::seedFromDefault() {
    const QString defaultDir = Environment::ExecutableFolder() + QStringLiteral("Default");
    if (!QFileInfo(defaultDir).isDir())
        return;
    QStringList templates;
    FindFiles(defaultDir, templates, QStringLiteral(" .template "), false);
    FindFiles(defaultDir, templates, QStringLiteral(" .ctdtemplate "), false);
    for (const QString &source : templates) {
        const QString target = TemplatesDir + ExtractFileName(source);
        if (!QFileInfo::exists(target))
            QFile::copy(source, target); // a failed copy is skipped; start-up goes on
    }
    const QString defaultSettings =
        AddTrailingBackslash(defaultDir) + QStringLiteral("Quillet.cfg");
    if (!QFileInfo::exists(SettingsFile) && QFileInfo(defaultSettings).isFile())
        QFile::copy(defaultSettings, SettingsFile);
}

void TfrmMain::readRunTimeSettings() {
    ShellSettings s;
    try {
        s = ShellSettings::read(SettingsFile);
    } catch (const IoError &e) {
        // Start with the defaults rather than not at all; the user learns why.
        s = ShellSettings::read(QString());
        ShowWarningBalloon(e.message());
    }
    TrackURL = s.TrackURL;
    AddSep = s.AddSep;
    MonitorFiles = s.MonitorFiles;
    Seperator = s.Seperator;
    BlackBox = s.BlackBox;
    CurrentDir = s.CurrentDir;
    QuickDir = s.QuickDir;
    TimeStamp = s.TimeStamp;
    // Saves keep the versions they replace, within the budget of the settings file.
    VersionKeeping::installForDataFolder(DataDir);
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
    if (sysTray && sysTray->isVisible() && QSystemTrayIcon::supportsMessages())
        sysTray->showMessage(QString(), shown,
                             warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::NoIcon, 1000);
    else if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        NoticePopup::showNotice(shown, warning);
}

bool TfrmMain::hasTray() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TfrmMain::showTray() {
    if (!sysTray || !hasTray())
        return;
    if (!m_trayClicksKnown) {
        trayClicks = detectTrayClicks();
        m_trayClicksKnown = true;
    }
    sysTray->show();
}

void TfrmMain::hideTray() {
    if (sysTray)
        sysTray->hide();
}

void TfrmMain::showEditorWindow(TfrmNotepad *window) {
    // Editor windows open maximized; the size below is what they get where no window
    // manager maximizes them, and what they return to when restored.
    window->resize(1000, 700);
    window->showMaximized();
}

TfrmNotepad *TfrmMain::createEditorWindow() {
    auto *window = new TfrmNotepad(*this);
    if (m_singleFile)
        connect(window, &QObject::destroyed, this, &TfrmMain::endIfNoWindowLeft,
                Qt::QueuedConnection);
    OpenWindowRegistry::Enrol(window);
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
        showEditorWindow(window);
        window->LoadFileWhenShown(path);
        return window;
    }
    if (!window->LoadFile(path)) {
        delete window;
        return nullptr;
    }
    showEditorWindow(window);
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
        runStartActions(actions);
        for (const QString &file : args)
            if (QFileInfo(file).isFile())
                openInNewWindow(file);
        return true;
    }
    if (args.isEmpty()) {
        showTray();
        if (!hasTray()) {
            // Nowhere to live: start with a window (which offers the tray menu), and end
            // with the last one rather than linger unseen.
            QApplication::setQuitOnLastWindowClosed(true);
            actFileNewExecute();
        }
        return true;
    }
    const QString first = args.first();
    if (ExtractFileExt(first).toLower() == QLatin1String(".qltop")) {
        if (!QFileInfo(first).isFile()) {
            if (failure)
                *failure = QStringLiteral("The desktop \"%1\" does not exist.").arg(first);
            return false;
        }
        showTray();
        AddRecentDesktop(first);
        QStringList files;
        bool loaded = true;
        try {
            const DesktopFile::Listing listing = DesktopFile::Read(first);
            if (chooseDesktopFiles(first, listing.existing, listing.missing))
                files = listing.existing;
            else
                loaded = false;
        } catch (const IoError &e) {
            // Only a desktop that was read is announced as loaded.
            loaded = false;
            ShowWarningBalloon(e.message());
        }
        for (const QString &file : files)
            openInNewWindow(file); // a window whose file fails to load is released
        if (loaded)
            ShowBalloon(QStringLiteral("Desktop Loaded\n\r") + ExtractFileName(first));
        if (!hasTray() && editorWindows().isEmpty())
            actFileNewExecute();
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
            problems << (QFileInfo::exists(file)
                             ? QStringLiteral("\"%1\" is not a file.").arg(file)
                             : QStringLiteral("The file \"%1\" does not exist.").arg(file));
            continue;
        }
        TfrmNotepad *window = createEditorWindow();
        window->setCloseCaption(QStringLiteral("Exit"));
        if (TfrmNotepad::opensSlowly(file)) {
            // Shown at once, saying that it is opening; a file that cannot be read after all
            // closes the window (the user has been told).
            showEditorWindow(window);
            window->LoadFileWhenShown(file);
        } else if (window->LoadFile(file)) {
            showEditorWindow(window);
        } else {
            delete window;
            problems << QStringLiteral("The file \"%1\" could not be opened.").arg(file);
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
    runStartActions(actions);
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
    showEditorWindow(window);
    window->raise();
    window->activateWindow();
    return window;
}

void TfrmMain::actFileOpenExecute() {
    const QString path = Modal().openFileName(nullptr, QStringLiteral("Open"), CurrentDir,
                                              FileFilters::quilletFiles());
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
    for (TfrmNotepad *window : editorWindows())
        if (!window->close())
            return;
    QCoreApplication::quit();
}

void TfrmMain::shellOpenUrl(const QUrl &url) {
    // The desktop's URL handler, started without a shell: the address cannot become a command.
    if (!QDesktopServices::openUrl(url))
        showNotice(QStringLiteral("No program could open ") + url.toDisplayString(), true);
}
