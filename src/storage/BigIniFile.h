#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// A colour as the settings file stores it: 32 bits, byte order 00BBGGRR.
using TColor = quint32;

// What loading a file left out of the engine, and so what the next write-back of a change
// drops from the file: lines before the first header, and later blocks of a section name
// already seen (the first block of each name wins). Empty lines, and repeated headers
// without lines, lose nothing and are not counted.
struct IniLoadLosses {
    int linesBeforeFirstSection = 0;
    QByteArrayList repeatedSections; // the name of each dropped block, in file order
    int repeatedSectionLines = 0;    // the lines those blocks held

    bool isEmpty() const { return linesBeforeFirstSection == 0 && repeatedSections.isEmpty(); }
};

// The one reader and writer of INI-syntax files: the settings file, STXT documents and CTD
// working copies. The whole file is held as sections of raw lines; it is written back
// (atomically) only by UpdateFile, and only if something changed. Releasing the engine
// writes nothing: changes not written by UpdateFile are abandoned, so a caller that fails
// half-way leaves the file as it was.
class TBigIniFile {
public:
    explicit TBigIniFile(const QString &fileName);
    // An engine on `fileName` holding `content` as if it had been read from that file (the
    // file itself is not read).
    TBigIniFile(const QString &fileName, const QByteArray &content);
    virtual ~TBigIniFile(); // writes nothing
    TBigIniFile(const TBigIniFile &) = delete;
    TBigIniFile &operator=(const TBigIniFile &) = delete;

    virtual QByteArray ReadString(const QByteArray &section, const QByteArray &key,
                                  const QByteArray &def);
    virtual void WriteString(const QByteArray &section, const QByteArray &key,
                             const QByteArray &value);
    virtual qint32 ReadInteger(const QByteArray &section, const QByteArray &key, qint32 def);
    virtual void WriteInteger(const QByteArray &section, const QByteArray &key, qint32 value);
    virtual bool ReadBool(const QByteArray &section, const QByteArray &key, bool def);
    virtual void WriteBool(const QByteArray &section, const QByteArray &key, bool value);
    virtual void ReadSection(const QByteArray &section, QByteArrayList &names);
    virtual void ReadSections(QByteArrayList &sections);
    virtual void ReadSectionValues(const QByteArray &section, QByteArrayList &lines);
    virtual void EraseSection(const QByteArray &section);
    virtual void DeleteKey(const QByteArray &section, const QByteArray &key);
    virtual void ReadAllLines(QByteArrayList &lines);
    virtual void UpdateFile(); // throws IoError on failure; HasChanged then stays set
    virtual TColor ReadColor(const QByteArray &section, const QByteArray &key, TColor def);
    virtual void WriteColor(const QByteArray &section, const QByteArray &key, TColor value);

    void ReadStringList(const QByteArray &section, QByteArrayList &list, const QByteArray &def);
    void WriteStringList(const QByteArray &section, const QByteArrayList &list);

    QString FileName() const { return m_fileName; }
    // The name messages give the file: a private copy is named after the user's document.
    void SetShownFileName(const QString &name) { m_shownFileName = name; }
    QString shownFileName() const {
        return m_shownFileName.isEmpty() ? m_fileName : m_shownFileName;
    }
    bool HasChanged() const { return m_hasChanged; }
    // The text UpdateFile writes: each section with lines as "[name]", its lines and an
    // empty line, every line ended by CR LF.
    QByteArray Text() const;
    // The same text into `out`, reusing its buffer when it is unshared and large enough.
    void TextInto(QByteArray &out) const;
    // The buffer the engine was loaded from (shared, not copied): lines not changed since
    // lie in it. Once a change is written it is no longer the file's text.
    QByteArray LoadedText() const;
    // What loading dropped (see IniLoadLosses); empty for a file the engine keeps whole.
    const IniLoadLosses &LoadLosses() const { return m_losses; }

    // True when the engine is exactly what loading its file gives: nothing changed, and no
    // section created by a lookup since it was loaded or AcceptAsWritten() was called.
    bool IsAsLoaded() const;
    // The caller has written Text() to the file: the engine becomes what loading that text
    // gives (unchanged, sections without lines gone, nothing lost on loading).
    void AcceptAsWritten();
    // The same, given the text written (what TextInto gave, unchanged since): the lines then
    // lie in that text, which the engine keeps (shared) instead of the text it was loaded
    // from, so a document is held once however often it is written.
    void AcceptAsWritten(const QByteArray &written);

protected:
    virtual void LoadSections(const QString &fileName); // throws IoError if unreadable

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    QString m_fileName;
    QString m_shownFileName;
    bool m_hasChanged = false;
    IniLoadLosses m_losses;
};

// Colour text: a colour identifier ("clBlack", "clWhite", "clNone", ...) where one exists,
// otherwise "$" and eight hexadecimal digits. ColorFromText also takes decimal numbers and
// returns false for text that is neither.
QByteArray ColorToText(TColor color);
bool ColorFromText(const QByteArray &text, TColor *color);

// Helpers of the engine, exposed for tests.
bool SameLines(const QByteArrayList &a, const QByteArrayList &b);
