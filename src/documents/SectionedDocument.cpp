/*
 * Creates, opens, saves, converts and copies sectioned documents, kept as plain STXT text or
 * deflated as CTD. Reading and in-place updates go through DocumentSession and UpdateDocument. A
 * wholly new document is built in a scratch STXT file by a TBigIniFile, read back as bytes and
 * written to its target in one AtomicFile step by writeDocumentText, which deflates it for a CTD.
 * Opening only reads, except that a missing identifier is added in a separate best-effort session.
 * Save falls back to recreating the document when the file has gone, and Save As composes the
 * result from the old file in memory before one write to the new name.
 */
#include "documents/SectionedDocument.h"

#include "documents/CtdCodec.h"
#include "documents/CtdPieces.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "documents/StaleCopies.h"
#include "platform/core/Clock.h"
#include "platform/core/Environment.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <functional>

using namespace DocumentLayout;

namespace {

// Writes the STXT text of a whole document to `path`, deflated for a ".ctd".
void writeDocumentText(const QString &path, const QByteArray &stxtText) {
    // Plain leaves the switch and reaches the throw below.
    switch (DocumentKindOf(path)) {
    case DocumentKind::Stxt:
        AtomicFile::write(path, stxtText);
        return;
    case DocumentKind::Ctd:
        AtomicFile::write(path, DeflatePieced(stxtText));
        return;
    case DocumentKind::Plain:
        break;
    }
    throw IoError(
        QCoreApplication::translate("SectionedDocument",
                                    "\"%1\" is not a sectioned document name (.stxt or .ctd)")
            .arg(path));
}

// Builds a new document in a private scratch file and only then writes it to `path` in one
// atomic step, so a failure half-way leaves no half-made document behind.
QByteArray composeNewDocument(const std::function<void(TBigIniFile &)> &fill) {
    // The scratch file is a QTemporaryFile, removed when it goes out of scope. If fill or a write
    // throws, the target has not been touched yet.
    const QString pattern = PrivateCopyTemplate(QStringLiteral("new"), QStringLiteral(".stxt"));
    const QString folder = QFileInfo(pattern).path();
    QTemporaryFile scratch(pattern);
    if (!scratch.open())
        throw IoError(QCoreApplication::translate("SectionedDocument",
                                                  "Cannot create a scratch file in \"%1\": %2")
                          .arg(folder, scratch.errorString()));
    const QByteArray start = NewDocumentText();
    if (scratch.write(start) != start.size() || !scratch.flush())
        throw IoError(QCoreApplication::translate("SectionedDocument",
                                                  "Cannot write a scratch file in \"%1\": %2")
                          .arg(folder, scratch.errorString()));
    scratch.close();
    {
        // The engine lives in its own block, so UpdateFile has written the scratch before its
        // bytes are read back.
        TBigIniFile ini(scratch.fileName());
        fill(ini);
        ini.UpdateFile();
    }
    return AtomicFile::read(scratch.fileName());
}

// setFileTime needs an open file. A failure to open, or an invalid stamp, leaves the time as the
// write set it.
void preserveModificationTime(const QString &path, const QDateTime &stamp) {
    QFile file(path);
    if (stamp.isValid() && file.open(QIODevice::ReadWrite)) // best effort, as a copy would
        file.setFileTime(stamp, QFileDevice::FileModificationTime);
}

// Canonical paths, which resolve links, are compared only when both files exist; otherwise the
// absolute paths are compared as spelled.
bool sameFile(const QString &a, const QString &b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// Each break becomes one space, so "a\r\nb" becomes "a  b".
QByteArray withoutLineBreaks(QByteArray name) {
    name.replace('\r', ' ').replace('\n', ' ');
    return name;
}

} // namespace

// The text is a single "[Properties]" section holding the creation stamp, with CRLF line ends.
QByteArray NewDocumentText() {
    return QByteArray("[Properties]\r\n") + kCreated + '=' + Clock::shortDateText().toUtf8() +
           "\r\n";
}

void CreateDocument(const QString &path) {
    writeDocumentText(path, NewDocumentText());
}

namespace {

// Adds a missing identifier, best effort: false (the document as it was, nothing left
// behind) when the file or its folder cannot be written.
bool tryAddIdentifier(const QString &path, QByteArray *identifier) {
    // When another program added the identifier meanwhile, this returns false but still hands back
    // that identifier. When the commit fails, the identifier is left as the caller had it.
    try {
        DocumentSession session(path, DocumentSession::ReadWrite);
        const bool added = EnsureIdentifier(session.ini()); // false: another program did
        if (added && !session.tryCommit())
            return false;
        *identifier = session.ini().ReadString(kHeader, kIdentifier, QByteArray());
        return added;
    } catch (const IoError &) {
        return false;
    }
}

} // namespace

// The read-only session is closed before tryAddIdentifier opens the file for writing.
OpenedDocument OpenDocument(const QString &path) {
    OpenedDocument opened;
    SectionedView &view = opened.view;
    {
        DocumentSession session(path, DocumentSession::ReadOnly);
        TBigIniFile &ini = session.ini();
        view.sections = ReadSectionNames(ini);
        view.panelWidth = ini.ReadInteger(kOptions, kPanelWidth, kDefaultPanelWidth);
        opened.identifier = ini.ReadString(kHeader, kIdentifier, QByteArray());

        // A LastSection outside the list (left by deleting sections) shows the first
        // section, like a document that never stored one.
        const int last = ini.ReadInteger(kOptions, kLastSection, -1);
        // For example, LastSection 5 with three sections falls to the first section without
        // restoring the caret. An empty list leaves no current section and an empty text.
        if (last >= 0 && last < view.sections.size()) {
            view.currentSection = last;
            view.caretPos = ini.ReadInteger(kOptions, kLastPos, 0);
            opened.restoreCaret = true;
        } else if (!view.sections.isEmpty()) {
            view.currentSection = 0;
        }
        if (view.hasCurrentSection())
            view.text = ReadSectionText(ini, view.currentName());
        opened.dropsOnSave = DescribeLoadLosses(ini.LoadLosses());
    }
    // Adding the identifier is the only write opening makes. It must not cost a line of the
    // user's file, nor keep a document that cannot be written from opening.
    if (opened.identifier.isEmpty()) {
        // Opening skips the identifier when loading already lost lines. identifierPending stays
        // true only while no identifier is known, either added or found added by another program.
        if (opened.dropsOnSave.isEmpty() && tryAddIdentifier(path, &opened.identifier))
            opened.identifierAdded = opened.rewritten = !opened.identifier.isEmpty();
        opened.identifierPending = opened.identifier.isEmpty();
    }
    return opened;
}

// Up to two parts are built and joined by a translated " and ", and losses with neither part give
// the empty string. For example, 2 lines before the first section and one repeated "Notes" of 4
// lines give: 2 lines before the first section and a repeated section "Notes" (4 lines).
QString DescribeLoadLosses(const IniLoadLosses &losses) {
    QStringList parts;
    if (losses.linesBeforeFirstSection == 1)
        parts << QCoreApplication::translate("SectionedDocument",
                                             "1 line before the first section");
    else if (losses.linesBeforeFirstSection > 1)
        parts << QCoreApplication::translate("SectionedDocument",
                                             "%1 lines before the first section")
                     .arg(losses.linesBeforeFirstSection);
    const qsizetype repeated = losses.repeatedSections.size();
    if (repeated > 0) {
        QStringList names;
        for (const QByteArray &name : losses.repeatedSections)
            names << QLatin1Char('"') + QString::fromUtf8(name) + QLatin1Char('"');
        const QString lines = losses.repeatedSectionLines == 1
                                  ? QCoreApplication::translate("SectionedDocument", "1 line")
                                  : QCoreApplication::translate("SectionedDocument", "%1 lines")
                                        .arg(losses.repeatedSectionLines);
        if (repeated == 1)
            parts << QCoreApplication::translate("SectionedDocument", "a repeated section %1 (%2)")
                         .arg(names.first(), lines);
        else
            parts << QCoreApplication::translate("SectionedDocument",
                                                 "%1 repeated sections (%2; %3)")
                         .arg(repeated)
                         .arg(names.join(QStringLiteral(", ")), lines);
    }
    return parts.join(QCoreApplication::translate("SectionedDocument", " and "));
}

// A fresh read-only session of the file reports what the engine would drop when writing it back.
QString DescribeSaveLosses(const QString &path) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return DescribeLoadLosses(session.ini().LoadLosses());
}

