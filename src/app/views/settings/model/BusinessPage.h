#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/BusinessProfile.h"

namespace kelvo {

struct Workspace;

// What the business settings show and how their edits change the books: the rules of the text
// fields and the business name, the bank details blocks added, changed and removed, the
// letterhead as the main brand prints it and the next invoice number. Plain functions; the page
// runs each edit inside one step of the books.
namespace BusinessPage {

/// An optional text of the profile as typed: none for the empty text, else the text unchanged
/// (a text of blanks is kept as it is).
[[nodiscard]] std::optional<std::string> storedText(const QString& typed);
/// Whether a typed business name is written: something is left once every kind of blank (line
/// breaks and wide spaces included) is trimmed from both ends. The name is then stored as typed.
[[nodiscard]] bool acceptsName(const QString& typed);

/// The currencies a new bank details block may be for: the reporting currency, then the
/// currencies in use, each once at its first place.
[[nodiscard]] std::vector<CurrencyCode> currencyChoices(const Workspace& books);
/// The currency of a block added after `shown`: none for the first block or without choices;
/// else the first choice no shown block names, none once every choice is named.
[[nodiscard]] std::optional<CurrencyCode> addedCurrency(const std::vector<PaymentDetails>& shown,
                                                        const std::vector<CurrencyCode>& choices);
/// Puts a new, empty block for `addedCurrency(shown, choices)` after `shown` as the profile's
/// list; gives its id.
Uuid addBlock(BusinessProfile& profile, const std::vector<PaymentDetails>& shown,
              const std::vector<CurrencyCode>& choices);
/// Applies `change` to the first block with id `id`; nothing without a list or such a block.
void editBlock(BusinessProfile& profile, const Uuid& id, const std::function<void(PaymentDetails&)>& change);
/// Removes every block with id `id`; an emptied list stays an empty list.
void removeBlock(BusinessProfile& profile, const Uuid& id);

/// The name the letterhead preview shows: the legal name when set, else the books' name.
[[nodiscard]] QString letterheadName(const Workspace& books);
/// The lines under it as the main brand's invoices print them, tax labels in the interface
/// language.
[[nodiscard]] std::vector<QString> letterheadLines(const Workspace& books);
/// "Invoice numbers: %@ next" with the number the next invoice without a brand gets on `today`;
/// none when the series has no number left.
[[nodiscard]] std::optional<QString> invoiceNumbersLine(const Workspace& books, LocalDate today);

} // namespace BusinessPage

} // namespace kelvo
