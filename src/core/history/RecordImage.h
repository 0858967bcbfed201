#pragma once

#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Error.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

/// The writing options of every record image: compact, keys sorted (as every writer here sorts
/// them), "/" written as "\/". They never vary, because the history compares images as text:
/// the same record must always give the same bytes.
inline constexpr JsonWriteOptions recordImageOptions{.pretty = false, .escapeSlashes = true};

/// The image of a record or tracked value: its books-file JSON coding written with
/// `recordImageOptions`. None when the value cannot be written as JSON (a non-finite number, a
/// text that is not UTF-8); the history then keeps no image for that side.
template <typename T>
[[nodiscard]] std::optional<std::string> recordImage(const T& value) {
    try {
        return encodeJson(value, recordImageOptions);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// The value of type `T` that an image holds, read with a fresh default decoding context. None
/// for malformed JSON, a missing required key or a value of the wrong type: callers treat an
/// image that does not read as no record. Images come from stored books, so whatever a
/// record's decoder refuses with is taken as "does not read"; only running out of memory passes.
template <typename T>
[[nodiscard]] std::optional<T> readRecordImage(std::string_view image) {
    try {
        return decodeJson<T>(image);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// `readRecordImage` of one side of a record change: none as well when the side has no image.
template <typename T>
[[nodiscard]] std::optional<T> readRecordSide(const std::optional<std::string>& image) {
    return image ? readRecordImage<T>(std::string_view(*image)) : std::nullopt;
}

} // namespace kelvo
