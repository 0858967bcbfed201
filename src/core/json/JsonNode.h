#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

class JsonWriter;
struct JsonWriteOptions;

/// The six kinds of JSON value.
enum class JsonKind : std::uint8_t { null, boolean, number, string, array, object };

namespace detail {

/// One value of a document, 20 bytes. Texts are (offset, length) pairs into either the input
/// text or the document's own buffer of unescaped strings; the children of an array or object
/// lie next to each other in the slot vector, starting at `first`.
struct JsonSlot {
    std::uint32_t keyOffset = 0; ///< Object members: where the key text starts.
    std::uint32_t keyLength = 0; ///< Object members: the key's length in bytes.
    std::uint32_t first = 0;     ///< Numbers and strings: text offset; containers: first child.
    std::uint32_t length = 0;    ///< Numbers and strings: text length; containers: child count.
    JsonKind kind = JsonKind::null;
    std::uint8_t flags = 0; ///< See the k... constants below.

    static constexpr std::uint8_t kKeyOwned = 1;   ///< The key lies in the owned buffer.
    static constexpr std::uint8_t kTextOwned = 2;  ///< The text lies in the owned buffer.
    static constexpr std::uint8_t kTrue = 4;       ///< A boolean that is true.
    static constexpr std::uint8_t kSortedKeys = 8; ///< An object whose keys ascend strictly.
};

/// Everything a document owns. It lives on the heap so that moving a `JsonDocument` leaves the
/// nodes that point here valid.
struct JsonStorage {
    std::string input;           ///< The text read (`inputLength` bytes).
    std::size_t inputLength = 0; ///< The length of the text itself.
    std::string owned;           ///< Unescaped strings and keys, and texts of built values.
    std::vector<JsonSlot> slots; ///< Every value; the root is `slots[root]`.
    std::uint32_t root = 0;

    [[nodiscard]] std::string_view text(std::uint32_t offset, std::uint32_t length, bool isOwned) const noexcept {
        return std::string_view((isOwned ? owned.data() : input.data()) + offset, length);
    }
};

} // namespace detail

/// A view of one value in a `JsonDocument`: cheap to copy (a pointer and an index), valid only
/// while the document that owns it lives (moving the document keeps it valid). Texts it gives
/// (`stringValue()`, `numberText()`, keys) are views into the document too.
///
/// Accessors of one kind called on a value of another kind give a neutral answer (false, an
/// empty text, no children); check `kind()` first where the kind is not known.
class JsonNode {
public:
    /// The node at `index` of `storage`; used by the document and the reader.
    JsonNode(const detail::JsonStorage* storage, std::uint32_t index) noexcept : storage_(storage), index_(index) {}

    /// The kind of value.
    [[nodiscard]] JsonKind kind() const noexcept { return slot().kind; }
    [[nodiscard]] bool isNull() const noexcept { return kind() == JsonKind::null; }
    [[nodiscard]] bool isBool() const noexcept { return kind() == JsonKind::boolean; }
    [[nodiscard]] bool isNumber() const noexcept { return kind() == JsonKind::number; }
    [[nodiscard]] bool isString() const noexcept { return kind() == JsonKind::string; }
    [[nodiscard]] bool isArray() const noexcept { return kind() == JsonKind::array; }
    [[nodiscard]] bool isObject() const noexcept { return kind() == JsonKind::object; }

    /// The flag of a boolean; false for every other kind.
    [[nodiscard]] bool boolValue() const noexcept { return (slot().flags & detail::JsonSlot::kTrue) != 0; }
    /// The exact text of a number as written ("0.10", "1e-7"); empty for other kinds.
    [[nodiscard]] std::string_view numberText() const noexcept { return isNumber() ? ownText() : std::string_view(); }
    /// The unescaped text of a string; empty for other kinds.
    [[nodiscard]] std::string_view stringValue() const noexcept { return isString() ? ownText() : std::string_view(); }

