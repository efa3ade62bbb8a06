#include "DocFixture.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentLayout.h"
#include "platform/core/Clock.h"

#include <QDir>
#include <QFile>
#include <QtTest>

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

QByteArray readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray crlfText(const QByteArrayList &lines) {
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

QByteArray documentText(const QString &path) {
    const QByteArray bytes = readBytes(path);
    return DocumentKindOf(path) == DocumentKind::Ctd ? CtdCodec::inflateDocument(bytes) : bytes;
}

void writeDocument(const QString &path, const QByteArray &stxtText) {
    writeBytes(path, DocumentKindOf(path) == DocumentKind::Ctd ? CtdCodec::deflateDocument(stxtText)
                                                               : stxtText);
}

QByteArray withoutIdentifier(QByteArray stxtText) {
    const qsizetype at = stxtText.indexOf("GUIID=");
    if (at >= 0 && stxtText.size() >= at + 6 + 38)
        stxtText.replace(at + 6, 38, "{ID}");
    return stxtText;
}
