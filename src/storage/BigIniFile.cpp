#include "storage/BigIniFile.h"

#include "storage/AtomicFile.h"
#include "storage/IniKeyIndex.h"
#include "storage/IniText.h"
#include "storage/IniWriteBuffer.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cstring>

namespace {

// Missing list entries read as empty lines. A file may be short of this many in all its
// lists together (a count above the lines that are there is damage, not a list): bounding
// it per file rather than per list keeps a few bytes claiming a million lines in each of a
// million lists from reading as 10^12 empty lines.
constexpr qint64 kMaxMissingListEntries = 1 << 20;

struct Section {
    QByteArray name;
    // The raw lines in file order. A removed line is left as an empty entry (a live line is
    // never empty: loading skips empty lines and every written line holds "=") and dropped
    // when half the entries are removed, so removing many keys stays linear.
    QByteArrayList lines;
    qsizetype removed = 0;
    IniKeyIndex keys;

    qsizetype lastHit = -1;

    // Lists are read and written in key order, and their lines mostly stand in that order:
    // where keys are unique, the line after the previous hit is tried before the index.
    qsizetype findKey(QByteArrayView key) {
        const qsizetype next = lastHit + 1;
        if (next < lines.size() && !key.contains('=') &&
            IniKeyIndex::lineHasKey(lines.at(next), key) && keys.uniqueKeys(lines))
            return lastHit = next;
        const qsizetype found = keys.find(lines, key);
        if (found >= 0)
            lastHit = found;
        return found;
    }

    void append(QByteArray line) {
        lines.append(std::move(line));
        keys.lineAppended(lines, lines.size() - 1);
    }

    // `compact` false defers dropping removed entries (and so rebuilding the index) to a
    // later compactIfSparse(), for callers that remove many lines in a row.
    void remove(qsizetype index, bool compact = true) {
        lines[index] = QByteArray();
        ++removed;
        if (compact)
            compactIfSparse();
    }

    void compactIfSparse() {
        if (removed > 32 && removed * 2 > lines.size()) {
            lines.removeIf([](const QByteArray &line) { return line.isEmpty(); });
            removed = 0;
            lastHit = -1;
            keys.invalidate();
        }
    }

    bool hasLines() const { return lines.size() > removed; }

    QByteArrayList liveLines() const {
        if (removed == 0)
            return lines;
        QByteArrayList result;
        result.reserve(lines.size() - removed);
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                result.append(line);
        }
        return result;
    }

    bool sameLinesAs(const QByteArrayList &other) const {
        if (lines.size() - removed != other.size())
            return false;
        qsizetype j = 0;
        for (const QByteArray &line : lines) {
            if (!line.isEmpty() && line != other.at(j++))
                return false;
        }
        return true;
    }
};

// The end of the line starting at `p`: the first CR or LF, or `end`.
inline const char *lineEnd(const char *p, const char *end) {
    const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
    if (!lf)
        lf = end;
    const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(lf - p)));
    return cr ? cr : lf;
}

// Where the next line starts after a line ending at `q` (CR LF, LF or a lone CR).
inline const char *nextLine(const char *q, const char *end) {
    if (q < end)
        q += (*q == '\r' && q + 1 < end && q[1] == '\n') ? 2 : 1;
    return q;
}

// `n` bytes at `p` inside `owner`'s buffer as an array that shares that buffer (no copy);
// a copy when `owner` has no buffer of its own (raw data).
QByteArray sharedSlice(const QByteArray &owner, const char *p, qsizetype n) {
    auto *data = const_cast<QByteArray &>(owner).data_ptr().d_ptr();
    const char *begin = owner.constData();
    if (!data || p < begin || p + n > begin + owner.size())
        return QByteArray(p, n);
    data->ref();
    return QByteArray(QByteArray::DataPointer(data, const_cast<char *>(p), n));
}