// The other writer's copy is kept before the view state is written over it, and the merged list
// then reports any sections that writer added.
SaveOutcome SaveDocument(const QString &path, const SectionedView &view) {
    RequireStorableView(view);
    if (!QFileInfo::exists(path))
        return RecreateDocument(path, view);
    SaveOutcome outcome;
    outcome.rewritten = UpdateDocument(path, [&](DocumentSession &session) {
        outcome.otherCopy = KeepOtherCopy(session.ini(), view);
        WriteViewState(session.ini(), view);
        outcome.identifierAdded = EnsureIdentifier(session.ini());
        outcome.sections = MergedSectionList(session.ini(), view.sections);
        return true;
    });
    return outcome;
}

// Only the current section's text is in the view, so every other name is reported as lost, even
// though the new "Sections" list still names them. The scratch build means a failure leaves the
// path as it was.
SaveOutcome RecreateDocument(const QString &path, const SectionedView &view) {
    RequireStorableView(view);
    const QByteArray text = composeNewDocument([&](TBigIniFile &ini) {
        WriteViewState(ini, view);
        ini.WriteStringList(kSections, view.sections);
        EnsureIdentifier(ini);
    });
    writeDocumentText(path, text);
    SaveOutcome outcome;
    outcome.rewritten = true;
    outcome.identifierAdded = true;
    outcome.recreated = true;
    for (int i = 0; i < view.sections.size(); ++i)
        if (i != view.currentSection)
            outcome.lostSections.append(view.sections[i]);
    return outcome;
}

