#pragma once

// Values typed as text in tests: decimals, dates and fixed ids. A typo in such a text is a
// fault of the test, so it fails the test loudly instead of becoming some other value.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"

namespace kelvo::test {

/// The decimal written as `text` ("12.50", "-3"). Text that is not a number records a failure
/// and throws, so the test stops there.
[[nodiscard]] Decimal dec(std::string_view text);

/// The date written as "YYYY-MM-DD". Any other text records a failure and throws.
[[nodiscard]] LocalDate day(std::string_view text);

/// The dates written as "YYYY-MM-DD", in order.
[[nodiscard]] std::vector<LocalDate> days(std::initializer_list<const char*> texts);

/// The fixed id "00000000-0000-0000-0000-" followed by `n` as twelve hexadecimal digits, so
/// that ids in tests and in expected texts read and sort predictably.
[[nodiscard]] Uuid id(std::uint64_t n);

/// The text of `id(n)`.
[[nodiscard]] std::string idText(std::uint64_t n);

} // namespace kelvo::test
