#include "app/l10n/CountText.h"

#include <vector>

#include "app/l10n/L10n.h"
#include "core/dates/DayOfMonth.h"
#include "core/money/Format.h"
#include "core/money/Placeholders.h"

namespace kelvo::CountText {

std::string dayOfMonth(std::int64_t day) {
    // The labels know Chinese by its language subtag ("zh"), the interface by its table's name
    // ("zh-Hans"); the digits follow the same interface language.
    std::string code = Format::state().language;
    if (code.starts_with("zh")) code = "zh";
    std::string label = DayOfMonth::label(day, code);
    // The label writes the number in Latin digits; the interface language may write others.
    const std::string latin = std::to_string(day);
    if (const std::size_t at = label.find(latin); at != std::string::npos) label.replace(at, latin.size(), L10n::number(day));
    return label;
}

std::string decimal(const Decimal& value, int decimals) {
    const std::vector<FormatArgument> argument{value};
    return Placeholders::fill("%." + std::to_string(decimals) + "f", argument, Format::state().textLocale);
}

} // namespace kelvo::CountText
