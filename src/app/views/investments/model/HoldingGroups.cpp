/*
 * Splits the holding positions into the groups of the holdings table, by type, place held,
 * currency or the user's own group. groups() turns the grouping text into an InvestmentGrouping,
 * gathers pointers to the caller's positions for each group, and hands every set to complete(),
 * which orders it, builds the rows and adds up value, cost and share. gainText() and shareText()
 * only read those sums, so they need a group that has been through complete(). The pointers are
 * used during the call alone; the result holds none of them.
 */
#include "app/views/investments/model/HoldingGroups.h"

#include <algorithm>
#include <map>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

namespace InvestmentGroupings {

std::string_view rawText(InvestmentGrouping grouping) {
    switch (grouping) {
    case InvestmentGrouping::type: return textKey("Type");
    case InvestmentGrouping::heldAt: return textKey("Where held");
    case InvestmentGrouping::currency: return textKey("Currency");
    case InvestmentGrouping::group: return textKey("Your groups");
    }
    return "Type";
}

std::optional<InvestmentGrouping> fromRaw(std::string_view text) {
    // Searches through rawText(), so both directions use one set of texts. The match is exact:
    // "Currency" is found, "currency" is not.
    for (InvestmentGrouping grouping : all())
        if (rawText(grouping) == text) return grouping;
    return std::nullopt;
}

const std::vector<InvestmentGrouping>& all() {
    // fromRaw() looks only through this list, so a grouping added to the enum but not here would
    // never be recognised from its text.
    static const std::vector<InvestmentGrouping> groupings{InvestmentGrouping::type, InvestmentGrouping::heldAt,
                                                           InvestmentGrouping::currency, InvestmentGrouping::group};
    return groupings;
}

} // namespace InvestmentGroupings

