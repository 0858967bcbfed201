/*
 * Bills payment plans term by term, posting a separate journal entry for each term. billDueTerms
 * picks the due terms and hands each to billTerm, which computes the split of the whole plan with
 * termShares and posts its own part. The split is not stored, so it has to come out the same on
 * every call for the terms to add up to the invoice. Terms are numbered by their place in
 * ordered(), and the billing mark that billTerm stores keeps a later run from billing a term
 * again.
 */
#include "core/documents/TermBilling.h"

#include "core/base/Error.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentPosting.h"
#include "core/ledger/ConvertedEntries.h"

namespace kelvo {

namespace {

// Returns null both for no id and for an id not in the list, so either way the line is treated as
// untaxed. The result points into codes, which must outlive it.
const TaxCode* findCode(std::span<const TaxCode> codes, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const TaxCode& code : codes) {
        if (code.id == *id) return &code;
    }
    return nullptr;
}

} // namespace

std::vector<std::vector<TermShare>> termShares(const Workspace& books, const BusinessDocument& document) {
    std::vector<std::vector<TermShare>> result;
    if (!document.hasPlan()) return result;
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const std::vector<PaymentTerm> terms = document.plan->ordered();
    const CurrencyCode& currency = document.currency;
    const int places = currency.minorUnits();

    std::vector<TermShare> whole;
    whole.reserve(document.lines.size());
    Decimal total;
    for (const DocumentLine& line : document.lines) {
        TermShare share;
        share.net = line.net(currency);
        if (const TaxCode* code = findCode(codes, line.taxCodeID)) {
            share.tax = roundedToMinorUnits(share.net * code->rate, currency);
        }
        total += share.net + share.tax;
        whole.push_back(share);
    }
    // Also keeps the divisions by total below from dividing by zero.
    if (total.signum() <= 0) return result;

    // The line that takes a term's rounding difference: the largest net, the first of equals.
    std::size_t largest = 0;
    for (std::size_t i = 1; i < whole.size(); ++i) {
        if (whole[i].net > whole[largest].net) largest = i;
    }

    // Running sum per line of what the terms so far have taken; the last term is computed from it.
    std::vector<TermShare> given(whole.size());
    result.reserve(terms.size());
    for (std::size_t k = 0; k < terms.size(); ++k) {
        std::vector<TermShare> shares(whole.size());
        // The last term ignores its own amount and takes the remainder. After the split of 10.00
        // shown below, a last term of 20.00 gets 6.66, 6.67 and 6.67. This agrees with its amount
        // as long as the plan's amounts add up to the total.
        if (k + 1 == terms.size()) {
            for (std::size_t i = 0; i < whole.size(); ++i) {
                shares[i] = TermShare{whole[i].net - given[i].net, whole[i].tax - given[i].tax};
            }
        } else {
            const Decimal& amount = terms[k].amount;
            Decimal sum;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                shares[i].net = (whole[i].net * amount / total).rounded(places, RoundingMode::plain);
                shares[i].tax = (whole[i].tax * amount / total).rounded(places, RoundingMode::plain);
                sum += shares[i].net + shares[i].tax;
            }
            // Three lines of 10.00 and a term of 10.00 give 3.33 each, or 9.99; the missing 0.01
            // goes to the first line, making 3.34. Without this the credits would not match the
            // term's debit.
            const Decimal difference = amount - sum;
            if (!difference.isZero() && !shares.empty()) shares[largest].net += difference;
        }
        for (std::size_t i = 0; i < whole.size(); ++i) {
            given[i].net += shares[i].net;
            given[i].tax += shares[i].tax;
        }
        result.push_back(std::move(shares));
    }
    return result;
}

