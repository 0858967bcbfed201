#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/json/JsonWriter.h"
#include "core/platform/FileIO.h"

namespace kelvo {

/// What a `JsonFileSink` wrote.
struct WrittenText {
    /// Bytes written.
    std::uint64_t size = 0;
    /// The pieces written, in order, when the sink was asked to keep them (joined, they are
    /// exactly the bytes written); empty otherwise.
    std::vector<std::shared_ptr<const std::string>> pieces;
};

/// A `JsonSink` that appends the pieces of a streaming `JsonWriter` to an `AtomicFileWriter` on
/// a thread of its own, so the system's copy of one piece into the file overlaps the encoding
/// of the next. A few piece buffers circulate between the two threads; the encoder waits only
/// when all of them are queued for writing. Shared pieces (`consumeShared`) are written as they
/// stand, never copied.
///
/// When asked, the sink keeps every piece written (shared pieces as they are, a copy of the
/// others), so that whoever needs a digest of the bytes written can take it from them later,
/// or never, instead of the writing waiting for it.
///
/// The file must outlive the sink and is used only by the sink's thread until `finish` returns.
/// A failed write ends the writing: the next `consume` or `finish` throws its `FileError`.
/// A sink dropped without `finish` (the encoding threw) stops at once, writing nothing more.
class JsonFileSink final : public JsonSink {
public:
    /// Whether the sink keeps the pieces it wrote (`WrittenText::pieces`).
    enum class Keep : std::uint8_t { nothing, pieces };

    /// A sink writing into `file`.
    explicit JsonFileSink(AtomicFileWriter& file, Keep keep = Keep::nothing);
    JsonFileSink(const JsonFileSink&) = delete;
    JsonFileSink& operator=(const JsonFileSink&) = delete;
    ~JsonFileSink() override;

    /// Queues `piece` for writing and hands back an empty buffer in its place.
    void consume(std::string& piece) override;
    /// Queues `piece` for writing as it stands.
    void consumeShared(const std::shared_ptr<const std::string>& piece) override;
    /// Waits until every piece is written; tells what was written. Throws the `FileError` of a
    /// failed write.
    [[nodiscard]] WrittenText finish();

private:
    // A piece waiting: a buffer of the circulation, or a shared text when `shared` is set.
    struct Queued {
        std::string owned;
        std::shared_ptr<const std::string> shared;
    };

    void run();
    void stop(bool discard);
    void enqueue(Queued piece, std::unique_lock<std::mutex>& lock);

    AtomicFileWriter& file_;
    const Keep keep_;
    std::vector<std::shared_ptr<const std::string>> written_; // kept pieces, used by the writing thread only

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Queued> queued_;     // waiting for the writing thread, oldest first
    std::vector<std::string> free_; // written, ready for the encoder to fill again
    std::size_t buffers_ = 0;       // made so far, at most `maxBuffers`
    bool closing_ = false;          // no more pieces will come
    bool discard_ = false;          // drop queued pieces unwritten
    std::exception_ptr error_;      // the first failed write
    std::thread worker_;
};

} // namespace kelvo
