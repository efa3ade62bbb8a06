/*
 * Three-way merges of documents. For sectioned INI documents, each side's sections are read into a
 * Side, and base sections are matched by name or by identical text, which counts as a rename.
 * SectionMerger settles each section's name, text and place and rewrites ours. mergeOtherParts
 * then merges the remaining INI sections whole, or properties key by key. Plain texts go to
 * LineMerge with conflict markers. Every clash settled in ours' favour adds a notice naming the
 * copy's label.
 */
#include "history/DocumentMerge.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "history/LineMerge.h"
#include "storage/BigIniFile.h"
#include "storage/IniText.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <optional>

using namespace DocumentLayout;

namespace {

// Section and key names match as the INI engine matches them.
QByteArray folded(const QByteArray &name) {
    return IniText::folded(name);
}

// Every line gets a trailing newline, so equal line lists join to equal texts. The size is summed
// first so the text is allocated once.
QByteArray joined(const QByteArrayList &lines) {
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 1;
    QByteArray text;
    text.reserve(size);
    for (const QByteArray &line : lines)
        text.append(line).append('\n');
    return text;
}

// The sections of one side, in order.
struct Side {
    QByteArrayList names;
    QList<QByteArrayList> texts;
    QHash<QByteArray, int> index; // folded name -> position (the first of a repeated name)

    explicit Side(TBigIniFile &ini) {
        names = ReadSectionNames(ini);
        for (const QByteArray &name : names)
            texts.append(ReadSectionText(ini, name));
        // Inserting from the last position down lets the first occurrence of a repeated name
        // overwrite the later ones.
        for (int i = int(names.size()) - 1; i >= 0; --i) // the first of a name wins
            index.insert(folded(names[i]), i);
    }
    int find(const QByteArray &name) const { return index.value(folded(name), -1); }
    int size() const { return int(names.size()); }
};

// For each base section, where the side has it: by name, or else a section new on the side
// (a name the base lacks) holding the base section's text unchanged, a rename. -1: gone.
QList<int> matchSections(const Side &base, const Side &side) {
    // The first pass matches by name, and each side section is used at most once.
    QList<int> at(base.size(), -1);
    QList<bool> used(side.size(), false);
    for (int i = 0; i < base.size(); ++i)
        if (const int j = side.find(base.names[i]); j >= 0 && !used[j]) {
            at[i] = j;
            used[j] = true;
        }
    QHash<QByteArray, QList<int>> newByText;
    // Rename candidates are side sections that are unmatched and named like no base section,
    // grouped by their joined text. Walking backwards with prepend keeps each group in position
    // order.
    for (int j = side.size() - 1; j >= 0; --j)
        if (!used[j] && base.find(side.names[j]) < 0)
            newByText[joined(side.texts[j])].prepend(j);
    for (int i = 0; i < base.size(); ++i) {
        if (at[i] >= 0)
            continue;
        // A base section with no name match takes the first unused candidate with exactly its
        // text: base "Ch 1" whose lines reappear only under "Chapter 1" is treated as renamed.
        auto it = newByText.find(joined(base.texts[i]));
        if (it == newByText.end() || it->isEmpty())
            continue;
        at[i] = it->takeFirst();
        used[at[i]] = true;
    }
    return at;
}

// One section as it will be written. For a section of ours, oursIndex lets write() compare the
// entry against ours and skip rewriting it when nothing changed.
struct Entry {
    QByteArray name;
    QByteArrayList text;
    bool fromOurs = false; // ours' section, whose name and text may stay as they are
    int oursIndex = -1;
};

// The lines of an INI section other than the document's sections.
QByteArrayList valuesOf(TBigIniFile &ini, const QByteArray &section) {
    QByteArrayList lines;
    ini.ReadSectionValues(section, lines);
    return lines;
}

// Keys are matched folded, and a repeated key's last value wins. A line without '=' is a key with
// an empty value. Each call appends each key's first spelling to `order` once.
QHash<QByteArray, QByteArray> keysOf(const QByteArrayList &lines, QByteArrayList *order) {
    QHash<QByteArray, QByteArray> keys;
    for (const QByteArray &line : lines) {
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = eq < 0 ? line : line.left(eq);
        if (!keys.contains(folded(key)) && order)
            order->append(key);
        keys.insert(folded(key), eq < 0 ? QByteArray() : line.mid(eq + 1));
    }
    return keys;
}

// The section is erased and then rewritten. Lines with no '=' or nothing before it are dropped.
void writeValues(TBigIniFile &ini, const QByteArray &section, const QByteArrayList &lines) {
    ini.EraseSection(section);
    for (const QByteArray &line : lines) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            ini.WriteString(section, line.left(eq), line.mid(eq + 1));
    }
}

