/*
 * Sorts the documents of a list page into titled groups with totals, one layout per tab, and keeps
 * those groups current. The unpaid and drafts layouts share rows with the lists worked out for the
 * whole books, while the quotes, paid and all layouts build their own rows from the documents
 * passed in. After an edit the unpaid groups can be carried over row by row, and when that fails
 * the caller has to build them again. A filter can narrow finished groups, and the result can be
 * flattened into document IDs in display order. Totals are added up from the rows shown, except
 * for the repeating bills, whose total is set once.
 */
#include "app/views/documents/model/DocumentGroups.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/views/documents/model/ModelSupport.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/Format.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

using namespace ModelSupport;

// A row holds either a document or a run of a repeating item, and the second half relies on that.
// The date is part of a run's ID, so the same item gets a new ID when its next run falls on
// another day.
std::string GroupRow::id() const {
    if (const DocumentListRow* document = this->document()) return document->id();
    const RepeatingRun& run = *repeating();
    return run.item.id.toString() + "-" + run.date.toString();
}

namespace DocumentGroups {

namespace {

// A whole-document row: its due date and its total.
DocumentListRow wholeRow(const BusinessDocument& document, std::span<const TaxCode> codes) {
    // The empty second field says that the row stands for the whole document and not for one of
    // its terms, which order() relies on.
    return DocumentListRow{document, std::nullopt, document.dueDate, document.total(codes)};
}

// `position` is the document's place in the books' list, which followed() needs to match rows
// after an edit. The value is read through `row` before the row is moved away.
GroupRow groupRow(const Workspace& books, std::shared_ptr<const DocumentListRow> row, std::size_t position = 0) {
    const Decimal reporting = reportingValue(books, row->document, row->amount);
    return GroupRow{std::move(row), reporting, Decimal(), position};
}

// For rows built on the spot. Their position stays 0, which does no harm because followed()
// refuses the tabs that use them.
GroupRow groupRow(const Workspace& books, DocumentListRow row) {
    return groupRow(books, std::make_shared<const DocumentListRow>(std::move(row)));
}

// The total text of a group from its rows.
std::optional<QString> totalText(const DocumentGroup& group, const CurrencyCode& reporting) {
    // A fixed total is handed back as it is, and may be empty.
    if (group.totalStyle == DocumentGroup::TotalStyle::fixed) return group.total;
    Decimal sum;
    for (const GroupRow& row : group.rows)
        sum += group.totalStyle == DocumentGroup::TotalStyle::billed ? row.billed : row.reporting;
    const QString text = money(sum, reporting);
    switch (group.totalStyle) {
    case DocumentGroup::TotalStyle::owedBack: return tr("%@ owed back", text);
    case DocumentGroup::TotalStyle::back: return tr("%@ back", text);
    case DocumentGroup::TotalStyle::billed: return tr("%@ billed", text);
    default: return text;
    }
}

// The total is worked out last, because totalText reads the rows and the style already placed in
// the group.
DocumentGroup makeGroup(QString title, const char* symbol, ListTone tone, std::vector<GroupRow> rows,
                        const CurrencyCode& reporting, DocumentGroup::TotalStyle style = DocumentGroup::TotalStyle::sum,
                        std::optional<QString> note = std::nullopt) {
    DocumentGroup group;
    group.title = std::move(title);
    group.symbol = QString::fromLatin1(symbol);
    group.tone = tone;
    group.rows = std::move(rows);
    group.totalStyle = style;
    group.note = std::move(note);
    group.total = totalText(group, reporting);
    return group;
}

// Lets callers build a group without first asking whether it has rows.
void addIfAny(std::vector<DocumentGroup>& groups, DocumentGroup group) {
    if (!group.rows.empty()) groups.push_back(std::move(group));
}

// Rows of documents sorted stably by `key`, latest first when `descending`.
template <typename Key>
std::vector<const BusinessDocument*> sortedBy(std::vector<const BusinessDocument*> documents, Key key,
                                              bool descending) {
    std::stable_sort(documents.begin(), documents.end(), [&](const BusinessDocument* a, const BusinessDocument* b) {
        // Descending order swaps the two sides rather than negating the result. Equal keys then
        // still compare as neither before the other, as the sort requires, and ties keep their
        // incoming order.
        return descending ? key(*b) < key(*a) : key(*a) < key(*b);
    });
    return documents;
}

std::vector<GroupRow> wholeRows(const Workspace& books, const std::vector<const BusinessDocument*>& documents,
                                std::span<const TaxCode> codes) {
    std::vector<GroupRow> rows;
    rows.reserve(documents.size());
    for (const BusinessDocument* document : documents) rows.push_back(groupRow(books, wholeRow(*document, codes)));
    return rows;
}

// The kept rows of the whole books whose documents the page lists, sharing each row.
std::vector<GroupRow> rowsOf(const Workspace& books, std::span<const SharedListRow> list,
                             const std::function<bool(const BusinessDocument&)>& listed) {
    std::vector<GroupRow> rows;
    rows.reserve(list.size());
    for (const SharedListRow& kept : list) {
        // Passes on the pointer to the kept row instead of a copy; followed() later compares these
        // pointers to tell whether a row is still the same one.
        if (listed(kept.row->document)) rows.push_back(groupRow(books, kept.row, kept.position));
    }
    return rows;
}

DocumentGroup draftsGroup(const Workspace& books, std::vector<GroupRow> rows) {
    return makeGroup(tr("Drafts"), "circle.dashed", ListTone::neutral, std::move(rows), books.reporting,
                     DocumentGroup::TotalStyle::sum, tr("not in totals"));
}

// Takes the latest payment date, wherever it stands in the list: payments of 3 May and then 20
// April give 3 May. A document settled without payments, for example by a credit, falls back to
// its due date.
LocalDate paidDate(const BusinessDocument& document) {
    if (document.payments.empty()) return document.dueDate;
    LocalDate latest = document.payments.front().date;
    for (const Payment& payment : document.payments) latest = std::max(latest, payment.date);
    return latest;
}

// Puts each quote in exactly one group; documents without a quote status are passed over.
std::vector<DocumentGroup> quoteGroups(const Workspace& books, DocumentKind kind,
                                       std::span<const BusinessDocument* const> documents, LocalDate today,
                                       std::span<const TaxCode> codes) {
    std::vector<const BusinessDocument*> awaiting, expired, accepted, declined;
    for (const BusinessDocument* document : documents) {
        if (!document->quoteStatus) continue;
        // Expiry is asked before the status, so an open quote past its date is listed under
        // "Expired" and not also as awaiting a reply.
        if (isExpired(*document, today)) expired.push_back(document);
        else if (*document->quoteStatus == QuoteStatus::open) awaiting.push_back(document);
        else if (*document->quoteStatus == QuoteStatus::accepted) accepted.push_back(document);
        else declined.push_back(document);
    }
    const auto due = [](const BusinessDocument& d) { return d.dueDate; };
    const auto issued = [](const BusinessDocument& d) { return d.issueDate; };
    std::vector<DocumentGroup> groups;
    // Open quotes run from the soonest date on, as those need attention first; the other groups
    // show the latest first.
    addIfAny(groups, makeGroup(tr("Awaiting reply"), "doc.badge.clock", ListTone::neutral,
                               wholeRows(books, sortedBy(awaiting, due, false), codes), books.reporting));
    addIfAny(groups, makeGroup(tr("Expired"), "clock", ListTone::warning,
                               wholeRows(books, sortedBy(expired, due, true), codes), books.reporting));
    addIfAny(groups, makeGroup(tr("Accepted"), "checkmark.circle", pageTone(kind),
                               wholeRows(books, sortedBy(accepted, issued, true), codes), books.reporting));
    addIfAny(groups, makeGroup(tr("Declined"), "xmark.circle", ListTone::neutral,
                               wholeRows(books, sortedBy(declined, issued, true), codes), books.reporting));
    return groups;
}

std::vector<DocumentGroup> paidGroups(const Workspace& books, DocumentKind kind,
                                      std::span<const BusinessDocument* const> documents,
                                      std::span<const TaxCode> codes) {
    // Invoices or bills and credit notes are kept apart, since a credit note is listed once issued
    // and is not tested for payment. A document with a refund still due is left out even if it is
    // paid.
    std::vector<const BusinessDocument*> paid, credits;
    for (const BusinessDocument* document : documents) {
        if (document->isCreditNote()) {
            if (document->status == DocumentStatus::issued) credits.push_back(document);
        } else if (isPaid(*document, codes) && refundDue(*document, codes).isZero()) {
            paid.push_back(document);
        }
    }
    std::vector<DocumentGroup> groups;
    // The invoice title carries a context for translators, so the same English word can be
    // translated differently for money received and money spent.
    addIfAny(groups,
             makeGroup(kind == DocumentKind::invoice ? trc("Paid", "money in") : tr("Paid"), "checkmark.circle",
                       pageTone(kind), wholeRows(books, sortedBy(paid, paidDate, true), codes), books.reporting));
    addIfAny(groups, makeGroup(kind == DocumentKind::invoice ? tr("Credit notes") : tr("Vendor credits"),
                               "arrow.uturn.backward.circle", ListTone::neutral,
                               wholeRows(books,
                                         sortedBy(credits, [](const BusinessDocument& d) { return d.issueDate; }, true),
                                         codes),
                               books.reporting));
    return groups;
}

std::vector<DocumentGroup> allGroups(const Workspace& books, std::span<const BusinessDocument* const> documents,
                                     std::span<const TaxCode> codes) {
    // Keyed by the first day of the month, so 3 March and 28 March share the key 1 March. The map
    // runs from old to new, hence the backward walk below.
    std::map<LocalDate, std::vector<const BusinessDocument*>> months;
    for (const BusinessDocument* document : documents) {
        if (document->quoteStatus) continue;
        months[document->issueDate.startOfMonth()].push_back(document);
    }
    std::vector<DocumentGroup> groups;
    for (auto month = months.rbegin(); month != months.rend(); ++month) {
        std::vector<const BusinessDocument*> listed = month->second;
        std::stable_sort(listed.begin(), listed.end(), [](const BusinessDocument* a, const BusinessDocument* b) {
            // Latest issue date first; within one day the number decides, also descending.
            if (a->issueDate != b->issueDate) return b->issueDate < a->issueDate;
            return b->number < a->number;
        });
        std::vector<GroupRow> rows;
        for (const BusinessDocument* document : listed) {
            GroupRow row = groupRow(books, allRow(books, *document));
            // The row's own amount may be just what is still open, so the full total is kept apart
            // in `billed`. Drafts, voided documents and credit notes keep zero there and add
            // nothing to the month's "billed" figure.
            if (document->status == DocumentStatus::issued && !document->isCreditNote())
                row.billed = reportingValue(books, *document, document->total(codes));
            rows.push_back(std::move(row));
        }
        const QString title = QString::fromStdString(Format::date(month->first, "yMMMM", true));
        // Needs no check for rows, as a month enters the map together with its first document.
        groups.push_back(makeGroup(title, "calendar", ListTone::neutral, std::move(rows), books.reporting,
                                   DocumentGroup::TotalStyle::billed));
    }
    return groups;
}

// The lists of the unpaid layout, in their order.
constexpr std::array<DocumentGroup::Role, 5> unpaidRoles{DocumentGroup::Role::refundDue, DocumentGroup::Role::overdue,
                                                         DocumentGroup::Role::dueSoon, DocumentGroup::Role::later,
                                                         DocumentGroup::Role::drafts};

// The whole books' kept rows of one list of the unpaid layout.
std::span<const SharedListRow> keptRows(const SharedUnpaidDocuments& unpaid, DocumentGroup::Role role) {
    // The span looks into `unpaid`, so the caller has to keep that alive while walking it. Drafts
    // are the default case; callers pass the roles of unpaidRoles.
    switch (role) {
    case DocumentGroup::Role::refundDue: return unpaid.refundDue;
    case DocumentGroup::Role::overdue: return unpaid.overdue;
    case DocumentGroup::Role::dueSoon: return unpaid.dueSoon;
    case DocumentGroup::Role::later: return unpaid.later;
    default: return unpaid.drafts;
    }
}

// The group of one list of the unpaid layout, of `rows`.
DocumentGroup unpaidGroup(const Workspace& books, DocumentKind kind, DocumentGroup::Role role,
                          std::vector<GroupRow> rows) {
    const bool invoices = kind == DocumentKind::invoice;
    DocumentGroup group;
    switch (role) {
    case DocumentGroup::Role::refundDue:
        group = makeGroup(tr("Refund due"), "arrow.uturn.backward", ListTone::warning, std::move(rows), books.reporting,
                          invoices ? DocumentGroup::TotalStyle::owedBack : DocumentGroup::TotalStyle::back);
        break;
    case DocumentGroup::Role::overdue:
        group = makeGroup(tr("Overdue"), "exclamationmark.circle", ListTone::warning, std::move(rows), books.reporting);
        break;
    case DocumentGroup::Role::dueSoon:
        group = makeGroup(tr("Due in 7 days"), "calendar.badge.clock", ListTone::warning, std::move(rows),
                          books.reporting);
        break;
    case DocumentGroup::Role::later:
        group = makeGroup(tr("Later"), invoices ? "paperplane" : "calendar", ListTone::neutral, std::move(rows),
                          books.reporting);
        break;
    default: group = draftsGroup(books, std::move(rows)); break;
    }
    // Set after the switch, because each case replaces the whole group. The role is how followed()
    // finds a group again without depending on its translated title.
    group.role = role;
    return group;
}

// The upcoming repeating bills after the unpaid layout's groups, on the bills page when asked.
void addRepeating(std::vector<DocumentGroup>& groups, const Workspace& books, DocumentKind kind, LocalDate today,
                  bool withRepeating) {
    if (!withRepeating || kind != DocumentKind::bill) return;
    if (std::optional<DocumentGroup> repeating = repeatingGroup(books, today)) groups.push_back(std::move(*repeating));
}

std::vector<DocumentGroup> unpaidGroups(const Workspace& books, DocumentKind kind,
                                        const std::function<bool(const BusinessDocument&)>& listed, LocalDate today) {
    // The 7 days match the title "Due in 7 days", and followed() asks for the same span; with
    // another number its rows would fall into different lists.
    const SharedUnpaidDocuments unpaid = sharedUnpaidDocuments(books, today, 7);
    std::vector<DocumentGroup> groups;
    for (const DocumentGroup::Role role : unpaidRoles)
        addIfAny(groups, unpaidGroup(books, kind, role, rowsOf(books, keptRows(unpaid, role), listed)));
    return groups;
}

} // namespace

ListTone pageTone(DocumentKind kind) { return kind == DocumentKind::invoice ? ListTone::moneyIn : ListTone::moneyOut; }

// Picks the amount that matters for the document: the refund if one is due, the open part if it is
// issued and unpaid, otherwise the full total. A total of 300 with 100 paid and 50 credited shows
// 150.
DocumentListRow allRow(const Workspace& books, const BusinessDocument& document) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const Decimal refund = refundDue(document, codes);
    if (refund > Decimal()) return DocumentListRow{document, std::nullopt, document.dueDate, refund};
    if (document.status == DocumentStatus::issued && !document.isCreditNote() && !isPaid(document, codes)) {
        // The next instalment lends just its date; the amount beside it covers everything still
        // open on the document.
        const std::optional<Installment> next = nextInstallment(document, codes);
        return DocumentListRow{document, std::nullopt, next ? next->dueDate : document.dueDate,
                               document.total(codes) - document.amountPaid() - document.amountCredited()};
    }
    return DocumentListRow{document, std::nullopt, document.dueDate, document.total(codes)};
}