namespace HoldingGroups {

namespace {

using Positions = std::vector<const HoldingPosition*>;

// Rows open first, then by value, largest first; ties keep their order.
void complete(HoldingGroup& group, const Positions& positions, const InvestmentsBasis& basis, const Decimal& total) {
    // Sorts a copy of the pointers, which leaves the order of the caller's positions as it was.
    Positions sorted = positions;
    std::stable_sort(sorted.begin(), sorted.end(), [](const HoldingPosition* a, const HoldingPosition* b) {
        const bool aOpen = a->quantity.signum() > 0;
        const bool bOpen = b->quantity.signum() > 0;
        if (aOpen != bOpen) return aOpen;
        return a->value > b->value;
    });
    // Sold-out positions get a row but do not count in the sums: open positions worth 300 and 100
    // beside one with quantity 0 give three rows and a value of 400. The sums add to what the
    // group holds already, so a group must come here new and only once.
    for (const HoldingPosition* position : sorted) {
        group.rows.push_back(HoldingRows::row(basis, *position));
        if (position->quantity.signum() > 0) {
            group.value = group.value + position->value;
            group.cost = group.cost + position->cost;
        }
    }
    // A value of 400 in a total of 1000 gives 0.4. The check also keeps a total of zero from being
    // divided by.
    group.share = total.signum() > 0 ? (group.value / total).toDouble() : 0;
}

} // namespace

std::vector<HoldingGroup> groups(const InvestmentsBasis& basis, const std::vector<HoldingPosition>& positions,
                                 const Decimal& total, std::string_view groupingText) {
    // Text that names no grouping falls back to the type grouping instead of giving an empty
    // table.
    const InvestmentGrouping grouping = InvestmentGroupings::fromRaw(groupingText).value_or(InvestmentGrouping::type);
    const Workspace& books = basis.books();
    std::vector<HoldingGroup> result;

    if (grouping == InvestmentGrouping::type) {
        // Groups follow the order of enumCases, not the order of the positions, and a type without
        // positions is passed over before a group is made.
        for (const auto& [type, name] : enumCases(InvestmentType{})) {
            Positions members;
            for (const HoldingPosition& position : positions)
                if (position.holding.type == type) members.push_back(&position);
            if (members.empty()) continue;
            HoldingGroup group;
            group.id = std::string(name);
            group.title = InvestmentTexts::typeTitle(type);
            group.type = type;
            complete(group, members, basis, total);
            result.push_back(std::move(group));
        }
        return result;
    }

    if (grouping == InvestmentGrouping::currency) {
        std::vector<CurrencyCode> codes;
        // Collects each currency once. As every code comes from a position, no group made from
        // this list can be empty.
        for (const HoldingPosition& position : positions)
            if (std::find(codes.begin(), codes.end(), position.holding.currency) == codes.end())
                codes.push_back(position.holding.currency);
        // The reporting currency goes first and the rest follow by code: with EUR reporting, USD,
        // EUR, CHF become EUR, CHF, USD.
        std::stable_sort(codes.begin(), codes.end(), [&](const CurrencyCode& a, const CurrencyCode& b) {
            if ((a == books.reporting) != (b == books.reporting)) return a == books.reporting;
            return a.rawValue() < b.rawValue();
        });
        for (const CurrencyCode& code : codes) {
            Positions members;
            for (const HoldingPosition& position : positions)
                if (position.holding.currency == code) members.push_back(&position);
            HoldingGroup group;
            group.id = code.rawValue();
            group.code = code.rawValue();
            group.title = QString::fromStdString(code.name(Format::state().language));
            // The reporting currency is tested first because it needs no rate to itself; the
            // others show the rate as of the basis's today, or say that there is none.
            if (code == books.reporting) {
                group.note = kelvo::tr("Reporting currency");
            } else if (const std::optional<Decimal> rate = books.rates.rate(code, basis.today())) {
                group.note = RateText::rateText(*rate, code, books.reporting) + BidiText::separator() +
                             InvestmentTexts::date(basis.today(), "MMMd");
            } else {
                group.note = kelvo::tr("No rate");
            }
            complete(group, members, basis, total);
            result.push_back(std::move(group));
        }
        return result;
    }

    const bool byPlace = grouping == InvestmentGrouping::heldAt;
    // A holding without a place or group is keyed by the translated fallback, which then serves as
    // the group's id and title too.
    const auto keyOf = [&](const Holding& holding) -> std::string {
        if (byPlace) return holding.heldAt.empty() ? kelvo::tr("Not set").toStdString() : holding.heldAt;
        return holding.group ? *holding.group : kelvo::tr("No group").toStdString();
    };
    // Ordered by the keys' code points, which byte order of UTF-8 follows.
    std::map<std::string, Positions> byKey;
    // A key comes into being only with its first position, so members.front() below has something
    // to return.
    for (const HoldingPosition& position : positions) byKey[keyOf(position.holding)].push_back(&position);
    for (const auto& [key, members] : byKey) {
        HoldingGroup group;
        group.id = key;
        group.title = QString::fromStdString(key);
        const Holding& first = members.front()->holding;
        // The name reference comes from the group's first member, and only from a stored value;
        // when that member has no place or group, the reference stays unset.
        if (byPlace && !first.heldAt.empty()) group.name = HoldingNameRef{HoldingNameKind::heldAt, first.heldAt};
        if (!byPlace && first.group) group.name = HoldingNameRef{HoldingNameKind::group, *first.group};
        complete(group, members, basis, total);
        result.push_back(std::move(group));
    }
    return result;
}

QString gainText(const HoldingGroup& group) {
    const Decimal gain = group.value - group.cost;
    // A value of 1052 on a cost of 1000 gives a gain of 52, shown as +5.2%. The dereference below
    // relies on the cost being above zero here.
    if (group.cost.signum() <= 0 || gain.isZero()) return {};
    return InvestmentTexts::signedPercent(*InvestmentTexts::percentOf(gain, group.cost));
}

QString shareText(const HoldingGroup& group) {
    return QString::fromStdString(CountText::percent(Decimal::fromDouble(group.share)));
}

} // namespace HoldingGroups

} // namespace kelvo
