/*
 * Hands encoded text from the encoding thread to a worker thread that appends it to a file. One
 * mutex guards the queue, the free buffers and the flags, and one condition variable carries news
 * in both directions. A buffer travels from `consume` through `queued_` to `run`, then through
 * `free_` back to `consume`. `finish` or the destructor closes the queue and joins the worker.
 */
#include "core/json/JsonFileSink.h"

#include <utility>

namespace kelvo {

namespace {

// Buffers in circulation: one being filled, one being written, and spares so neither thread
// waits on a short stall of the other.
constexpr std::size_t maxBuffers = 4;

// Shared pieces queued and not yet written, at most: each holds memory its owner keeps anyway,
// so this only bounds the queue.
constexpr std::size_t maxQueued = 64;

} // namespace

// `worker_` is declared last, so every member that `run` touches is already constructed when the
// thread starts.
JsonFileSink::JsonFileSink(AtomicFileWriter& file, Keep keep) : file_(file), keep_(keep), worker_([this] { run(); }) {}

JsonFileSink::~JsonFileSink() { stop(true); }

// Runs twice when `finish` comes before the destructor; the second call finds the thread already
// joined and skips the join.
void JsonFileSink::stop(bool discard) {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        discard_ = discard_ || discard;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void JsonFileSink::enqueue(Queued piece, std::unique_lock<std::mutex>& lock) {
    queued_.push_back(std::move(piece));
    lock.unlock();
    changed_.notify_all();
}

void JsonFileSink::consume(std::string& piece) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return error_ || !free_.empty() || buffers_ < maxBuffers; });
    if (error_) {
        std::rethrow_exception(error_);
    }
    std::string empty;
    if (!free_.empty()) {
        empty = std::move(free_.back());
        free_.pop_back();
    } else {
        ++buffers_;
        empty.reserve(piece.capacity());
    }
    Queued queued{std::move(piece), nullptr};
    piece = std::move(empty);
    enqueue(std::move(queued), lock);
}

void JsonFileSink::consumeShared(const std::shared_ptr<const std::string>& piece) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return error_ || queued_.size() < maxQueued; });
    if (error_) {
        std::rethrow_exception(error_);
    }
    enqueue(Queued{{}, piece}, lock);
}

void JsonFileSink::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !queued_.empty(); });
        if (queued_.empty()) {
            return; // closing, and everything written
        }
        Queued piece = std::move(queued_.front());
        queued_.pop_front();
        const bool shared = piece.shared != nullptr;
        // After a failure or a discard the loop still takes pieces off the queue, so it empties
        // and the thread can end.
        if (!error_ && !discard_) {
            lock.unlock();
            try {
                if (shared) {
                    file_.append(*piece.shared);
                    if (keep_ == Keep::pieces) written_.push_back(std::move(piece.shared));
                } else {
                    file_.append(piece.owned);
                    if (keep_ == Keep::pieces && !piece.owned.empty()) {
                        written_.push_back(std::make_shared<const std::string>(piece.owned));
                    }
                }
            } catch (...) {
                lock.lock();
                // Later pieces skip the write once this is set, so the first failure stays the one
                // reported.
                error_ = std::current_exception();
                lock.unlock();
            }
            lock.lock();
        }
        if (!shared) {
            piece.owned.clear();
            free_.push_back(std::move(piece.owned));
        }
        changed_.notify_all();
    }
}

WrittenText JsonFileSink::finish() {
    stop(false);
    // The join in `stop` has ended the worker, so `error_` and `written_` are read here without
    // the lock.
    if (error_) {
        std::rethrow_exception(error_);
    }
    return WrittenText{file_.size(), std::move(written_)};
}

} // namespace kelvo
