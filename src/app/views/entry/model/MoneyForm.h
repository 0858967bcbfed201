#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/SelectOption.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class EntryBooks;
struct EntryEditor;
struct TaxCode;
struct Workspace;

/// What the money-out and money-in form offers and hints: its selects' options, the balance
/// and last-time hints, and the tax codes an amount may include. Pure functions of the
/// editor's state and the books.
namespace MoneyForm {

/// The tax codes the tax select offers, in stored order: not withholding, with a payable
/// account and a rate above 0.
[[nodiscard]] std::vector<const TaxCode*> taxChoices(const Workspace& books);
/// The code the tax select starts on: the first sales choice for money in (`incoming`), the
/// first purchase choice for money out, else the first choice of either kind; nothing when
/// there is no choice.
[[nodiscard]] const TaxCode* firstTaxChoice(const Workspace& books, bool incoming);
/// The tax select's options: "GST · 12.5%" per choice, and the chosen code where it is none
/// (an exempt code a line already carries), so the select shows what the entry holds.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> taxOptions(const Workspace& books,
                                                                       const std::optional<Uuid>& chosen);
/// A tax rate (a fraction) as a percentage with up to 3 decimals in the number locale.
[[nodiscard]] std::string percentText(const Decimal& fraction);
/// The money accounts offered by the bank selects: not archived, in stored order, each with its
/// currencies as detail ("EUR · USD").
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> bankOptions(const Workspace& books);
/// "Balance %@" of the account in `currency` on the editor's date (a liability's negated).
[[nodiscard]] std::optional<QString> balanceHint(const EntryEditor& editor, const EntryBooks& books,
                                                 const std::optional<Uuid>& accountID, const CurrencyCode& currency);
/// The contact select's options: "None", then the contacts not archived (and the chosen one).
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> contactOptions(const Workspace& books,
                                                                            const std::optional<Uuid>& chosen);
/// "Last time: %@" with the category the contact usually gets in this direction.
[[nodiscard]] std::optional<QString> lastTimeHint(const EntryEditor& editor, const EntryBooks& books);
/// The category select's options: the accounts of the entry's own type first ("Income" for money
/// in, "Expenses" otherwise), then every other account under "Other"; no money accounts, none
/// archived, in stored order.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> categoryOptions(const Workspace& books, bool incoming);

} // namespace MoneyForm

} // namespace kelvo
