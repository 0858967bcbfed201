#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/json/JsonNode.h"

namespace kelvo {

class JsonReader;
namespace detail {
class JsonTreeReader;
}

/// Builds a `JsonDocument` from a stream of calls, the same way the reader builds one from
/// text: `beginObject()`, `key(k)` and a value per member, `endObject()`; arrays alike. Keys may
/// come in any order (a repeated key is kept; lookups take the last). The builder copies every
/// text it is given, so the arguments need not outlive the call.
///
/// Children are gathered on a stack and moved into the document's node vector in one block when
/// their container ends, so each container's children lie side by side and no node is
/// allocated on its own.
class JsonBuilder {
public:
    JsonBuilder();

    /// Starts an object as the next value.
    void beginObject();
    /// Ends the innermost object.
    void endObject();
    /// Starts an array as the next value.
    void beginArray();
    /// Ends the innermost array.
    void endArray();
    /// The key of the next member of the innermost object.
    void key(std::string_view text);

    /// Adds null.
    void addNull();
    /// Adds true or false.
    void addBool(bool value);
    void addBool(const char*) = delete;
    /// Adds a number from its exact text; throws `JsonError` (`invalidNumber`) when `text` is not
    /// a JSON number.
    void addNumber(std::string_view text);
    /// Adds a string.
    void addString(std::string_view text);

    /// The document built; exactly one top value must have been added and every container
    /// closed (otherwise `std::logic_error`). The builder is empty afterwards.
    [[nodiscard]] JsonDocument finish();

private:
    friend class JsonReader;
    friend class detail::JsonTreeReader;

    struct Open {
        std::uint32_t firstChild; ///< Index in `pending_` of the container's first child.
        bool isObject;
    };

    /// Takes over `input` (already padded, `length` bytes of text) for texts added by offset.
    void adoptInput(std::string&& input, std::size_t length);
    /// Reserves room for about `count` values.
    void reserveNodes(std::size_t count);
    void push(detail::JsonSlot slot);
    void beginContainer(JsonKind kind);
    void endContainer(JsonKind kind);
    /// Copies `text` into the owned buffer and gives its offset.
    std::uint32_t own(std::string_view text);
    /// A key or a string/number text lying at `offset` of the input (`owned` false) or of the
    /// owned buffer (`owned` true).
    void keyAt(std::uint32_t offset, std::uint32_t length, bool owned);
    void textAt(JsonKind kind, std::uint32_t offset, std::uint32_t length, bool owned);

    std::unique_ptr<detail::JsonStorage> storage_;
    std::vector<detail::JsonSlot> pending_;
    std::vector<Open> open_;
    detail::JsonSlot nextKey_;
    bool hasKey_ = false;
};

} // namespace kelvo
