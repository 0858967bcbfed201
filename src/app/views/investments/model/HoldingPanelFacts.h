#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/investments/model/HoldingPanelModel.h"
#include "core/records/Journal.h"

namespace kelvo {

/// One labelled fact of the holding panel. The last-price row carries its own colour and an
/// "Update" button beside its value.
struct HoldingFact {
    /// An English key for fixed labels, the translated text for labels with a year.
    QString label;
    QString value;
    ColorRole color = ColorRole::textPrimary;
    bool lastPrice = false;
    friend bool operator==(const HoldingFact&, const HoldingFact&) = default;
};

/// One of the latest trades in the panel's activity.
struct HoldingActivityRow {
    Uuid tradeID;
    QString date;
    QString description;
    /// The entry's number and who recorded it; empty when neither is known.
    QString meta;
    /// Money in (positive) or out of the trade's cash account; none when zero or unknown.
    std::optional<QString> amount;
    ColorRole amountColor = ColorRole::textPrimary;
    /// The trade's journal entry, when the books have it.
    std::optional<Uuid> entryID;
    QString entryNumber;
    friend bool operator==(const HoldingActivityRow&, const HoldingActivityRow&) = default;
};

namespace HoldingPanelFacts {

/// The facts of the panel's holding by its kind, then the year's realized result and income.
[[nodiscard]] std::vector<HoldingFact> facts(const HoldingPanelInputs& in);
/// The coupon or interest text: "4.25% a year · paid Mar and Sep".
[[nodiscard]] QString couponText(const Holding& holding, const Decimal& rate);
/// How the holding is valued.
[[nodiscard]] QString valuedAt(const HoldingPosition& position, const CurrencyCode& reporting);
/// A split ratio: "3-for-1 split", "1-for-2 reverse split"; empty for a ratio of 0 or less.
[[nodiscard]] QString splitText(const Decimal& ratio);

/// The three newest trades.
[[nodiscard]] std::vector<HoldingActivityRow> activity(const HoldingPanelInputs& in);
/// What the trade did, in words.
[[nodiscard]] QString describe(const HoldingPanelInputs& in, const InvestmentTrade& trade,
                               const JournalEntry* entry);
/// The link to the transactions screen: "In Transactions →" or "All n in Transactions →", the
/// arrow pointing along the reading direction ("←" in a right-to-left interface).
[[nodiscard]] QString activityLink(std::size_t tradeCount);

} // namespace HoldingPanelFacts

} // namespace kelvo
