#pragma once

#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"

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

// Lines joined with CR LF, each line ended.
QByteArray crlfText(const QByteArrayList &lines);
// The document text with the identifier's value replaced by "{ID}".
QByteArray withoutIdentifier(QByteArray stxtText);
