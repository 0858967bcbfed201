#include "core/documents/DocumentLists.h"

#include <algorithm>
#include <iterator>
#include <tuple>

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

// The group a row of the unpaid lists belongs to whatever the date; an open row is overdue,
// due soon or later by its due date.
enum class Standing { refundDue, open, draft };

// Hands the rows of `document` to `take(standing, row)`, in installment order.
template <typename Take>
void placeRows(const BusinessDocument& document, std::span<const TaxCode> codes, Take&& take) {
    if (document.isQuote() || document.status == DocumentStatus::voided) return;
    if (document.status == DocumentStatus::draft) {
        take(Standing::draft, DocumentListRow{document, std::nullopt, document.dueDate, document.total(codes)});
        return;
    }
    if (document.isCreditNote()) return;
    const Decimal balance = balanceLeft(document, codes);
    if (balance.isNegative()) {
        take(Standing::refundDue, DocumentListRow{document, std::nullopt, document.dueDate, -balance});
        return;
    }
    // Without a plan the whole document is its one installment, open by the balance just
    // found: its figures are not worked out again.
    if (!document.hasPlan()) {
        if (balance.signum() > 0)
            take(Standing::open, DocumentListRow{document, std::nullopt, document.dueDate, balance});
        return;
    }
    eachOpenRow(document, codes, [&](DocumentListRow&& row) { take(Standing::open, std::move(row)); });
}

// Puts the rows of `document` in their groups as of `today`, `soon` the last day due soon.
void place(UnpaidDocuments& groups, const BusinessDocument& document, std::span<const TaxCode> codes, LocalDate today,
           LocalDate soon) {
    placeRows(document, codes, [&](Standing standing, DocumentListRow&& row) {
        switch (standing) {
        case Standing::refundDue: groups.refundDue.push_back(std::move(row)); return;
        case Standing::draft: groups.drafts.push_back(std::move(row)); return;
        case Standing::open: break;
        }
        auto& group = row.dueDate < today ? groups.overdue : (row.dueDate <= soon ? groups.dueSoon : groups.later);
        group.push_back(std::move(row));
    });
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

// The whole books' rows of one state of the documents, judged under `codes`: each group sorted
// by due date, then number as text, then the document's place, a document's rows in
// installment order, as `sortRows` orders the rows placed document after document. Attached
// to the state; never changed once attached, except by an edit of a list that alone holds it.
struct UnpaidRows {
    std::vector<TaxCode> codes;
    std::vector<SharedListRow> refundDue;
    std::vector<SharedListRow> open;
    std::vector<SharedListRow> drafts;

    std::vector<SharedListRow>& group(Standing standing) {
        switch (standing) {
        case Standing::refundDue: return refundDue;
        case Standing::draft: return drafts;
        case Standing::open: break;
        }
        return open;
    }

    // Files the rows of `document`, at `position` in the documents, each after the rows that
    // sort before it or tie with it.
    void add(const BusinessDocument& document, std::size_t position) {
        placeRows(document, codes, [&](Standing standing, DocumentListRow&& row) {
            std::vector<SharedListRow>& rows = group(standing);
            const auto at = std::upper_bound(rows.begin(), rows.end(), std::tie(row.dueDate, row.document.number, position),
                                             [](const auto& key, const SharedListRow& kept) {
                                                 const DocumentListRow& other = *kept.row;
                                                 return key < std::tie(other.dueDate, other.document.number, kept.position);
                                             });
            rows.insert(at, SharedListRow{std::make_shared<const DocumentListRow>(std::move(row)), position});
        });
    }
};

std::shared_ptr<UnpaidRows> placedRows(const RecordList<BusinessDocument>& documents, std::span<const TaxCode> codes) {
    auto rows = std::make_shared<UnpaidRows>();
    rows->codes.assign(codes.begin(), codes.end());
    UnpaidRows& made = *rows;
    // In list order, each group's rows then sorted as `sortRows` sorts them.
    for (const std::size_t at : DocumentIndex::openPositions(documents, codes)) {
        placeRows(documents[at], codes, [&](Standing standing, DocumentListRow&& row) {
            made.group(standing).push_back(SharedListRow{std::make_shared<const DocumentListRow>(std::move(row)), at});
        });
    }
    for (std::vector<SharedListRow>* group : {&made.refundDue, &made.open, &made.drafts}) {
        std::stable_sort(group->begin(), group->end(), [](const SharedListRow& a, const SharedListRow& b) {
            return std::tie(a.row->dueDate, a.row->document.number) < std::tie(b.row->dueDate, b.row->document.number);
        });
    }
    return rows;
}

// The kept rows of the state `documents`, placed on the first question under `codes`. Made
// outside the attachment's lock, since placing asks the state for its open documents: two
// threads asking at once may both place them, and either answer is the state's.
std::shared_ptr<const UnpaidRows> keptRows(const RecordList<BusinessDocument>& documents,
                                           std::span<const TaxCode> codes) {
    std::shared_ptr<UnpaidRows> rows = documents.attachment<UnpaidRows>();
    if (!rows || !std::equal(rows->codes.begin(), rows->codes.end(), codes.begin(), codes.end())) {
        // None yet, or the tax codes changed since: placed under these, for this state from now on.
        rows = placedRows(documents, codes);
        documents.attach(rows);
    }
    return rows;
}

} // namespace