// Either side being Plain is refused, the same file is a no-op, and a missing source is refused. A
// CTD source is inflated before anything is written, even for a CTD-to-CTD copy. The same kind is
// a byte copy that keeps the modification time; STXT to CTD deflates the raw bytes; CTD to STXT
// writes the inflated text with CRLF line ends.
void ConvertDocument(const QString &fromPath, const QString &toPath) {
    const DocumentKind from = DocumentKindOf(fromPath);
    const DocumentKind to = DocumentKindOf(toPath);
    auto problem = [&](const QString &why) {
        return IoError(QCoreApplication::translate("SectionedDocument", kSaveProblemText) +
                       QStringLiteral("\n\r") + toPath + QStringLiteral("\n\r") + why);
    };
    if (from == DocumentKind::Plain || to == DocumentKind::Plain)
        throw problem(QCoreApplication::translate(
            "SectionedDocument", "Only .stxt and .ctd documents convert into each other."));
    if (sameFile(fromPath, toPath))
        return;
    if (!QFileInfo::exists(fromPath))
        throw problem(QCoreApplication::translate("SectionedDocument", "\"%1\" does not exist.")
                          .arg(fromPath));
    try {
        const QByteArray content = AtomicFile::read(fromPath);
        // A damaged CTD is refused before anything is written, also when it is only copied.
        QByteArray inflated;
        if (from == DocumentKind::Ctd) {
            try {
                inflated = CtdCodec::inflateDocument(content);
            } catch (const CorruptDocument &e) {
                throw CorruptDocument(
                    QCoreApplication::translate("SectionedDocument", "Cannot open \"%1\": %2.")
                        .arg(fromPath, e.message()));
            }
        }
        if (from == to) {
            AtomicFile::write(toPath, content);
            preserveModificationTime(toPath, QFileInfo(fromPath).lastModified());
        } else if (to == DocumentKind::Ctd) {
            AtomicFile::write(toPath, DeflatePieced(content));
        } else {
            AtomicFile::write(toPath, WithCrLfLineEnds(inflated));
        }
    } catch (const CorruptDocument &) {
        throw;
    } catch (const IoError &e) {
        throw problem(e.message());
    }
}

