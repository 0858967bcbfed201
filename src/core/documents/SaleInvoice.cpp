/*
 * Replaces a directly posted sale with an issued invoice and its payment, then voids the sale.
 * invoiceFromSale first checks the entry's state, shape, currency and customer, all without
 * changing anything. It then does the work on a copy of the workspace, takes Balances before and
 * after, and moves the copy over the original only when they agree. Failures on the copy are
 * translated into SaleInvoiceError, whose text comes from sentence().
 */
#include "core/documents/SaleInvoice.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/books/EntryEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/UsualBrand.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

std::string sentence(SaleInvoiceError::Case errorCase, const std::string& number,
                     const std::optional<LocalDate>& date) {
    using Case = SaleInvoiceError::Case;
    // Empty without a date; only the closed and reconciled sentences use it, so their callers must
    // pass one.
    const std::string day = date ? date->toString() : std::string();
    switch (errorCase) {
    case Case::notPosted:
        return number +
               " isn\u2019t posted, so there is no sale to replace. Post it first, or draft an invoice instead.";
    case Case::notASale:
        return number + " isn\u2019t a simple sale: it needs one bank, cash or card account receiving money against "
                        "income accounts (and their tax). Nothing was changed.";
    case Case::closed:
        return number + " is in a closed period (closed through " + day +
               "), so it can\u2019t be replaced. Nothing was changed.";
    case Case::reconciled:
        return number + " is matched to the bank statement of " + day +
               " in a finished reconciliation. Reopen that reconciliation first. Nothing was changed.";
    case Case::madeElsewhere:
        return number + " was made by an invoice, bill, payment, trade or tax filing, so it isn\u2019t a direct sale. "
                        "Nothing was changed.";
    case Case::noRate:
        return number + " mixes currencies, so there is no single rate to take from it for an invoice. Nothing was "
                        "changed.";
    case Case::noCustomer:
        return number + " has no customer. Pass contact_name with the customer to invoice. Nothing was changed.";
    case Case::wouldChangeTotals:
        return "An invoice for " + number +
               " wouldn\u2019t add up to exactly the same amounts (tax or exchange rounding), so it was left as it is. "
               "Nothing was changed.";
    case Case::notFound: return "No such entry. Use search_entries to find its number.";
    }
    return {};
}

/// Every account's net debit over the posted lines (reporting values rounded per line), and
/// one account's balance in one currency: what must not move when a sale becomes an invoice.
struct Balances {
    // An account has an entry only if some posted line uses it, so a missing key means zero.
    std::unordered_map<Uuid, Decimal> netDebit;
    // Debits less credits of the bank account's lines in the one currency asked for; its lines in
    // other currencies count only in netDebit.
    Decimal bankNative;

    /// Whether `other` holds the same balances: the bank's in its currency exactly, and every
    /// account's net debit within `tolerance` (accounts absent on one side count as zero),
    /// the bank's exactly.
    [[nodiscard]] bool same(const Balances& other, const Uuid& bank, const Decimal& tolerance) const {
        if (bankNative != other.bankNative) return false;
        const auto valueIn = [](const Balances& balances, const Uuid& id) {
            const auto found = balances.netDebit.find(id);
            return found == balances.netDebit.end() ? Decimal() : found->second;
        };
        const auto close = [&](const Uuid& id) {
            const Decimal difference = (valueIn(*this, id) - valueIn(other, id)).magnitude();
            return id == bank ? difference.isZero() : difference <= tolerance;
        };
        // Both maps are walked, since an account used on one side only, such as a control account
        // first touched by the new invoice, would be missed by a single pass.
        return std::all_of(netDebit.begin(), netDebit.end(), [&](const auto& pair) { return close(pair.first); }) &&
               std::all_of(other.netDebit.begin(), other.netDebit.end(),
                           [&](const auto& pair) { return close(pair.first); });
    }
};

/// One walk over the journal.
Balances balancesOf(const Workspace& books, const Uuid& bank, const CurrencyCode& currency) {
    const int scale = books.reporting.minorUnits();
    Balances balances;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry.lines) {
            // Each line is rounded before it is added, so the sums carry per-line rounding; the
            // tolerance in invoiceFromSale is sized for that.
            balances.netDebit[line.accountID] += line.reportingAmount(scale);
            if (line.accountID == bank && line.currency == currency) balances.bankNative += line.debit - line.credit;
        }
    }
    return balances;
}

} // namespace

