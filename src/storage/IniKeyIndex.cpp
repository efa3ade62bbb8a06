#include "storage/IniKeyIndex.h"

#include "storage/IniText.h"

qsizetype IniKeyIndex::find(const QByteArrayList &lines, QByteArrayView key) {
    if (!m_valid)
        rebuild(lines);
    const quint32 hash = IniText::foldedHash(key);
    const qsizetype mask = qsizetype(m_slots.size()) - 1;
    // Lines are entered in line order, so along one probe sequence the lines of one key
    // appear in line order: the first live match is the key's first line.
    for (qsizetype s = slotOf(hash);; s = (s + 1) & mask) {
        const qint32 index = m_slots[size_t(s)];
        if (index < 0)
            return -1;
        if (m_hashes[size_t(s)] != hash)
            continue;
        const QByteArray &line = lines.at(index);
        QByteArrayView lineKey;
        if (!line.isEmpty() && IniText::keyOf(line, &lineKey) && IniText::sameText(lineKey, key))
            return index;
    }
}

void IniKeyIndex::lineAppended(const QByteArrayList &lines, qsizetype index) {
    if (!m_valid)
        return; // rebuilt with this line at the next lookup
    QByteArrayView key;
    if (!IniText::keyOf(lines.at(index), &key))
        return;
    if ((m_used + 1) * 2 > qsizetype(m_slots.size()))
        rebuild(lines);
    else
        insert(qint32(index), IniText::foldedHash(key));
}

void IniKeyIndex::rebuild(const QByteArrayList &lines) {
    qsizetype capacity = 16;
    int bits = 4;
    while (capacity < 4 * (lines.size() + 1)) {
        capacity *= 2;
        ++bits;
    }
    m_slots.assign(size_t(capacity), -1);
    m_hashes.assign(size_t(capacity), 0);
    m_shift = 32 - bits;
    m_used = 0;
    m_valid = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView key;
        if (!lines.at(i).isEmpty() && IniText::keyOf(lines.at(i), &key))
            insert(qint32(i), IniText::foldedHash(key));
    }
}

void IniKeyIndex::insert(qint32 index, quint32 hash) {
    const qsizetype mask = qsizetype(m_slots.size()) - 1;
    qsizetype s = slotOf(hash);
    while (m_slots[size_t(s)] >= 0)
        s = (s + 1) & mask;
    m_slots[size_t(s)] = index;
    m_hashes[size_t(s)] = hash;
    ++m_used;
}
