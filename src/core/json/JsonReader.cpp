#include "core/json/JsonReader.h"

#include <cstring>
#include <limits>
#include <memory>

#include <simdjson.h>

#include "core/json/JsonBuilder.h"
#include "core/json/JsonError.h"
#include "core/json/JsonSyntax.h"

namespace kelvo {

static_assert(JsonReader::padding >= simdjson::SIMDJSON_PADDING, "the reader's padding must cover simdjson's");

namespace ondemand = simdjson::ondemand;

namespace {

/// Documents up to this size reuse one parser per thread (record images are read often); larger
/// ones get a parser of their own, so its buffers (several times the text) are freed after.
constexpr std::size_t kSharedParserLimit = 1 << 20;

/// Where a string that simdjson's first pass refused goes wrong: the first unescaped control
/// character inside a string, or else the opening quote of a string that is never closed.
std::size_t locateStringFault(std::string_view text) {
    bool inString = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            if (c == '"') {
                inString = true;
                start = i;
            }
        } else if (c == '\\') {
            ++i;
        } else if (c == '"') {
            inString = false;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            return i;
        }
    }
    return inString ? start : text.size();
}

} // namespace

namespace detail {

/// Builds the document from simdjson's On-Demand walk. Every value is visited once; texts
/// without escapes are recorded as offsets into the input instead of being copied.
class JsonTreeReader {
public:
    JsonTreeReader(JsonBuilder& builder, const char* base, std::size_t length, std::uint32_t maxDepth)
        : builder_(builder), base_(base), length_(length), maxDepth_(maxDepth) {}

    void readDocument(ondemand::document& document) {
        document_ = &document;
        ondemand::json_type type{};
        check(document.type().get(type), base_);
        if (type == ondemand::json_type::object || type == ondemand::json_type::array) {
            ondemand::value root;
            check(document.get_value().get(root), base_);
            readValue(root, 1);
            const char* after = nullptr;
            if (document.current_location().get(after) == simdjson::SUCCESS) {
                fail(JsonErrorCase::trailingContent, after, "more text follows the value");
            }
            return;
        }
        std::string_view token;
        check(document.raw_json_token().get(token), base_);
        const char* tokenEnd = token.data() + token.size();
        if (tokenEnd < base_ + length_) {
            fail(JsonErrorCase::trailingContent, tokenEnd, "more text follows the value");
        }
        switch (type) {
        case ondemand::json_type::number:
            number(token);
            return;
        case ondemand::json_type::string:
            if (const char* quote = closingQuote(token.data() + 1); !hasEscape(token.data() + 1, quote)) {
                builder_.textAt(JsonKind::string, offsetOf(token.data() + 1),
                                static_cast<std::uint32_t>(quote - token.data() - 1), false);
            } else {
                std::string_view text;
                check(document.get_string().get(text), token.data());
                ownedString(text);
            }
            return;
        case ondemand::json_type::boolean: {
            bool value = false;
            check(document.get_bool().get(value), token.data());
            builder_.addBool(value);
            return;
        }
        default: {
            bool isNull = false;
            check(document.is_null().get(isNull), token.data());
            if (!isNull) {
                fail(JsonErrorCase::syntax, token.data(), "expected a value");
            }
            builder_.addNull();
            return;
        }
        }
    }

private:
    void readValue(ondemand::value& value, std::uint32_t depth) {
        const char* at = value.raw_json_token().data();
        ondemand::json_type type{};
        check(value.type().get(type), at);
        switch (type) {
        case ondemand::json_type::object: {
            enter(depth, at);
            ondemand::object object;
            check(value.get_object().get(object), at);
            builder_.beginObject();
            for (auto result : object) {
                ondemand::field field;
                check(std::move(result).get(field), at);
                key(field, at);
                ondemand::value& child = field.value();
                readValue(child, depth + 1);
            }
            builder_.endObject();
            return;
        }
        case ondemand::json_type::array: {
            enter(depth, at);
            ondemand::array array;
            check(value.get_array().get(array), at);
            builder_.beginArray();
            for (auto result : array) {
                ondemand::value child;
                check(std::move(result).get(child), at);
                readValue(child, depth + 1);
            }
            builder_.endArray();
            return;
        }
        case ondemand::json_type::number:
            number(value.raw_json_token());
            return;
        case ondemand::json_type::string: {
            const char* quote = closingQuote(at + 1);
            if (!hasEscape(at + 1, quote)) {
                // Left unconsumed: the walk skips it, and the first pass already checked it.
                builder_.textAt(JsonKind::string, offsetOf(at + 1),
                                static_cast<std::uint32_t>(quote - at - 1), false);
                return;
            }
            std::string_view text;
            check(value.get_string().get(text), at);
            ownedString(text);
            return;
        }
        case ondemand::json_type::boolean: {
            bool flag = false;
            check(value.get_bool().get(flag), at);
            builder_.addBool(flag);
            return;
        }
        case ondemand::json_type::null: {
            bool isNull = false;
            check(value.is_null().get(isNull), at);
            if (!isNull) {
                fail(JsonErrorCase::syntax, at, "expected a value");
            }
            builder_.addNull();
            return;
        }
        }
        fail(JsonErrorCase::syntax, at, "expected a value");
    }

