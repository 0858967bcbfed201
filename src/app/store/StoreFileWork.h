#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace kelvo {

/// Runs the reads and writes of the open books file off the main thread, one at a time, so
/// that saving or taking in another program's write of large books never holds the window.
///
/// A job is two parts: `work` runs on a worker thread, must not throw, and touches only what it was given
/// (copies of the books and of the file object, which share nothing that the main thread
/// changes); `finish` runs afterwards on the thread of `context` (the store's), where it may
/// take the results in. `settle` waits for a job in flight and runs its `finish` at once, for
/// the main thread's own reads and writes of the file, which must see its results first.
///
/// Owned by the store; `context` outlives it. Destroying it waits for a job in flight and
/// drops its `finish`, and with it the job's delivery still queued on the context's thread.
class StoreFileWork {
public:
    explicit StoreFileWork(QObject* context);
    ~StoreFileWork();
    StoreFileWork(const StoreFileWork&) = delete;
    StoreFileWork& operator=(const StoreFileWork&) = delete;

    /// Whether a job is in flight (its `finish` not run yet).
    [[nodiscard]] bool busy() const noexcept { return static_cast<bool>(running_); }
    /// Starts `work` on a worker thread, after settling any job in flight; `finish` runs on
    /// the context's thread when it is done, or in `settle`.
    void start(std::function<void()> work, std::function<void()> finish);
    /// Waits for the job in flight, if any, and runs its `finish` now.
    void settle();
    /// Waits for the job in flight, if any, and drops its `finish`: for a store that replaces
    /// the books and the file its results were about.
    void abandon();

private:
    struct Running;
    void deliver(std::uint64_t job);

    // The receiver of the deliveries, on the context's thread; owned here, so that a delivery
    // still queued when this object goes is dropped with it rather than run on a dead object.
    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<Running> running_;
    std::uint64_t started_ = 0; // jobs started so far; the number of the one in flight
};

} // namespace kelvo
