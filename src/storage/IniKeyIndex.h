#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <vector>

// Finds the first line of a key in one section's lines without scanning them. The table
// holds line positions (open addressing, linear probing); it reads the keys from the lines
// themselves, so a line replaced by one with the same key needs no update. Lines removed by
// the section are left as empty entries, which the lookup skips, until the section compacts
// its lines and calls invalidate(); the table is then rebuilt at the next lookup.
class IniKeyIndex {
public:
    // Position of the first non-removed line whose key equals `key`, or -1.
    qsizetype find(const QByteArrayList &lines, QByteArrayView key);
    // Whether no key occurs on two live lines; then any line holding a key is its first.
    bool uniqueKeys(const QByteArrayList &lines);
    // The line at `index` (the last one) was just appended.
    void lineAppended(const QByteArrayList &lines, qsizetype index);
    void invalidate() { m_valid = false; }

    // Whether `line` holds the key `key`; `key` must hold no "=".
    static bool lineHasKey(const QByteArray &line, QByteArrayView key);

private:
    struct Slot {
        qint32 line; // -1: free
        quint32 hash;
    };
    void rebuild(const QByteArrayList &lines);
    void insert(const QByteArrayList &lines, qint32 index, QByteArrayView key);
    qsizetype slotOf(quint32 hash) const { return qsizetype((hash * 0x9E3779B1u) >> m_shift); }

    std::vector<Slot> m_slots;
    qsizetype m_used = 0;
    int m_shift = 32;
    bool m_valid = false;
    bool m_unique = true;
};
