#include "app/views/kit/model/HoldingTexts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/l10n/ListText.h"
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

// Whether `unit` is `word`: as stored in English, or as the user typed it in the interface
// language's own word for it ("سهم", "Aktien").
bool isWord(std::string_view unit, std::string_view word) {
    if (unit == word) return true;
    const QString typed = QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
    return typed.compare(kelvo::tr(word), Qt::CaseInsensitive) == 0;
}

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
    return unitsText(holding, quantity, needed == 0 ? 0 : std::max(2, needed));
}

QString unitsText(const Holding& holding, const Decimal& quantity, int decimals) {
    return countedUnits(quantity, decimals, unitLabel(holding));
}

QString countedUnits(const Decimal& quantity, int decimals, std::string_view unit) {
    // A quantity is a count beside its unit word.
    const QString shown = number(quantity, decimals);
    // The unit words of the types take the language's plural form of the count, typed in the
    // interface language too ("40 سهمًا" for a unit typed "سهم"); a fraction takes the form of
    // many ("1.5 shares"), as a count of a hundred does. Another word the user typed (or a
    // coin's symbol) stands after the number as it is.
    const std::int64_t count = neededDecimals(quantity) == 0 ? quantity.magnitude().toInt64() : 100;
    const auto is = [unit](std::string_view many, std::string_view one) { return isWord(unit, many) || isWord(unit, one); };
    if (is("shares", "share")) return kelvo::trn("%2$@ shares", "%2$@ share", count, shown);
    if (is("units", "unit")) return kelvo::trn("%2$@ units", "%2$@ unit", count, shown);
    if (is("coins", "coin")) return kelvo::trn("%2$@ coins", "%2$@ coin", count, shown);
    if (is("oz", "oz")) return kelvo::trn("%2$@ oz", "%2$@ oz", count, shown);
    if (is("property", "property")) return kelvo::trn("%2$@ properties", "%2$@ property", count, shown);
    return shown + QStringLiteral(" ") + kelvo::tr(unit);
}

QString atCostWithoutRate(const std::vector<CurrencyCode>& currencies, LocalDate today) {
    QStringList codes;
    for (const CurrencyCode& code : currencies) codes.push_back(QString::fromStdString(code.rawValue()));
    return kelvo::tr("%@ at cost · no %@ rate", ListText::joined(codes),
                     QString::fromStdString(Format::date(today, "MMMd", false)));
}

} // namespace kelvo::HoldingTexts
