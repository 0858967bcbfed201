#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/money/Locale.h"
#include "core/records/Account.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

// The orders the investments engine keeps its lists in. Every sort is stable: records whose
// keys tie keep the order they had.

/// The name of `kind` that `holding` carries: its place when not empty, its group when present;
/// none otherwise. Points into `holding`.
[[nodiscard]] const std::string* nameOf(const Holding& holding, HoldingNameKind kind);

/// `text` in canonical composed form (NFC), so that equivalent spellings compare equal as plain
/// text; the text itself when it cannot be normalised.
[[nodiscard]] std::string composed(const std::string& text);

/// Sorts a holding's prices by date, oldest first.
void sortByDate(std::vector<PricePoint>& prices);

/// Sorts revaluations by date, earliest first (the order they apply in while replaying).
void sortByDate(std::vector<InvestmentRevaluation>& revaluations);

/// The trades of one holding, taken from the books' trade list, by date ascending; trades of
/// one date keep their order in `trades`.
[[nodiscard]] std::vector<InvestmentTrade> orderedTrades(const std::vector<InvestmentTrade>& trades,
                                                         const Uuid& holdingID);

/// Sorts a chart of accounts by code as plain text, by code points (so "1000" comes before
/// "900"); equal codes keep their stored order.
void sortByCode(std::vector<Account>& accounts);

/// The held-at places or groups in use: for `heldAt` every non-empty text, for `group` every
/// present one, archived holdings included. Distinct by text, canonically equivalent spellings
/// (composed and decomposed accents) counting as one, the spelling met first; sorted ascending by
/// `locale`'s collation ignoring letter case; names that differ only in case come next to each
/// other in no fixed order.
[[nodiscard]] std::vector<std::string> holdingNames(const std::vector<Holding>& holdings, HoldingNameKind kind,
                                                    const Locale& locale);

/// How many holdings carry each held-at place or group (the names of `holdingNames`), grouped
/// by exact text with canonically equivalent spellings (composed and decomposed accents)
/// counted as one; the key is the spelling met first.
[[nodiscard]] std::map<std::string, std::int64_t> holdingNameCounts(const std::vector<Holding>& holdings,
                                                                    HoldingNameKind kind);

} // namespace kelvo
