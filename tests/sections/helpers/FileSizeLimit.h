#pragma once

#include <QtGlobal>

// Makes every file write of this process fail past `bytes` while it lives, as a full disk
// would (also for a privileged user, whom folder permissions do not stop).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isActive() const { return active; }

private:
    bool active = false;
    quint64 previousSoft = 0;
};