// The values of `list` from `from` on that lie in `owner` are copied into one block of their
// own, which they then share: a caller keeping a section's lines would otherwise keep the
// whole text alive after the engine moved on to a newer one. A list holding most of the text
// keeps sharing it, as a copy would cost more than it spares.
void moveOutOf(const QByteArray &owner, QByteArrayList &list, qsizetype from) {
    const char *begin = owner.constData();
    const char *end = begin + owner.size();
    auto inside = [&](const QByteArray &value) {
        return !value.isEmpty() && value.constData() >= begin && value.constData() < end;
    };
    qsizetype total = 0;
    for (qsizetype i = from; i < list.size(); ++i)
        total += inside(list.at(i)) ? list.at(i).size() : 0;
    if (total == 0 || total > owner.size() / 2)
        return;
    QByteArray block(total, Qt::Uninitialized);
    char *w = block.data();
    for (qsizetype i = from; i < list.size(); ++i) {
        const QByteArray &value = list.at(i);
        if (!inside(value))
            continue;
        const qsizetype n = value.size();
        std::memcpy(w, value.constData(), size_t(n));
        list[i] = sharedSlice(block, w, n);
        w += n;
    }
}

QByteArrayView decimalKey(qint64 number, char (&buffer)[24]) {
    char *end = buffer + sizeof buffer;
    char *p = end;
    const bool negative = number < 0;
    quint64 v = negative ? 0 - quint64(number) : quint64(number);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        *--p = '-';
    return QByteArrayView(p, end - p);
}

// Whether `key` is how WriteStringList spells one of the numbers 1..max ("7", not "07").
bool isListKey(QByteArrayView key, qint64 max) {
    if (key.isEmpty() || key.size() > 10 || key[0] == '0')
        return false;
    qint64 v = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    return v <= max;
}

// Where the line "1=" of a list of `count` lines stands when no line before it holds one of
// the keys 1 to `count` (so the lines from there, while they hold the keys 1, 2, ... in
// turn, are the first lines of those keys); -1 otherwise.
qsizetype listRunStart(const Section &s, qint64 count) {
    for (qsizetype i = 0; i < s.lines.size(); ++i) {
        const QByteArray &line = s.lines.at(i);
        QByteArrayView key;
        if (line.isEmpty() || !IniText::keyOf(line, &key))
            continue;
        if (key == QByteArrayView("1"))
            return i;
        if (isListKey(key, count))
            return -1;
    }
    return -1;
}

// WriteStringList on a section laid out as lists are written: the line "Count=c" (any
// letter case) before the lines "1=" to "c=", which end the section, and no other line
// holding one of the keys 1 to max(c, n). Its result is then known without looking keys
// up: "Count" in place, the numbered lines replaced at the end. The new lines share one
// buffer. NotInListForm leaves the section untouched for the general way.
enum class ListWrite { NotInListForm, Unchanged, Rewritten };