// Quotes, Paid and All read `documents`; Drafts and the unpaid layout go through the books' shared
// lists and pick rows with `listed` instead. A tab name not tested here gets the unpaid layout,
// and the repeating bills appear in that layout alone.
std::vector<DocumentGroup> groups(const Workspace& books, DocumentKind kind, std::string_view tab,
                                  std::span<const BusinessDocument* const> documents,
                                  const std::function<bool(const BusinessDocument&)>& listed, LocalDate today,
                                  bool withRepeating) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    if (tab == "Quotes") return quoteGroups(books, kind, documents, today, codes);
    if (tab == "Drafts") {
        const SharedUnpaidDocuments unpaid = sharedUnpaidDocuments(books, today, 7);
        std::vector<DocumentGroup> result;
        addIfAny(result, draftsGroup(books, rowsOf(books, unpaid.drafts, listed)));
        return result;
    }
    if (tab == "Paid") return paidGroups(books, kind, documents, codes);
    if (tab == "All") return allGroups(books, documents, codes);
    std::vector<DocumentGroup> result = unpaidGroups(books, kind, listed, today);
    addRepeating(result, books, kind, today, withRepeating);
    return result;
}

// Brings the unpaid groups up to date after an edit that replaced one stretch of the document
// list, reusing the rows of untouched documents. Rows are moved out of `before` along the way, so
// it can't be used afterwards, not even when the result is none; the caller then builds the groups
// anew with groups().
std::optional<std::vector<DocumentGroup>> followed(std::vector<DocumentGroup>&& before, const Workspace& books,
                                                   DocumentKind kind, std::string_view tab,
                                                   const std::function<bool(const BusinessDocument&)>& listed,
                                                   LocalDate today, bool withRepeating, const ChangedStretch& changed) {
    if (tab == "Quotes" || tab == "Drafts" || tab == "Paid" || tab == "All") return std::nullopt;
    const SharedUnpaidDocuments unpaid = sharedUnpaidDocuments(books, today, 7);
    // The stretch starts at `front` on both sides and ends at `beforeEnd` in the old list and
    // `afterEnd` in the new one. With 4, 6 and 7, the old documents 4 and 5 became the new 4, 5
    // and 6.
    const auto editedBefore = [&](std::size_t at) { return at >= changed.front && at < changed.beforeEnd; };
    const auto editedAfter = [&](std::size_t at) { return at >= changed.front && at < changed.afterEnd; };
    // Where a document not edited stands after the edit.
    const auto moved = [&](std::size_t at) {
        // With those numbers, a document at 8 now stands at 8 - 6 + 7 = 9. Subtracting first keeps
        // the unsigned value from dropping below zero.
        return at < changed.beforeEnd ? at : at - changed.beforeEnd + changed.afterEnd;
    };
    // Stands in for the rows of a role that had no group before. It stays empty, so the roles can
    // share it.
    std::vector<GroupRow> none;
    std::vector<DocumentGroup> groups;
    for (const DocumentGroup::Role role : unpaidRoles) {
        const auto found = std::find_if(before.begin(), before.end(),
                                        [role](const DocumentGroup& group) { return group.role == role; });
        std::vector<GroupRow>& was = found != before.end() ? found->rows : none;
        // The kept rows and the rows listed before are in the same order, the listed ones a part
        // of the kept: walked side by side, a kept row of a document not edited is the next row
        // listed before, or one the filters left out then and leave out now.
        std::vector<GroupRow> rows;
        rows.reserve(was.size() + 1);
        std::size_t next = 0;
        // Steps over old rows of edited documents; their replacements are made from the kept rows.
        const auto passEdited = [&] {
            while (next < was.size() && editedBefore(was[next].position)) ++next;
        };
        for (const SharedListRow& kept : keptRows(unpaid, role)) {
            passEdited();
            // An edited document may have started or stopped passing the filter, so it is asked
            // again and its row is made new.
            if (editedAfter(kept.position)) {
                if (listed(kept.row->document)) rows.push_back(groupRow(books, kept.row, kept.position));
                continue;
            }
            // The document was not edited and is not the next old row, so the filter had left it
            // out and still does. Were the two orders not to match, an old row would remain unused
            // and be caught after the loop.
            if (next == was.size() || moved(was[next].position) != kept.position) continue;
            // The same document's row, which the edit carried over unless the rows were placed afresh.
            if (was[next].document() != kept.row.get()) return std::nullopt;
            // Moving the old row also keeps its reporting value, which saves converting it again.
            rows.push_back(std::move(was[next++]));
            // The new place has to be stored, as the next edit is matched against these positions.
            rows.back().position = kept.position;
        }
        // Edited rows at the very end have no kept row after them to trigger the skip, so they are
        // passed here before the leftovers are checked.
        passEdited();
        // An old row without a counterpart means that the lists no longer line up, and carrying on
        // would lose that row.
        if (next != was.size()) return std::nullopt;
        addIfAny(groups, unpaidGroup(books, kind, role, std::move(rows)));
    }
    // Worked out afresh, since these rows come from the repeating items and not from the document
    // stretch.
    addRepeating(groups, books, kind, today, withRepeating);
    return groups;
}

