#pragma once

#include <optional>

#include <QString>

#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class EditError;
class EntryEditError;
class LedgerError;

/// The sentence the user reads for a posting check that failed: the totals of `unbalanced` as
/// money in `reporting`, and for a closed period the books' `closedThrough` date (the error's
/// own when the books have none) as month and day, in the interface language.
[[nodiscard]] QString ledgerErrorText(const LedgerError& error, const CurrencyCode& reporting,
                                      std::optional<LocalDate> closedThrough);

/// The sentence the user reads for a refused edit, void, restore or record of an entry, in the
/// interface language; dates as month and day.
[[nodiscard]] QString entryErrorText(const EntryEditError& error);

/// The sentence the user reads for a refused change of the chart or the entries, in the
/// interface language; the core's own sentence for the cases that name an account's role.
[[nodiscard]] QString editErrorText(const EditError& error);

} // namespace kelvo