ListWrite writeListInPlace(Section &s, const QByteArrayList &list) {
    const qint64 n = list.size();
    qsizetype countAt = -1;
    qint32 oldCount = 0;
    for (qsizetype i = 0; i < s.lines.size() && countAt < 0; ++i) {
        const QByteArray &line = s.lines.at(i);
        if (!line.isEmpty() && IniKeyIndex::lineHasKey(line, "Count")) {
            countAt = i;
            if (!IniText::parseInteger(QByteArrayView(line).sliced(6), &oldCount))
                oldCount = 0;
        }
    }
    if (countAt < 0)
        return ListWrite::NotInListForm;
    const qint64 c = qMax<qint64>(oldCount, 0);
    const qsizetype runStart = s.lines.size() - c;
    if (runStart <= countAt)
        return ListWrite::NotInListForm;
    const qint64 keyLimit = qMax(c, n);
    for (qsizetype i = 0; i < runStart; ++i) {
        QByteArrayView key;
        if (!s.lines.at(i).isEmpty() && IniText::keyOf(s.lines.at(i), &key) &&
            isListKey(key, keyLimit))
            return ListWrite::NotInListForm;
    }
    char buffer[24];
    bool same = c == n;
    for (qint64 k = 1; k <= c; ++k) {
        const QByteArrayView key = decimalKey(k, buffer);
        const QByteArray &line = s.lines.at(runStart + k - 1);
        if (!IniKeyIndex::lineHasKey(line, key))
            return ListWrite::NotInListForm;
        same = same && QByteArrayView(line).sliced(key.size() + 1) == list.at(k - 1);
    }
    QByteArray countLine = "Count=" + QByteArray::number(n);
    if (same && s.lines.at(countAt) == countLine)
        return ListWrite::Unchanged;

    qsizetype total = 0;
    for (qint64 k = 1; k <= n; ++k)
        total += decimalKey(k, buffer).size() + 1 + list.at(k - 1).size();
    QByteArray block(total, Qt::Uninitialized);
    char *w = block.data();
    s.lines.resize(runStart);
    s.lines.reserve(runStart + n);
    s.lines[countAt] = std::move(countLine);
    for (qint64 k = 1; k <= n; ++k) {
        const QByteArrayView key = decimalKey(k, buffer);
        const QByteArray &value = list.at(k - 1);
        char *lineStart = w;
        std::memcpy(w, key.data(), size_t(key.size()));
        w += key.size();
        *w++ = '=';
        std::memcpy(w, value.constData(), size_t(value.size()));
        w += value.size();
        s.lines.append(sharedSlice(block, lineStart, w - lineStart));
    }
    s.keys.invalidate();
    s.lastHit = -1;
    return ListWrite::Rewritten;
}

bool hasLineBreak(QByteArrayView text) {
    return text.contains('\n') || text.contains('\r');
}

QString shown(QByteArrayView text) {
    return QString::fromUtf8(text.first(qMin<qsizetype>(text.size(), 60)));
}

} // namespace

struct TBigIniFile::Impl {
    // The file as loaded. Lines that were read and not changed point into it instead of
    // holding a copy each; it is released with the engine, after the sections.
    QByteArray loaded;
    std::vector<std::unique_ptr<Section>> sections;
    // Folded section name -> position; rebuilt after a section is erased.
    QHash<QByteArray, int> positions;
    bool positionsValid = true;
    int lastSectionIndex = 0;                         // where FindKeyIndex looks first
    int lastFoundIndex = 0;                           // where IndexOf looks first
    qint64 missingAllowance = kMaxMissingListEntries; // left for all lists of this file
    bool createdByLookup = false; // a section was created since loading or writing

    void clear() {
        missingAllowance = kMaxMissingListEntries;
        sections.clear();
        positions.clear();
        positionsValid = true;
        lastSectionIndex = 0;
        lastFoundIndex = 0;
        createdByLookup = false;
        loaded.clear();
    }

    // Section names are unique, so looking at the previous hit first and then in the hash
    // gives what a cyclic search from the previous hit would.
    int lookUp(QByteArrayView name, int *hint) {
        const int count = int(sections.size());
        if (count == 0)
            return -1;
        if (*hint >= 0 && *hint < count && IniText::sameText(sections[*hint]->name, name))
            return *hint;
        if (!positionsValid) {
            positions.clear();
            for (int i = 0; i < count; ++i)
                positions.insert(IniText::folded(sections[i]->name), i);
            positionsValid = true;
        }
        const int found = positions.value(IniText::folded(name), -1);
        if (found >= 0)
            *hint = found;
        return found;
    }

    // The section part of FindKeyIndex.
    Section *findSection(QByteArrayView name, bool create) {
        const int start = lastSectionIndex;
        const int found = lookUp(name, &lastSectionIndex);
        if (found >= 0)
            return sections[found].get();
        if (!create) {
            if (!sections.empty()) // the cyclic search stops just before where it started
                lastSectionIndex = start > 0 ? start - 1 : int(sections.size()) - 1;
            return nullptr;
        }
        createdByLookup = true;
        return appendSection(QByteArray(name.data(), name.size()));
    }

