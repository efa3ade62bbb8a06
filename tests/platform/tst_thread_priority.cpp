// A background thread yields to the program it belongs to: its priority is lowered from
// where the program runs, never raised above it (a program started at a low priority).
#include "platform/core/ThreadPriority.h"

#include <QTest>
#include <QThread>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

class TestThreadPriority : public QObject {
    Q_OBJECT

private slots:
    void aLoweredThreadNeverRunsAboveItsProgram() {
#ifndef Q_OS_LINUX
        QSKIP("thread priorities are only lowered on Linux");
#else
        int before = 0, after = 0;
        bool lowered = false;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            const id_t self = id_t(::syscall(SYS_gettid));
            before = ::getpriority(PRIO_PROCESS, self);
            lowered = Platform::LowerThisThreadPriority();
            after = ::getpriority(PRIO_PROCESS, self);
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QVERIFY(lowered);
        QCOMPARE(after, qMin(before + 10, 19));
        QCOMPARE(::getpriority(PRIO_PROCESS, 0), before); // the rest of the program as it was
#endif
    }
};

QTEST_GUILESS_MAIN(TestThreadPriority)
#include "tst_thread_priority.moc"
