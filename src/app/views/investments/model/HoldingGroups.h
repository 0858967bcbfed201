#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/views/investments/model/HoldingRow.h"
#include "app/views/investments/model/InvestmentsBasis.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// How the holdings table is grouped; the raw texts are also the tab titles.
enum class InvestmentGrouping : std::uint8_t { type, heldAt, currency, group };

namespace InvestmentGroupings {
/// "Type", "Where held", "Currency", "Your groups".
[[nodiscard]] std::string_view rawText(InvestmentGrouping grouping);
/// The grouping whose raw text is exactly `text`; none for any other text.
[[nodiscard]] std::optional<InvestmentGrouping> fromRaw(std::string_view text);
/// The four groupings in their order.
[[nodiscard]] const std::vector<InvestmentGrouping>& all();
} // namespace InvestmentGroupings

/// A stored held-at or group name that a group of the table stands for.
struct HoldingNameRef {
    HoldingNameKind kind = HoldingNameKind::heldAt;
    std::string value;
    friend bool operator==(const HoldingNameRef&, const HoldingNameRef&) = default;
};

/// One group of the holdings table.
struct HoldingGroup {
    std::string id;
    QString title;
    /// Grouped by type: the type, whose colour marks the heading.
    std::optional<InvestmentType> type;
    /// Grouped by currency: the currency code.
    std::optional<std::string> code;
    std::vector<HoldingRow> rows;
    /// Value and cost of the group's open positions.
    Decimal value;
    Decimal cost;
    /// `value` over the total value; 0 when the total is not above zero.
    double share = 0;
    /// Grouped by currency: the rate note.
    std::optional<QString> note;
    std::optional<HoldingNameRef> name;
    friend bool operator==(const HoldingGroup&, const HoldingGroup&) = default;
};

namespace HoldingGroups {

/// The groups of `positions` under the grouping named by `groupingText` (by type for any text
/// that names none), `total` the summary's market value; rows open first, then by value,
/// largest first, ties in the order given. No group is empty.
[[nodiscard]] std::vector<HoldingGroup> groups(const InvestmentsBasis& basis,
                                               const std::vector<HoldingPosition>& positions, const Decimal& total,
                                               std::string_view groupingText);

/// The group's gain over its cost as the heading shows it ("+5.2%"); empty when the cost is
/// not above zero or there is no gain.
[[nodiscard]] QString gainText(const HoldingGroup& group);
/// The group's share of the whole as its heading says it beside its name and count ("44%", in
/// Arabic "٤٤٪"): words, so the number style's digits and percent sign; the heading's value and gain
/// are figures of the table's columns and keep the number style.
[[nodiscard]] QString shareText(const HoldingGroup& group);

} // namespace HoldingGroups

} // namespace kelvo
