#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Keeps one running instance per user (Qt Core and Network only: the launcher hands files over
// with it before any GUI library is loaded). The first start listens on a local socket; a later
// start finds it, hands over its parameters and ends. Hand-overs arrive as they happen
// (the socket is event-driven), so no polling interval is needed: a hand-over is seen at
// once rather than within 500 ms, and still on the GUI thread between other events.
//
// The socket and its lock file live in a private per-user folder (mode 0700; a folder of ours
// left open to others is narrowed first), chosen in this order: the folder given to
// setRuntimeFolder(), $QUILLET_RUNTIME_DIR, $XDG_RUNTIME_DIR, then "quillet-<identifier>-<uid>"
// under the temporary location. Only the same user can reach the socket, and the server is also
// restricted to the user.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &identifier = QStringLiteral("250775"),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Tests: the folder for the socket and the lock (created 0700 when missing). Takes
    // effect for the next tryToBecomePrimary() or sendToPrimary().
    void setRuntimeFolder(const QString &folder);

    // True when no other instance answered: this process is the first. It then listens for
    // later starts, unless the socket could not be set up (isListening() false, see
    // errorString()); the program still runs, it just cannot receive hand-overs.
    // False when another instance of the same user is running.
    bool tryToBecomePrimary();
    bool isListening() const;
    // True when no private folder could be had for the socket (another user's folder or a
    // link in its place): this process then runs on its own, and later starts cannot find
    // it. errorString() says why; the program tells the user rather than run quietly.
    bool hasNoSafeFolder() const { return m_noSafeFolder; }

    // Hands the parameters (the executable excluded) to the running instance, in order,
    // and waits until it has acknowledged them. Relative paths are made absolute against
    // this process's current folder, since the running instance may work in another one.
    // False when nobody acknowledged within the timeout (then errorString() says why).
    bool sendToPrimary(const QStringList &parameters, int timeoutMs = 5000);

    // True when a running instance accepts connections within `timeoutMs` (whether or not it
    // answers them): after a failed hand-over, says whether starting another one would be
    // a second copy beside it.
    bool primaryIsListening(int timeoutMs);

    QString errorString() const { return m_error; }
    // The full socket path (the pipe name on Windows) and the lock file; known after the
    // first tryToBecomePrimary() or sendToPrimary().
    QString serverName() const { return m_serverName; }
    QString lockFileName() const { return m_lockFileName; }

    // Each relative parameter resolved against `currentFolder`; empty ones kept as they are.
    static QStringList absoluteParameters(const QStringList &parameters,
                                          const QString &currentFolder);

signals:
    // In the running instance: a later start handed over these parameters, in order.
    void otherInstance(const QStringList &parameters);

private:
    bool resolveLocations();
    void acceptConnections();
    void serve(QLocalSocket *socket);

    QString m_identifier;
    QString m_explicitFolder;
    QString m_serverName;
    QString m_lockFileName;
    QString m_error;
    QLocalServer *m_server = nullptr;
    bool m_noSafeFolder = false;
};
