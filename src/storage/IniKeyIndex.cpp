/*
 * Maps each key to the first line that holds it, so a section's lookup probes a few slots instead
 * of scanning every line. find and uniqueKeys build the table lazily from the lines passed in,
 * lineAppended adds one line in place or rebuilds, and insert records whether any key repeats. The
 * table is kept at most half full, so every probe sequence reaches a free slot and ends.
 */
#include "storage/IniKeyIndex.h"

#include "storage/IniText.h"

// Because `key` holds no "=", an "=" at position n is the line's first one, so this agrees with
// keyOf's split; an emptied (removed) line fails the size test.
bool IniKeyIndex::lineHasKey(const QByteArray &line, QByteArrayView key) {
    const qsizetype n = key.size();
    return line.size() > n && line.at(n) == '=' &&
           IniText::sameText(QByteArrayView(line.constData(), n), key);
}

qsizetype IniKeyIndex::find(const QByteArrayList &lines, QByteArrayView key) {
    if (key.contains('='))
        return -1; // a line's key ends at its first "="
    if (!m_valid)
        rebuild(lines);
    const quint32 hash = IniText::foldedHash(key);
    const qsizetype mask = qsizetype(m_slots.size()) - 1;
    // Lines are entered in line order, so along one probe sequence the lines of one key
    // appear in line order: the first live match is the key's first line.
    for (qsizetype s = slotOf(hash);; s = (s + 1) & mask) {
        const Slot &slot = m_slots[size_t(s)];
        if (slot.line < 0)
            return -1;
        if (slot.hash == hash && lineHasKey(lines.at(slot.line), key))
            return slot.line;
    }
}

bool IniKeyIndex::uniqueKeys(const QByteArrayList &lines) {
    if (!m_valid)
        rebuild(lines);
    return m_unique;
}

void IniKeyIndex::lineAppended(const QByteArrayList &lines, qsizetype index) {
    if (!m_valid)
        return; // rebuilt with this line at the next lookup
    QByteArrayView key;
    if (!IniText::keyOf(lines.at(index), &key))
        return;
    // The rebuild sizes the table for all lines, this one included, which keeps it at most half
    // full: with 16 slots and 8 used, the next key rebuilds, since (8+1)*2 = 18 > 16.
    if ((m_used + 1) * 2 > qsizetype(m_slots.size()))
        rebuild(lines);
    else
        insert(lines, qint32(index), key);
}

void IniKeyIndex::rebuild(const QByteArrayList &lines) {
    qsizetype capacity = 16;
    int bits = 4;
    // Capacity is the smallest power of two, at least 16, reaching twice the line count plus one:
    // 20 lines need 42, giving 64 slots and 6 bits, so slotOf keeps the hash's top 6 bits.
    while (capacity < 2 * (lines.size() + 1)) {
        capacity *= 2;
        ++bits;
    }
    m_slots.assign(size_t(capacity), Slot{-1, 0});
    m_shift = 32 - bits;
    m_used = 0;
    m_valid = true;
    m_unique = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView key;
        if (!lines.at(i).isEmpty() && IniText::keyOf(lines.at(i), &key))
            insert(lines, qint32(i), key);
    }
}

void IniKeyIndex::insert(const QByteArrayList &lines, qint32 index, QByteArrayView key) {
    const quint32 hash = IniText::foldedHash(key);
    const qsizetype mask = qsizetype(m_slots.size()) - 1;
    qsizetype s = slotOf(hash);
    for (; m_slots[size_t(s)].line >= 0; s = (s + 1) & mask) {
        const Slot &slot = m_slots[size_t(s)];
        if (m_unique && slot.hash == hash && lineHasKey(lines.at(slot.line), key))
            m_unique = false;
    }
    m_slots[size_t(s)] = Slot{index, hash};
    ++m_used;
}