// The sections and their list (merged by SectionMerger), where the window was ("Options")
// and which document this is ("Header": the copy never gives ours another identifier).
bool mergedElsewhereOrOurs(const QByteArray &iniSection) {
    const QByteArray key = folded(iniSection);
    return key == folded(kSections) || key.startsWith(folded(kSectionPrefix)) ||
           key == folded(kOptions) || key == folded(kHeader);
}

// Properties, notes, bookmarks: what one side changed is taken; ours when both did.
void mergeOtherParts(TBigIniFile &base, TBigIniFile &ours, TBigIniFile &theirs,
                     const QByteArray &label, QStringList &notices) {
    // Sections are gathered from ours in order, then those only theirs has, compared folded.
    QByteArrayList all, more;
    ours.ReadSections(all);
    theirs.ReadSections(more);
    QSet<QByteArray> seen;
    for (const QByteArray &s : all)
        seen.insert(folded(s));
    for (const QByteArray &s : more)
        if (!seen.contains(folded(s))) {
            all.append(s);
            seen.insert(folded(s));
        }
    for (const QByteArray &section : all) {
        if (mergedElsewhereOrOurs(section))
            continue;
        const QByteArrayList b = valuesOf(base, section), o = valuesOf(ours, section),
                             t = valuesOf(theirs, section);
        // The whole-section rule: when theirs equals base or ours, there is nothing to take. When
        // only theirs changed, it replaces ours. Otherwise only properties are merged further, and
        // a clash in the notes is reported.
        if (t == b || t == o)
            continue;
        if (o == b) {
            writeValues(ours, section, t);
            continue;
        }
        if (folded(section) != folded(kProperties)) {
            if (folded(section) == folded(kNotes))
                notices << QCoreApplication::translate(
                               "DocumentMerge",
                               "The notes were changed in both copies: this one's are "
                               "kept; those from %1 are in the version history.")
                               .arg(QString::fromUtf8(label));
            continue;
        }
        // Properties key by key.
        QByteArrayList order;
        // Keys are listed in ours' order, then theirs'. A missing key (nullopt) counts as a value,
        // so a deletion on one side is carried over like any other change.
        const auto bk = keysOf(b, nullptr), ok = keysOf(o, &order), tk = keysOf(t, &order);
        for (const QByteArray &key : order) {
            const QByteArray k = folded(key);
            const std::optional<QByteArray> bv =
                bk.contains(k) ? bk[k] : std::optional<QByteArray>();
            const std::optional<QByteArray> ov =
                ok.contains(k) ? ok[k] : std::optional<QByteArray>();
            const std::optional<QByteArray> tv =
                tk.contains(k) ? tk[k] : std::optional<QByteArray>();
            if (tv == bv || tv == ov)
                continue;
            // Example: base Author=A, ours A, theirs B gives ours B. Base A, ours C, theirs B
            // keeps C, and a notice quotes B.
            if (ov == bv) {
                if (tv)
                    ours.WriteString(section, key, *tv);
                else
                    ours.DeleteKey(section, key);
            } else {
                notices << QCoreApplication::translate(
                               "DocumentMerge",
                               "The property \"%1\" was changed in both copies: this "
                               "one's is kept (from %2: \"%3\").")
                               .arg(QString::fromUtf8(key), QString::fromUtf8(label),
                                    QString::fromUtf8(tv.value_or(QByteArray())));
            }
        }
    }
}

