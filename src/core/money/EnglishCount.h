#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/money/FormatArgument.h"

namespace kelvo {

/// A count text of a sentence the program writes in English only (what an agent reads, which
/// the window words apart through `trn`): `one`, the form for a count of exactly 1, else `many`,
/// the form for every other count (0 too), with `count` filled in as the first argument and
/// `rest` after it, as `Placeholders::fill` fills them in Latin digits without grouping. As in
/// the window's count texts, a form that leaves the count out names the positions of its other
/// placeholders ("%2$@ has 1 invoice"). So the number and the words it counts always agree ("1
/// column", "4 columns"), which a number glued to a plural noun does not.
[[nodiscard]] std::string englishCount(std::string_view many, std::string_view one, std::int64_t count,
                                       std::initializer_list<FormatArgument> rest = {});

} // namespace kelvo
