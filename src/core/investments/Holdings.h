#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/Holding.h"

namespace kelvo {

// The books' holdings, their prices and their two free names (where each is held and the
// user's own group). Operations that change the books are plain functions of the `Workspace`
// that callers run inside the edit path.

/// The first holding of the books with `holdingID`; none when there is none. The pointer lives
/// as long as the books' holding list is not changed.
[[nodiscard]] const Holding* holding(const Workspace& books, const Uuid& holdingID);

/// Adds `holding`, or replaces the stored one with its id in place, after cleaning it: the name
/// without spaces and tabs at its ends, where it is held and its group in the spelling another
/// holding already uses (cleaned of runs of white space otherwise; an empty group is none), the
/// prices by date, and, when no account has its account id, the investment account of its type
/// (made when missing). Never fails.
void save(Workspace& books, Holding holding);

/// Removes the holding with `holdingID`, prices with it; its account and earlier revaluations
/// stay. An unknown id does nothing. Throws `InvestmentError::hasTrades` when a trade names it.
void deleteHolding(Workspace& books, const Uuid& holdingID);

/// Sets the price of the holding `holdingID` on `day`, replacing that day's price, and keeps its
/// prices in date order. Throws `InvestmentError::unknownHolding` or, for a price below zero,
/// `noAmount` (zero is taken), changing nothing.
void setPrice(Workspace& books, const Decimal& price, const Uuid& holdingID, LocalDate day,
              std::optional<std::string> source = std::nullopt);

/// The name of `kind` already in use that `typed` stands for: the first, in the holdings'
/// order and skipping the holding `except`, equal to the cleaned `typed` ignoring letter case
/// and diacritics, in its stored spelling; none for a text that cleans to nothing.
[[nodiscard]] std::optional<std::string> existingHoldingName(const Workspace& books, std::string_view typed,
                                                             HoldingNameKind kind,
                                                             const std::optional<Uuid>& except = std::nullopt);

/// Gives every holding named exactly `oldName` (of `kind`) the cleaned `newName`, or the
/// spelling of another name in use that it matches (the two merge). An empty new name does
/// nothing.
void renameHoldingName(Workspace& books, std::string_view oldName, std::string_view newName, HoldingNameKind kind);

/// Takes the name `name` (exact text) off every holding that carries it.
void removeHoldingName(Workspace& books, std::string_view name, HoldingNameKind kind);

} // namespace kelvo
