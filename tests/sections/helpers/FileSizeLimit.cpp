/*
 * Lowers this process's soft RLIMIT_FSIZE for the object's lifetime and restores the previous soft
 * value on destruction, but only if the lowering succeeded.
 */
#include "FileSizeLimit.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

FileSizeLimit::FileSizeLimit(qint64 bytes) {
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    previousSoft = limit.rlim_cur;
    // Only the soft limit changes; the hard limit stays as read, so a value above it makes
    // setrlimit fail and active stays false.
    limit.rlim_cur = rlim_t(bytes);
    active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
    Q_UNUSED(bytes);
#endif
}

FileSizeLimit::~FileSizeLimit() {
#ifdef Q_OS_UNIX
    if (!active)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previousSoft);
    setrlimit(RLIMIT_FSIZE, &limit);
#endif
}
