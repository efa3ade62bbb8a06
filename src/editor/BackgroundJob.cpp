#include "editor/BackgroundJob.h"

#include <QThread>

BackgroundJob::BackgroundJob(QObject *parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob() {
    if (!m_thread)
        return;
    // Progress posted by the work is dropped with this object; the thread must end first,
    // as its work still refers to the cancel flag.
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
}

bool BackgroundJob::start(Work work) {
    if (m_thread)
        return false;
    m_cancel = false;
    m_thread = QThread::create([this, work = std::move(work)] {
        work(m_cancel, [this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progress(done, total); }, Qt::QueuedConnection);
        });
    });
    // QThread::finished is sent from the worker; the connection queues it to this thread.
    connect(m_thread, &QThread::finished, this, &BackgroundJob::onThreadFinished,
            Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void BackgroundJob::onThreadFinished() {
    if (!m_thread)
        return;
    m_thread->wait(); // returns at once: the thread has ended
    delete m_thread;
    m_thread = nullptr;
    emit finished();
}
