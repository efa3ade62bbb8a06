/*
 * Frames the hand-over message and checks every size when decoding it. Reader::feed first collects
 * the 4-byte length, then exactly that many bytes, and hands them to decodePayload, which must use
 * up all of them. After one message, a Reader stays Complete or Invalid.
 */
#include "platform/core/InstanceMessage.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace InstanceMessage {

namespace {

constexpr int PrefixSize = 4;
// Both ends set this same stream version so that they write and read strings alike.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

} // namespace

QByteArray encode(const QStringList &parameters) {
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Magic << Version << quint32(parameters.size());
    for (const QString &parameter : parameters)
        out << parameter;
    // The cap is checked after writing, so an oversized list gives an empty result and not a
    // message the reader would refuse.
    if (out.status() != QDataStream::Ok || payload.size() > MaxPayloadSize)
        return {};

    QByteArray framed(PrefixSize, '\0');
    qToBigEndian(quint32(payload.size()), framed.data());
    return framed + payload;
}

bool decodePayload(const QByteArray &payload, QStringList *parameters) {
    if (payload.size() > MaxPayloadSize)
        return false;
    QDataStream in(payload);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != Magic || version != Version)
        return false;
    // Every string takes at least its 4-byte length, so a larger count cannot be honest;
    // checking it first keeps a forged count from reserving gigabytes.
    const qint64 remaining = payload.size() - in.device()->pos();
    // Example: a 100-byte payload has 90 bytes left after the 10-byte header (4 + 2 + 4), so at
    // most 22 strings may be announced.
    if (qint64(count) > remaining / 4)
        return false;

    QStringList result;
    result.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QString parameter;
        in >> parameter;
        if (in.status() != QDataStream::Ok)
            return false;
        result.append(parameter);
    }
    // Bytes left after the last string make the message invalid; *parameters is written only on
    // success.
    if (!in.atEnd())
        return false;
    *parameters = result;
    return true;
}

Reader::State Reader::feed(const QByteArray &bytes) {
    if (m_state != State::NeedMore) {
        // One message per connection: anything after it is a protocol error.
        if (!bytes.isEmpty())
            m_state = State::Invalid;
        return m_state;
    }
    m_buffer.append(bytes);
    // Example: feeding 2 bytes returns NeedMore; 10 more bytes complete the prefix and leave 8
    // payload bytes buffered.
    if (m_expected < 0) {
        if (m_buffer.size() < PrefixSize)
            return m_state;
        m_expected = qFromBigEndian<quint32>(m_buffer.constData());
        m_buffer.remove(0, PrefixSize);
        if (m_expected > MaxPayloadSize) {
            m_buffer.clear();
            return m_state = State::Invalid;
        }
    }
    if (m_buffer.size() < m_expected)
        return m_state;
    // Bytes beyond the announced length in the same chunk would be a second message, so they are
    // refused like any later feed.
    if (m_buffer.size() > m_expected || !decodePayload(m_buffer, &m_parameters)) {
        m_buffer.clear();
        return m_state = State::Invalid;
    }
    m_buffer.clear();
    return m_state = State::Complete;
}

} // namespace InstanceMessage
