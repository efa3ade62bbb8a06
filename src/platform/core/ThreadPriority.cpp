#include "platform/core/ThreadPriority.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Platform {

bool LowerThisThreadPriority() {
#ifdef Q_OS_LINUX
    // On Linux a nice value is the thread's own. Lowered from where the thread is: a fixed
    // value would raise a thread of a program started at a low priority above the program.
    const id_t thread = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (now == -1 && errno != 0)
        return false;
    return ::setpriority(PRIO_PROCESS, thread, qMin(now + 10, 19)) == 0;
#else
    return false;
#endif
}

} // namespace Platform
