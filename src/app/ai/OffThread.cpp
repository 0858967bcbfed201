/*
 * Runs a job on Qt's global thread pool and queues its completion on the context's thread, where
 * the context is tested once more because it can go while the call waits.
 */
#include "app/ai/OffThread.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace kelvo::OffThread {

void run(QObject* context, std::function<void()> work, std::function<void()> done) {
    QPointer<QObject> target(context);
    QThreadPool::globalInstance()->start([target, work = std::move(work), done = std::move(done)]() mutable {
        work();
        if (!target) return;
        QMetaObject::invokeMethod(
            target.data(),
            [target, done = std::move(done)] {
                if (target) done();
            },
            Qt::QueuedConnection);
    });
}

} // namespace kelvo::OffThread
