#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QString>

// Sectioned documents as tests write and read them: written as STXT text (deflated for a
// ".ctd" name), read back through the document core without changing them.

using TestSection = QPair<QByteArray, QByteArrayList>; // name, lines

// The STXT text of a document with the sections in order: `properties` are added lines of
// "Properties", `extra` is INI text after the header.
QByteArray sectionedText(const QList<TestSection> &sections,
                         const QByteArray &properties = QByteArray(),
                         const QByteArray &extra = QByteArray());
// Writes a document of the given STXT text, deflated for a ".ctd" name.
void writeDocument(const QString &path, const QByteArray &stxtText);
// A document's STXT text, for either kind (inflates a CTD).
QByteArray documentText(const QString &path);

QByteArrayList sectionNamesOf(const QString &path);
QByteArrayList sectionTextOf(const QString &path, const QByteArray &section);
