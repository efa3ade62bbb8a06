/*
 * Builds STXT document text for tests and moves it to and from disk. DocumentKindOf decides
 * whether the bytes pass through CtdCodec's deflate or inflate. The two readers open a read-only
 * DocumentSession and ask the document core for section names or lines.
 */
#include "TestDocuments.h"

#include "FileBytes.h"
#include "documents/CtdCodec.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"

QByteArray sectionedText(const QList<TestSection> &sections, const QByteArray &properties,
                         const QByteArray &extra) {
    // The properties go in unchanged before the block's closing "\r\n", so each of their lines
    // must end in CRLF itself. For example, "Title=X\r\n" ends the block as "Title=X\r\n\r\n".
    QByteArray text = "[Properties]\r\nCreated=01/02/2026\r\n" + properties + "\r\n[Sections]\r\n";
    text += "Count=" + QByteArray::number(sections.size()) + "\r\n";
    // Worked example: sections {{"A",{"x"}}} give
    // "Count=1\r\n1=A\r\n\r\n[Section_A]\r\nCount=1\r\n1=x\r\n\r\n" after the Sections heading.
    // Indexes are 1-based.
    for (int i = 0; i < sections.size(); ++i)
        text += QByteArray::number(i + 1) + '=' + sections[i].first + "\r\n";
    text += "\r\n";
    for (const TestSection &section : sections) {
        text += "[Section_" + section.first +
                "]\r\nCount=" + QByteArray::number(section.second.size()) + "\r\n";
        for (int i = 0; i < section.second.size(); ++i)
            text += QByteArray::number(i + 1) + '=' + section.second[i] + "\r\n";
        text += "\r\n";
    }
    return text + "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n" + extra;
}

void writeDocument(const QString &path, const QByteArray &stxtText) {
    writeBytes(path, DocumentKindOf(path) == DocumentKind::Ctd ? CtdCodec::deflateDocument(stxtText)
                                                               : stxtText);
}

QByteArray documentText(const QString &path) {
    const QByteArray bytes = readBytes(path);
    return DocumentKindOf(path) == DocumentKind::Ctd ? CtdCodec::inflateDocument(bytes) : bytes;
}

QByteArrayList sectionNamesOf(const QString &path) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadSectionNames(session.ini());
}

QByteArrayList sectionTextOf(const QString &path, const QByteArray &section) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadSectionText(session.ini(), section);
}
