/*
 * Sets up and undoes the process-wide state a document test relies on. The constructor points
 * QUILLET_TEMP_DIR at a private temporary folder and pins the clock, and the destructor reverses
 * both. The free helpers build CR LF text and mask the identifier.
 */
#include "DocFixture.h"

#include "platform/core/Clock.h"

#include <QDir>

DocFixture::DocFixture() {
    qputenv("QUILLET_TEMP_DIR", m_temp.path().toLocal8Bit());
    Clock::setNowForTests(QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
}

DocFixture::~DocFixture() {
    Clock::setNowForTests(QDateTime());
    qunsetenv("QUILLET_TEMP_DIR");
}

QStringList DocFixture::tempEntries() const {
    return QDir(m_temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray crlfText(const QByteArrayList &lines) {
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

QByteArray withoutIdentifier(QByteArray stxtText) {
    const qsizetype at = stxtText.indexOf("GUIID=");
    // The value is taken as the 38 bytes after "GUIID="; text too short to hold them is returned
    // unchanged.
    if (at >= 0 && stxtText.size() >= at + 6 + 38)
        stxtText.replace(at + 6, 38, "{ID}");
    return stxtText;
}
