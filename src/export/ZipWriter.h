#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

// Builds a zip archive in memory (libzip), so the export is written to its file in one
// atomic step. Members keep the order they were added in.
class ZipWriter {
public:
    enum Method { Store, Deflate };

    // Every member carries this time stamp, so the same book gives the same archive.
    explicit ZipWriter(const QDateTime &stamp) : m_stamp(stamp) {}

    // `name` is built by the caller, never taken from the user's text.
    void add(const QByteArray &name, const QByteArray &data, Method method = Deflate);
    // The archive; throws IoError when libzip fails.
    QByteArray finish() const;

private:
    struct Member {
        QByteArray name;
        QByteArray data;
        Method method;
    };
    QDateTime m_stamp;
    QList<Member> m_members;
};
