#include "documents/DocumentSearch.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "storage/StrUtils.h"
#include "storage/TextSearch.h"

namespace {

bool hasLineBreak(const QByteArray &text) {
    return text.contains('\r') || text.contains('\n');
}

// The lines with the term replaced. Line by line when neither text holds a line break, so
// every line (a last empty one too) stays a line; else through the joined text, split again
// as the editor splits it (a break at the very end leaves an empty last line).
QByteArrayList replaceInLines(const QByteArrayList &lines, const QByteArray &term,
                              const QByteArray &replacement, ReplaceFlags flags) {
    if (!hasLineBreak(term) && !hasLineBreak(replacement)) {
        QByteArrayList out;
        out.reserve(lines.size());
        for (const QByteArray &line : lines)
            out.append(ReplaceText(line, term, replacement, flags));
        return out;
    }
    const QByteArray text = ReplaceText(lines.join("\r\n"), term, replacement, flags);
    QByteArrayList out = SplitLines(text);
    if (text.endsWith('\n') || text.endsWith('\r'))
        out.append(QByteArray());
    return out;
}

} // namespace

bool SectionTextMatches(const QByteArrayList &lines, const QByteArray &term, bool matchCase) {
    if (term.isEmpty())
        return false;
    // Lines hold no line breaks, so an exact term without one is looked for line by line,
    // copying nothing; otherwise the section's text is built once.
    if (matchCase && !hasLineBreak(term)) {
        for (const QByteArray &line : lines)
            if (line.contains(term))
                return true;
        return false;
    }
    const QByteArray text = lines.join("\r\n");
    if (matchCase)
        return text.contains(term);
    return FindText(text, term, 0, false).found(); // Find's case rule
}

QByteArrayList SearchDocument(const QString &path, const QByteArray &term, bool matchCase) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    QByteArrayList found;
    if (term.isEmpty())
        return found;
    for (const QByteArray &name : ReadSectionNames(session.ini()))
        if (SectionTextMatches(ReadSectionText(session.ini(), name), term, matchCase))
            found.append(name);
    return found;
}

DocumentReplaceResult ReplaceInDocument(const QString &path, const QByteArray &term,
                                        const QByteArray &replacement, bool matchCase) {
    DocumentReplaceResult result;
    if (term.isEmpty())
        return result;
    const ReplaceFlags flags = ReplaceAll | (matchCase ? 0 : IgnoreCase);
    result.written = UpdateDocument(path, [&](DocumentSession &session) {
        result.sections = 0;
        for (const QByteArray &name : ReadSectionNames(session.ini())) {
            const QByteArrayList lines = ReadSectionText(session.ini(), name);
            if (!SectionTextMatches(lines, term, matchCase))
                continue;
            ++result.sections;
            WriteSectionText(session.ini(), name, replaceInLines(lines, term, replacement, flags));
        }
        return result.sections > 0;
    });
    return result;
}
