#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// How a `JsonWriter` lays out its text.
struct JsonWriteOptions {
    /// Indented output: two spaces per level, one member or element per line, `"key" : value`.
    /// Empty arrays and objects stay `[]` and `{}`. When false, no white space at all.
    bool pretty = false;
    /// Write "/" inside strings as "\/" (the form record images use).
    bool escapeSlashes = false;
};

/// Receives the text of a streaming `JsonWriter` one piece at a time, in order.
class JsonSink {
public:
    virtual ~JsonSink() = default;
    /// Takes the next piece of text. The sink may keep the piece by swapping `piece` with a
    /// buffer of its own (the writer clears whatever it gets back and fills it next), so a
    /// piece can go on to a file on another thread without a copy. Whatever it throws ends
    /// the writing and passes through the writer's caller.
    virtual void consume(std::string& piece) = 0;
    /// Takes the next piece of text, shared and never changed (a run of elements the writer
    /// keeps, see `JsonWriter::keepRuns`): a sink that passes pieces on may keep this one
    /// without a copy. By default a copy goes to `consume`.
    virtual void consumeShared(const std::shared_ptr<const std::string>& piece);
};

class EncodedRuns;

/// Writes one JSON value into a growing text buffer, as a stream of calls.
///
/// Objects: `beginObject()`, then for each member `writeKey(k)` followed by one value, then
/// `endObject()`. The caller gives the keys of every object in ascending plain byte order (the
/// order `std::string` compares in); record field lists are sorted once per type and `std::map`
/// keeps its keys in that order, so no sorting happens here. Debug builds check the order.
///
/// Numbers are written from their exact text (`writeNumber`) or from integers; a `double` is
/// written in the shortest form that reads back as the same double. Strings are escaped as JSON
/// requires and must be UTF-8; bytes that are not UTF-8 are refused with a `JsonError`
/// (`invalidUtf8`) rather than written into a text no reader would accept. After an error the
/// writer's text is incomplete and should be dropped.
///
/// A streaming writer (made with a `JsonSink`) keeps a buffer of about `pieceBytes` and hands
/// it to the sink whenever it fills, so a text of any size is written in a fixed amount of
/// memory; `finish` hands over the rest. The pieces joined are exactly the text an in-memory
/// writer would give.
class JsonWriter {
public:
    /// A writer with the given layout; `reserveBytes` sizes the buffer up front.
    explicit JsonWriter(JsonWriteOptions options = {}, std::size_t reserveBytes = 0);
    /// A streaming writer that hands its text to `sink` (which must outlive it) in pieces of
    /// about `pieceBytes` (a single string longer than that makes a longer piece).
    JsonWriter(JsonWriteOptions options, JsonSink& sink, std::size_t pieceBytes = std::size_t{1} << 20);

    /// Starts an object (as a value, so after a key, in an array, or at the top).
    void beginObject();
    /// Ends the innermost object.
    void endObject();
    /// Starts an array.
    void beginArray();
    /// Ends the innermost array.
    void endArray();
    /// Writes the key of the next member of the innermost object.
    void writeKey(std::string_view key);

    /// Writes null.
    void writeNull();
    /// Writes true or false.
    void writeBool(bool value);
    void writeBool(const char*) = delete;
    /// Writes a signed integer.
    void writeInt(std::int64_t value);
    /// Writes an unsigned integer.
    void writeUInt(std::uint64_t value);
    /// Writes a double in its shortest round-trip form; throws `JsonError` (`nonFiniteNumber`)
    /// for infinities and NaN, which JSON cannot express.
    void writeDouble(double value);
    /// Writes a number from its exact text (a decimal's digits); throws `JsonError`
    /// (`invalidNumber`) when `text` is not a JSON number.
    void writeNumber(std::string_view text);
    /// Writes a string, escaped; throws `JsonError` (`invalidUtf8`) for bytes that are not UTF-8.
    void writeString(std::string_view text);

    /// Makes the runs of elements written by `writeRun` come from `previous` (when it holds a
    /// run for the same storage at the same depth) and go to `next` (which must outlive the
    /// writing, as must `previous`), so that encoding again books that share most of their
    /// storage with the last encoding encodes only what changed. Both must be of this writer's
    /// layout (or null); throws `std::logic_error` otherwise.
    void keepRuns(const EncodedRuns* previous, EncodedRuns* next);
    /// Whether runs are kept (`keepRuns` with a `next`).
    [[nodiscard]] bool keepsRuns() const noexcept { return next_ != nullptr && !inRun_; }
    /// Writes `count` elements of the innermost array, those that `encode(*this, context)`
    /// writes from `storage` (immutable while held): the text kept for it from the last
    /// encoding when there is one, else encoded now; the text then goes to the runs kept. A
    /// streaming writer hands a kept text to its sink as it stands (`consumeShared`). Only
    /// while `keepsRuns()`; `encode` must write exactly `count` values.
    void writeRun(std::shared_ptr<const void> storage, std::size_t count, void (*encode)(JsonWriter&, const void*),
                  const void* context);

    /// The text written so far (of a streaming writer: since the last piece handed over).
    [[nodiscard]] const std::string& text() const noexcept { return out_; }
    /// Takes the finished text out of the writer; every array and object must be closed.
    [[nodiscard]] std::string take();
    /// Hands the rest of the text of a streaming writer to its sink; every array and object
    /// must be closed.
    void finish();
    /// The layout options.
    [[nodiscard]] const JsonWriteOptions& options() const noexcept { return options_; }

private:
    struct Level {
        bool isObject = false;
        std::uint32_t count = 0;
#ifndef NDEBUG
        std::string lastKey;
#endif
    };

    void beforeValue();
    // Hands the buffer to the sink once it holds a full piece; called before each member and
    // element, so a piece never ends inside a string or number.
    void flushIfFull() {
        if (out_.size() >= pieceBytes_ && sink_ != nullptr) {
            flush();
        }
    }
    void flush();
    void requireClosed(const char* operation) const;
    void newline(std::size_t depth);
    void open(char bracket, bool isObject);
    void close(char bracket, bool isObject);
    void appendEscaped(std::string_view text);
    // The comma and line break before the next element of the innermost array, written now for
    // `count` elements that follow.
    void beginElements(std::size_t count);
    void handOver(const std::shared_ptr<const std::string>& text);

    JsonWriteOptions options_;
    std::string out_;
    JsonSink* sink_ = nullptr;
    std::size_t pieceBytes_ = static_cast<std::size_t>(-1);
    std::vector<Level> levels_;
    bool afterKey_ = false;
    // The runs of the last encoding and those of this one (see `keepRuns`); `inRun_` while a
    // run is encoded into a text of its own, whose nested runs are written as they stand.
    const EncodedRuns* previous_ = nullptr;
    EncodedRuns* next_ = nullptr;
    bool inRun_ = false;
    std::string runText_; // the run being encoded, reused from run to run
};

} // namespace kelvo
