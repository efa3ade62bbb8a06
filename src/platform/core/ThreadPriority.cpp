#include "platform/core/ThreadPriority.h"

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Platform {

bool LowerThisThreadPriority() {
#ifdef Q_OS_LINUX
    // On Linux a nice value is the thread's own.
    const id_t thread = id_t(::syscall(SYS_gettid));
    return ::setpriority(PRIO_PROCESS, thread, 10) == 0;
#else
    return false;
#endif
}

} // namespace Platform
