#include "support/Values.h"

#include <cstdio>
#include <stdexcept>

#include <gtest/gtest.h>

namespace kelvo::test {

namespace {

// Records the typo as a failure of the running test (it shows even where the code under test
// would swallow the exception), then stops the test.
[[noreturn]] void refuse(const char* what, std::string_view text) {
    const std::string message = std::string("not ") + what + " in the test: \"" + std::string(text) + "\"";
    ADD_FAILURE() << message;
    throw std::invalid_argument(message);
}

} // namespace

Decimal dec(std::string_view text) {
    const std::optional<Decimal> value = Decimal::parse(text);
    if (!value) refuse("a number", text);
    return *value;
}

LocalDate day(std::string_view text) {
    const std::optional<LocalDate> value = LocalDate::parse(text);
    if (!value) refuse("a date", text);
    return *value;
}

Uuid id(std::uint64_t n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012llX", static_cast<unsigned long long>(n));
    const std::optional<Uuid> value = Uuid::parse(text);
    if (!value) refuse("an id", text);
    return *value;
}

std::string idText(std::uint64_t n) { return id(n).toString(); }

std::vector<LocalDate> days(std::initializer_list<const char*> texts) {
    std::vector<LocalDate> dates;
    for (const char* text : texts) dates.push_back(day(text));
    return dates;
}

} // namespace kelvo::test
