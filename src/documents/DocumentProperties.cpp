/*
 * Reads, fills in and writes a sectioned document's descriptive properties. One table pairs each
 * key under "Properties" with the DocumentProperties member it fills, and both the read loop and
 * the write loop walk it. ReadProperties either opens a ReadOnly session or uses an engine that is
 * already open. ApplyPropertyDefaults only prepares values for display. WriteProperties checks
 * every value before calling UpdateDocument once, so a refused value writes nothing.
 */
#include "documents/DocumentProperties.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "storage/BigIniFile.h"
#include "storage/IniText.h"

#include <QCoreApplication>

using namespace DocumentLayout;

namespace {

// One key under "Properties", tied by a member pointer to its field. Both loops reach the field
// through props.*f.member, so the table's order is also the order of writing.
struct Field {
    const char *key;
    QByteArray DocumentProperties::*member;
};

// The order in which the dialog writes them.
const Field kFields[] = {
    {"Title", &DocumentProperties::title},     {"Author", &DocumentProperties::author},
    {"Website", &DocumentProperties::website}, {"EMail", &DocumentProperties::email},
    {"Subject", &DocumentProperties::subject}, {"Category", &DocumentProperties::category},
    {"Tags", &DocumentProperties::tags},       {"Rating", &DocumentProperties::rating},
    {"Genre", &DocumentProperties::genre},     {"Summary", &DocumentProperties::summary},
};

// Bytes as they are, folding ASCII letters only: text that is not valid UTF-8 must not
// compare equal to other such text.
bool sameText(const QByteArray &a, const QByteArray &b) {
    return IniText::sameText(a, b);
}

void fillIfEmpty(QByteArray &field, const QByteArray &value) {
    if (field.isEmpty())
        field = value;
}

} // namespace

QByteArrayList GenreChoices() {
    return {"Action", "Adventure", "Romance", "Humour", "Historical", "Erotica", "Other"};
}

QByteArrayList RatingChoices() {
    return {"K", "K+", "T", "M", "MA"};
}

DocumentProperties ReadProperties(const QString &path, const QByteArray &userName) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadProperties(session.ini(), userName);
}

DocumentProperties ReadProperties(TBigIniFile &ini, const QByteArray &userName) {
    DocumentProperties props;
    // Only "Author" falls back to userName; every other missing key reads as empty. For example,
    // no Author key and userName "jdoe" read as author "jdoe", which ApplyPropertyDefaults then
    // treats as no author.
    for (const Field &f : kFields)
        props.*f.member = ini.ReadString(kProperties, f.key,
                                         qstrcmp(f.key, "Author") == 0 ? userName : QByteArray());
    props.identifier = ini.ReadString(kHeader, kIdentifier, QByteArray());
    props.notes = ReadList(ini, kNotes);
    // Created is not in kFields, so WriteProperties never writes it back.
    props.created = ini.ReadString(kProperties, kCreated, QByteArray());
    return props;
}

DocumentProperties ApplyPropertyDefaults(DocumentProperties props,
                                         const PropertyDefaults &defaults) {
    // With an empty user name, the comparison is skipped and only an empty author takes the
    // default.
    if (props.author.isEmpty() ||
        (!defaults.userName.isEmpty() && sameText(props.author, defaults.userName)))
        props.author = defaults.author;
    if (props.website.isEmpty() || sameText(props.website, "http://"))
        props.website = defaults.website;
    fillIfEmpty(props.email, defaults.email);
    fillIfEmpty(props.category, defaults.category);
    fillIfEmpty(props.genre, defaults.genre);
    fillIfEmpty(props.rating, defaults.rating);
    // Each call with an empty identifier makes a different GUID; it lasts only once the caller
    // writes it.
    if (props.identifier.isEmpty())
        props.identifier = NewGUIID();
    return props;
}

void WriteProperties(const QString &path, const DocumentProperties &props) {
    // Every value is checked before the document is opened: a refused one changes nothing.
    for (const Field &f : kFields)
        RequireSingleLine(
            props.*f.member,
            QCoreApplication::translate("DocumentProperties", "The property \"%1\"").arg(f.key));
    RequireSingleLine(props.identifier,
                      QCoreApplication::translate("DocumentProperties", "The identifier"));
    RequireSingleLines(props.notes,
                       QCoreApplication::translate("DocumentProperties", "A line of the notes"));
    // The lambda may run again on a new session if the file changed meanwhile. It takes its values
    // only from props, so every round writes the same ones.
    UpdateDocument(path, [&](DocumentSession &session) {
        TBigIniFile &ini = session.ini();
        for (const Field &f : kFields)
            ini.WriteString(kProperties, f.key, props.*f.member);
        ini.WriteString(kHeader, kIdentifier, props.identifier);
        // Stored as "Count" plus the keys "1" to "N", as DocumentLayout lays out lists.
        ini.WriteStringList(kNotes, props.notes);
        return true;
    });
}