// Settles the merged section list. run() matches base sections to both sides, keeps ours'
// unmatched sections as additions, merges each base section, then places the copy's remaining
// sections. write() orders the result and writes it into ours. B, O and T are base, ours and
// theirs.
class SectionMerger {
public:
    SectionMerger(const Side &b, const Side &o, const Side &t, const QByteArray &label,
                  MergeOutcome &out)
        : B(b), O(o), T(t), m_label(label), m_out(out), m_byOurs(o.size()), m_copyAfter(o.size()),
          m_theirsToOurs(t.size(), -1), m_theirsTaken(t.size(), false) {}

    QByteArrayList run(TBigIniFile &ours) {
        // atO[i] and atT[i] give the index of base section i in ours and in theirs, or -1 where it
        // is gone.
        const QList<int> atO = matchSections(B, O), atT = matchSections(B, T);
        QList<bool> oursMatched(O.size(), false);
        for (int i = 0; i < B.size(); ++i) {
            if (atO[i] >= 0)
                oursMatched[atO[i]] = true;
            if (atT[i] >= 0)
                m_theirsTaken[atT[i]] = true;
        }
        for (int j = 0; j < O.size(); ++j)
            if (!oursMatched[j]) // added here
                m_byOurs[j] = Entry{O.names[j], O.texts[j], true, j};
        for (int i = 0; i < B.size(); ++i)
            mergeBaseSection(i, atO[i], atT[i]);
        for (int k = 0; k < T.size(); ++k)
            if (!m_theirsTaken[k])
                addTheirs(k);
        return write(ours);
    }

private:
    QString name(const QByteArray &n) const { return QString::fromUtf8(n); }

    void mergeBaseSection(int i, int oj, int tj) {
        const QByteArrayList &bText = B.texts[i];
        if (oj < 0 && tj < 0)
            return; // deleted on both sides
        if (oj < 0) {
            if (T.texts[tj] == bText)
                return; // deleted here, untouched there
            m_out.notices << QCoreApplication::translate(
                                 "DocumentMerge",
                                 "\"%1\" was deleted in this copy but changed in the "
                                 "one from %2: it is kept with that text.")
                                 .arg(name(T.names[tj]), name(m_label));
            // Clearing the mark sends this section through addTheirs, which places it as the
            // copy's own section near its neighbours there.
            m_theirsTaken[tj] = false; // placed as the copy's
            return;
        }
        if (tj < 0) {
            if (O.texts[oj] == bText)
                return; // deleted there, untouched here
            m_out.notices << QCoreApplication::translate(
                                 "DocumentMerge",
                                 "\"%1\" was deleted in the copy from %2 but changed "
                                 "in this one: it is kept.")
                                 .arg(name(O.names[oj]), name(m_label));
            m_byOurs[oj] = Entry{O.names[oj], O.texts[oj], true, oj};
            return;
        }
        // The pairing is recorded so successorOf can place the copy's new sections before this
        // section of ours.
        m_theirsToOurs[tj] = oj;
        // A rename on one side is taken; ours when both renamed.
        QByteArray title = O.names[oj];
        // Theirs' new name is taken only when ours kept the base name and no other section of ours
        // already uses that name.
        if (O.names[oj] == B.names[i] && T.names[tj] != B.names[i]) {
            const int other = O.find(T.names[tj]);
            if (other < 0 || other == oj)
                title = T.names[tj];
        }
        const QByteArrayList &o = O.texts[oj], &t = T.texts[tj];
        Entry entry{title, o, true, oj};
        // If ours is unchanged, theirs' text is taken. If both changed differently, the texts are
        // merged line by line. A clashing merge keeps ours and lists theirs' text right after it
        // under a marked name.
        if (o == bText)
            entry.text = t;
        else if (t != bText && t != o) {
            const LineMerge::Result merged = LineMerge::merge(joined(bText), joined(o), joined(t));
            if (merged.clean())
                entry.text = SplitLines(merged.text);
            else
                m_copyAfter[oj] = t;
        }
        m_byOurs[oj] = entry;
    }

