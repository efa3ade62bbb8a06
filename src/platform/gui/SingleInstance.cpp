#include "platform/gui/SingleInstance.h"

#include "platform/core/InstanceMessage.h"
#include "platform/core/PrivateFolder.h"
#include "platform/core/StartActions.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <climits>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// A peer that connects and then says nothing is dropped after this long.
constexpr int IdleConnectionMs = 10000;
// How long a start waits for another start that is deciding at the same moment.
constexpr int LockWaitMs = 5000;
// How long a probe waits for a running instance to accept the connection.
constexpr int ProbeMs = 1000;

QString userKey() {
#ifdef Q_OS_UNIX
    return QString::number(::geteuid());
#else
    QString name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? QStringLiteral("user") : name;
#endif
}

int remainingMs(const QDeadlineTimer &deadline) {
    if (deadline.isForever())
        return -1;
    return int(qBound(qint64(0), deadline.remainingTime(), qint64(INT_MAX)));
}

} // namespace

SingleInstance::SingleInstance(const QString &identifier, QObject *parent)
    : QObject(parent), m_identifier(identifier) {}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close(); // removes the socket file, so the next start need not recover it
}

void SingleInstance::setRuntimeFolder(const QString &folder) {
    m_explicitFolder = folder;
}

bool SingleInstance::isListening() const {
    return m_server && m_server->isListening();
}

bool SingleInstance::resolveLocations() {
    const QString baseName = QStringLiteral("quillet-%1-%2").arg(m_identifier, userKey());
    QString folder = m_explicitFolder;
    if (folder.isEmpty())
        folder = qEnvironmentVariable("QUILLET_RUNTIME_DIR");
    if (folder.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && PrivateFolder::IsPrivate(runtime))
            folder = runtime;
    }
    if (folder.isEmpty())
        folder = QDir::tempPath() + QLatin1Char('/') + baseName;
    QString why;
    if (!PrivateFolder::Ensure(folder, &why)) {
        m_error = why;
        m_noSafeFolder = true;
        return false;
    }
    m_noSafeFolder = false;
    folder = QDir(folder).absolutePath();
#ifdef Q_OS_UNIX
    m_serverName = folder + QLatin1Char('/') + baseName;
#else
    m_serverName = baseName; // a named pipe; the user restriction comes from its access list
#endif
    m_lockFileName = folder + QLatin1Char('/') + baseName + QStringLiteral(".lock");
    return true;
}

bool SingleInstance::tryToBecomePrimary() {
    if (isListening())
        return true;
    m_error.clear();
    if (!resolveLocations())
        return true; // no safe place to meet: run on our own, and the caller says so

    // Two starts at the same moment take turns: whoever holds the lock probes and, finding
    // nobody, listens before letting the other one probe. A lock left by a dead process is
    // recognised by its process id and taken over.
    QLockFile lock(m_lockFileName);
    if (!lock.tryLock(LockWaitMs))
        qWarning("Single instance: could not take %s, going on without it",
                 qUtf8Printable(m_lockFileName));

    // Connect first: listening with access options would silently take the name over from
    // a live server. Only a refused connection (a socket file left by a dead process) or a
    // missing socket means nobody is there.
    QLocalSocket probe;
    probe.connectToServer(m_serverName);
    if (probe.waitForConnected(ProbeMs)) {
        probe.abort();
        return false;
    }
    const auto probeError = probe.error();
    if (probeError != QLocalSocket::ServerNotFoundError &&
        probeError != QLocalSocket::ConnectionRefusedError) {
        // Something is there but does not answer in time: treat it as the running instance.
        m_error = probe.errorString();
        return false;
    }

    QLocalServer::removeServer(m_serverName);
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    }
    if (!m_server->listen(m_serverName)) {
        m_error = m_server->errorString();
        qWarning("Single instance: cannot listen on %s: %s", qUtf8Printable(m_serverName),
                 qUtf8Printable(m_error));
    }
    return true;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket *socket = m_server->nextPendingConnection())
        serve(socket);
}

void SingleInstance::serve(QLocalSocket *socket) {
    auto reader = std::make_shared<InstanceMessage::Reader>();
    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    idle->start(IdleConnectionMs);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);

    auto onData = [this, socket, reader, idle] {
        const auto state = reader->feed(socket->readAll());
        if (state == InstanceMessage::Reader::State::NeedMore)
            return;
        idle->stop();
        if (state == InstanceMessage::Reader::State::Invalid) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        socket->write(InstanceMessage::acknowledgement());
        socket->flush();
        socket->disconnectFromServer();
        // Delivered from the event loop rather than from inside the socket's handler, so
        // whatever the receiver does (open windows, ask questions) cannot re-enter it.
        const QStringList parameters = reader->parameters();
        QMetaObject::invokeMethod(
            this, [this, parameters] { emit otherInstance(parameters); }, Qt::QueuedConnection);
    };
    connect(socket, &QLocalSocket::readyRead, this, onData);
    if (socket->bytesAvailable() > 0)
        onData();
}

bool SingleInstance::sendToPrimary(const QStringList &parameters, int timeoutMs) {
    m_error.clear();
    if (m_serverName.isEmpty() && !resolveLocations())
        return false;
    const QByteArray message =
        InstanceMessage::encode(absoluteParameters(parameters, QDir::currentPath()));
    if (message.isEmpty()) {
        m_error = tr("The command line is too long to hand over.");
        return false;
    }

    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever
                                                : QDeadlineTimer(timeoutMs));
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(remainingMs(deadline))) {
        m_error = socket.errorString();
        return false;
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline))) {
            m_error = socket.errorString();
            return false;
        }
    }
    const QByteArray expected = InstanceMessage::acknowledgement();
    QByteArray answer;
    while (answer.size() < expected.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline))) {
            m_error = tr("The running instance did not confirm the hand-over.");
            return false;
        }
        answer += socket.read(expected.size() - answer.size());
    }
    if (answer != expected) {
        m_error = tr("The running instance gave an unexpected answer.");
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::primaryIsListening(int timeoutMs) {
    if (m_serverName.isEmpty() && !resolveLocations())
        return false;
    QLocalSocket probe;
    probe.connectToServer(m_serverName);
    const bool connected = probe.waitForConnected(timeoutMs);
    probe.abort();
    return connected;
}

QStringList SingleInstance::absoluteParameters(const QStringList &parameters,
                                               const QString &currentFolder) {
    const QDir base(currentFolder);
    QStringList result;
    result.reserve(parameters.size());
    for (const QString &parameter : parameters) {
        // Action words (--new, --add ...) go as they are; the file after --add is a path.
        if (parameter.isEmpty() || QDir::isAbsolutePath(parameter) ||
            StartActions::isActionWord(parameter))
            result.append(parameter);
        else
            result.append(base.absoluteFilePath(parameter));
    }
    return result;
}
