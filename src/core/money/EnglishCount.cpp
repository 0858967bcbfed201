/*
 * Picks the wording by the count, puts the count ahead of the other arguments and lets
 * `Placeholders::fill` build the text; a count of -1 takes `many`.
 */
#include "core/money/EnglishCount.h"

#include <vector>

#include "core/money/Locale.h"
#include "core/money/Placeholders.h"

namespace kelvo {

std::string englishCount(std::string_view many, std::string_view one, std::int64_t count,
                         std::initializer_list<FormatArgument> rest) {
    std::vector<FormatArgument> arguments;
    arguments.reserve(rest.size() + 1);
    arguments.emplace_back(count);
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return Placeholders::fill(count == 1 ? one : many, arguments, Locale("en_US"));
}

} // namespace kelvo
