/*
 * Builds a contact's statement in a single currency: an opening balance, dated lines with a
 * running balance, and the items still open at the end. customerStatement first turns issued
 * invoices and credit notes into signed lines, then sorts them and splits them at the range's
 * dates. Aging and open items come from a second pass over the same documents, not from the lines.
 * Both passes mark in `inPlay` the documents that matter to the statement, and those marks decide
 * its brand.
 */
#include "core/reports/CustomerStatement.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/documents/DocumentFigures.h"
#include "core/reports/AgingOptions.h"
#include "core/reports/TextOrder.h"

namespace kelvo {

namespace {

// The pointer leads into `books.contacts` and holds only while that collection is unchanged.
const Contact* findContact(const Workspace& books, const Uuid& id) {
    const auto found = std::ranges::find(books.contacts, id, &Contact::id);
    return found == books.contacts.end() ? nullptr : &*found;
}

// Credit notes pass this test as well, since they share the invoice kind; quotes do not.
bool isStatementInvoice(const BusinessDocument& d, const Uuid& contactID) {
    return d.contactID == contactID && d.kind == DocumentKind::invoice && !d.isQuote();
}

} // namespace

std::vector<CurrencyCode> statementCurrencies(const Workspace& books, const Uuid& contactID) {
    // Documents may still name a contact the books no longer hold: nothing to offer for it.
    const Contact* contact = findContact(books, contactID);
    if (contact == nullptr) return {};
    // The set removes duplicates and sorts the codes. Any status but draft counts here, whereas
    // customerStatement takes issued documents only.
    std::set<std::string> held;
    for (const BusinessDocument& d : books.documents) {
        if (isStatementInvoice(d, contactID) && d.status != DocumentStatus::draft) {
            held.insert(normalizedText(d.currency.rawValue()));
        }
    }
    std::vector<CurrencyCode> result;
    if (held.empty()) return result;
    const CurrencyCode preferred = contact->currency ? *contact->currency : books.reporting;
    // The preferred currency leads only if documents use it: with EUR, GBP and USD held and USD
    // preferred, the result is USD, EUR, GBP.
    if (held.contains(normalizedText(preferred.rawValue()))) result.push_back(preferred);
    for (const std::string& code : held) {
        if (code != normalizedText(preferred.rawValue())) result.emplace_back(code);
    }
    return result;
}

std::optional<CustomerStatement> customerStatement(const Workspace& books, const Uuid& contactID,
                                                   std::optional<CurrencyCode> currency, LocalDate from, LocalDate to) {
    const Contact* contact = findContact(books, contactID);
    if (contact == nullptr) return std::nullopt;
    if (!currency) {
        const std::vector<CurrencyCode> offered = statementCurrencies(books, contactID);
        // With no documents to go by, the contact's own currency is used, then the reporting
        // currency.
        currency = !offered.empty() ? offered.front() : contact->currency.value_or(books.reporting);
    }
    CustomerStatement statement{.contact = *contact, .currency = *currency, .from = from, .to = to};

    const std::vector<TaxCode> codes = books.taxCodes.toVector();
    std::unordered_map<Uuid, const BusinessDocument*> byID;
    // Covers all documents, not just this contact's, so that a credit note can name whichever
    // document it credits. The first one wins if an id occurs twice.
    for (const BusinessDocument& d : books.documents) byID.try_emplace(d.id, &d);
    std::vector<const BusinessDocument*> documents;
    for (const BusinessDocument& d : books.documents) {
        if (isStatementInvoice(d, contactID) && d.status == DocumentStatus::issued && d.currency == *currency) {
            documents.push_back(&d);
        }
    }

    struct Gathered {
        CustomerStatement::Line line;
        std::string sortNumber;
    };
    std::vector<Gathered> gathered;
    // Runs parallel to `documents`, one flag for each.
    std::vector<bool> inPlay(documents.size(), false);
    const auto add = [&](CustomerStatement::Line line) {
        std::string key = normalizedText(line.number);
        gathered.push_back({std::move(line), std::move(key)});
    };
    for (std::size_t di = 0; di < documents.size(); ++di) {
        const BusinessDocument& d = *documents[di];
        // Marks where this document's lines begin, so that the check after the branches looks at
        // them alone.
        const std::size_t first = gathered.size();
        const std::string description = d.lines.empty() ? std::string() : d.lines.front().description;
        if (d.isCreditNote()) {
            // A credit note lowers the balance even when the document it credits is gone; it is
            // never shown as a charge.
            const auto credited = byID.find(*d.creditFor);
            add({.date = d.issueDate,
                 .kind = CustomerStatement::Kind::credit,
                 .number = d.number,
                 .detail = credited != byID.end() ? credited->second->number : std::string(),
                 .amount = -(d.subtotal() + d.tax(codes))});
        } else {
            // When each term is billed separately, the billed terms are the charges, each on its
            // own date, in place of one charge on the issue date.
            if (d.billsEachTerm()) {
                const std::vector<PaymentTerm> terms = d.plan->ordered();
                for (std::size_t t = 0; t < terms.size(); ++t) {
                    if (!terms[t].billedOn) continue;
                    // The label counts positions in the whole plan, so skipping an unbilled term
                    // does not renumber the later ones.
                    add({.date = *terms[t].billedOn,
                         .kind = CustomerStatement::Kind::invoice,
                         .number = installmentLabel(d, Installment{.term = static_cast<std::int64_t>(t) + 1,
                                                                   .count = static_cast<std::int64_t>(terms.size())}),
                         .detail = description,
                         .amount = terms[t].amount});
                }
            } else {
                add({.date = d.issueDate,
                     .kind = CustomerStatement::Kind::invoice,
                     .number = d.number,
                     .detail = description,
                     .amount = d.subtotal() + d.tax(codes)});
            }
            for (const Payment& payment : d.payments) {
                add({.date = payment.date,
                     .kind = payment.amount.isNegative() ? CustomerStatement::Kind::refund
                                                         : CustomerStatement::Kind::payment,
                     .number = d.number,
                     .amount = -payment.amount});
            }
        }
        for (std::size_t i = first; i < gathered.size(); ++i) {
            if (gathered[i].line.date >= from && gathered[i].line.date <= to) inPlay[di] = true;
        }
    }

    std::ranges::stable_sort(gathered, [](const Gathered& a, const Gathered& b) {
        if (a.line.date != b.line.date) return a.line.date < b.line.date;
        // On the same day charges come before credits and payments, so that an invoice paid at
        // once does not push the running balance below zero first.
        const bool aInvoice = a.line.kind == CustomerStatement::Kind::invoice;
        const bool bInvoice = b.line.kind == CustomerStatement::Kind::invoice;
        if (aInvoice != bInvoice) return aInvoice;
        return a.sortNumber < b.sortNumber;
    });
    for (const Gathered& g : gathered) {
        // Everything before the range is folded into the opening balance: an earlier invoice of
        // 100 opens at 100, and a payment of 40 within the range then leaves 60.
        if (g.line.date < from) statement.opening += g.line.amount;
    }
    Decimal running = statement.opening;
    for (Gathered& g : gathered) {
        if (g.line.date < from || g.line.date > to) continue;
        running += g.line.amount;
        g.line.balance = running;
        // The line is moved out, so `gathered` must not be read after this loop.
        statement.lines.push_back(std::move(g.line));
    }
    statement.closing = running;

    for (std::size_t di = 0; di < documents.size(); ++di) {
        const BusinessDocument& d = *documents[di];
        // Credit notes have already lowered the balance through their lines and are not aged as
        // items of their own.
        if (d.isCreditNote() || d.issueDate > to) continue;
        const Decimal due = d.balanceDue(codes, to);
        if (due.isZero()) continue;
        if (due.isNegative()) {
            // An overpaid invoice reduces the "Current" bucket and adds no open item.
            statement.aging[0] += due;
            continue;
        }
        for (const Installment& part : openInstallments(d, codes, true, to)) {
            // Age is counted at the end of the range: a part due 30 days before `to` falls in
            // bucket 1, one due 31 days before in bucket 2, and one not yet due in bucket 0.
            statement.aging[static_cast<std::size_t>(statementAgingBucket(to.daysSince(part.dueDate)))] += part.open;
            statement.open.push_back({installmentLabel(d, part), part.dueDate, part.open});
            // An old invoice without a line in the range still counts for the brand while part of
            // it is open.
            inPlay[di] = true;
        }
    }
    std::ranges::stable_sort(statement.open, {}, &CustomerStatement::OpenItem::due);

    std::vector<std::optional<Uuid>> distinct;
    for (std::size_t di = 0; di < documents.size(); ++di) {
        // Having no brand is a value of its own here, so a mix of branded and unbranded documents
        // leaves the statement without a brand.
        if (inPlay[di] && std::ranges::find(distinct, documents[di]->brandID) == distinct.end()) {
            distinct.push_back(documents[di]->brandID);
            // Two different values already settle the matter.
            if (distinct.size() > 1) break;
        }
    }
    if (distinct.size() == 1) statement.brandID = distinct.front();
    return statement;
}

} // namespace kelvo
