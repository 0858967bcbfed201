#include "core/json/JsonFileSink.h"

#include <utility>

namespace kelvo {

namespace {

// Buffers in circulation: one being filled, one being written, and spares so neither thread
// waits on a short stall of the other.
constexpr std::size_t maxBuffers = 4;

} // namespace

JsonFileSink::JsonFileSink(AtomicFileWriter& file) : file_(file), worker_([this] { run(); }) {}

JsonFileSink::~JsonFileSink() { stop(true); }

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
    queued_.push_back(std::move(piece));
    piece = std::move(empty);
    lock.unlock();
    changed_.notify_all();
}

void JsonFileSink::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !queued_.empty(); });
        if (queued_.empty()) {
            return; // closing, and everything written
        }
        std::string piece = std::move(queued_.front());
        queued_.pop_front();
        if (!error_ && !discard_) {
            lock.unlock();
            try {
                // The digest is taken on this side: encoding is the slower part.
                file_.append(piece);
                digest_.update(piece);
            } catch (...) {
                lock.lock();
                error_ = std::current_exception();
                lock.unlock();
            }
            lock.lock();
        }
        piece.clear();
        free_.push_back(std::move(piece));
        changed_.notify_all();
    }
}

WrittenText JsonFileSink::finish() {
    stop(false);
    if (error_) {
        std::rethrow_exception(error_);
    }
    return WrittenText{file_.size(), digest_.hexDigest()};
}

} // namespace kelvo