void billTerm(Workspace& books, std::size_t documentAt, const Uuid& termID, LocalDate day) {
    // A working copy: the billing mark is set on it and stored only after the entry is recorded,
    // so a throw before that leaves the term unbilled.
    BusinessDocument document = books.documents[documentAt];
    if (!document.plan) return;
    const std::vector<PaymentTerm> terms = document.plan->ordered();
    std::size_t n = 0;
    while (n < terms.size() && terms[n].id != termID) ++n;
    if (n == terms.size()) return;
    const PaymentTerm& term = terms[n];
    const std::string position = std::to_string(n + 1) + "/" + std::to_string(terms.size());

    // Fetched before anything is built, so a missing account stops the billing with the books
    // unchanged.
    const Account control = requiredControlAccount(books, document);
    const Decimal rate = documentRate(books, document);
    const std::vector<std::vector<TermShare>> shares = termShares(books, document);
    const std::vector<TaxCode> codes = taxCodesOf(books);

    std::vector<JournalLine> lines;
    // Has to be the first line, because its id is taken from lines.front() for the rounding step.
    // For a term of 59.50 on 100.00 net plus 19.00 tax, this debits 59.50 against credits of 50.00
    // and 9.50.
    appendLine(lines, control.id, term.amount, Side::debit,
               LineDetails{document.currency, rate, document.number + " \u00B7 " + position, document.contactID,
                           std::nullopt});
    // Without shares (a total not above zero, which issuing refuses) only the control line is
    // built, and recording refuses the entry: nothing posts.
    if (n < shares.size()) {
        for (std::size_t i = 0; i < document.lines.size(); ++i) {
            const DocumentLine& line = document.lines[i];
            const TermShare& share = shares[n][i];
            appendLine(lines, line.accountID, share.net, Side::credit,
                       LineDetails{document.currency, rate, line.description, document.contactID, line.taxCodeID});
            const TaxCode* code = findCode(codes, line.taxCodeID);
            // A code without a payable account gets no tax line. If its share is not zero, the
            // credits fall short of the debit and the entry cannot balance.
            if (!code || !code->payableAccountID) continue;
            appendLine(lines, *code->payableAccountID, share.tax, Side::credit,
                       LineDetails{document.currency, rate, code->code + " on " + document.number, document.contactID,
                                   std::nullopt});
        }
    }

    std::string memo = documentTitle(document) + " " + document.number + " \u00B7 term " + std::to_string(n + 1) +
                       " of " + std::to_string(terms.size());
    JournalEntry entry = documentEntry(books, day, day, std::move(memo), std::move(lines), document.contactID);
    entry = balancedForRounding(booksView(books), entry, entry.lines.front().id);
    // Kept for the billing mark, since the entry is moved away on the next line.
    const Uuid entryID = entry.id;
    record(books, std::move(entry));

    // Searched by id because the stored terms need not be in due-date order, so n, a position in
    // ordered(), cannot be used here.
    for (PaymentTerm& stored : document.plan->terms) {
        if (stored.id != termID) continue;
        stored.billedOn = day;
        stored.entryID = entryID;
        break;
    }
    DocumentIndex::replace(books.documents, documentAt, std::move(document));
}

BilledTerms billDueTerms(Workspace& books, LocalDate day) {
    BilledTerms result;
    // Goes by position because billTerm replaces the document at that position while the loop
    // runs.
    for (std::size_t at = 0; at < books.documents.size(); ++at) {
        const BusinessDocument& document = books.documents[at];
        if (document.status != DocumentStatus::issued || !document.billsEachTerm()) continue;
        // A copy of the terms, still valid after billTerm has replaced the document. Each term is
        // visited once, so the copy's older billing marks do no harm.
        const std::vector<PaymentTerm> terms = document.plan->ordered();
        for (std::size_t k = 0; k < terms.size(); ++k) {
            const PaymentTerm& term = terms[k];
            if (term.isBilled() || term.dueDate > day) continue;
            LocalDate billingDay = term.dueDate;
            // With the books closed through 31 March, a term due 15 March is billed on 1 April,
            // while one due 10 April keeps its date.
            if (books.closedThrough) billingDay = std::max(billingDay, books.closedThrough->addingDays(1));
            const std::string label =
                books.documents[at].number + " " + std::to_string(k + 1) + "/" + std::to_string(terms.size());
            try {
                billTerm(books, at, term.id, billingDay);
            } catch (const Error& error) {
                // Billing a term changes nothing when it fails: this document's later terms
                // wait for it, the other documents go on.
                result.refused.push_back(label + ": " + error.what());
                break;
            }
            result.billed.push_back(label);
        }
    }
    return result;
}

} // namespace kelvo
