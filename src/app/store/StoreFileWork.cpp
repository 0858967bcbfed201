#include "app/store/StoreFileWork.h"

#include <QMetaObject>
#include <QObject>

namespace kelvo {

struct StoreFileWork::Running {
    std::thread thread;
    std::function<void()> finish;
};

StoreFileWork::StoreFileWork(QObject* context) : context_(context) {}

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
    // The finish is posted to the context; a context destroyed first drops it, and this object
    // (the context's member) waits for the thread before either goes.
    running_->thread = std::thread([this, job, work = std::move(work)] {
        work();
        QMetaObject::invokeMethod(context_, [this, job] { deliver(job); }, Qt::QueuedConnection);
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
