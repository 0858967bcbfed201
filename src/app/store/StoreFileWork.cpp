#include "app/store/StoreFileWork.h"

#include <QMetaObject>
#include <QObject>

namespace kelvo {

struct StoreFileWork::Running {
    std::thread thread;
    std::function<void()> finish;
};

StoreFileWork::StoreFileWork(QObject* context) : receiver_(std::make_unique<QObject>()) {
    receiver_->moveToThread(context->thread());
}

// The thread is joined before the receiver goes, so nothing posts to it after; destroying it
// drops a delivery still queued.
StoreFileWork::~StoreFileWork() { abandon(); }

void StoreFileWork::abandon() {
    if (!running_) return;
    if (running_->thread.joinable()) running_->thread.join();
    running_.reset();
}

void StoreFileWork::start(std::function<void()> work, std::function<void()> finish) {
    settle();
    running_ = std::make_unique<Running>();
    running_->finish = std::move(finish);
    const std::uint64_t job = ++started_;
    // The delivery is posted to the receiver, which this object owns and outlives the thread.
    running_->thread = std::thread([this, job, work = std::move(work)] {
        work();
        QMetaObject::invokeMethod(receiver_.get(), [this, job] { deliver(job); }, Qt::QueuedConnection);
    });
}

void StoreFileWork::deliver(std::uint64_t job) {
    // A job settled meanwhile, or followed by a later one, was already taken in.
    if (!running_ || job != started_) return;
    settle();
}

void StoreFileWork::settle() {
    if (!running_) return;
    if (running_->thread.joinable()) running_->thread.join();
    const std::unique_ptr<Running> done = std::move(running_);
    if (done->finish) done->finish();
}

} // namespace kelvo
