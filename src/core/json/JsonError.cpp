/*
 * Turns an error case, byte offset and short detail into the one sentence handed to the base
 * class, keeping the parts for callers.
 */
#include "core/json/JsonError.h"

namespace kelvo {
namespace {

std::string sentence(JsonErrorCase errorCase, std::size_t offset, const std::string& detail) {
    switch (errorCase) {
    case JsonErrorCase::empty: return "The JSON text is empty.";
    case JsonErrorCase::tooLarge: return "The JSON text is too large to read (" + detail + ").";
    case JsonErrorCase::nonFiniteNumber:
    case JsonErrorCase::unnamedCase:
    case JsonErrorCase::invalidUtf8:
    case JsonErrorCase::invalidNumber:
        // A NaN decimal comes with npos: "The value cannot be written as JSON: a decimal amount is
        // not a number."
        if (offset == JsonError::npos) {
            return "The value cannot be written as JSON: " + detail + ".";
        }
        // With a real offset the fault lies in text being read, so the byte sentence below
        // applies.
        break;
    default: break;
    }
    return "The JSON text is not valid at byte " + std::to_string(offset) + ": " + detail + ".";
}

} // namespace

// Built from the parameters, since the base is initialised before the members.
JsonError::JsonError(JsonErrorCase errorCase, std::size_t offset, const std::string& detail)
    : WrittenError(kelvo::sentence(errorCase, offset, detail)), case_(errorCase), offset_(offset), detail_(detail) {}

} // namespace kelvo