    Section *appendSection(QByteArray name) {
        auto section = std::make_unique<Section>();
        section->name = std::move(name);
        if (positionsValid)
            positions.insert(IniText::folded(section->name), int(sections.size()));
        sections.push_back(std::move(section));
        lastSectionIndex = int(sections.size()) - 1;
        return sections.back().get();
    }

    // TSectionList's IndexOf.
    Section *indexOf(QByteArrayView name) {
        const int found = lookUp(name, &lastFoundIndex);
        return found >= 0 ? sections[found].get() : nullptr;
    }

    bool eraseSection(QByteArrayView name) {
        const int found = lookUp(name, &lastFoundIndex);
        if (found < 0)
            return false;
        sections.erase(sections.begin() + found);
        positionsValid = false;
        lastFoundIndex = 0;
        if (lastSectionIndex >= int(sections.size()))
            lastSectionIndex = 0;
        return true;
    }

    // Part of a line handed to a caller, who may keep it longer than the engine lives: a
    // line that points into `loaded` gives an array sharing `loaded` (kept alive by it), a
    // line of its own gives one sharing that line's buffer.
    QByteArray exported(const QByteArray &line, qsizetype from = 0) const {
        const char *p = line.constData() + from;
        const qsizetype n = line.size() - from;
        if (const_cast<QByteArray &>(line).data_ptr().d_ptr())
            return from == 0 ? line : sharedSlice(line, p, n);
        return sharedSlice(loaded, p, n);
    }

    void parse(const QByteArray &data, IniLoadLosses *losses);
    void serialize(QByteArray &out) const;
    void rebase(const QByteArray &written);
    bool eraseDuplicateSections(IniLoadLosses *losses);
};

