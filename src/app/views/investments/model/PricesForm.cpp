/*
 * Works out the prices sheet from the typed texts, the books and the sheet's day. `rows` is the
 * base: it picks the holdings and describes the last price and the change. `changes` reduces those
 * rows to the typed prices that can be stored, and the count, the save button's title and `save`
 * all build on it. Nothing is cached, so a call sees the books as they are passed in. The typed
 * texts are parsed again each time, so drawing and saving need the same locale to agree on a
 * price.
 */
#include "app/views/investments/model/PricesForm.h"

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/RecordGone.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/Holdings.h"
#include "core/money/NumberInput.h"

namespace kelvo {

namespace T = InvestmentTexts;

namespace {

std::vector<HoldingPosition> held(const Workspace& books, LocalDate date) {
    return positions(books, date, std::nullopt, false);
}

// Null has two causes, a sheet about many holdings and a single holding that is gone. The title
// and subtitle then fall back to their general wording.
const Holding* onlyHolding(const Workspace& books, const std::optional<Uuid>& only) {
    return only ? holding(books, *only) : nullptr;
}

} // namespace

std::vector<PriceRow> PricesForm::rows(const Workspace& books, const Locale& locale) const {
    std::vector<HoldingPosition> listed;
    if (only) {
        // The market and deposit filter is not applied here, so a holding opened from its panel is
        // listed even when valued at cost. If it is gone, the table is empty.
        if (const Holding* one = holding(books, *only)) listed.push_back(position(books, *one, date));
    } else {
        for (HoldingPosition& each : held(books, date))
            if (each.holding.type != InvestmentType::deposits && each.valuation == InvestmentValuation::market)
                listed.push_back(std::move(each));
        // Types sort in the order of their enumerators, names by the stored name and not the
        // display name the row shows. Equal pairs keep the order `positions` gave them.
        std::stable_sort(listed.begin(), listed.end(), [](const HoldingPosition& a, const HoldingPosition& b) {
            if (a.holding.type != b.holding.type) return a.holding.type < b.holding.type;
            return a.holding.name < b.holding.name;
        });
    }
    std::vector<PriceRow> result;
    for (HoldingPosition& each : listed) {
        PriceRow row;
        row.name = QString::fromStdString(displayName(each.holding));
        // A holding valued at cost can get here through `only`; its old price is shown without a
        // warning.
        const bool stale = each.isStale && each.valuation == InvestmentValuation::market;
        if (!each.price) {
            row.lastPrice = kelvo::tr("No price yet");
            row.lastPriceColor = ColorRole::textTertiary;
        } else {
            row.lastPrice = T::priceText(each.holding, each.price->price);
            row.lastPriceColor = stale ? ColorRole::warning : ColorRole::textPrimary;
            row.lastDate = T::date(each.price->date, "MMMd");
            if (stale) {
                row.lastDate = QStringLiteral("\u26A0 ") + row.lastDate + BidiText::separator() +
                               kelvo::trn("%ld days old", "1 day old", date.daysSince(each.price->date));
                row.lastDateColor = ColorRole::warning;
            }
        }
        const auto typed = prices.find(each.holding.id);
        const std::optional<Decimal> value =
            typed == prices.end() ? std::nullopt : NumberInput::parse(typed->second, locale);
        // A last price of zero cannot be divided by, so the change stays empty, as it does for a
        // text that does not parse.
        if (value && each.price && each.price->price.signum() > 0) {
            // From a last price of 80 to a typed 100 the change is 20 / 80 × 100 = 25.
            const Decimal change = (*value - each.price->price) / each.price->price * Decimal(100);
            row.change = T::signedPercent(change.rounded(1, RoundingMode::plain));
            row.changeColor = T::signRole(change);
        }
        // Moved only now, since the lines above still read `each`. `row.id()` reads the position
        // and is of use only from here on.
        row.position = std::move(each);
        result.push_back(std::move(row));
    }
    return result;
}

std::vector<Holding> PricesForm::notListed(const Workspace& books) const {
    std::vector<Holding> left;
    if (only) return left;
    for (const HoldingPosition& each : held(books, date))
        if (each.valuation == InvestmentValuation::cost || each.holding.type == InvestmentType::deposits)
            left.push_back(each.holding);
    return left;
}

std::vector<std::pair<Uuid, Decimal>> PricesForm::changes(const Workspace& books, const Locale& locale) const {
    std::vector<std::pair<Uuid, Decimal>> result;
    for (const PriceRow& row : rows(books, locale)) {
        const auto typed = prices.find(row.id());
        if (typed == prices.end()) continue;
        // Empty, unreadable, zero and negative entries are skipped. A price equal to the last one
        // still counts, as the two are not compared.
        if (const std::optional<Decimal> value = NumberInput::parse(typed->second, locale); value && value->signum() > 0)
            result.emplace_back(row.id(), *value);
    }
    return result;
}

QString PricesForm::title(const Workspace& books) const {
    if (const Holding* one = onlyHolding(books, only))
        return kelvo::tr("Update price · %@", T::sentenceName(one->name));
    return kelvo::tr("Update prices");
}

QString PricesForm::subtitle(const Workspace& books) const {
    if (const Holding* one = onlyHolding(books, only))
        if (position(books, *one, date).valuation == InvestmentValuation::cost)
            return kelvo::tr("It is valued at cost, so this price is shown for information and changes nothing in the books.");
    return kelvo::tr("Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your "
                     "agent looks them up.");
}

QString PricesForm::note(const Workspace& books) const {
    if (only) return {};
    const std::vector<Holding> left = notListed(books);
    if (left.empty()) return kelvo::tr("Month end revalues holdings at market with these prices.");
    QStringList names;
    for (const Holding& each : left) names << T::sentenceName(each.name);
    // The singular text does not print the count, so it names its argument by position: `%2$@`
    // picks the names.
    const QString head = kelvo::trn("Not listed: %ld holdings valued at cost (%@).",
                                    "Not listed: 1 holding valued at cost (%2$@).", static_cast<std::int64_t>(left.size()),
                                    ListText::joined(names));
    return head + QStringLiteral(" ") +
           kelvo::tr("Their price changes nothing in the books; set one from the holding’s panel if you want to see it.");
}

QString PricesForm::count(const Workspace& books, const Locale& locale) const {
    const std::size_t listed = rows(books, locale).size();
    if (listed < 2) return {};
    return kelvo::tr("%ld of %ld changed", static_cast<std::int64_t>(changes(books, locale).size()),
                     static_cast<std::int64_t>(listed));
}

QString PricesForm::saveTitle(const Workspace& books, const Locale& locale) const {
    const std::size_t n = changes(books, locale).size();
    if (n == 0) return kelvo::tr("Save prices");
    if (n == 1) return kelvo::tr("Save 1 price");
    return kelvo::trn("Save %ld prices", "Save 1 price", static_cast<std::int64_t>(n));
}

// Looks at every typed price before storing the first, so `RecordGone` leaves the books as they
// were. It walks `prices` itself because `changes` starts from the rows, where a holding that is
// gone no longer appears.
void PricesForm::save(Workspace& books, const Locale& locale) const {
    // A price typed for a holding that is gone since is not dropped in silence.
    for (const auto& [id, typed] : prices)
        if (const std::optional<Decimal> value = NumberInput::parse(typed, locale);
            value && value->signum() > 0 && holding(books, id) == nullptr)
            throw RecordGone();
    // The list is complete before the first `setPrice`, so writing to the books does not disturb
    // the loop.
    for (const auto& [id, price] : changes(books, locale)) setPrice(books, price, id, date);
}

} // namespace kelvo
