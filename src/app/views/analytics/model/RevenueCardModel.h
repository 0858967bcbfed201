#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"
#include "core/analytics/RecurringMoves.h"
#include "core/analytics/RevenueSources.h"

namespace kelvo {

/// The revenue card: how much of the range's revenue recurs, the top sources, the monthly
/// recurring revenue and the recurring income items that started or ended.
namespace RevenueCardModel {

/// Where a click on a row leads.
struct Link {
    enum class Kind : std::uint8_t { contact, recurringItem, recurringScreen };
    Kind kind = Kind::recurringScreen;
    std::optional<Uuid> id;
    friend bool operator==(const Link&, const Link&) = default;
};

/// One row of the legend, a source or a move: a title with a note, an amount, where it leads.
struct Row {
    QString title;
    QString note;
    QString amount;
    ColorRole amountRole = ColorRole::textPrimary;
    std::optional<CardChip> chip; ///< a source's share
    std::optional<Link> link;
};

/// One row of the moves list.
struct MoveRow {
    bool started = false;
    bool placeholder = false;
    QString title;
    QString amount;
    ColorRole amountRole = ColorRole::textTertiary;
    std::optional<Link> link;
};

struct Card {
    QString note;
    QString headerLink; ///< "Recurring" or "Add a recurring item"
    bool hasIncomeItems = false;
    QString shareCaption;
    QString share;
    bool shareIsZero = true;
    std::optional<CardChip> changeChip;
    CardChip mixChip;
    /// The bar: the recurring share (0 to 1) and which capsules it shows.
    double recurringShare = 0;
    bool showsRecurring = false;
    bool showsOneOff = false;
    bool showsTrack = true;
    Row recurringRow;
    Row oneOffRow;
    QString movesCaption;
    std::vector<MoveRow> moves;
    QString sourcesCaption;
    std::vector<Row> sources; ///< at most three
    /// The recurring box: its lines (two when there is no recurring revenue).
    bool hasRecurringRevenue = false;
    QString boxTitle;
    QString boxAmount;
    QString boxNote;
};

/// The change chip of the recurring share against the prior range's, none without one.
[[nodiscard]] std::optional<CardChip> changeChip(const Decimal& share, const std::optional<Decimal>& prior, int range);
/// Where a source leads: its contact, else its recurring item, else nowhere.
[[nodiscard]] std::optional<Link> sourceLink(const RevenueSource& source);
/// "1 entry" or "%ld entries".
[[nodiscard]] QString entries(std::int64_t count);
[[nodiscard]] Card card(const AnalyticsModel& m);

} // namespace RevenueCardModel

} // namespace kelvo