void TBigIniFile::Impl::parse(const QByteArray &data, IniLoadLosses *losses) {
    loaded = data;
    const char *p = loaded.constData();
    const char *end = p + loaded.size();
    // A leading UTF-8 byte-order mark would hide the first header; it is skipped (and never
    // written back). Byte 26 is an ordinary byte, so nothing after it is lost.
    if (end - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    // Two passes over the lines: the first counts each section's lines, so the second fills
    // lists of the right size, each line a view into `loaded` (no copy, no allocation).
    std::vector<qsizetype> counts;
    for (const char *r = p; r < end;) {
        const char *q = lineEnd(r, end);
        const qsizetype length = q - r;
        if (length >= 2 && r[0] == '[' && q[-1] == ']')
            counts.push_back(0);
        else if (length > 0 && !counts.empty())
            ++counts.back();
        r = nextLine(q, end);
    }
    sections.reserve(counts.size());
    size_t sectionNumber = 0;
    Section *current = nullptr;
    while (p < end) {
        const char *q = lineEnd(p, end);
        const qsizetype length = q - p;
        if (length >= 2 && p[0] == '[' && q[-1] == ']') {
            current = appendSection(QByteArray(p + 1, length - 2));
            current->lines.reserve(counts[sectionNumber++]);
        } else if (length > 0 && current) {
            current->lines.append(QByteArray::fromRawData(p, length));
        } else if (length > 0) {
            ++losses->linesBeforeFirstSection; // dropped, like empty lines
        }
        p = nextLine(q, end);
    }
    eraseDuplicateSections(losses);
    lastSectionIndex = 0;
}

// Keeps the first section of each name (compared case-insensitively) and drops later ones
// with their lines.
bool TBigIniFile::Impl::eraseDuplicateSections(IniLoadLosses *losses) {
    if (sections.size() < 2)
        return false;
    QHash<QByteArray, int> seen;
    seen.reserve(qsizetype(sections.size()));
    std::vector<std::unique_ptr<Section>> kept;
    kept.reserve(sections.size());
    for (auto &section : sections) {
        const QByteArray key = IniText::folded(section->name);
        if (seen.contains(key)) {
            if (section->lines.isEmpty())
                continue; // a bare repeated header loses nothing
            losses->repeatedSections.append(section->name);
            losses->repeatedSectionLines += int(section->lines.size());
            continue;
        }
        seen.insert(key, int(kept.size()));
        kept.push_back(std::move(section));
    }
    const bool dropped = kept.size() != sections.size();
    sections = std::move(kept);
    positions = std::move(seen);
    positionsValid = true;
    return dropped;
}

// Into `out`, whose buffer is reused when it is large enough and not shared: fresh memory
// costs a page fault per 4 KB on first touch, more than copying the text.
void TBigIniFile::Impl::serialize(QByteArray &out) const {
    qsizetype total = 0;
    for (const auto &section : sections) {
        if (!section->hasLines())
            continue;
        total += section->name.size() + 6;
        for (const QByteArray &line : section->lines)
            total += line.isEmpty() ? 0 : line.size() + 2;
    }
    if (out.isDetached() && out.capacity() >= total)
        out.resize(total);
    else
        out = QByteArray(total, Qt::Uninitialized);
    char *w = out.data();
    auto put = [&w](const char *p, qsizetype n) {
        std::memcpy(w, p, size_t(n));
        w += n;
    };
    for (const auto &section : sections) {
        if (!section->hasLines())
            continue;
        put("[", 1);
        put(section->name.constData(), section->name.size());
        put("]\r\n", 3);
        for (const QByteArray &line : section->lines) {
            if (line.isEmpty())
                continue;
            put(line.constData(), line.size());
            put("\r\n", 2);
        }
        put("\r\n", 2);
    }
    Q_ASSERT(w == out.constData() + total);
}

// Points every live line at its place in `written`, laid out as serialize() lays it out, and
// keeps `written` as the loaded text. Nothing changes unless `written` is that layout byte for
// byte.
void TBigIniFile::Impl::rebase(const QByteArray &written) {
    const char *base = written.constData();
    const qsizetype size = written.size();
    auto fits = [&](qsizetype at, QByteArrayView expected) {
        return at + expected.size() <= size &&
               std::memcmp(base + at, expected.data(), size_t(expected.size())) == 0;
    };
    qsizetype at = 0;
    for (const auto &section : sections) {
        if (!section->hasLines())
            continue;
        if (!fits(at, "[") || !fits(at + 1, section->name) ||
            !fits(at + 1 + section->name.size(), "]\r\n"))
            return;
        at += section->name.size() + 4;
        for (const QByteArray &line : section->lines) {
            if (line.isEmpty())
                continue;
            if (!fits(at, line) || !fits(at + line.size(), "\r\n"))
                return;
            at += line.size() + 2;
        }
        if (!fits(at, "\r\n"))
            return;
        at += 2;
    }
    if (at != size)
        return;
    at = 0;
    for (const auto &section : sections) {
        if (!section->hasLines())
            continue;
        at += section->name.size() + 4;
        for (QByteArray &line : section->lines) {
            if (line.isEmpty())
                continue;
            const qsizetype n = line.size();
            line = QByteArray::fromRawData(base + at, n);
            at += n + 2;
        }
        at += 2;
    }
    loaded = written; // the text loaded before goes, unless a caller still shares it
}

TBigIniFile::TBigIniFile(const QString &fileName) : d(std::make_unique<Impl>()) {
    m_fileName = fileName;
    if (!fileName.isEmpty())
        LoadSections(fileName);
    m_hasChanged = false;
}

TBigIniFile::TBigIniFile(const QString &fileName, const QByteArray &content)
    : d(std::make_unique<Impl>()) {
    m_fileName = fileName;
    d->parse(content, &m_losses);
    m_hasChanged = false;
}

TBigIniFile::~TBigIniFile() = default;

bool TBigIniFile::IsAsLoaded() const {
    return !m_hasChanged && !d->createdByLookup;
}

void TBigIniFile::AcceptAsWritten() {
    auto &sections = d->sections;
    const auto before = sections.size();
    sections.erase(std::remove_if(sections.begin(), sections.end(),
                                  [](const auto &s) { return !s->hasLines(); }),
                   sections.end());
    if (sections.size() != before) {
        d->positionsValid = false;
        d->lastFoundIndex = 0;
        if (d->lastSectionIndex >= int(sections.size()))
            d->lastSectionIndex = 0;
    }
    d->createdByLookup = false;
    m_losses = IniLoadLosses();
    m_hasChanged = false;
}

void TBigIniFile::AcceptAsWritten(const QByteArray &written) {
    AcceptAsWritten();
    d->rebase(written);
}

QByteArray TBigIniFile::Text() const {
    QByteArray text;
    d->serialize(text);
    return text;
}

QByteArray TBigIniFile::LoadedText() const {
    return d->loaded;
}

void TBigIniFile::TextInto(QByteArray &out) const {
    d->serialize(out);
}

void TBigIniFile::LoadSections(const QString &fileName) {
    d->clear();
    m_losses = IniLoadLosses();
    if (!QFileInfo::exists(fileName))
        return;
    if (QFileInfo(fileName).isDir())
        throw IoError(
            QCoreApplication::translate("BigIniFile", "Cannot read \"%1\": it is a folder")
                .arg(fileName));
    d->parse(AtomicFile::read(fileName), &m_losses);
}

QByteArray TBigIniFile::ReadString(const QByteArray &section, const QByteArray &key,
                                   const QByteArray &def) {
    Section *s = d->findSection(section, false);
    if (!s)
        return def;
    const qsizetype index = s->findKey(key);
    if (index < 0)
        return def;
    const QByteArray &line = s->lines.at(index);
    const qsizetype valueStart = key.size() + 1;
    return QByteArray(line.constData() + valueStart, line.size() - valueStart);
}

void TBigIniFile::WriteString(const QByteArray &section, const QByteArray &key,
                              const QByteArray &value) {
    if (key.isEmpty()) {
        if (section.isEmpty() && value.isEmpty())
            UpdateFile();
        else
            EraseSection(section);
        return;
    }
    // The file has no escapes: these would read back as other lines or other keys.
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) || key.contains('=') ||
        (key.startsWith('[') && value.endsWith(']')))
        throw IoError(QCoreApplication::translate(
                          "BigIniFile", "Cannot store the key \"%1\" in section \"%2\" of \"%3\": "
                                        "keys hold no \"=\" and no line breaks, values no line "
                                        "breaks, and a line must not look like a section header")
                          .arg(shown(key), shown(section), shownFileName()));
    Section *s = d->findSection(section, true);
    QByteArray line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append('=').append(value);
    const qsizetype index = s->findKey(key);
    if (index < 0) {
        s->append(std::move(line));
        m_hasChanged = true;
    } else if (s->lines.at(index) != line) {
        s->lines[index] = std::move(line);
        m_hasChanged = true;
    }
}