// Narrows finished groups to the documents `keep` accepts. The heading is copied field by field,
// so that rows about to be dropped are not copied first.
std::vector<DocumentGroup> kept(const std::vector<DocumentGroup>& groups,
                                const std::function<bool(const BusinessDocument&)>& keep,
                                const CurrencyCode& reporting) {
    std::vector<DocumentGroup> result;
    result.reserve(groups.size());
    for (const DocumentGroup& group : groups) {
        DocumentGroup shown;
        shown.title = group.title;
        shown.symbol = group.symbol;
        shown.tone = group.tone;
        shown.role = group.role;
        shown.totalStyle = group.totalStyle;
        // Needed for the fixed style, whose total is read back from the group below; the other
        // styles overwrite it.
        shown.total = group.total;
        shown.note = group.note;
        shown.footer = group.footer;
        for (const GroupRow& row : group.rows) {
            const DocumentListRow* document = row.document();
            // Runs of repeating items have no document to ask about, so they stay.
            if (!document || keep(document->document)) shown.rows.push_back(row);
        }
        // A footer keeps its group alive without rows, as with repeating payments that aren't
        // bills.
        if (shown.rows.empty() && !shown.footer) continue;
        // Added up again from the rows left: of 100 and 250 with just the first kept, the group
        // shows 100.
        shown.total = totalText(shown, reporting);
        result.push_back(std::move(shown));
    }
    return result;
}

