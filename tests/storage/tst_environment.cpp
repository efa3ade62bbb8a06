/*
 * Tests how the temporary, shell, executable folders and the user name are found from environment
 * variables. Each test runs under its own temporary folder, set as TMPDIR by init. It changes
 * variables only through setEnv, so that cleanup can restore them. For the temporary folder, the
 * tests check three things: the folder name, that group and other get no permission bits, and that
 * a second call returns the same folder.
 */
#include "platform/core/Environment.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Masks the permissions of path down to the nine owner, group and other bits, so a result can be
// compared with kOwnerOnly exactly.
QFileDevice::Permissions ownerGroupOther(const QString &path) {
    // Qt reports the user bits twice (ReadUser...); compare owner, group and other only.
    const QFileDevice::Permissions mask =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFileInfo(path).permissions() & mask;
}

// The folder name TempFolder is expected to pick under TMPDIR: the effective user id on Unix, for
// instance "quillet-1000", and the user name elsewhere.
QString usualTempName() {
#ifdef Q_OS_UNIX
    return QStringLiteral("quillet-") + QString::number(geteuid());
#else
    return QStringLiteral("quillet-") + CurrentUserName();
#endif
}

} // namespace

class TestEnvironment : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tempFolderRedirected();
    void tempFolderPrivateByDefault();
    void tempFolderNameTakenByOthers_data();
    void tempFolderNameTakenByOthers();
    void tempFolderOwnWideFolderNarrowed();
    void shellFolders();
    void currentUserName();
    void executableFolder();

private:
    QTemporaryDir *m_tmp = nullptr;
    QHash<QByteArray, QByteArray> m_saved;
    void setEnv(const char *name, const QString &value);
};

// Saves a variable's value only the first time it is touched, so cleanup restores the value from
// before the test, however often the test changed it. A null value unsets the variable, while an
// empty but non-null one sets it to an empty string.
void TestEnvironment::setEnv(const char *name, const QString &value) {
    if (!m_saved.contains(name))
        m_saved.insert(name, qgetenv(name));
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value.toLocal8Bit());
}

// Qt calls this before every test. QUILLET_TEMP_DIR is unset so that TempFolder falls back to
// TMPDIR unless a test redirects it.
void TestEnvironment::init() {
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    // Every test works below its own folder, never in the real temporary folder or home.
    setEnv("TMPDIR", m_tmp->path());
    setEnv("QUILLET_TEMP_DIR", QString());
}

// Saved null values are unset and others are put back. Only then is the temporary folder deleted,
// which removes everything the test created.
void TestEnvironment::cleanup() {
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        if (it.value().isNull())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
    m_saved.clear();
    delete m_tmp;
    m_tmp = nullptr;
}

void TestEnvironment::tempFolderRedirected() {
    // Neither "redirect" nor "private" exists yet, so TempFolder must create the whole chain and
    // narrow the last folder to owner-only.
    const QString wanted = m_tmp->path() + "/redirect/private";
    setEnv("QUILLET_TEMP_DIR", wanted);
    QCOMPARE(TempFolder(), wanted + '/');
    QVERIFY(QFileInfo(wanted).isDir());
    QCOMPARE(ownerGroupOther(wanted), kOwnerOnly);
    QCOMPARE(TempFolder(), wanted + '/'); // existing folder used as it is
}

void TestEnvironment::tempFolderPrivateByDefault() {
    const QString folder = TempFolder();
    QCOMPARE(folder, m_tmp->path() + '/' + usualTempName() + '/');
    QCOMPARE(ownerGroupOther(folder), kOwnerOnly);
    QCOMPARE(TempFolder(), folder);
}

void TestEnvironment::tempFolderNameTakenByOthers_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a folder") << "link";
    QTest::newRow("plain file") << "file";
    QTest::newRow("folder of another user") << "foreign";
}

void TestEnvironment::tempFolderNameTakenByOthers() {
    QFETCH(QString, kind);
    const QString usual = m_tmp->path() + '/' + usualTempName();
    const QString elsewhere = m_tmp->path() + "/elsewhere";
    QVERIFY(QDir().mkdir(elsewhere));
    if (kind == "link") {
        // Each row occupies the usual name with something TempFolder must not use: a link to
        // another folder, a plain file, or a folder it does not own.
        QVERIFY(QFile::link(elsewhere, usual));
    } else if (kind == "file") {
        QFile f(usual);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
#ifdef Q_OS_UNIX
        QVERIFY(QDir().mkdir(usual));
        // Only root can change a folder's owner, so other users and a failed chown skip the row.
        if (geteuid() != 0 || ::chown(QFile::encodeName(usual).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a folder to another user");
#else
        QSKIP("ownership is checked on Unix only");
#endif
    }

    const QString folder = TempFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(folder != usual + '/');
    QVERIFY(!folder.startsWith(elsewhere));
    // The substitute folder sits beside the usual one, with a suffix after a dash, for instance
    // "quillet-1000-…".
    QVERIFY(folder.startsWith(m_tmp->path() + '/' + usualTempName() + '-'));
    QCOMPARE(ownerGroupOther(folder), kOwnerOnly);
    QCOMPARE(TempFolder(), folder); // the fresh folder is kept for the process
}

void TestEnvironment::tempFolderOwnWideFolderNarrowed() {
    const QString usual = m_tmp->path() + '/' + usualTempName();
    QVERIFY(QDir().mkdir(usual));
    // The folder belongs to this user but is open to everyone. TempFolder keeps using it and
    // strips the group and other bits.
    QVERIFY(QFile::setPermissions(usual, kOwnerOnly | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther));
    QCOMPARE(TempFolder(), usual + '/');
    QCOMPARE(ownerGroupOther(usual), kOwnerOnly);
}

void TestEnvironment::shellFolders() {
    const QString home = m_tmp->path() + "/home";
    setEnv("HOME", home);
    setEnv("XDG_DATA_HOME", m_tmp->path() + "/data");
    setEnv("XDG_CONFIG_HOME", m_tmp->path() + "/config");
    // ShellFolder answers AppData from XDG_DATA_HOME and Documents from HOME. Each result ends
    // with a separator.
    QCOMPARE(ShellFolder("AppData"), m_tmp->path() + "/data/");
    QCOMPARE(ShellFolder("Documents"), home + "/Documents/");
    QCOMPARE(ShellFolder("Favorites"), QString("/")); // no such location
}

void TestEnvironment::currentUserName() {
    setEnv("USER", "ann");
    QCOMPARE(CurrentUserName(), QString("ann"));
    setEnv("USER", QString());
    // LOGNAME is read once USER is unset. The long name checks that it comes back whole and is not
    // cut short.
    setEnv("LOGNAME", "a.very.long.account.name.beyond.twenty");
    QCOMPARE(CurrentUserName(), QString("a.very.long.account.name.beyond.twenty"));
#ifdef Q_OS_UNIX
    setEnv("LOGNAME", QString());
    setEnv("USERNAME", QString());
    // With USER, LOGNAME and USERNAME all unset, a name must still be found.
    QVERIFY(!CurrentUserName().isEmpty()); // from the account database
#endif
}

void TestEnvironment::executableFolder() {
    setEnv("QUILLET_EXE_DIR", m_tmp->path() + "/portable");
    QCOMPARE(Environment::ExecutableFolder(), m_tmp->path() + "/portable/");
    setEnv("QUILLET_EXE_DIR", QString());
    // Without the override, the folder of the running binary is expected, with a trailing
    // separator.
    QCOMPARE(Environment::ExecutableFolder(), QCoreApplication::applicationDirPath() + '/');
}

QTEST_GUILESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
