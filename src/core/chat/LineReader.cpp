/*
 * Cuts buffered bytes into lines under a lock and hands them to the handler outside it.
 */
#include "core/chat/LineReader.h"

#include <vector>

#include "core/json/Utf8.h"

namespace kelvo {

void LineReader::feed(std::string_view bytes) {
    std::vector<std::string> lines;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        buffer_.append(bytes);
        std::size_t start = 0;
        for (std::size_t end = buffer_.find('\n'); end != std::string::npos; end = buffer_.find('\n', start)) {
            // Repair waits for the whole line, so a character split between two chunks is joined
            // first. "ab" then "c\nd" delivers "abc" and keeps "d".
            lines.push_back(Utf8::repaired(std::string_view(buffer_).substr(start, end - start)));
            start = end + 1;
        }
        buffer_.erase(0, start);
    }
    // The lock is free here, so the handler may call back into the reader.
    for (std::string& line : lines) onLine_(std::move(line));
}

void LineReader::flush() {
    std::string rest;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        rest = Utf8::repaired(buffer_);
        buffer_.clear();
    }
    if (rest.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return;
    onLine_(std::move(rest));
}

std::size_t LineReader::pending() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return buffer_.size();
}

} // namespace kelvo