qint32 TBigIniFile::ReadInteger(const QByteArray &section, const QByteArray &key, qint32 def) {
    qint32 value;
    return IniText::parseInteger(ReadString(section, key, QByteArray()), &value) ? value : def;
}

void TBigIniFile::WriteInteger(const QByteArray &section, const QByteArray &key, qint32 value) {
    WriteString(section, key, QByteArray::number(value));
}

bool TBigIniFile::ReadBool(const QByteArray &section, const QByteArray &key, bool def) {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TBigIniFile::WriteBool(const QByteArray &section, const QByteArray &key, bool value) {
    WriteString(section, key, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
}

void TBigIniFile::ReadSection(const QByteArray &section, QByteArrayList &names) {
    Section *s = d->indexOf(section);
    if (!s)
        return;
    for (const QByteArray &line : s->lines) {
        if (line.isEmpty())
            continue;
        QByteArrayView key;
        names.append(IniText::keyOf(line, &key) ? key.toByteArray() : QByteArray());
    }
}

void TBigIniFile::ReadSections(QByteArrayList &sections) {
    sections.clear();
    for (const auto &section : d->sections)
        sections.append(section->name);
}

void TBigIniFile::ReadSectionValues(const QByteArray &section, QByteArrayList &lines) {
    Section *s = d->indexOf(section);
    if (!s)
        return;
    const qsizetype sizeBefore = lines.size();
    for (const QByteArray &line : s->lines) {
        if (!line.isEmpty())
            lines.append(d->exported(line));
    }
    moveOutOf(d->loaded, lines, sizeBefore);
}

void TBigIniFile::EraseSection(const QByteArray &section) {
    if (d->eraseSection(section))
        m_hasChanged = true;
}

void TBigIniFile::DeleteKey(const QByteArray &section, const QByteArray &key) {
    Section *s = d->findSection(section, true);
    const qsizetype index = s->findKey(key);
    if (index >= 0) {
        s->remove(index);
        m_hasChanged = true;
    }
}

void TBigIniFile::ReadAllLines(QByteArrayList &lines) {
    for (const auto &section : d->sections) {
        if (!section->hasLines())
            continue;
        lines.append('[' + section->name + ']');
        for (const QByteArray &line : section->lines) {
            if (!line.isEmpty())
                lines.append(d->exported(line));
        }
        lines.append(QByteArray(""));
    }
}

void TBigIniFile::UpdateFile() {
    if (m_hasChanged && !m_fileName.isEmpty()) {
        QByteArray &buffer = IniWriteBuffer::ofThisThread();
        d->serialize(buffer);
        auto release = qScopeGuard([] { IniWriteBuffer::writeDone(); });
        AtomicFile::write(m_fileName, buffer); // throws; HasChanged then stays set
    }
    m_hasChanged = false;
}

TColor TBigIniFile::ReadColor(const QByteArray &section, const QByteArray &key, TColor def) {
    TColor color;
    return ColorFromText(ReadString(section, key, ColorToText(def)), &color) ? color : def;
}

void TBigIniFile::WriteColor(const QByteArray &section, const QByteArray &key, TColor value) {
    WriteString(section, key, ColorToText(value));
}

void TBigIniFile::ReadStringList(const QByteArray &section, QByteArrayList &list,
                                 const QByteArray &def) {
    const qint32 count = ReadInteger(section, QByteArrayLiteral("Count"), 0);
    if (count <= 0)
        return;
    Section *s = d->findSection(section, false); // exists: it holds the count
    const auto damaged = [&] {
        return IoError(QCoreApplication::translate(
                           "BigIniFile", "The list \"%1\" in \"%2\" claims %3 lines but holds far "
                                         "fewer; the file is damaged")
                           .arg(shown(section), shownFileName())
                           .arg(count));
    };
    if (count > s->lines.size() - s->removed + d->missingAllowance)
        throw damaged();
    const qsizetype sizeBefore = list.size();
    list.reserve(list.size() + count);
    char buffer[24];
    // Lists mostly stand as the lines "1=" to "n=" in a row: those are read in one pass
    // (each value shares the engine's buffer until moved out below), the rest through the key
    // index.
    qint32 i = 1;
    qsizetype at = listRunStart(*s, count);
    for (; at >= 0 && i <= count && at < s->lines.size(); ++i, ++at) {
        const QByteArrayView key = decimalKey(i, buffer);
        const QByteArray &line = s->lines.at(at);
        if (!IniKeyIndex::lineHasKey(line, key))
            break;
        list.append(d->exported(line, key.size() + 1));
    }
    for (; i <= count; ++i) {
        const QByteArrayView key = decimalKey(i, buffer);
        const qsizetype index = s->findKey(key);
        if (index < 0) {
            if (--d->missingAllowance < 0) {
                list.resize(sizeBefore); // the caller's list as it was
                throw damaged();
            }
            list.append(def);
            continue;
        }
        list.append(d->exported(s->lines.at(index), key.size() + 1));
    }
    moveOutOf(d->loaded, list, sizeBefore);
}

void TBigIniFile::WriteStringList(const QByteArray &section, const QByteArrayList &list) {
    for (const QByteArray &line : list) {
        if (hasLineBreak(line))
            throw IoError(QCoreApplication::translate(
                              "BigIniFile", "Cannot store the list \"%1\" in \"%2\": a line holds "
                                            "a line break")
                              .arg(shown(section), shownFileName()));
    }
    Section *s = d->findSection(section, false);
    if (s) {
        switch (writeListInPlace(*s, list)) {
        case ListWrite::Unchanged:
            return;
        case ListWrite::Rewritten:
            m_hasChanged = true;
            return;
        case ListWrite::NotInListForm:
            break;
        }
    }
    const QByteArray countKey = QByteArrayLiteral("Count");
    QByteArrayList before;
    if (s && !m_hasChanged)
        before = s->liveLines();
    const qint32 oldCount = ReadInteger(section, countKey, 0);
    WriteInteger(section, countKey, qint32(list.size()));
    const bool unchangedSoFar = !m_hasChanged;
    s = d->findSection(section, true);

    // Remove the first line of each key "1" to the old count. A count far above the number
    // of lines (a damaged file) is handled by looking at the lines instead of the numbers.
    char buffer[24];
    if (oldCount <= s->lines.size()) {
        for (qint32 k = 1; k <= oldCount; ++k) {
            const qsizetype index = s->findKey(decimalKey(k, buffer));
            if (index >= 0) {
                s->remove(index, false);
                m_hasChanged = true;
            }
        }
    } else {
        QByteArrayList keys; // each numbered key once, as DeleteKey removes one line
        for (qsizetype i = 0; i < s->lines.size(); ++i) {
            QByteArrayView key;
            if (!s->lines.at(i).isEmpty() && IniText::keyOf(s->lines.at(i), &key) &&
                isListKey(key, oldCount) && s->findKey(key) == i)
                keys.append(key.toByteArray());
        }
        for (const QByteArray &key : keys) {
            s->remove(s->findKey(key), false);
            m_hasChanged = true;
        }
    }

    // Where keys are unique, none of the keys 1 to the old count has a line left now, so
    // only the numbers above it need looking up.
    const qint64 goneUpTo = s->keys.uniqueKeys(s->lines) ? qMax<qint64>(oldCount, 0) : 0;
    s->compactIfSparse(); // the appends below then skip the index until it is next needed
    s->lines.reserve(s->lines.size() + list.size());
    for (qsizetype k = 0; k < list.size(); ++k) {
        const QByteArrayView key = decimalKey(k + 1, buffer);
        const QByteArray &value = list.at(k);
        QByteArray line(key.size() + 1 + value.size(), Qt::Uninitialized);
        char *w = line.data();
        std::memcpy(w, key.data(), size_t(key.size()));
        w[key.size()] = '=';
        std::memcpy(w + key.size() + 1, value.constData(), size_t(value.size()));
        const qsizetype index = k + 1 <= goneUpTo ? -1 : s->findKey(key);
        if (index < 0) {
            s->append(std::move(line));
            m_hasChanged = true;
        } else if (s->lines.at(index) != line) {
            s->lines[index] = std::move(line);
            m_hasChanged = true;
        }
    }
    if (unchangedSoFar)
        m_hasChanged = !s->sameLinesAs(before);
}

bool SameLines(const QByteArrayList &a, const QByteArrayList &b) {
    return a == b;
}
