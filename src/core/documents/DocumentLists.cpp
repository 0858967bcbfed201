#include "core/documents/DocumentLists.h"

#include <algorithm>
#include <iterator>

#include "core/base/UnicodeText.h"
#include "core/documents/DocumentIndex.h"

namespace kelvo {

std::string DocumentListRow::id() const {
    std::string text = document.id.toString();
    if (term && term->term) text += "-" + std::to_string(*term->term);
    return text;
}

std::vector<DocumentListRow> UnpaidDocuments::open() const& {
    std::vector<DocumentListRow> rows;
    rows.reserve(overdue.size() + dueSoon.size() + later.size());
    rows.insert(rows.end(), overdue.begin(), overdue.end());
    rows.insert(rows.end(), dueSoon.begin(), dueSoon.end());
    rows.insert(rows.end(), later.begin(), later.end());
    return rows;
}

std::vector<DocumentListRow> UnpaidDocuments::open() && {
    std::vector<DocumentListRow> rows = std::move(overdue);
    rows.reserve(rows.size() + dueSoon.size() + later.size());
    std::move(dueSoon.begin(), dueSoon.end(), std::back_inserter(rows));
    std::move(later.begin(), later.end(), std::back_inserter(rows));
    return rows;
}

namespace {

// Hands each open row of `document` to `take` in installment order (see `openRows`), so a
// caller that files rows away builds each row once, in place.
template <typename Take>
void eachOpenRow(const BusinessDocument& document, std::span<const TaxCode> codes, Take&& take) {
    if (document.status != DocumentStatus::issued || document.isCreditNote() || document.isQuote()) return;
    const bool plan = document.hasPlan();
    for (const Installment& item : installments(document, codes)) {
        if (item.open.signum() <= 0) continue;
        take(
            DocumentListRow{document, plan ? std::optional<Installment>(item) : std::nullopt, item.dueDate, item.open});
    }
}

} // namespace

std::vector<DocumentListRow> openRows(const BusinessDocument& document, std::span<const TaxCode> codes) {
    std::vector<DocumentListRow> rows;
    eachOpenRow(document, codes, [&](DocumentListRow&& row) { rows.push_back(std::move(row)); });
    return rows;
}

namespace {

// The balance left on an issued document: billed less paid and credited; below zero a refund.
Decimal balanceLeft(const BusinessDocument& document, std::span<const TaxCode> codes) {
    return document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
}

// Puts the rows of `document` in their groups as of `today`, `soon` the last day due soon.
void place(UnpaidDocuments& groups, const BusinessDocument& document, std::span<const TaxCode> codes, LocalDate today,
           LocalDate soon) {
    if (document.isQuote() || document.status == DocumentStatus::voided) return;
    if (document.status == DocumentStatus::draft) {
        groups.drafts.push_back(DocumentListRow{document, std::nullopt, document.dueDate, document.total(codes)});
        return;
    }
    if (document.isCreditNote()) return;
    const Decimal balance = balanceLeft(document, codes);
    if (balance.isNegative()) {
        groups.refundDue.push_back(DocumentListRow{document, std::nullopt, document.dueDate, -balance});
        return;
    }
    const auto file = [&](DocumentListRow&& row) {
        auto& group = row.dueDate < today ? groups.overdue : (row.dueDate <= soon ? groups.dueSoon : groups.later);
        group.push_back(std::move(row));
    };
    // Without a plan the whole document is its one installment, open by the balance just
    // found: its figures are not worked out again.
    if (!document.hasPlan()) {
        if (balance.signum() > 0) file(DocumentListRow{document, std::nullopt, document.dueDate, balance});
        return;
    }
    eachOpenRow(document, codes, file);
}

// Sorts `rows` by due date, then number as text; rows that tie keep their order. A row holds
// a whole document (several hundred bytes, more on the heap), so the order is found on small
// keys and each row then moved about once: a sort of the rows themselves would move each of
// them log n times and, from a few hundred rows on, through memory beyond the cache.
void sortRows(std::vector<DocumentListRow>& rows) {
    struct Key {
        LocalDate dueDate;
        const std::string* number;
        std::size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at)
        keys.push_back(Key{rows[at].dueDate, &rows[at].document.number, at});
    // Ties broken by position: the order a stable sort gives.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.dueDate != b.dueDate) return a.dueDate < b.dueDate;
        if (const int order = a.number->compare(*b.number); order != 0) return order < 0;
        return a.at < b.at;
    });
    // Row `keys[i].at` goes to place i: each cycle of that permutation is followed once.
    std::vector<bool> placed(rows.size(), false);
    for (std::size_t start = 0; start < rows.size(); ++start) {
        if (placed[start] || keys[start].at == start) continue;
        DocumentListRow first = std::move(rows[start]);
        std::size_t to = start;
        while (keys[to].at != start) {
            rows[to] = std::move(rows[keys[to].at]);
            placed[to] = true;
            to = keys[to].at;
        }
        rows[to] = std::move(first);
        placed[to] = true;
    }
}

