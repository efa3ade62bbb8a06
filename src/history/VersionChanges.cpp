/*
 * Builds the text the history window shows for a version against the current file. Equal texts
 * give a fixed message and plain files a line diff. Sectioned documents are read into per-section
 * name and text lists on each side, then compared by section name: added and removed names, each
 * changed section with its line diff, and a note when the shared sections appear in another order.
 * Sections that all match give a message that only the properties or options differ.
 */
#include "history/VersionChanges.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "history/LineChanges.h"
#include "storage/BigIniFile.h"

#include <QCoreApplication>

namespace {

// names[i] and texts[i] belong to one section; readSections fills both lists in step.
struct Sections {
    QByteArrayList names;
    QList<QByteArrayList> texts;
};

Sections readSections(const QString &path, const QByteArray &text) {
    TBigIniFile ini(path, text);
    Sections s;
    s.names = ReadSectionNames(ini);
    for (const QByteArray &name : s.names)
        s.texts.append(ReadSectionText(ini, name));
    return s;
}

} // namespace

QByteArray DescribeChanges(const QString &path, const QByteArray &versionText,
                           const QByteArray &currentText) {
    if (versionText == currentText)
        return QCoreApplication::translate("VersionChanges",
                                           "No differences: this version holds the current text.\n")
            .toUtf8();
    if (!IsSectionedDocument(path))
        return LineChanges::describe(SplitLines(versionText), SplitLines(currentText));

    const Sections then = readSections(path, versionText);
    const Sections now = readSections(path, currentText);
    QByteArray out;
    for (const QByteArray &name : now.names)
        if (IndexOfSectionName(then.names, name) < 0)
            out += QCoreApplication::translate("VersionChanges", "Section added since: ").toUtf8() +
                   name + '\n';
    for (const QByteArray &name : then.names)
        if (IndexOfSectionName(now.names, name) < 0)
            out +=
                QCoreApplication::translate("VersionChanges", "Section removed since: ").toUtf8() +
                name + '\n';
    for (qsizetype i = 0; i < now.names.size(); ++i) {
        // k indexes the version's lists, so the version's text of that section is compared with
        // the current one at i.
        const int k = IndexOfSectionName(then.names, now.names[i]);
        if (k >= 0 && then.texts[k] != now.texts[i])
            out += QCoreApplication::translate("VersionChanges", "\nSection changed: ").toUtf8() +
                   now.names[i] + '\n' + LineChanges::describe(then.texts[k], now.texts[i]);
    }
    // Only sections on both sides are listed, each in its side's order; A,B against B,A reports a
    // changed order.
    QByteArrayList common, commonThen;
    for (const QByteArray &name : now.names)
        if (IndexOfSectionName(then.names, name) >= 0)
            common.append(name.toLower());
    for (const QByteArray &name : then.names)
        if (IndexOfSectionName(now.names, name) >= 0)
            commonThen.append(name.toLower());
    if (common != commonThen)
        out += QCoreApplication::translate("VersionChanges", "The order of the sections changed.\n")
                   .toUtf8();
    if (out.isEmpty())
        out = QCoreApplication::translate("VersionChanges",
                                          "The sections' texts are the same; only the document's "
                                          "properties or options differ.\n")
                  .toUtf8();
    return out;
}
