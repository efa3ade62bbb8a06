#include "platform/core/Processes.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif

namespace Platform {

bool ProcessExists(qint64 pid) {
#ifdef Q_OS_UNIX
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid);
    return true;     // unknown: assume it runs, so nothing of it is removed
#endif
}

uint CurrentUserId() {
#ifdef Q_OS_UNIX
    return uint(::geteuid());
#else
    return uint(-2); // what QFileInfo::ownerId() gives where there are no user ids
#endif
}

} // namespace Platform