    /// The number of elements of an array or members of an object; 0 for other kinds.
    [[nodiscard]] std::size_t size() const noexcept {
        const auto& s = slot();
        return s.kind == JsonKind::array || s.kind == JsonKind::object ? s.length : 0;
    }
    /// The `i`th element of an array, or the value of the `i`th member of an object, in the
    /// order of the text; `i` must be below `size()`.
    [[nodiscard]] JsonNode child(std::size_t i) const noexcept {
        return JsonNode(storage_, slot().first + static_cast<std::uint32_t>(i));
    }
    /// The key of the `i`th member of an object; `i` must be below `size()`.
    [[nodiscard]] std::string_view keyAt(std::size_t i) const noexcept { return child(i).ownKey(); }
    /// The value of the member named `key` of an object; none when there is no such member or
    /// this is not an object. When a key occurs more than once, the last one counts. Objects
    /// whose keys ascend (as every text this program writes) are searched by bisection, others
    /// from the end.
    [[nodiscard]] std::optional<JsonNode> find(std::string_view key) const noexcept;

    /// Iterates the children (elements or member values) in text order.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JsonNode;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = JsonNode;
        Iterator() = default;
        Iterator(const detail::JsonStorage* storage, std::uint32_t index) : storage_(storage), index_(index) {}
        JsonNode operator*() const noexcept { return JsonNode(storage_, index_); }
        Iterator& operator++() noexcept {
            ++index_;
            return *this;
        }
        Iterator operator++(int) noexcept {
            Iterator old = *this;
            ++index_;
            return old;
        }
        bool operator==(const Iterator& other) const noexcept { return index_ == other.index_; }

    private:
        const detail::JsonStorage* storage_ = nullptr;
        std::uint32_t index_ = 0;
    };
    /// The children in text order: `for (JsonNode element : array)`, or for an object
    /// `for (JsonNode value : object)` with `value.ownKey()` giving each member's key.
    [[nodiscard]] Iterator begin() const noexcept { return Iterator(storage_, slot().first); }
    [[nodiscard]] Iterator end() const noexcept {
        return Iterator(storage_, slot().first + static_cast<std::uint32_t>(size()));
    }

    /// The key under which this node is a member of its object; empty for other nodes.
    [[nodiscard]] std::string_view ownKey() const noexcept {
        const auto& s = slot();
        return storage_->text(s.keyOffset, s.keyLength, (s.flags & detail::JsonSlot::kKeyOwned) != 0);
    }

    /// Whether an object's keys ascend strictly in byte order (so it has no repeated key).
    [[nodiscard]] bool hasSortedKeys() const noexcept { return (slot().flags & detail::JsonSlot::kSortedKeys) != 0; }

private:
    [[nodiscard]] const detail::JsonSlot& slot() const noexcept { return storage_->slots[index_]; }
    [[nodiscard]] std::string_view ownText() const noexcept {
        const auto& s = slot();
        return storage_->text(s.first, s.length, (s.flags & detail::JsonSlot::kTextOwned) != 0);
    }

    const detail::JsonStorage* storage_;
    std::uint32_t index_;
};

/// A parsed or built JSON document: it owns the text it was read from (padded), the buffer of
/// unescaped strings and the vector of all its values. `JsonNode`s and the texts they give are
/// views into it, valid until the document is destroyed; moving the document keeps them valid.
/// Made by `JsonReader::parse` or `JsonBuilder::finish`; move-only.
class JsonDocument {
public:
    explicit JsonDocument(std::unique_ptr<detail::JsonStorage> storage) noexcept : storage_(std::move(storage)) {}
    JsonDocument(JsonDocument&&) noexcept = default;
    JsonDocument& operator=(JsonDocument&&) noexcept = default;
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    /// The top value.
    [[nodiscard]] JsonNode root() const noexcept { return JsonNode(storage_.get(), storage_->root); }
    /// How many values the document holds (arena size), for measurements.
    [[nodiscard]] std::size_t nodeCount() const noexcept { return storage_->slots.size(); }
    /// The document written as JSON text with sorted keys.
    [[nodiscard]] std::string toJson(const JsonWriteOptions& options) const;

private:
    std::unique_ptr<detail::JsonStorage> storage_;
};

/// Writes `node` and everything under it; object members go out in ascending key order
/// (sorted here when the text had them in another order).
void writeJsonNode(JsonWriter& writer, JsonNode node);

} // namespace kelvo
