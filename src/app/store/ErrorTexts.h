#pragma once

#include <optional>

#include <QString>

#include "core/base/ErrorSentence.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class EditError;
class EntryEditError;
class LedgerError;

/// What the values of an error's sentence read from the open books.
struct ErrorSentenceBooks {
    /// The currency amounts are written in.
    CurrencyCode reporting;
    /// The books' closed-through date; none: the error's own date is named.
    std::optional<LocalDate> closedThrough;
};

/// The sentence the user reads for `sentence`, in the interface language: its key translated
/// with its values in their slots (dates as month and day, amounts as money in the books'
/// reporting currency), or the sentence as it is written.
[[nodiscard]] QString errorSentenceText(const ErrorSentence& sentence, const ErrorSentenceBooks& books);

/// The sentence the user reads for a posting check that failed: the totals of `unbalanced` as
/// money in `reporting`, and for a closed period the books' `closedThrough` date (the error's
/// own when the books have none) as month and day, in the interface language.
[[nodiscard]] QString ledgerErrorText(const LedgerError& error, const CurrencyCode& reporting,
                                      std::optional<LocalDate> closedThrough);

/// The sentence the user reads for a refused edit, void, restore or record of an entry, in the
/// interface language; dates as month and day.
[[nodiscard]] QString entryErrorText(const EntryEditError& error);

/// The sentence the user reads for a refused change of the chart or the entries, in the
/// interface language.
[[nodiscard]] QString editErrorText(const EditError& error);

} // namespace kelvo
