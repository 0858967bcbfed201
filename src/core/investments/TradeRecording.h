#pragma once

#include <optional>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"

namespace kelvo {

/// Checks `trade`, stores it (in place of the stored trade with its id, else last) and books its
/// entry with `source` for a new entry, then books again the holding's sales that replay after
/// it so their cost follows (a sale before it, one of the same day stored earlier included,
/// cannot change). Returns the entry; none for a split, which posts nothing.
///
/// Stored as given except: the rate is 1 in the reporting currency and for a split without one; a
/// sale without a cost method takes the books' one; a value at the start is rounded to the
/// reporting currency's minor units; openings and splits lose their cash
/// account; a split names no entry (the entry of a trade it replaces is removed, as deleting
/// that trade would). When an edit moves a trade, the sales are booked again from the earlier
/// of its two places (in both holdings when it changes holding), so no sale keeps a cost worked
/// out with the trade at its old place.
///
/// Throws `InvestmentError` (unknown holding; a closed period for the trade or the stored trade
/// it replaces; missing quantity, price, amount, cash account or split ratio; a trade in another
/// currency, other than a split, without a rate above zero; a sale, or a later
/// sale, of more than is held) or what booking an entry throws; the books are then exactly as
/// they were. Works in place (no copy of the books): a trade with no later sales costs
/// O(the holding's trades + its entry's lines).
std::optional<JournalEntry> record(Workspace& books, InvestmentTrade trade, const EntrySource& source);

/// Removes the trade with `tradeID` and its entry, then books the holding's later sales again.
/// An unknown id does nothing. Throws `InvestmentError::closedPeriod`, or the refusal of a
/// later sale (selling more than is then held); the books are then unchanged.
void deleteTrade(Workspace& books, const Uuid& tradeID);

/// Books again every sale of the holding `holdingID` dated after `day`, in replay order, each
/// keeping its entry's id, number and source: for a change that moves the revaluation they
/// take out (a revaluation of `day`). An unknown holding does nothing. Throws what booking a
/// sale throws; the books are then unchanged.
void repostSalesAfter(Workspace& books, const Uuid& holdingID, LocalDate day);

/// Whether `trade` lies in the closed period: dated on or before the closed-through date, except
/// an opening dated on the books' opening date while the books are closed through that very day
/// (units held on the day the books start are entered after that day is closed).
[[nodiscard]] bool inClosedPeriod(const Workspace& books, const InvestmentTrade& trade);

/// Refuses a trade `inClosedPeriod` with `InvestmentError::closedPeriod`.
void checkOpen(const Workspace& books, const InvestmentTrade& trade);

/// What a sale would give: proceeds (of the whole quantity, converted unrounded and rounded
/// once), the cost of what is held up to its quantity, the gain, and the quantity held before it.
struct SalePreview {
    Decimal proceeds;
    Decimal cost;
    Decimal gain;
    Decimal held;

    bool operator==(const SalePreview&) const = default;
};

/// The preview of `sale` (saved or not; a saved sale is left out of its own replay); none when
/// its holding is not in the books.
[[nodiscard]] std::optional<SalePreview> previewSale(const Workspace& books, const InvestmentTrade& sale);

} // namespace kelvo
