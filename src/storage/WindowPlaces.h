#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Where the editor windows on each file were last left ("WindowPlaces.lst" in the data
// folder): one line per file, most recently closed first, "x y width height maximized path",
// CR LF after every line. Only the last kMaxFiles files are kept, so the list stays small
// however many files pass through the program.
class WindowPlaces {
public:
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
        bool maximized = false;
        bool operator==(const Place &o) const {
            return x == o.x && y == o.y && width == o.width && height == o.height &&
                   maximized == o.maximized;
        }
    };
    struct Entry {
        QString path;
        Place place;
    };
    static constexpr int kMaxFiles = 200;
    // A file larger than this is not one of ours and is ignored as if absent.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    explicit WindowPlaces(const QString &file) : m_file(file) {}

    // The place of the last window closed on `path`, if one is remembered. The file is read
    // once, at the first question; one that cannot be read remembers nothing.
    bool find(const QString &path, Place *place) const;
    // Puts `path` at the top with its place, drops what falls past kMaxFiles and rewrites
    // the file atomically. Throws IoError (the file left as it was) when it cannot be
    // written. A path with a line break cannot be kept and is passed over.
    void remember(const QString &path, const Place &place);

    // The entries of the file's bytes, in order: lines that do not parse, repeats of a path
    // and what comes after kMaxFiles entries are left out.
    static QList<Entry> parse(const QByteArray &bytes);
    static QByteArray serialize(const QList<Entry> &entries);

private:
    void load() const;

    QString m_file;
    mutable bool m_loaded = false;
    mutable QList<Entry> m_entries;
};
