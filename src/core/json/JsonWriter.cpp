#include "core/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "core/base/NumberText.h"
#include "core/json/EncodedRuns.h"
#include "core/json/JsonError.h"
#include "core/json/Utf8.h"

namespace kelvo {
namespace {

/// For each byte: 0 when it is written as it stands, else the letter of its short escape, or
/// 'u' for the six-character form. The slash is marked '/' and escaped only when asked.
constexpr std::array<char, 256> escapeTable() {
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c) {
        table[c] = 'u';
    }
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['\n'] = 'n';
    table['\r'] = 'r';
    table['\t'] = 't';
    table['"'] = '"';
    table['\\'] = '\\';
    table['/'] = '/';
    return table;
}

constexpr std::array<char, 256> kEscape = escapeTable();

// A line break and the indentation of up to 64 levels, as one constant to copy from.
constexpr std::string_view kLine = "\n                                                                "
                                   "                                                                ";

constexpr std::uint64_t kWordOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kWordHighBits = 0x8080808080808080ULL;

std::uint64_t loadWord(const char* bytes) noexcept {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether any byte of `word` is zero (exact as a yes or no).
constexpr bool hasZeroByte(std::uint64_t word) noexcept { return ((word - kWordOnes) & ~word & kWordHighBits) != 0; }

// Whether any of the eight bytes in `word` is escaped: a control character, '"', '\\', or '/'
// when slashes are. Bytes of 0x80 and above are not (they are checked as UTF-8 after).
constexpr bool wordNeedsEscape(std::uint64_t word, bool escapeSlashes) noexcept {
    const bool control = ((word - kWordOnes * 0x20) & ~word & kWordHighBits) != 0;
    return control || hasZeroByte(word ^ (kWordOnes * '"')) || hasZeroByte(word ^ (kWordOnes * '\\')) ||
           (escapeSlashes && hasZeroByte(word ^ (kWordOnes * '/')));
}

// Whether `text` is short plain ASCII that is written as it stands (a key or an id), so it
// can be copied with its quotes and layout in one append. A slash counts as special, so this
// holds whether or not slashes are escaped.
constexpr std::size_t kShortText = 64;
bool isShortPlain(std::string_view text) noexcept {
    if (text.size() > kShortText) {
        return false;
    }
    const auto isPlainWord = [](const char* bytes) {
        const std::uint64_t word = loadWord(bytes);
        return (word & kWordHighBits) == 0 && !wordNeedsEscape(word, true);
    };
    const std::size_t size = text.size();
    if (size >= 8) {
        // Whole words, the last one overlapping the one before when the size is no multiple of 8.
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            if (!isPlainWord(text.data() + at)) {
                return false;
            }
        }
        return isPlainWord(text.data() + size - 8);
    }
    if (size >= 4) {
        // The first and the last four bytes, which overlap, as one word.
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, text.data(), 4);
        std::memcpy(&last, text.data() + size - 4, 4);
        const std::uint64_t word = first | (std::uint64_t{last} << 32);
        return (word & kWordHighBits) == 0 && !wordNeedsEscape(word, true);
    }
    unsigned char special = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        special |= static_cast<unsigned char>((byte & 0x80) | kEscape[byte]);
    }
    return special == 0;
}

} // namespace

void JsonSink::consumeShared(const std::shared_ptr<const std::string>& piece) {
    std::string copy(*piece);
    consume(copy);
}

JsonWriter::JsonWriter(JsonWriteOptions options, std::size_t reserveBytes) : options_(options) {
    out_.reserve(reserveBytes);
    levels_.reserve(16);
}

JsonWriter::JsonWriter(JsonWriteOptions options, JsonSink& sink, std::size_t pieceBytes)
    : options_(options), sink_(&sink), pieceBytes_(std::max<std::size_t>(pieceBytes, 1)) {
    // Room for a full piece and the member that crosses its end, so the buffer rarely grows.
    out_.reserve(pieceBytes_ + pieceBytes_ / 8 + 256);
    levels_.reserve(16);
}

void JsonWriter::flush() {
    sink_->consume(out_);
    out_.clear();
}

void JsonWriter::newline(std::size_t depth) {
    const std::size_t length = 1 + depth * 2;
    if (length <= kLine.size()) {
        out_.append(kLine.data(), length);
    } else {
        out_.push_back('\n');
        out_.append(depth * 2, ' ');
    }
}