// The rate counts units of the item's currency for one unit of the reporting currency, so 110 at a
// rate of 1.1 gives 100. The result is rounded to the reporting currency's smallest unit. An
// amount without a positive rate is returned unchanged, which also rules out a division by zero.
Decimal reportingAmount(const Workspace& books, const RecurringItem& item, const Decimal& amount) {
    if (item.amount.currency == books.reporting || item.rate <= Decimal()) return amount;
    return (amount / item.rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
}

namespace {

// What one run of a repeating item is expected to be, in the item's currency: its amount, or
// for a varying amount the mean of its last three. `index` is the index of `books` that those
// read, made here for the first varying item and kept by the caller for the others.
Decimal expectedAmount(const Workspace& books, const RecurringItem& item, std::optional<AnalyticsBooks>& index) {
    if (!item.varies()) return item.amount.amount;
    if (!index) index.emplace(books);
    const std::vector<Decimal> recent = index->recentAmounts(item, 3);
    // Without past amounts the item's own amount is used, and the division below can't meet a
    // count of zero.
    if (recent.empty()) return item.amount.amount;
    Decimal sum;
    for (const Decimal& amount : recent) sum += amount;
    // Divides by the number of amounts found, which may be below three: 90 and 110 give 100.
    return sum / Decimal(static_cast<std::int64_t>(recent.size()));
}

// The expected amount per month, in the item's currency.
Decimal monthlyAmount(const Workspace& books, const RecurringItem& item, std::optional<AnalyticsBooks>& index) {
    const Decimal amount = expectedAmount(books, item, index);
    // Turns one run's amount into a monthly share, with one overload per frequency as std::visit
    // requires. A weekly 12 gives 12 * 52 / 12 = 52, and a quarterly 300 gives 100. Multiplying
    // before dividing keeps such results exact.
    struct Scale {
        Decimal operator()(const frequency::Weekly&) const { return a * Decimal(52) / Decimal(12); }
        Decimal operator()(const frequency::Monthly&) const { return a; }
        Decimal operator()(const frequency::Quarterly&) const { return a / Decimal(3); }
        Decimal operator()(const frequency::Yearly&) const { return a / Decimal(12); }
        Decimal operator()(const frequency::Daily&) const { return a * Decimal(365) / Decimal(12); }
        Decimal a;
    };
    Decimal monthly = std::visit(Scale{amount}, item.frequency);
    // Spreads the amount over longer intervals: the weekly 52 a month becomes 26 when the item
    // runs every second week.
    if (item.every() > 1) monthly = monthly / Decimal(item.every());
    return monthly;
}

} // namespace

// Splits the active repeating items in two: bills with a run in the coming 30 days become rows,
// and other expense payments are summed into a footer. With payments of the second kind alone, the
// group has a footer but neither rows nor a total.
std::optional<DocumentGroup> repeatingGroup(const Workspace& books, LocalDate today) {
    // Starts tomorrow, so a run dated today is not listed; up to today plus 30 that makes 30 days,
    // both ends counted.
    const LocalDate from = today.addingDays(1);
    const LocalDate through = today.addingDays(30);
    std::vector<RepeatingRun> runs;
    std::vector<const RecurringItem*> others;
    std::optional<AnalyticsBooks> index;
    // Gives null for an ID that no account has, which is why the debit account is tested before
    // its type is read.
    const auto account = [&](const Uuid& id) -> const Account* {
        for (const Account& candidate : books.accounts) {
            if (candidate.id == id) return &candidate;
        }
        return nullptr;
    };
    for (const RecurringItem& item : books.recurring) {
        if (item.isPaused) continue;
        if (item.invoice) {
            // Repeating invoices are passed over entirely: they bring money in and belong neither
            // to the rows nor to the footer.
            if (item.invoice->kind != DocumentKind::bill) continue;
            // An item gets one row, for its earliest run in the window, so a weekly bill is listed
            // and counted once. The minimum is searched for, so the order of the dates doesn't
            // matter.
            const std::vector<LocalDate> dates = occurrences(item, from, through);
            if (!dates.empty())
                runs.push_back(
                    RepeatingRun{item, *std::min_element(dates.begin(), dates.end()), expectedAmount(books, item, index)});
            continue;
        }
        const Account* debit = account(item.debitAccountID);
        if (!bringsMoneyIn(account(item.creditAccountID), debit) && debit && debit->type == AccountType::expense)
            others.push_back(&item);
    }
    if (runs.empty() && others.empty()) return std::nullopt;
    // Being stable, the sort leaves runs of the same day in the order of the books' items.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RepeatingRun& a, const RepeatingRun& b) { return a.date < b.date; });
    DocumentGroup group;
    group.title = tr("Repeating bills · next 30 days");
    group.symbol = QStringLiteral("arrow.triangle.2.circlepath");
    group.tone = ListTone::neutral;
    group.role = DocumentGroup::Role::repeating;
    group.totalStyle = DocumentGroup::TotalStyle::fixed;
    Decimal total;
    // The amounts are converted before they are added, so the total is the sum of the row amounts
    // even when the items differ in currency.
    for (RepeatingRun& run : runs) {
        const Decimal amount = reportingAmount(books, run.item, run.expected);
        total += amount;
        group.rows.push_back(GroupRow{std::make_shared<const RepeatingRun>(std::move(run)), amount, Decimal()});
    }
    if (!group.rows.empty()) group.total = money(total, books.reporting);
    if (!others.empty()) {
        // Converted item by item for the same reason, from what each payment comes to in a month.
        Decimal monthly;
        for (const RecurringItem* item : others) monthly += reportingAmount(books, *item, monthlyAmount(books, *item, index));
        group.footer = RepeatingFooter{
            tr("Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.",
               money(monthly, books.reporting))};
    }
    return group;
}

// Lists the documents in the order shown, with runs of repeating items left out. An invoice with
// one term under "Overdue" and another under "Later" appears once, at the place of the first.
std::vector<Uuid> order(const std::vector<DocumentGroup>& groups) {
    std::vector<Uuid> ids;
    // A document is listed once as a whole or once per open term, so only terms can repeat one.
    std::unordered_set<Uuid> termsSeen;
    for (const DocumentGroup& group : groups) {
        for (const GroupRow& row : group.rows) {
            const DocumentListRow* document = row.document();
            if (!document) continue;
            // insert reports whether the ID was new, so a second term adds nothing. Rows for whole
            // documents skip the set altogether.
            if (!document->term || termsSeen.insert(document->document.id).second) ids.push_back(document->document.id);
        }
    }
    return ids;
}

} // namespace DocumentGroups
} // namespace kelvo