    // A section of the copy that is not one of ours: added there (or kept there against a
    // deletion here).
    void addTheirs(int k) {
        const int same = O.find(T.names[k]);
        // A copy section named like a placed, unpaired section of ours with no text kept beside it
        // is handled here. Equal texts add nothing. If ours' section is not a base section, both
        // sides added it differently, and theirs is kept beside ours. Anything else becomes an
        // extra.
        if (same >= 0 && m_byOurs[same] && m_theirsToOurs[k] < 0 && !m_copyAfter[same]) {
            m_theirsToOurs[k] = same;
            if (m_byOurs[same]->text == T.texts[k])
                return; // added on both sides alike
            if (!isBaseSection(same)) {
                m_copyAfter[same] = T.texts[k]; // added on both sides, differently
                return;
            }
        }
        m_extras.append(k);
    }

    bool isBaseSection(int oj) const { return B.find(O.names[oj]) >= 0; }

    // `wanted`, or when it is taken (or `marked`) "<wanted> (from <label>)", numbered on.
    QByteArray freeName(const QByteArray &wanted, bool marked) {
        // Example with the label "Anna" and the wanted name "Ch": unmarked gives "Ch", then "Ch
        // (from Anna)", then "Ch (from Anna) 2". Marked starts at "Ch (from Anna)", then "… 2", "…
        // 3". Each chosen name is reserved for later calls.
        const QByteArray from = wanted + " (from " + m_label + ")";
        QByteArray name = marked ? from : wanted;
        for (int n = 1; m_taken.contains(folded(name)); ++n)
            name = n == 1 && !marked ? from : from + ' ' + QByteArray::number(n + (marked ? 1 : 0));
        m_taken.insert(folded(name));
        return name;
    }

    QByteArray copyName(const QByteArray &of) {
        const QByteArray name = freeName(of, true);
        m_out.keptBoth << name;
        m_out.notices << QCoreApplication::translate(
                             "DocumentMerge",
                             "\"%1\" was changed in both copies: the text from %2 is "
                             "kept as \"%3\".")
                             .arg(QString::fromUtf8(of), QString::fromUtf8(m_label),
                                  QString::fromUtf8(name));
        return name;
    }

    // The section of ours that a section of the copy comes before there; -1: the copy has it
    // after every section it shares with ours, so it goes at the end.
    int successorOf(int k) const {
        // The first later section of the copy that is paired with a placed section of ours gives
        // the place: the extra goes just before it.
        for (int p = k + 1; p < T.size(); ++p)
            if (m_theirsToOurs[p] >= 0 && m_byOurs[m_theirsToOurs[p]])
                return m_theirsToOurs[p];
        return -1;
    }

    QByteArrayList write(TBigIniFile &ini) {
        // The names of ours' placed sections are reserved first, so extras and copies kept beside
        // them get names that avoid them.
        for (const std::optional<Entry> &e : m_byOurs)
            if (e)
                m_taken.insert(folded(e->name));
        QHash<int, QList<Entry>> extrasBefore;
        // Extras are grouped by the section of ours they precede, in the copy's order within each
        // group; key -1 collects those that go at the end.
        for (int k : m_extras)
            extrasBefore[successorOf(k)].append(
                Entry{freeName(T.names[k], false), T.texts[k], false, -1});
        QList<Entry> order;
        for (int j = 0; j < O.size(); ++j) {
            order += extrasBefore.value(j);
            if (m_byOurs[j]) {
                order.append(*m_byOurs[j]);
                if (m_copyAfter[j])
                    order.append(Entry{copyName(m_byOurs[j]->name), *m_copyAfter[j], false, -1});
            }
        }
        order += extrasBefore.value(-1);
        // Ours' sections that went or changed their name leave the file first.
        QSet<QByteArray> kept;
        // A section of ours stays only if some entry keeps it under its own name. All other old
        // sections are erased before writing, so a renamed section does not linger under its old
        // name.
        for (const Entry &e : order)
            if (e.fromOurs && e.name == O.names[e.oursIndex])
                kept.insert(folded(e.name));
        for (int j = 0; j < O.size(); ++j)
            if (!kept.contains(folded(O.names[j])))
                ini.EraseSection(sectionKey(O.names[j]));
        QByteArrayList names;
        for (const Entry &e : order) {
            names.append(e.name);
            // Only new, renamed or changed entries are written; untouched sections keep their
            // bytes.
            if (!e.fromOurs || e.name != O.names[e.oursIndex] || e.text != O.texts[e.oursIndex])
                WriteSectionText(ini, e.name, e.text);
        }
        // The section list is rewritten only when the names or their order differ.
        if (names != O.names)
            ini.WriteStringList(kSections, names);
        return names;
    }