void JsonWriter::beforeValue() {
    flushIfFull();
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        assert(out_.empty() && "a JSON text holds one value at the top");
        return;
    }
    Level& level = levels_.back();
    assert(!level.isObject && "a value inside an object needs a key first");
    if (level.count++ > 0) {
        out_.push_back(',');
    }
    if (options_.pretty) {
        newline(levels_.size());
    }
}

void JsonWriter::keepRuns(const EncodedRuns* previous, EncodedRuns* next) {
    const auto fits = [this](const EncodedRuns* runs) {
        return runs == nullptr ||
               (runs->pretty() == options_.pretty && runs->escapeSlashes() == options_.escapeSlashes);
    };
    if (!fits(previous) || !fits(next)) {
        throw std::logic_error("JsonWriter::keepRuns: the runs are of another layout");
    }
    previous_ = previous;
    next_ = next;
}

void JsonWriter::beginElements(std::size_t count) {
    assert(!levels_.empty() && !levels_.back().isObject && !afterKey_);
    flushIfFull();
    Level& level = levels_.back();
    if (level.count > 0) {
        out_.push_back(',');
    }
    if (options_.pretty) {
        newline(levels_.size());
    }
    level.count += static_cast<std::uint32_t>(count);
}

void JsonWriter::handOver(const std::shared_ptr<const std::string>& text) {
    if (sink_ == nullptr) {
        out_.append(*text);
        return;
    }
    if (!out_.empty()) {
        flush();
    }
    sink_->consumeShared(text);
}

void JsonWriter::writeRun(std::shared_ptr<const void> storage, std::size_t count,
                          void (*encode)(JsonWriter&, const void*), const void* context) {
    if (!keepsRuns()) {
        throw std::logic_error("JsonWriter::writeRun: no runs are kept");
    }
    if (count == 0) {
        return;
    }
    const std::size_t depth = levels_.size();
    if (const EncodedRuns::Run* kept = previous_ != nullptr ? previous_->find(storage.get(), depth) : nullptr;
        kept != nullptr && kept->count == count) {
        beginElements(count);
        handOver(kept->text);
        next_->add(*kept);
        return;
    }
    // Encoded into a text of its own, the first element's comma and line break written before
    // it: the first element then writes none (as after a key), the others their own.
    const std::uint32_t before = levels_.back().count;
    beginElements(1);
    afterKey_ = true;
    out_.swap(runText_);
    const std::size_t pieceBytes = std::exchange(pieceBytes_, static_cast<std::size_t>(-1));
    inRun_ = true;
    encode(*this, context);
    inRun_ = false;
    pieceBytes_ = pieceBytes;
    out_.swap(runText_);
    if (afterKey_ || levels_.size() != depth || levels_.back().count - before != count) {
        throw std::logic_error("JsonWriter::writeRun: the run wrote another number of values");
    }
    // An exact copy: the buffer keeps its room for the next run.
    auto text = std::make_shared<const std::string>(runText_);
    runText_.clear();
    handOver(text);
    next_->add(EncodedRuns::Run{std::move(storage), std::move(text), count, depth});
}

void JsonWriter::writeKey(std::string_view key) {
    assert(!levels_.empty() && levels_.back().isObject && !afterKey_);
    flushIfFull();
    Level& level = levels_.back();
#ifndef NDEBUG
    assert((level.count == 0 || !(key < level.lastKey)) && "object keys must come in ascending order");
    level.lastKey.assign(key);
#endif
    const bool comma = level.count++ > 0;
    const std::size_t depth = levels_.size();
    if (options_.pretty && depth * 2 < kLine.size() && isShortPlain(key)) {
        // The whole line start in one piece: `,` line break, indentation, `"key" : `.
        char line[1 + kLine.size() + kShortText + 5];
        char* end = line;
        *end = ',';
        end += comma ? 1 : 0;
        std::memcpy(end, kLine.data(), 1 + depth * 2);
        end += 1 + depth * 2;
        *end++ = '"';
        end = std::copy_n(key.data(), key.size(), end);
        std::memcpy(end, "\" : ", 4);
        end += 4;
        out_.append(line, static_cast<std::size_t>(end - line));
        afterKey_ = true;
        return;
    }
    if (comma) {
        out_.push_back(',');
    }
    if (options_.pretty) {
        newline(depth);
    }
    out_.push_back('"');
    appendEscaped(key);
    if (options_.pretty) {
        out_.append("\" : ", 4);
    } else {
        out_.append("\":", 2);
    }
    afterKey_ = true;
}

