#include "widgets/EditorDocument.h"

#include "storage/IoError.h"

#include <QCoreApplication>
#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace EditorDocument {

// The component's loader interface, declared as the component defines it (its header does
// not come with the Qt port): a document under construction, not yet shown anywhere.
class ComponentLoader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char *data, std::ptrdiff_t length) = 0;
    virtual void *ConvertToDocument() = 0;

protected:
    ~ComponentLoader() = default;
};

namespace {

using Base = QsciScintillaBase;

// What a document carries of the editor's set-up; a new one starts with the defaults.
struct DocumentSettings {
    long codePage = 0, tabWidth = 0, indent = 0, useTabs = 0, tabIndents = 0;
    long backspaceUnindents = 0, readOnly = 0, eolMode = 0, lexer = 0;
    QByteArray fold;

    explicit DocumentSettings(QsciScintilla *e)
        : codePage(e->SendScintilla(Base::SCI_GETCODEPAGE)),
          tabWidth(e->SendScintilla(Base::SCI_GETTABWIDTH)),
          indent(e->SendScintilla(Base::SCI_GETINDENT)),
          useTabs(e->SendScintilla(Base::SCI_GETUSETABS)),
          tabIndents(e->SendScintilla(Base::SCI_GETTABINDENTS)),
          backspaceUnindents(e->SendScintilla(Base::SCI_GETBACKSPACEUNINDENTS)),
          readOnly(e->SendScintilla(Base::SCI_GETREADONLY)),
          eolMode(e->SendScintilla(Base::SCI_GETEOLMODE)),
          lexer(e->SendScintilla(Base::SCI_GETLEXER)) {
        const long size = e->SendScintilla(Base::SCI_GETPROPERTY, "fold", nullptr);
        if (size > 0) {
            fold = QByteArray(size + 1, '\0');
            e->SendScintilla(Base::SCI_GETPROPERTY, "fold", fold.data());
            fold.truncate(size);
        }
    }

    void applyTo(QsciScintilla *e) const {
        auto send = [e](unsigned int message, long value) {
            e->SendScintilla(message, static_cast<unsigned long>(value));
        };
        send(Base::SCI_SETCODEPAGE, codePage);
        send(Base::SCI_SETTABWIDTH, tabWidth);
        send(Base::SCI_SETINDENT, indent);
        send(Base::SCI_SETUSETABS, useTabs);
        send(Base::SCI_SETTABINDENTS, tabIndents);
        send(Base::SCI_SETBACKSPACEUNINDENTS, backspaceUnindents);
        send(Base::SCI_SETEOLMODE, eolMode);
        send(Base::SCI_SETLEXER, lexer);
        if (!fold.isEmpty())
            e->SendScintilla(Base::SCI_SETPROPERTY, "fold", fold.constData());
        send(Base::SCI_SETREADONLY, readOnly);
    }
};

// The component counts positions in 32 bits: a longer text would wrap them around.
constexpr qint64 kMaxText = std::numeric_limits<qint32>::max() - 1;

void requireRoomFor(qint64 size) {
    if (size > kMaxText)
        throw IoError(
            QCoreApplication::translate("EditorDocument",
                                        "The text is too large for the editor: it holds at most "
                                        "2 GB, this text has %1 bytes.")
                .arg(size));
}

} // namespace

bool hasStyles(QsciScintilla *editor) {
    return (editor->SendScintilla(Base::SCI_GETDOCUMENTOPTIONS) &
            Base::SC_DOCUMENTOPTION_STYLES_NONE) == 0;
}

Builder::Builder(QsciScintilla *editor, qint64 capacity, bool styled) {
    // The component grows its buffer by copying the whole when a change would fill it, so
    // the room asked for is a little more than the text: the filling, the closing zero of
    // the character pointer and the first edits need no copy.
    const qint64 text = qMax<qint64>(capacity, 0);
    requireRoomFor(text);
    const qint64 room = qMin(text + 64 * 1024 + text / 64, kMaxText + 1);
    const unsigned long options =
        styled ? Base::SC_DOCUMENTOPTION_DEFAULT : Base::SC_DOCUMENTOPTION_STYLES_NONE;
    m_loader = static_cast<ComponentLoader *>(reinterpret_cast<void *>(editor->SendScintilla(
        Base::SCI_CREATELOADER, static_cast<unsigned long>(room), static_cast<long>(options))));
    if (!m_loader)
        throw IoError(QCoreApplication::translate("EditorDocument",
                                                  "Not enough memory for a text of %1 bytes.")
                          .arg(capacity));
}

Builder::~Builder() {
    if (m_loader)
        m_loader->Release();
}

void Builder::add(const char *data, qsizetype size) {
    requireRoomFor(m_size + size); // a file may grow while it is read
    m_size += size;
    if (size > 0 && m_loader->AddData(data, size) != Base::SC_STATUS_OK)
        throw IoError(
            QCoreApplication::translate("EditorDocument", "Not enough memory for the text."));
}

void Builder::installInto(QsciScintilla *editor) {
    const DocumentSettings settings(editor);
    void *document = std::exchange(m_loader, nullptr)->ConvertToDocument();
    // The editor takes a reference of its own; the builder's goes, so the document lives
    // exactly as long as the editor shows it. The old one is freed by the switch.
    editor->SendScintilla(Base::SCI_SETDOCPOINTER, 0UL, document);
    editor->SendScintilla(Base::SCI_RELEASEDOCUMENT, 0UL, document);
    settings.applyTo(editor);
    editor->SendScintilla(Base::SCI_SETSAVEPOINT); // tells the wrapper: unmodified
}

void restyle(QsciScintilla *editor) {
    if (hasStyles(editor))
        return;
    const long length = editor->SendScintilla(Base::SCI_GETLENGTH);
    const auto *text =
        static_cast<const char *>(editor->SendScintillaPtrResult(Base::SCI_GETCHARACTERPOINTER));
    const long anchor = editor->SendScintilla(Base::SCI_GETANCHOR);
    const long caret = editor->SendScintilla(Base::SCI_GETCURRENTPOS);
    const long firstLine = editor->SendScintilla(Base::SCI_GETFIRSTVISIBLELINE);
    const long xOffset = editor->SendScintilla(Base::SCI_GETXOFFSET);
    std::vector<std::pair<long, long>> marks; // line, its markers
    for (long line = editor->SendScintilla(Base::SCI_MARKERNEXT, 0UL, -1L); line >= 0;
         line =
             editor->SendScintilla(Base::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1), -1L))
        marks.emplace_back(
            line, editor->SendScintilla(Base::SCI_MARKERGET, static_cast<unsigned long>(line)));

    Builder builder(editor, length, true);
    builder.add(text, length);
    builder.installInto(editor);

    for (const auto &[line, mask] : marks)
        for (int marker = 0; marker < 32; ++marker)
            if (mask & (1L << marker))
                editor->SendScintilla(Base::SCI_MARKERADD, static_cast<unsigned long>(line),
                                      long(marker));
    editor->SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    editor->SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(firstLine));
    editor->SendScintilla(Base::SCI_SETXOFFSET, static_cast<unsigned long>(xOffset));
}

} // namespace EditorDocument
