#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away world for one test: a folder for documents, a private temporary folder
// (QUILLET_TEMP_DIR) for working copies, and a fixed clock.
class DocFixture {
public:
    DocFixture();
    ~DocFixture();

    QString path(const QString &fileName) const { return m_docs.filePath(fileName); }
    QString tempFolder() const { return m_temp.path(); }
    QStringList tempEntries() const; // what the operations left in the temporary folder

private:
    QTemporaryDir m_docs;
    QTemporaryDir m_temp;
};

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Lines joined with CR LF, each line ended.
QByteArray crlfText(const QByteArrayList &lines);
// A document's STXT text, for either kind (inflates a CTD).
QByteArray documentText(const QString &path);
// Writes a document of the given STXT text, deflated for a ".ctd" name.
void writeDocument(const QString &path, const QByteArray &stxtText);
// The document text with the identifier's value replaced by "{ID}".
QByteArray withoutIdentifier(QByteArray stxtText);
