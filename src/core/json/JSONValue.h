#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/base/Decimal.h"
#include "core/json/JSONObject.h"

namespace kelvo {

class JsonWriter;

/// An untyped JSON tree for agent tool arguments and results, MCP messages and language-model
/// requests. Every number is held as a `double`, so whole numbers above 2^53 lose precision;
/// books records never go through this type (they keep exact decimal text).
///
/// Reading and writing use the shared JSON reader and `JsonWriter`; the typed accessors are
/// lenient the way model-written arguments need (numbers sent as strings and the reverse) and
/// never throw.
class JSONValue {
public:
    /// The cases, numbered as their hash discriminators.
    enum class Kind : std::uint8_t { null = 0, boolean = 1, number = 2, string = 3, array = 4, object = 5 };

    using Array = std::vector<JSONValue>;
    /// Members of an object. Member order carries no meaning; the object keeps keys sorted so
    /// equality, hashing and writing are independent of insertion order.
    using Object = JSONObject<JSONValue>;
    /// One key and value of an object literal.
    using Member = std::pair<std::string, JSONValue>;

    /// The `null` value.
    JSONValue() noexcept = default;
    /// The `null` value, written `nullptr` in literals.
    JSONValue(std::nullptr_t) noexcept {}
    /// A `bool`.
    JSONValue(bool flag) noexcept : payload_(flag) {}
    /// A `number` from any integer type, converted to double.
    template <typename I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    JSONValue(I integer) noexcept : payload_(static_cast<double>(integer)) {}
    /// A `number`.
    JSONValue(double number) noexcept : payload_(number) {}
    /// A `string`.
    JSONValue(std::string text) : payload_(std::move(text)) {}
    /// A `string`; present so that literals never decay to the `bool` constructor.
    JSONValue(const char* text) : payload_(std::string(text)) {}
    /// A `string`.
    JSONValue(std::string_view text) : payload_(std::string(text)) {}
    /// An `array` of the elements.
    JSONValue(Array elements) : payload_(std::move(elements)) {}
    /// An `object` of the members.
    JSONValue(Object members) : payload_(std::move(members)) {}

    /// An `array` literal: `JSONValue::makeArray({1, "two", nullptr})`.
    [[nodiscard]] static JSONValue makeArray(std::initializer_list<JSONValue> elements);
    /// An `object` literal: `JSONValue::makeObject({{"a", 1}, {"b", true}})`. A key given twice
    /// keeps the value given last.
    [[nodiscard]] static JSONValue makeObject(std::initializer_list<Member> members);

    /// Reads any JSON value (not only objects and arrays) from UTF-8 text. Throws `JsonError`
    /// with the byte offset for malformed JSON, an empty text or trailing garbage, and for an
    /// object that gives one key twice (`JsonErrorCase::repeatedKey`, at the second mention; the
    /// detail names the key and the object that gives it: "the key \"name\" is given twice in
    /// params.arguments"): a text that says two things leaves the reader no way to know which was
    /// meant, and keeping either would lose the other when the value is written back.
    [[nodiscard]] static JSONValue parse(std::string_view text);
    /// The same for text from outside the program: refuses, with `JsonErrorCase::tooLarge`, a
    /// text holding more than `maxValues` values (each element, member and container counts),
    /// before the tree grows past them. A value takes about 60 bytes in memory against as few
    /// as 2 in the text, so a byte limit alone lets a small text ask for a great deal.
    [[nodiscard]] static JSONValue parse(std::string_view text, std::size_t maxValues);

    /// The `string` value of `amount` rounded to 2 decimals half away from zero, written plain:
    /// no grouping, "." as the mark, no trailing zeros and no point for a whole amount.
    [[nodiscard]] static JSONValue money(const Decimal& amount);

    /// The compact JSON text; "null" when the value holds a number JSON cannot express.
    [[nodiscard]] std::string text() const;
    /// The UTF-8 JSON bytes, compact or indented with one member per line; keys sorted, "/"
    /// written plain. The four bytes null when the value holds an infinite or NaN number.
    [[nodiscard]] std::string data(bool pretty) const;

    /// Which case the value is.
    [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(payload_.index()); }
    /// True for the `null` case.
    [[nodiscard]] bool isNull() const noexcept { return kind() == Kind::null; }

    /// The member `key` of an object; nullptr for a missing key or a value that is not an
    /// object. The pointer lives as long as this value is unchanged.
    [[nodiscard]] const JSONValue* operator[](std::string_view key) const;

    /// Text of a `string`, or of a `number` (whole values without a fraction, others in the
    /// shortest text that reads back as the same double); none for every other case and for a
    /// number that is not finite.
    [[nodiscard]] std::optional<std::string> string() const;
    /// The text of a `string` without a copy, valid while this value is unchanged; none for every
    /// other case.
    [[nodiscard]] std::optional<std::string_view> stringView() const {
        if (const auto* text = std::get_if<std::string>(&payload_)) return *text;
        return std::nullopt;
    }
    /// A `number` truncated toward zero, or a `string` of an optional sign and ASCII digits only;
    /// none outside the signed 64-bit range, for NaN and for every other case.
    [[nodiscard]] std::optional<std::int64_t> integer() const;
    /// A `number`, or a `string` whose whole text reads as a finite floating-point number.
    [[nodiscard]] std::optional<double> number() const;
    /// A `number` read exactly from its shortest text (0.1 is exactly 0.1), or a `string` with
    /// every "," removed read with "." as the decimal mark (1,234.50 gives 1234.50).
    [[nodiscard]] std::optional<Decimal> decimal() const;
    /// The flag of a `bool`; none for every other case (no conversion from strings or numbers).
    [[nodiscard]] std::optional<bool> flag() const;
    /// The elements of an `array`, or nullptr. Lives as long as this value is unchanged.
    [[nodiscard]] const Array* array() const;
    /// The members of an `object`, or nullptr. Lives as long as this value is unchanged.
    [[nodiscard]] const Object* object() const;

    /// Same case and equal payloads: numbers as doubles (0 equals -0), arrays in order, objects
    /// as unordered maps.
    friend bool operator==(const JSONValue& lhs, const JSONValue& rhs);

    /// The case discriminator then the payload; -0 hashes as 0, so equal values hash alike.
    [[nodiscard]] std::size_t hash() const noexcept;

private:
    /// Writes the value; with `repairStrings`, bytes that are not UTF-8 become U+FFFD.
    void writeTo(JsonWriter& writer, bool repairStrings) const;

    // The alternatives are in the order of `Kind`.
    std::variant<std::monostate, bool, double, std::string, Array, Object> payload_;
};

} // namespace kelvo

template <>
struct std::hash<kelvo::JSONValue> {
    std::size_t operator()(const kelvo::JSONValue& value) const noexcept { return value.hash(); }
};
