/*
 * Carries a filing sheet from its opening choice to the edit of the books. open() stores the
 * return and its candidate payments, then derives the preselected way and entry from them. While
 * the sheet is up, canFile() tells whether the current choice is complete, and commit() branches
 * on the same fields in the same order: nil return first, then the way chosen. The way decides
 * whether entryID or outsideID counts; the other may hold a value and is ignored.
 */
#include "app/views/taxes/model/TaxFilingForm.h"

#include "app/l10n/Tr.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/tax/TaxPaymentSources.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo {

TaxFilingForm TaxFilingForm::open(const TaxReturn& taxReturn, const Workspace& books, LocalDate today,
                                  std::optional<How> how) {
    TaxFilingForm form;
    form.taxReturn = taxReturn;
    form.candidates = taxPaymentCandidates(books, taxReturn);
    form.date = today;
    // Reads form.taxReturn, so the return has to be stored before this line.
    const Decimal owed = form.owed();
    const TaxPaymentCandidate* match = nullptr;
    // The first exact amount wins: with 120 owed and candidates of 80, 120 and 120, the second is
    // taken.
    for (const TaxPaymentCandidate& candidate : form.candidates) {
        if (candidate.amount == owed) {
            match = &candidate;
            break;
        }
    }
    form.how = how ? *how : match ? How::inBooks : How::notPaid;
    // A match is preselected even when another way is asked for, so switching to inBooks finds an
    // entry already chosen. Without a match, the first candidate is taken only if the caller asked
    // for inBooks.
    if (match) form.entryID = match->entry.id;
    else if (how == How::inBooks && !form.candidates.empty()) form.entryID = form.candidates.front().entry.id;
    if (const std::optional<Account> personal = taxPaidPersonallyAccount(books)) form.outsideID = personal->id;
    return form;
}

Decimal TaxFilingForm::owed() const { return taxReturn.isPartPaid() ? taxReturn.remaining() : net(); }

QString TaxFilingForm::title(LocalDate today) const {
    return QString::fromUtf8(taxReturn.status(today) == TaxReturn::Status::changed ? textKey("Mark correction filed")
                                                                                    : textKey("Mark as filed"));
}

QString TaxFilingForm::subtitle(const Workspace& books, LocalDate today) const {
    std::vector<QString> parts{TaxTexts::returnAndPeriod(taxReturn), TaxTexts::money(owed(), books.reporting)};
    if (const std::optional<LocalDate>& due = taxReturn.period.due)
        parts.push_back(*due < today ? tr("was due %@", TaxTexts::monthDay(*due)) : tr("due %@", TaxTexts::monthDay(*due)));
    return TaxTexts::joined(parts);
}

QString TaxFilingForm::noEntryText(const Workspace&) const {
    return tr("No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.",
              taxReturn.account.code, TaxTexts::fullDate(taxReturn.period.start));
}

std::vector<TaxPaymentCandidate> TaxFilingForm::listed() const {
    const std::size_t count = std::min<std::size_t>(candidates.size(), 6);
    return {candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::vector<Uuid> TaxFilingForm::outsideAccounts(const Workspace& books) const {
    std::vector<Uuid> ids;
    for (const Account& account : taxPaymentSources(books))
        if (account.type == AccountType::equity) ids.push_back(account.id);
    std::unordered_set<Uuid> taxAccountIDs;
    for (const TaxAccount& taxAccount : taxAccounts(books)) taxAccountIDs.insert(taxAccount.account.id);
    for (const Account& account : books.accounts) {
        if (account.type != AccountType::liability || account.isBank || account.isArchived) continue;
        // The return's own account is compared by id as well, because clearing the tax against
        // itself would settle nothing.
        if (account.id == taxReturn.account.id || taxAccountIDs.contains(account.id)) continue;
        ids.push_back(account.id);
    }
    return ids;
}

bool TaxFilingForm::canFile() const {
    // A nil return has no payment to describe, so the way and its ids are not looked at.
    if (isNilReturn()) return true;
    if (how == How::inBooks) return entryID.has_value() && canChoose(How::inBooks);
    if (how == How::outside) return outsideID.has_value();
    return true;
}

void TaxFilingForm::commit(Workspace& books, LocalDate today) const {
    if (isNilReturn()) {
        (void)fileTaxReturn(books, taxReturn, date, TaxFilingPayment::nothingOwed());
        return;
    }
    switch (how) {
    case How::notPaid: (void)fileTaxReturn(books, taxReturn, date, TaxFilingPayment::notPaid()); return;
    case How::inBooks:
        if (entryID) (void)fileTaxReturn(books, taxReturn, date, TaxFilingPayment::entry(*entryID));
        return;
    case How::outside: {
        if (!outsideID) return;
        (void)payTaxReturn(books, taxReturn, owed(), date, *outsideID, std::nullopt, Decimal(1), today);
        // The filing is looked up once the payment is posted, by tax account and period start.
        // Only the first match gets the sheet's date as its filing day; with no match the payment
        // stands alone.
        for (std::size_t i = 0; i < books.taxFilings.size(); ++i) {
            const TaxFiling& filing = books.taxFilings[i];
            if (filing.accountID != taxReturn.account.id || filing.period.start != taxReturn.period.start) continue;
            // The change is made on a copy and put back with replace(). The loop ends right after,
            // so `filing` is not read once its slot has been replaced.
            TaxFiling filed = filing;
            filed.filedOn = date;
            books.taxFilings.replace(i, std::move(filed));
            break;
        }
        return;
    }
    }
}

} // namespace kelvo