// The base class is initialised before the members, so the sentence is built while number still
// holds its text; the move into number_ comes later.
SaleInvoiceError::SaleInvoiceError(Case errorCase, std::string number, std::optional<LocalDate> date)
    : WrittenError(kelvo::sentence(errorCase, number, date)),
      case_(errorCase),
      number_(std::move(number)),
      date_(date) {}

SaleInvoiceResult invoiceFromSale(Workspace& books, const Uuid& entryID, const std::optional<Uuid>& contactID) {
    using Case = SaleInvoiceError::Case;
    const std::optional<std::size_t> entryAt = JournalIndex::firstPosition(books.entries, entryID);
    if (!entryAt) throw SaleInvoiceError(Case::notFound, {});
    // A copy that must stay unmodified to the end: number, bankLine and incomeLines all point into
    // it, and the error handlers still read number.
    const JournalEntry sale = books.entries[*entryAt];
    const std::string& number = sale.number;
    if (sale.status != EntryStatus::posted) throw SaleInvoiceError(Case::notPosted, number);
    // Only a closed period has a case and date of its own; every other kind of lock is reported as
    // madeElsewhere.
    if (const std::optional<EntryLock> held = entryLock(books, sale)) {
        if (held->kind() == EntryLock::Kind::closed)
            throw SaleInvoiceError(Case::closed, number, held->closedThrough());
        throw SaleInvoiceError(Case::madeElsewhere, number);
    }
    if (const auto statement = reconciledOn(books, sale)) throw SaleInvoiceError(Case::reconciled, number, *statement);

    // The shape of a direct sale.
    std::unordered_set<Uuid> payable;
    // Tax lines are recognised by account alone: a credit on an account that some tax code pays
    // into counts as tax.
    for (const TaxCode& code : books.taxCodes) {
        if (code.payableAccountID) payable.insert(*code.payableAccountID);
    }
    const JournalLine* bankLine = nullptr;
    std::vector<const JournalLine*> incomeLines;
    bool hasTaxLine = false;
    bool taxedIncome = false;
    for (const JournalLine& line : sale.lines) {
        // Exactly one side must be above zero; a line with both sides zero, or both positive, is
        // refused.
        const bool oneSided = (line.debit.signum() > 0) != (line.credit.signum() > 0);
        if (line.valueAdjustment || !oneSided) throw SaleInvoiceError(Case::notASale, number);
    }
    for (const JournalLine& line : sale.lines) {
        const Account* account = accountWithID(books, line.accountID);
        if (account && account->isBank) {
            // Refuses a second bank line, as in a transfer or split receipt, and a bank line that
            // pays money out.
            if (bankLine || line.debit.signum() <= 0) throw SaleInvoiceError(Case::notASale, number);
            bankLine = &line;
            continue;
        }
        if (line.credit.signum() <= 0) throw SaleInvoiceError(Case::notASale, number);
        // Income is tested before the tax accounts, so an income account that a tax code also pays
        // into becomes an invoice line.
        if (account && account->type == AccountType::income) {
            incomeLines.push_back(&line);
            taxedIncome = taxedIncome || line.taxCodeID.has_value();
        } else if (payable.contains(line.accountID)) {
            hasTaxLine = true;
        } else {
            throw SaleInvoiceError(Case::notASale, number);
        }
    }
    // The invoice works out tax from the codes on its lines, so a tax line with no coded income
    // line could not be reproduced. Coded income without a tax line passes here and is left to the
    // total check.
    if (!bankLine || incomeLines.empty() || (hasTaxLine && !taxedIncome)) {
        throw SaleInvoiceError(Case::notASale, number);
    }

    for (const JournalLine& line : sale.lines) {
        if (line.currency != bankLine->currency) throw SaleInvoiceError(Case::noRate, number);
    }
    // The bank line's rate serves the whole invoice and its payment. Rates on the other lines are
    // not compared here; a difference shows up in the final balance check.
    const Decimal rate = bankLine->currency == books.reporting ? Decimal(1) : bankLine->rate;
    if (rate.isNaN() || rate.signum() <= 0) throw SaleInvoiceError(Case::noRate, number);

    std::optional<Uuid> customer = contactID;
    if (!customer) customer = sale.contactID;
    if (!customer) {
        for (const JournalLine& line : sale.lines) {
            if (line.contactID) {
                customer = line.contactID;
                break;
            }
        }
    }
    // An unknown contactID from the caller is refused too, rather than replaced by the sale's own
    // contact.
    if (!customer || std::none_of(books.contacts.begin(), books.contacts.end(),
                                  [&](const Contact& contact) { return contact.id == *customer; })) {
        throw SaleInvoiceError(Case::noCustomer, number);
    }

    const Uuid bank = bankLine->accountID;
    const Decimal received = bankLine->debit;
    const CurrencyCode currency = bankLine->currency;
    // Must be taken while the sale is still posted and before any invoice exists, as it is the
    // reference for the final comparison.
    const Balances before = balancesOf(books, bank, currency);

    // From here to the final move all changes go to the copy, so a throw at any step leaves books
    // as it was.
    Workspace copy = books;
    try {
        BusinessDocument invoice;
        invoice.id = Uuid::random();
        invoice.kind = DocumentKind::invoice;
        invoice.contactID = customer;
        invoice.issueDate = sale.date;
        invoice.dueDate = sale.date;
        invoice.currency = currency;
        invoice.rate = rate;
        // Asked before the new invoice is saved, which would otherwise be among the invoices
        // searched for the customer's latest.
        invoice.brandID = usualBrand(copy, customer);
        for (const JournalLine* line : incomeLines) {
            DocumentLine item;
            item.id = Uuid::random();
            if (line->memo && !line->memo->empty()) {
                item.description = *line->memo;
            } else if (!sale.memo.empty()) {
                item.description = sale.memo;
            } else {
                // The account exists, because a line entered incomeLines only after its account
                // was found.
                item.description = accountWithID(copy, line->accountID)->name;
            }
            item.quantity = Decimal(1);
            // With a quantity of 1, the line's net is the amount the sale credited to income.
            item.unitPrice = line->credit;
            item.accountID = line->accountID;
            item.taxCodeID = line->taxCodeID;
            invoice.lines.push_back(std::move(item));
        }
        saveDocument(copy, invoice);
        issue(copy, invoice.id);
        // Read back from the copy, since issuing assigns the number to the stored document and not
        // to the local invoice.
        const BusinessDocument& issued = copy.documents[*documentPosition(copy, invoice.id)];
        const std::vector<TaxCode> codes = taxCodesOf(copy);
        // With income of 100.00 at 19 %, the invoice comes to 119.00. A sale that received 119.01
        // because its tax was entered as 19.01 is refused.
        if (issued.total(codes) != received) throw SaleInvoiceError(Case::wouldChangeTotals, number);
        // Copied out because recording the payment may replace the stored document that issued
        // refers to; for the same reason the document is looked up again below.
        const std::string invoiceNumber = issued.number;
        // The money came in as the sale's bank line has it, and stays so.
        const Payment payment = recordPayment(copy, invoice.id, sale.date, received, rate, bank, currency);
        voidEntry(copy, sale.id, "Replaced by invoice " + invoiceNumber + ", paid on " + sale.date.toString());

        const BusinessDocument& paid = copy.documents[*documentPosition(copy, invoice.id)];
        // In another currency the invoice converts each line's tax on its own where the sale
        // converted one tax line: each line may round one minor unit apart in the reporting
        // currency. Every amount in the sale's currency, and the bank in both, stay exact.
        Decimal tolerance;
        if (currency != copy.reporting) {
            // One minor unit per income line: with two decimal places and three lines, 0.01 * 3 =
            // 0.03. In the reporting currency the tolerance stays zero.
            tolerance = Decimal::fromParts(false, 1, -copy.reporting.minorUnits()) *
                        Decimal(static_cast<std::int64_t>(incomeLines.size()));
        }
        // Matching balances are not enough: the invoice must also count as paid, or the customer
        // would appear to owe money for a settled sale.
        if (!balancesOf(copy, bank, currency).same(before, bank, tolerance) || !isPaid(paid, codes)) {
            throw SaleInvoiceError(Case::wouldChangeTotals, number);
        }
        // The only write to books. The result below uses local values, not references into the
        // moved copy.
        books = std::move(copy);
        return SaleInvoiceResult{invoice.id, invoiceNumber, payment.entryID, sale.id};
    } catch (const SaleInvoiceError&) {
        // Passed on unchanged, so that the handlers below do not turn a specific case into
        // wouldChangeTotals.
        throw;
    } catch (const LedgerError& error) {
        // A closed period met while working on the copy keeps its own case and date; other ledger
        // errors become wouldChangeTotals.
        if (error.errorCase() == LedgerError::Case::periodClosed && error.date()) {
            throw SaleInvoiceError(Case::closed, number, error.date());
        }
        throw SaleInvoiceError(Case::wouldChangeTotals, number);
    } catch (const std::exception&) {
        throw SaleInvoiceError(Case::wouldChangeTotals, number);
    }
}

} // namespace kelvo