std::shared_ptr<void> movedUnpaidRows(RecordList<BusinessDocument>& documents, std::size_t at,
                                      const BusinessDocument& document) {
    // Held by this list alone, the rows change in place; otherwise a copy of the row pointers.
    std::shared_ptr<UnpaidRows> rows = documents.takeAttachment<UnpaidRows>();
    if (!rows) {
        const std::shared_ptr<UnpaidRows> before = documents.attachment<UnpaidRows>();
        if (!before) return nullptr;
        rows = std::make_shared<UnpaidRows>(*before);
    }
    if (at < documents.size()) {
        for (std::vector<SharedListRow>* group : {&rows->refundDue, &rows->open, &rows->drafts})
            std::erase_if(*group, [at](const SharedListRow& kept) { return kept.position == at; });
    }
    rows->add(document, at);
    return rows;
}

void attachUnpaidRows(const RecordList<BusinessDocument>& documents, std::shared_ptr<void> rows) {
    if (rows) documents.attach(std::static_pointer_cast<UnpaidRows>(std::move(rows)));
}

SharedUnpaidDocuments sharedUnpaidDocuments(const Workspace& books, LocalDate today, std::int64_t soonDays) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const LocalDate soon = today.addingDays(soonDays);
    std::shared_ptr<const UnpaidRows> rows = keptRows(books.documents, codes);
    SharedUnpaidDocuments shared;
    const std::span<const SharedListRow> open(rows->open);
    // Sorted by due date first: overdue, due soon and later are three runs of the open rows.
    const auto dueFrom = [&](LocalDate day) {
        return static_cast<std::size_t>(
            std::partition_point(open.begin(), open.end(),
                                 [day](const SharedListRow& kept) { return kept.row->dueDate < day; }) -
            open.begin());
    };
    const std::size_t soonFrom = dueFrom(today);
    const std::size_t laterFrom = std::max(soonFrom, dueFrom(soon.addingDays(1)));
    shared.refundDue = rows->refundDue;
    shared.overdue = open.first(soonFrom);
    shared.dueSoon = open.subspan(soonFrom, laterFrom - soonFrom);
    shared.later = open.subspan(laterFrom);
    shared.drafts = rows->drafts;
    shared.keep = std::move(rows);
    return shared;
}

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
    const SharedUnpaidDocuments shared = sharedUnpaidDocuments(books, today, soonDays);
    const auto copied = [](std::span<const SharedListRow> rows) {
        std::vector<DocumentListRow> copies;
        copies.reserve(rows.size());
        for (const SharedListRow& kept : rows) copies.push_back(*kept.row);
        return copies;
    };
    return UnpaidDocuments{copied(shared.refundDue), copied(shared.overdue), copied(shared.dueSoon),
                           copied(shared.later), copied(shared.drafts)};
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