void sortGroups(UnpaidDocuments& groups) {
    for (auto* group : {&groups.refundDue, &groups.overdue, &groups.dueSoon, &groups.later, &groups.drafts})
        sortRows(*group);
}

} // namespace

bool listedAsUnpaid(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.isQuote() || document.status == DocumentStatus::voided) return false;
    if (document.status == DocumentStatus::draft) return true;
    if (document.isCreditNote()) return false;
    const Decimal balance = balanceLeft(document, codes);
    if (balance.isNegative()) return true;
    // Without a plan the one installment is open by the balance.
    if (!document.hasPlan()) return balance.signum() > 0;
    return !openInstallments(document, codes).empty();
}

UnpaidDocuments unpaidDocuments(const Workspace& books, std::span<const BusinessDocument> documents, LocalDate today,
                                std::int64_t soonDays) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const LocalDate soon = today.addingDays(soonDays);
    UnpaidDocuments groups;
    for (const BusinessDocument& document : documents) place(groups, document, codes, today, soon);
    sortGroups(groups);
    return groups;
}

UnpaidDocuments unpaidDocuments(const Workspace& books, LocalDate today, std::int64_t soonDays) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const LocalDate soon = today.addingDays(soonDays);
    UnpaidDocuments groups;
    // In list order, as a walk over all of them would meet them: ties sort the same way.
    for (const std::size_t at : DocumentIndex::openPositions(books.documents, codes))
        place(groups, books.documents[at], codes, today, soon);
    sortGroups(groups);
    return groups;
}

Decimal paidRecently(const Workspace& books, std::span<const BusinessDocument> documents, LocalDate today,
                     std::int64_t days) {
    const LocalDate after = today.addingDays(-days);
    const int scale = books.reporting.minorUnits();
    Decimal sum;
    for (const BusinessDocument& document : documents) {
        for (const Payment& payment : document.payments) {
            if (!(after < payment.date) || today < payment.date) continue;
            if (document.currency == books.reporting || payment.rate.signum() <= 0) {
                sum += payment.amount;
            } else {
                sum += (payment.amount / payment.rate).rounded(scale, RoundingMode::plain);
            }
        }
    }
    return sum;
}

Decimal reportingValue(const Workspace& books, const BusinessDocument& document, const Decimal& amount) {
    if (document.currency == books.reporting || document.rate.signum() <= 0) return amount;
    return (amount / document.rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
}

std::optional<Decimal> convertedValue(const Workspace& books, const BusinessDocument& document, const Decimal& amount) {
    if (document.currency == books.reporting) return amount;
    if (document.rate.signum() > 0) return amount / document.rate;
    const std::optional<Decimal> rate = books.rates.rate(document.currency, document.issueDate);
    if (!rate || rate->signum() <= 0) return std::nullopt;
    return amount / *rate;
}

Decimal reportingTotal(const Workspace& books, std::span<const DocumentListRow> rows) {
    Decimal sum;
    for (const DocumentListRow& row : rows) sum += reportingValue(books, row.document, row.amount);
    return sum;
}

bool documentMatches(const BusinessDocument& document, std::string_view search,
                     const std::optional<std::string>& contactName) {
    const std::string_view trimmed = UnicodeText::trimmingWhitespace(search);
    if (trimmed.empty()) return true;
    const std::string needle = UnicodeText::folded(trimmed, true);
    const auto has = [&](std::string_view text) {
        return UnicodeText::folded(text, true).find(needle) != std::string::npos;
    };
    if (contactName && has(*contactName)) return true;
    if (has(document.number)) return true;
    if (document.reference && has(*document.reference)) return true;
    if (document.memo && has(*document.memo)) return true;
    return std::any_of(document.lines.begin(), document.lines.end(),
                       [&](const DocumentLine& line) { return has(line.description); });
}

} // namespace kelvo