    void key(ondemand::field& field, const char* at) {
        const char* start = field.key().raw();
        const char* quote = closingQuote(start);
        if (!hasEscape(start, quote)) {
            builder_.keyAt(offsetOf(start), static_cast<std::uint32_t>(quote - start), false);
            return;
        }
        std::string_view text;
        check(field.unescaped_key().get(text), at);
        const std::uint32_t offset = builder_.own(text);
        builder_.keyAt(offset, static_cast<std::uint32_t>(text.size()), true);
    }

    void number(std::string_view token) {
        while (!token.empty() && JsonSyntax::isSpace(token.back())) {
            token.remove_suffix(1);
        }
        if (!JsonSyntax::isNumber(token)) {
            fail(JsonErrorCase::invalidNumber, token.data(), "a number is not written as JSON requires");
        }
        builder_.textAt(JsonKind::number, offsetOf(token.data()),
                        static_cast<std::uint32_t>(token.size()), false);
    }

    void ownedString(std::string_view text) {
        const std::uint32_t offset = builder_.own(text);
        builder_.textAt(JsonKind::string, offset, static_cast<std::uint32_t>(text.size()), true);
    }

    void enter(std::uint32_t depth, const char* at) const {
        if (depth > maxDepth_) {
            fail(JsonErrorCase::tooDeep, at,
                 "arrays and objects are nested deeper than " + std::to_string(maxDepth_) + " levels");
        }
    }

    /// The closing quote of a string whose text starts at `start`; the first pass made sure
    /// every string is closed before the end of the text.
    [[nodiscard]] const char* closingQuote(const char* start) const {
        const char* end = base_ + length_;
        const char* p = start;
        for (;;) {
            const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
            if (quote == nullptr) {
                fail(JsonErrorCase::invalidString, start - 1, "a string is not closed");
            }
            std::size_t backslashes = 0;
            while (quote - backslashes > start && quote[-1 - static_cast<std::ptrdiff_t>(backslashes)] == '\\') {
                ++backslashes;
            }
            if (backslashes % 2 == 0) {
                return quote;
            }
            p = quote + 1;
        }
    }

    [[nodiscard]] static bool hasEscape(const char* start, const char* end) {
        return std::memchr(start, '\\', static_cast<std::size_t>(end - start)) != nullptr;
    }

    [[nodiscard]] std::uint32_t offsetOf(const char* p) const {
        return static_cast<std::uint32_t>(p - base_);
    }

    void check(simdjson::error_code code, const char* at) const {
        if (code == simdjson::SUCCESS) {
            return;
        }
        const char* where = at;
        if (document_ != nullptr) {
            const char* location = nullptr;
            if (document_->current_location().get(location) == simdjson::SUCCESS) {
                where = location;
            } else {
                where = base_ + length_;
            }
        }
        switch (code) {
        case simdjson::STRING_ERROR:
            fail(JsonErrorCase::invalidString, at, "a string holds an invalid escape");
        case simdjson::T_ATOM_ERROR:
        case simdjson::F_ATOM_ERROR:
        case simdjson::N_ATOM_ERROR:
            fail(JsonErrorCase::syntax, at, "expected true, false or null");
        case simdjson::NUMBER_ERROR:
            fail(JsonErrorCase::invalidNumber, at, "a number is not written as JSON requires");
        case simdjson::DEPTH_ERROR:
            fail(JsonErrorCase::tooDeep, at, "arrays and objects are nested too deeply");
        default:
            break;
        }
        if (where >= base_ + length_ || code == simdjson::INCOMPLETE_ARRAY_OR_OBJECT) {
            fail(JsonErrorCase::truncated, base_ + length_, "the text ends before the value is complete");
        }
        const char c = *where;
        if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) {
            fail(JsonErrorCase::syntax, where, std::string("unexpected character '") + c + "'");
        }
        fail(JsonErrorCase::syntax, where, "unexpected character");
    }

