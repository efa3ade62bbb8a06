#pragma once

#include <QString>
#include <stdexcept>

// A file that cannot be read or written. Raised by the storage core and caught where a
// command starts, which shows the message and leaves the command's state as it was.
class IoError : public std::runtime_error {
public:
    explicit IoError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
