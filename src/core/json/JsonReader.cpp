#include "core/json/JsonReader.h"

#include <optional>
#include <utility>

#include "core/json/JsonBuilder.h"
#include "core/json/JsonError.h"
#include "core/json/JsonPullReader.h"

namespace kelvo {

namespace detail {

/// Builds a document from the pull reader's walk of the text. Texts that the reader gives as
/// views into the input (no escapes) are recorded as offsets instead of being copied.
class JsonTreeReader {
public:
    JsonTreeReader(JsonBuilder& builder, std::string_view input, std::uint32_t maxDepth)
        : builder_(builder), input_(input), reader_(input, maxDepth) {}

    void readDocument() {
        readValue();
        reader_.finish();
    }

private:
    void readValue() {
        switch (reader_.peek()) {
        case JsonKind::object:
            builder_.beginObject();
            reader_.readObject([&](std::string_view key) {
                if (const auto offset = offsetOf(key)) {
                    builder_.keyAt(*offset, static_cast<std::uint32_t>(key.size()), false);
                } else {
                    builder_.keyAt(builder_.own(key), static_cast<std::uint32_t>(key.size()), true);
                }
                readValue();
            });
            builder_.endObject();
            return;
        case JsonKind::array:
            builder_.beginArray();
            reader_.readArray([&](std::size_t) { readValue(); });
            builder_.endArray();
            return;
        case JsonKind::number: text(JsonKind::number, reader_.readNumber()); return;
        case JsonKind::string: text(JsonKind::string, reader_.readString()); return;
        case JsonKind::boolean: builder_.addBool(reader_.readBool()); return;
        case JsonKind::null:
            (void)reader_.skipNull();
            builder_.addNull();
            return;
        }
    }

    void text(JsonKind kind, std::string_view value) {
        if (const auto offset = offsetOf(value)) {
            builder_.textAt(kind, *offset, static_cast<std::uint32_t>(value.size()), false);
        } else {
            builder_.textAt(kind, builder_.own(value), static_cast<std::uint32_t>(value.size()), true);
        }
    }

    /// The offset of `text` in the input, when it lies there (not in the reader's buffer).
    [[nodiscard]] std::optional<std::uint32_t> offsetOf(std::string_view text) const noexcept {
        const auto begin = reinterpret_cast<std::uintptr_t>(input_.data());
        const auto at = reinterpret_cast<std::uintptr_t>(text.data());
        if (at < begin || at + text.size() > begin + input_.size()) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(at - begin);
    }

    JsonBuilder& builder_;
    std::string_view input_;
    JsonPullReader reader_;
};

} // namespace detail

JsonDocument JsonReader::parseOwned(std::string&& text, const JsonReadOptions& options) {
    const std::size_t length = text.size();
    JsonBuilder builder;
    builder.adoptInput(std::move(text), length);
    // About one value per 12 bytes of text; a guess that spares most regrowth.
    builder.reserveNodes(length / 12 + 1);
    detail::JsonTreeReader reader(builder, std::string_view(builder.storage_->input.data(), length), options.maxDepth);
    reader.readDocument();
    return builder.finish();
}

JsonDocument JsonReader::parse(std::string_view text, const JsonReadOptions& options) {
    return parseOwned(std::string(text), options);
}

} // namespace kelvo
