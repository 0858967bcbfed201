#pragma once

#include <cstdint>

namespace kelvo {

/// What one value of a waiting change's summary stands for, so a screen writes it as that: an
/// amount of money, a number (of units, a rate, a count), a day, or a text shown as it stands
/// (an entry or document number, an account, a ticker, a name, a file).
enum class DescribedValue : std::uint8_t { text, amount, number, date };

} // namespace kelvo