void JsonWriter::open(char bracket, bool isObject) {
    beforeValue();
    out_.push_back(bracket);
    levels_.emplace_back().isObject = isObject;
}

void JsonWriter::close(char bracket, bool isObject) {
    assert(!levels_.empty() && levels_.back().isObject == isObject && !afterKey_);
    (void)isObject;
    const bool hadMembers = levels_.back().count > 0;
    levels_.pop_back();
    if (options_.pretty && hadMembers) {
        newline(levels_.size());
    }
    out_.push_back(bracket);
}

void JsonWriter::beginObject() { open('{', true); }
void JsonWriter::endObject() { close('}', true); }
void JsonWriter::beginArray() { open('[', false); }
void JsonWriter::endArray() { close(']', false); }

void JsonWriter::writeNull() {
    beforeValue();
    out_.append("null", 4);
}

void JsonWriter::writeBool(bool value) {
    beforeValue();
    if (value) {
        out_.append("true", 4);
    } else {
        out_.append("false", 5);
    }
}

void JsonWriter::writeInt(std::int64_t value) {
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::writeUInt(std::uint64_t value) {
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::writeDouble(double value) {
    if (!std::isfinite(value)) {
        throw JsonError(JsonErrorCase::nonFiniteNumber, JsonError::npos, "a number is infinite or not a number");
    }
    beforeValue();
    out_.append(NumberText::shortest(value));
}

void JsonWriter::writeNumber(std::string_view text) {
    if (!NumberText::isJsonNumber(text)) {
        throw JsonError(JsonErrorCase::invalidNumber, JsonError::npos,
                        "\"" + quotedValue(text) + "\" is not a JSON number");
    }
    beforeValue();
    out_.append(text);
}

void JsonWriter::writeString(std::string_view text) {
    beforeValue();
    if (isShortPlain(text)) {
        char quoted[kShortText + 2];
        quoted[0] = '"';
        std::copy_n(text.data(), text.size(), quoted + 1);
        quoted[text.size() + 1] = '"';
        out_.append(quoted, text.size() + 2);
        return;
    }
    out_.push_back('"');
    appendEscaped(text);
    out_.push_back('"');
}

void JsonWriter::appendEscaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char* const data = text.data();
    const std::size_t n = text.size();
    const bool escapeSlashes = options_.escapeSlashes;
    std::uint64_t seen = 0; // every byte OR-ed in: its high bit tells whether any is not ASCII
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < n) {
        // Most text needs no escape: skip it eight bytes at a time.
        while (i + 8 <= n) {
            const std::uint64_t word = loadWord(data + i);
            seen |= word;
            if (wordNeedsEscape(word, escapeSlashes)) {
                break;
            }
            i += 8;
        }
        // Byte by byte up to the end of the word that needs an escape (or of the text).
        for (const std::size_t stop = std::min(n, i + 8); i < stop; ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            seen |= byte;
            const char escape = kEscape[byte];
            if (escape == 0 || (escape == '/' && !escapeSlashes)) {
                continue;
            }
            out_.append(data + runStart, i - runStart);
            runStart = i + 1;
            if (escape == 'u') {
                const char sequence[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
                out_.append(sequence, 6);
            } else {
                const char sequence[2] = {'\\', escape};
                out_.append(sequence, 2);
            }
        }
    }
    out_.append(data + runStart, n - runStart);
    if ((seen & kWordHighBits) != 0) {
        const std::size_t bad = Utf8::firstInvalid(text);
        if (bad != std::string_view::npos) {
            throw JsonError(JsonErrorCase::invalidUtf8, JsonError::npos,
                            "a string holds bytes that are not UTF-8 (at its byte " + std::to_string(bad) + ")");
        }
    }
}

void JsonWriter::requireClosed(const char* operation) const {
    if (!levels_.empty() || afterKey_) {
        throw std::logic_error(std::string("JsonWriter::") + operation + ": an array or object is still open");
    }
}

void JsonWriter::finish() {
    requireClosed("finish");
    if (sink_ != nullptr && !out_.empty()) {
        flush();
    }
}

std::string JsonWriter::take() {
    requireClosed("take");
    std::string result = std::move(out_);
    out_.clear();
    return result;
}

} // namespace kelvo
