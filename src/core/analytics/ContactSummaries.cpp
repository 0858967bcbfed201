/*
 * Builds each contact's money position from the issued documents and its last activity from the
 * documents and the journal. The single summary and the map of all contacts take the same path:
 * documents are gathered into working sums, the journal's latest day is merged in, and the average
 * is worked out last. The single form walks all the documents for one contact, so a list is better
 * served by the map.
 */
#include "core/analytics/ContactSummaries.h"

#include <algorithm>

#include "core/analytics/ContactActivity.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Contact.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {
namespace {

// The days and the number of settled documents stay apart from the summary, because their average
// can only be taken once the last document is in.
struct Working {
    ContactSummary summary;
    std::int64_t days = 0;
    std::int64_t settled = 0;
};

void later(std::optional<LocalDate>& latest, LocalDate date) {
    if (!latest || *latest < date) latest = date;
}

// The rate counts units of the document's currency per reporting unit, hence the division: 110 at
// 1.1 gives 100.00. An amount already in the reporting currency, or without a rate above zero,
// comes back unchanged.
Decimal converted(const AnalyticsBooks& books, const BusinessDocument& d, const Decimal& amount) {
    if (d.currency != books.books().reporting && d.rate > Decimal()) return roundedTo(amount / d.rate, 2);
    return amount;
}

void addDocument(const AnalyticsBooks& books, const BusinessDocument& d, LocalDate today, LocalDate yearStart,
                 Working& w) {
    const std::span<const TaxCode> codes = books.taxCodes();
    const bool bill = d.kind == DocumentKind::bill;
    const Decimal total = books.documentTotal(d);
    // Decides only whether the document is still open. A credit note counts as zero, so it is
    // added to neither receivable nor payable.
    const Decimal balance = d.isCreditNote() ? Decimal() : total - d.amountPaid() - d.amountCredited();
    ContactSummary& s = w.summary;
    if (balance > Decimal()) {
        const Decimal owed = converted(books, d, d.billedTotal(codes) - d.amountPaid() - d.amountCredited());
        (bill ? s.payable : s.receivable) += owed;
        // Overdue bills raise the count as well, but only documents other than bills add to the
        // overdue money.
        const Decimal overdue = overdueAmount(d, today, codes);
        if (overdue > Decimal()) ++s.overdueCount;
        if (!bill) s.overdueReceivable += converted(books, d, overdue);
    } else if (!d.payments.empty()) {
        // The payments are not assumed to be in date order. Issued on 1 March and paid on 10 and
        // 31 March, a document took 30 days; one settled by credits alone has no payments and
        // stays out of the average.
        LocalDate last = d.payments.front().date;
        for (const Payment& p : d.payments) last = std::max(last, p.date);
        w.days += d.issueDate.daysUntil(last);
        ++w.settled;
    }
    if (d.issueDate >= yearStart) {
        // A credit note takes its amount off the year: an invoice of 500 and a credit note of 80
        // leave 420.
        const Decimal amount = converted(books, d, total);
        (bill ? s.billedThisYear : s.invoicedThisYear) += d.isCreditNote() ? -amount : amount;
    }
    later(s.lastActivity, d.issueDate);
    for (const Payment& p : d.payments) later(s.lastActivity, p.date);
}

ContactSummary finished(Working& w) {
    // Whole days, halves rounded away from zero: 45 days over 2 documents is 22.5, shown as 23.
    // Without a settled document the average stays none rather than zero.
    if (w.settled > 0) w.summary.averageDaysToPay = roundedTo(Decimal(w.days) / Decimal(w.settled), 0);
    return w.summary;
}

LocalDate yearStartOf(const AnalyticsBooks& books, LocalDate today) { return fiscalYearStart(books.books(), today); }

} // namespace

ContactDirection ContactSummary::direction(Contact::Kind kind) const {
    if (kind == Contact::Kind::both) return ContactDirection::both;
    // Open balances outrank the contact's kind, which decides only when nothing is open: a vendor
    // with just a receivable stands on the receivable side.
    if (!receivable.isZero() && !payable.isZero()) return ContactDirection::both;
    if (!payable.isZero()) return ContactDirection::payable;
    if (!receivable.isZero()) return ContactDirection::receivable;
    return kind == Contact::Kind::vendor ? ContactDirection::payable : ContactDirection::receivable;
}

bool includes(ContactGroup group, Contact::Kind kind, const ContactSummary& summary) {
    // The groups may overlap: a vendor who owes money is listed among the customers too, and still
    // among the vendors.
    if (kind == Contact::Kind::both) return true;
    if (group == ContactGroup::customers) return kind == Contact::Kind::customer || !summary.receivable.isZero();
    return kind == Contact::Kind::vendor || !summary.payable.isZero();
}

Decimal balance(ContactGroup group, const ContactSummary& summary) {
    return group == ContactGroup::customers ? summary.receivable : summary.payable;
}

ContactSummary summary(const AnalyticsBooks& books, const Contact& contact, LocalDate today) {
    Working w;
    const LocalDate yearStart = yearStartOf(books, today);
    for (const BusinessDocument& d : books.books().documents) {
        if (d.contactID == contact.id && d.status == DocumentStatus::issued) addDocument(books, d, today, yearStart, w);
    }
    if (const auto day = ContactActivity::of(books.books().entries)->latest(contact.id)) {
        later(w.summary.lastActivity, *day);
    }
    return finished(w);
}

std::unordered_map<Uuid, ContactSummary> summaries(const AnalyticsBooks& books, LocalDate today) {
    std::unordered_map<Uuid, Working> working;
    // Every contact gets its place first, so one without documents still has a summary of zeros,
    // and a document naming a contact not in the books finds no place and is passed over.
    for (const Contact& c : books.books().contacts) working.try_emplace(c.id);
    const LocalDate yearStart = yearStartOf(books, today);
    for (const BusinessDocument& d : books.books().documents) {
        if (!d.contactID || d.status != DocumentStatus::issued) continue;
        if (const auto found = working.find(*d.contactID); found != working.end()) {
            addDocument(books, d, today, yearStart, found->second);
        }
    }
    // Fetched once and held through the loop, so each contact costs one look-up.
    const std::shared_ptr<const ContactActivity> activity = ContactActivity::of(books.books().entries);
    for (auto& [id, w] : working) {
        if (const auto day = activity->latest(id)) later(w.summary.lastActivity, *day);
    }
    std::unordered_map<Uuid, ContactSummary> result;
    result.reserve(working.size());
    for (auto& [id, w] : working) result.emplace(id, finished(w));
    return result;
}

} // namespace kelvo