// A missing source recreates the document under toPath. Otherwise the view is checked, and the
// same file or a name that is not sectioned goes through ConvertDocument and a normal save on
// toPath.
SaveOutcome SaveDocumentAs(const QString &fromPath, const QString &toPath,
                           const SectionedView &view) {
    if (!QFileInfo::exists(fromPath))
        return RecreateDocument(toPath, view);
    RequireStorableView(view); // before the new file is made
    if (sameFile(fromPath, toPath) || !IsSectionedDocument(fromPath) ||
        !IsSectionedDocument(toPath)) {
        ConvertDocument(fromPath, toPath); // refuses the kinds that do not convert
        return SaveDocument(toPath, view);
    }
    // The saved document is composed in memory from the old one and written to the new
    // name in one atomic step: a failure leaves whatever had that name as it was.
    SaveOutcome outcome;
    QByteArray text;
    {
        DocumentSession source(fromPath, DocumentSession::ReadOnly); // a private copy
        TBigIniFile &ini = source.ini();
        WriteViewState(ini, view);
        outcome.identifierAdded = EnsureIdentifier(ini);
        // Nothing changed means the file already holds the view state and an identifier, so a
        // plain copy is enough.
        if (!ini.HasChanged()) {
            ConvertDocument(fromPath, toPath); // a plain copy keeps the time stamp
            outcome.rewritten = true;
            return outcome;
        }
        text = ini.Text();
    }
    try {
        // The text is STXT, and writeDocumentText deflates it when toPath is a CTD.
        writeDocumentText(toPath, text);
    } catch (const IoError &e) {
        throw IoError(QCoreApplication::translate("SectionedDocument", kSaveProblemText) +
                      QStringLiteral("\n\r") + toPath + QStringLiteral("\n\r") + e.message());
    }
    outcome.rewritten = true;
    return outcome;
}

// The complete base name is taken, so "notes.v2.txt" gives "notes.v2". A name that is blank after
// trimming, such as "   .txt", gives "Text".
QByteArray DefaultSectionNameFor(const QString &plainPath) {
    QByteArray name = withoutLineBreaks(QFileInfo(plainPath).completeBaseName().toUtf8());
    return name.trimmed().isEmpty() ? QByteArray("Text") : name;
}

// An empty section name falls back to the file's own base name, so "story.ctd" gives a single
// section "story". The identifier is read back inside the fill while the engine is open.
OpenedDocument CreateDocumentFromText(const QString &path, const QByteArrayList &lines,
                                      const QByteArray &sectionName, int panelWidth) {
    OpenedDocument opened;
    SectionedView &view = opened.view;
    const QByteArray name = withoutLineBreaks(sectionName);
    view.sections = {name.isEmpty() ? DefaultSectionNameFor(path) : name};
    view.currentSection = 0;
    view.text = lines;
    view.panelWidth = panelWidth;
    RequireStorableView(view);
    const QByteArray text = composeNewDocument([&](TBigIniFile &ini) {
        WriteViewState(ini, view);
        EnsureIdentifier(ini);
        opened.identifier = ini.ReadString(kHeader, kIdentifier, QByteArray());
    });
    writeDocumentText(path, text);
    opened.identifierAdded = true;
    opened.rewritten = true;
    return opened;
}
