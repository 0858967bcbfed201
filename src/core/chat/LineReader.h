#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace kelvo {

/// Turns the chunks read from a child process's output pipe into text lines. Lines end at a
/// line feed, which is dropped; nothing else is trimmed (a carriage return before it stays),
/// empty lines are delivered, and bytes that are not UTF-8 become U+FFFD.
///
/// `feed` may be called from any thread (a pipe's callback): it cuts the lines under its lock
/// and calls the line handler after releasing it, on the calling thread, in the order of the
/// bytes. The handler must hand each line over to the thread that uses it.
class LineReader {
public:
    using Handler = std::function<void(std::string line)>;

    explicit LineReader(Handler onLine) : onLine_(std::move(onLine)) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /// Appends `bytes` and delivers every line they complete.
    void feed(std::string_view bytes);
    /// Takes what is left after the last line feed and delivers it as one line when it holds more
    /// than white space; the buffer is empty afterwards.
    void flush();
    /// The bytes waiting for their line feed.
    [[nodiscard]] std::size_t pending() const;

private:
    Handler onLine_;
    mutable std::mutex lock_;
    std::string buffer_;
};

} // namespace kelvo
