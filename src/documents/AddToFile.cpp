#include "documents/AddToFile.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/BlackboxCopy.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QFileInfo>

namespace {

QByteArray trimmedBelow33(const QByteArray &text) {
    qsizetype start = 0, end = text.size();
    while (start < end && quint8(text[start]) < 33)
        ++start;
    while (end > start && quint8(text[end - 1]) < 33)
        --end;
    return text.mid(start, end - start);
}

const QByteArray kPasteRule = QByteArrayLiteral("------------");

} // namespace

QByteArrayList AddToEntryLines(const AddToEntry &entry) {
    QByteArrayList lines;
    lines.reserve(entry.text.size() + 6);
    if (entry.addSeparator)
        lines.append(entry.separator);
    if (entry.addStamp && !entry.stamp.isEmpty()) {
        lines.append(entry.stamp);
        lines.append(QByteArray(entry.stamp.size() + 1, '-'));
    }
    if (entry.addTitle && !entry.title.isEmpty()) {
        const QByteArray rule(entry.title.size() + 1, '=');
        lines.append(rule);
        lines.append(entry.title);
        lines.append(rule);
    }
    lines.append(entry.text);
    return lines;
}

QByteArrayList PasteEntryLines(const QByteArray &clipboard, bool addSeparator,
                               const QByteArray &separator, bool addStamp,
                               const QByteArray &stamp) {
    QByteArrayList lines;
    if (addSeparator)
        lines.append(separator);
    if (addStamp) {
        lines.append(kPasteRule);
        lines.append(stamp);
        lines.append(kPasteRule);
    }
    // One entry, whose own line breaks become line ends of the file like every other.
    const QByteArray text = trimmedBelow33(clipboard);
    const QByteArrayList textLines = SplitLines(text);
    if (textLines.isEmpty())
        lines.append(QByteArray());
    else
        lines.append(textLines);
    return lines;
}

QByteArray NewEntrySectionName(const QByteArrayList &sections, const QByteArray &title,
                               const QByteArray &stamp, bool trimTitle,
                               const std::function<qint64()> &tickCount) {
    QByteArray name = trimTitle ? trimmedBelow33(title) : title;
    if (name.isEmpty())
        name = stamp;
    // Two sections of one name would share one text: the count is appended until it is new.
    while (IndexOfSectionName(sections, name) >= 0)
        name += QByteArray::number(tickCount());
    return name;
}

void RequireWritableTarget(const QString &path) {
    CheckRegularFile(path);
    const QFileInfo info(path);
    // The mode is asked as well as the rights: a file the user marked read-only stays so,
    // also for an account whose rights would let it through.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        throw IoError(QStringLiteral("Cannot write \"%1\": the file is read-only.").arg(path));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isWritable())
        throw IoError(QStringLiteral("Cannot write \"%1\": its folder \"%2\" cannot be written.")
                          .arg(path, folder.absoluteFilePath()));
}

void AppendLinesToTextFile(const QString &path, const QByteArrayList &lines,
                           const QString &backupFolder) {
    RequireWritableTarget(path);
    const QByteArray old = AtomicFile::read(path);
    QByteArray content = WithCrLfLineEnds(old);
    qsizetype extra = 0;
    for (const QByteArray &line : lines)
        extra += line.size() + 2;
    content.reserve(content.size() + extra);
    for (const QByteArray &line : lines)
        content.append(line).append("\r\n", 2);
    if (!backupFolder.isEmpty())
        MakeBlackboxCopy(path, backupFolder);
    AtomicFile::write(path, content);
}

namespace {

AddedSection addSection(const QString &path, const AddToEntry &entry, bool trimName,
                        const QString &backupFolder, const std::function<qint64()> &tickCount) {
    using namespace DocumentLayout;
    RequireWritableTarget(path);
    AddToEntry framed = entry;
    framed.addTitle = true; // a sectioned entry is always titled when it has a title
    const QByteArrayList lines = AddToEntryLines(framed);
    RequireSingleLines(lines, QStringLiteral("A line of the entry"));

    DocumentSession session(path, DocumentSession::ReadWrite);
    TBigIniFile &ini = session.ini();
    QByteArrayList sections = ReadSectionNames(ini);
    const QByteArray name =
        NewEntrySectionName(sections, entry.title, entry.stamp, trimName, tickCount);
    RequireSingleLine(name, QStringLiteral("The section name"));
    if (name.isEmpty())
        throw IoError(QStringLiteral("The new section of \"%1\" has no name: give it a title. "
                                     "Nothing was changed.")
                          .arg(path));
    sections.append(name);
    ini.WriteStringList(kSections, sections);
    WriteSectionText(ini, name, lines);
    if (!backupFolder.isEmpty())
        MakeBlackboxCopy(path, backupFolder);
    session.commit();
    return {name};
}

} // namespace

AddedSection AddEntryToDocument(const QString &path, const AddToEntry &entry, bool trimName,
                                const QString &backupFolder,
                                const std::function<qint64()> &tickCount) {
    try {
        return addSection(path, entry, trimName, backupFolder, tickCount);
    } catch (const IoError &e) {
        // A failure of the working copy names the temporary file: the user must learn
        // which of their files was not changed.
        if (e.message().contains(path))
            throw;
        throw IoError(QStringLiteral("Nothing was added to \"%1\".\n%2").arg(path, e.message()));
    }
}
