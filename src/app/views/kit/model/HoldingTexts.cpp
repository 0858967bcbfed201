#include "app/views/kit/model/HoldingTexts.h"

#include <algorithm>
#include <array>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/TextKey.h"
#include "core/investments/HoldingFacts.h"
#include "core/money/Format.h"

namespace kelvo::HoldingTexts {

namespace {

// The English unit words of the types, as keys of the translation tables.
[[maybe_unused]] constexpr std::array unitKeys{textKey("shares"), textKey("units"),  textKey("face value"),
                                               textKey("amount"), textKey("oz"),     textKey("coins"),
                                               textKey("property"), textKey("share"), textKey("unit"),
                                               textKey("coin")};

} // namespace

int neededDecimals(const Decimal& value) {
    for (int decimals = 0; decimals < 8; ++decimals)
        if (value.rounded(decimals, RoundingMode::plain) == value) return decimals;
    return 8;
}

QString number(const Decimal& value, int decimals) { return QString::fromStdString(localeNumber(value, decimals)); }

QString unitWord(const Holding& holding) { return kelvo::tr(unitLabel(holding)); }

QString quantityText(const Holding& holding, const Decimal& quantity) {
    if (properties(holding.type).countsMoney) return FigureText::money(quantity, holding.currency);
    const int needed = neededDecimals(quantity);
    return number(quantity, needed == 0 ? 0 : std::max(2, needed)) + QStringLiteral(" ") + unitWord(holding);
}

} // namespace kelvo::HoldingTexts