    const Side &B, &O, &T;
    QByteArray m_label;
    MergeOutcome &m_out;
    QList<std::optional<Entry>> m_byOurs;
    QList<std::optional<QByteArrayList>> m_copyAfter; // the copy's text kept beside ours
    QList<int> m_theirsToOurs;
    QList<bool> m_theirsTaken;
    QList<int> m_extras; // sections of the copy placed as its own
    QSet<QByteArray> m_taken;
};

} // namespace

MergeOutcome MergeSectionedInto(TBigIniFile &ours, const QByteArray &base, const QByteArray &theirs,
                                const QByteArray &label) {
    const QString name = QStringLiteral("merge");
    // Base and theirs are parsed from their texts under a placeholder name. With an empty base,
    // every section of either side counts as added.
    TBigIniFile baseIni(name, base), theirsIni(name, theirs);
    MergeOutcome out;
    const Side b(baseIni), o(ours), t(theirsIni);
    // The section merge rewrites ours first. mergeOtherParts skips the section list and the
    // sections themselves, so the two steps never touch the same INI sections.
    SectionMerger(b, o, t, label, out).run(ours);
    mergeOtherParts(baseIni, ours, theirsIni, label, out.notices);
    return out;
}

MergeOutcome MergeSectionedTexts(const QByteArray &base, const QByteArray &ours,
                                 const QByteArray &theirs, const QByteArray &label) {
    TBigIniFile oursIni(QStringLiteral("merge"), ours);
    MergeOutcome out = MergeSectionedInto(oursIni, base, theirs, label);
    // When nothing changed, ours is returned byte for byte rather than re-serialised.
    out.text = oursIni.HasChanged() ? oursIni.Text() : ours;
    return out;
}

MergeOutcome MergePlainTexts(const QByteArray &base, const QByteArray &ours,
                             const QByteArray &theirs, const QByteArray &label) {
    LineMerge::Options options;
    // Overlapping changes stay in the text between the labelled markers the notice names, and a
    // difference in line-end style alone is not a change.
    options.overlap = LineMerge::Options::Overlap::Markers;
    options.ignoreLineEndStyle = true;
    options.oursLabel = "this copy";
    options.theirsLabel = "from " + label;
    const LineMerge::Result merged = LineMerge::merge(base, ours, theirs, options);
    MergeOutcome out;
    out.text = merged.text;
    // The count of overlaps fills the notice: three overlaps give "3 places were changed in both
    // copies".
    out.markedPlaces = int(merged.overlaps.size());
    if (out.markedPlaces > 0)
        out.notices << QCoreApplication::translate(
                           "DocumentMerge", "%1 changed in both copies: marked in the text between "
                                            "\"<<<<<<< this copy\" and \">>>>>>> from %2\".")
                           .arg(out.markedPlaces == 1
                                    ? QCoreApplication::translate("DocumentMerge", "One place was")
                                    : QCoreApplication::translate("DocumentMerge", "%1 places were")
                                          .arg(out.markedPlaces),
                                QString::fromUtf8(label));
    return out;
}
