#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/json/JsonWriter.h"
#include "core/platform/FileIO.h"
#include "core/platform/Sha256.h"

namespace kelvo {

/// The size and SHA-256 digest of the text a `JsonFileSink` wrote.
struct WrittenText {
    /// Bytes written.
    std::uint64_t size = 0;
    /// SHA-256 of the bytes, lower-case hexadecimal.
    std::string sha256;
};

/// A `JsonSink` that appends the pieces of a streaming `JsonWriter` to an `AtomicFileWriter` on
/// a thread of its own, digesting them with SHA-256 on the way, so the system's copy of one
/// piece into the file overlaps the encoding of the next. A few piece buffers circulate between
/// the two threads; the encoder waits only when all of them are queued for writing.
///
/// The file must outlive the sink and is used only by the sink's thread until `finish` returns.
/// A failed write ends the writing: the next `consume` or `finish` throws its `FileError`.
/// A sink dropped without `finish` (the encoding threw) stops at once, writing nothing more.
class JsonFileSink final : public JsonSink {
public:
    /// A sink writing into `file`.
    explicit JsonFileSink(AtomicFileWriter& file);
    JsonFileSink(const JsonFileSink&) = delete;
    JsonFileSink& operator=(const JsonFileSink&) = delete;
    ~JsonFileSink() override;

    /// Queues `piece` for writing and hands back an empty buffer in its place.
    void consume(std::string& piece) override;
    /// Waits until every piece is written; gives their size and digest. Throws the `FileError`
    /// of a failed write.
    [[nodiscard]] WrittenText finish();

private:
    void run();
    void stop(bool discard);

    AtomicFileWriter& file_;
    Sha256 digest_; // of the pieces written, used by the writing thread only

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queued_; // waiting for the writing thread, oldest first
    std::vector<std::string> free_;  // written, ready for the encoder to fill again
    std::size_t buffers_ = 0;        // made so far, at most `maxBuffers`
    bool closing_ = false;           // no more pieces will come
    bool discard_ = false;           // drop queued pieces unwritten
    std::exception_ptr error_;       // the first failed write
    std::thread worker_;
};

} // namespace kelvo