    [[noreturn]] void fail(JsonErrorCase errorCase, const char* at, const std::string& detail) const {
        throw JsonError(errorCase, static_cast<std::size_t>(at - base_), detail);
    }

    JsonBuilder& builder_;
    const char* base_;
    std::size_t length_;
    std::uint32_t maxDepth_;
    ondemand::document* document_ = nullptr;
};

} // namespace detail

namespace {

[[noreturn]] void failFirstPass(simdjson::error_code code, std::string_view text) {
    switch (code) {
    case simdjson::UTF8_ERROR: {
        const std::size_t at = JsonSyntax::firstInvalidUtf8(text);
        throw JsonError(JsonErrorCase::invalidUtf8, at == std::string_view::npos ? 0 : at,
                        "the bytes are not UTF-8");
    }
    case simdjson::UNESCAPED_CHARS:
    case simdjson::UNCLOSED_STRING: {
        const std::size_t at = locateStringFault(text);
        if (at < text.size() && text[at] != '"') {
            throw JsonError(JsonErrorCase::invalidString, at,
                            "a string holds a control character that must be escaped");
        }
        throw JsonError(JsonErrorCase::invalidString, at, "a string is not closed");
    }
    case simdjson::DEPTH_ERROR:
        throw JsonError(JsonErrorCase::tooDeep, 0, "arrays and objects are nested too deeply");
    case simdjson::MEMALLOC:
    case simdjson::CAPACITY:
        throw JsonError(JsonErrorCase::tooLarge, 0, simdjson::error_message(code));
    default:
        throw JsonError(JsonErrorCase::syntax, 0, simdjson::error_message(code));
    }
}

} // namespace

JsonDocument JsonReader::parseOwned(std::string&& text, const JsonReadOptions& options) {
    const std::size_t length = text.size();
    if (length > std::numeric_limits<std::uint32_t>::max() - padding) {
        throw JsonError(JsonErrorCase::tooLarge, 0, "it is larger than 4 GiB");
    }
    std::size_t first = 0;
    while (first < length && JsonSyntax::isSpace(text[first])) {
        ++first;
    }
    if (first == length) {
        throw JsonError(JsonErrorCase::empty, 0, "");
    }
    text.resize(length + padding, '\0');

    JsonBuilder builder;
    builder.adoptInput(std::move(text), length);
    // About one value per 12 bytes of text; a guess that spares most regrowth.
    builder.reserveNodes(length / 12 + 1);
    const std::string& input = builder.storage_->input;
    const char* base = input.data();

    thread_local ondemand::parser sharedParser;
    std::unique_ptr<ondemand::parser> ownParser;
    ondemand::parser* parser = &sharedParser;
    if (length > kSharedParserLimit) {
        ownParser = std::make_unique<ondemand::parser>();
        parser = ownParser.get();
    }
    ondemand::document document;
    const simdjson::error_code code = parser->iterate(base, length, input.size()).get(document);
    if (code != simdjson::SUCCESS) {
        failFirstPass(code, std::string_view(base, length));
    }
    detail::JsonTreeReader reader(builder, base, length, options.maxDepth);
    reader.readDocument(document);
    return builder.finish();
}

JsonDocument JsonReader::parse(std::string_view text, const JsonReadOptions& options) {
    std::string copy;
    copy.reserve(text.size() + padding);
    copy.assign(text);
    return parseOwned(std::move(copy), options);
}

} // namespace kelvo

namespace kelvo {

std::string_view JsonReader::activeKernel() {
    return simdjson::get_active_implementation()->name();
}

} // namespace kelvo
