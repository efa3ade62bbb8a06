#pragma once

#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A throw-away home for one test case: data, home and temporary folders redirected into a
// QTemporaryDir, and small documents written and read back through the document core.
class SectionFixture {
public:
    SectionFixture();
    ~SectionFixture();

    bool isValid() const { return root.isValid(); }
    QString path(const QString &fileName) const { return root.filePath(fileName); }

    using Section = TestSection;
    // Writes a document (".stxt" as text, ".ctd" deflated) with the sections in order and
    // any extra INI text after them; `properties` are lines of the "Properties" section.
    QString writeDocument(const QString &fileName, const QList<Section> &sections,
                          const QByteArray &extra = QByteArray(),
                          const QByteArray &properties = QByteArray());

    // Read through the core without changing the document.
    static QByteArrayList list(const QString &path, const QByteArray &section);
    static QByteArray value(const QString &path, const QByteArray &section, const QByteArray &key);
    static bool hasSection(const QString &path, const QByteArray &section);

    QTemporaryDir root;
};
