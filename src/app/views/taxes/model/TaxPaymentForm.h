#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/SelectOption.h"
#include "app/views/taxes/model/ReturnPanelModel.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/Locale.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;

/// The tax payment sheet's state and everything it shows, for a payment to the tax office or
/// a refund received from it. The return is fixed for the sheet's life; the date, account and
/// amount are what the user edits. Pure apart from the formats' state.
struct TaxPaymentForm {
    TaxReturn taxReturn;
    bool refund = false;
    LocalDate date;
    std::optional<Uuid> bankID;
    /// As typed, in the user's number format.
    std::string amount;

    /// The form as the sheet opens: dated today, `paidFrom` or the first bank account of type
    /// asset that holds the reporting currency, and `typedAmount` or what is owed written with
    /// the reporting currency's decimals.
    [[nodiscard]] static TaxPaymentForm open(const TaxReturn& taxReturn, const Workspace& books, LocalDate today,
                                             bool refund, std::optional<std::string> typedAmount,
                                             std::optional<Uuid> paidFrom, const Locale& locale);

    /// What the return owes (a refund: owes back), never below 0.
    [[nodiscard]] Decimal owed() const;
    /// The typed amount; 0 when it does not read.
    [[nodiscard]] Decimal typed(const Locale& locale) const;
    /// What is owed less what is typed: below 0 when more is typed than owed.
    [[nodiscard]] Decimal left(const Locale& locale) const { return owed() - typed(locale); }
    /// What is owed, written as "Pay all" ("All of it") sets it.
    [[nodiscard]] std::string allOfIt(const Workspace& books, const Locale& locale) const;

    /// "Record payment" or "Record refund", in English (translated where shown): the title and
    /// the confirming button.
    [[nodiscard]] QString title() const;
    /// The return and period, what is owed and the due date.
    [[nodiscard]] QString subtitle(const Workspace& books, LocalDate today) const;
    /// "Amount (USD)".
    [[nodiscard]] QString amountLabel(const Workspace& books) const;
    /// "Pay all" or "All of it".
    [[nodiscard]] QString allTitle() const;
    /// "Paid from" or "Received into".
    [[nodiscard]] QString accountLabel() const;
    /// The balance of the chosen bank account on the date; none for another account.
    [[nodiscard]] std::optional<QString> balance(const Workspace& books) const;
    /// The accounts offered: bank and cash; for a payment also cards, the owner's equity for a
    /// tax paid personally, and the current choice when it is none of these.
    [[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> accountOptions(const Workspace& books) const;
    /// Owed now, this payment, and what is left after it.
    [[nodiscard]] std::vector<ReturnCardRow> rows(const Workspace& books, const Locale& locale) const;
    /// The warning shown while more is typed than owed.
    [[nodiscard]] std::optional<QString> warning(const Locale& locale) const;
    /// Something above 0 is typed and an account is chosen.
    [[nodiscard]] bool canRecord(const Locale& locale) const;

    /// "Couldn’t record the payment" or "Couldn’t record the refund", in English: the store
    /// translates the title of a refused edit.
    [[nodiscard]] QString failureTitle() const;
    /// Posts the payment or refund on `books` (the edit path's copy); throws what the books
    /// refuse. Does nothing when the amount does not read or no account is chosen.
    void commit(Workspace& books, LocalDate today, const Locale& locale) const;
};

} // namespace kelvo
