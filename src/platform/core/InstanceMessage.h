#pragma once

#include <QByteArray>
#include <QStringList>

// The message a later start hands to the running instance: a 4-byte big-endian length,
// then a QDataStream payload of magic, protocol version and the parameters. The reader
// trusts nothing it receives: sizes are capped and every count is checked against the
// bytes actually present, so a confused or hostile peer cannot make it allocate wildly.
namespace InstanceMessage {

constexpr quint32 Magic = 0x514C4C54; // "QLLT"
constexpr quint16 Version = 1;
// A whole command line fits many times over; anything larger is refused unread.
constexpr qint64 MaxPayloadSize = 4 * 1024 * 1024;
// What the running instance answers once it has accepted a message.
inline QByteArray acknowledgement() {
    return QByteArrayLiteral("QACK");
}

// The framed message (length prefix included); empty when the parameters exceed the cap.
QByteArray encode(const QStringList &parameters);
// Decodes a payload (without the length prefix); false when it is not a valid message.
bool decodePayload(const QByteArray &payload, QStringList *parameters);

// Collects the bytes of one framed message as they arrive on a connection.
class Reader {
public:
    enum class State { NeedMore, Complete, Invalid };

    State feed(const QByteArray &bytes);
    State state() const { return m_state; }
    // The parameters of a complete message.
    const QStringList &parameters() const { return m_parameters; }

private:
    QByteArray m_buffer;
    qint64 m_expected = -1; // payload size once the prefix has been read
    State m_state = State::NeedMore;
    QStringList m_parameters;
};

} // namespace InstanceMessage
