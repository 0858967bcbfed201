/*
 * Works out what the invoices and bills pages show around their list, and keeps the list itself
 * current. The free functions are computed from their arguments alone; `DocumentsList` holds state
 * between calls. Its `update` compares the new books, day and filters with those it holds, has
 * `refilter` replace the documents that differ, takes the groups from `DocumentGroups`, and then
 * narrows both by the search. `summary` is given the resulting documents and groups and adds up
 * the figures of the open tab. The documents are passed around as pointers into the books, so the
 * books they came from must stay alive as long as they are used.
 */
#include "app/views/documents/model/DocumentsPageModel.h"

#include <QCollator>

#include <algorithm>
#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace DocumentsPageModel {

namespace {

SummaryFigure figure(SummaryLabel label, const Decimal& amount, ListTone tone) {
    SummaryFigure result;
    result.label = std::move(label);
    result.amount = amount;
    result.tone = tone;
    return result;
}

// For text already translated with `trc`, where a context picks the wording; the other labels are
// built from a `textKey` instead.
SummaryLabel shown(const QString& text) { return SummaryLabel::asGiven(text.toStdString()); }

} // namespace

// These keys are more than labels: `summary`, `emptyState`, `newTitle` and the grouping receive
// the same strings, so a key renamed here must be renamed in each comparison. The views point at
// string literals and so stay valid after the call.
std::vector<std::string_view> tabs(DocumentKind kind) {
    if (kind == DocumentKind::invoice) return {"Unpaid", "Quotes", "Drafts", "Paid", "All"};
    return {"Unpaid", "Drafts", "Paid", "All"};
}

// The contexts "invoices tab" and "tab" let a language word the same English label differently on
// the two pages. A key that matches no case is handed to `tr` as it is.
QString tabLabel(DocumentKind kind, std::string_view key) {
    const bool invoices = kind == DocumentKind::invoice;
    if (key == "Unpaid") return invoices ? trc("Unpaid", "invoices tab") : trc("Unpaid", "tab");
    if (key == "Quotes") return tr("Quotes");
    if (key == "Drafts") return tr("Drafts");
    if (key == "Paid") return invoices ? trc("Paid", "invoices tab") : trc("Paid", "tab");
    if (key == "All") return invoices ? trc("All", "invoices tab") : tr("All");
    return tr(key);
}

std::string openedTab(std::string_view key) { return key == "Draft" ? std::string("Drafts") : std::string(key); }

bool filtered(const DocumentsFilters& filters) {
    return !trimmingSpacesAndTabs(filters.query).empty() || filters.contact.has_value();
}

// "main" takes documents without a brand and also those whose brand id is no longer among the
// books' brands. Without the second test a document of a removed brand would show under "all" but
// under no brand the filter offers.
bool showsBrand(const Workspace& books, const BusinessDocument& document, std::string_view brand) {
    if (brand == "all") return true;
    if (brand == "main") {
        if (!document.brandID) return true;
        return std::none_of(books.brands.begin(), books.brands.end(),
                            [&](const Brand& b) { return b.id == *document.brandID; });
    }
    return document.brandID && document.brandID->toString() == brand;
}

// Tests neither the tab nor the search: the tab goes to `DocumentGroups` and the search is applied
// later in `update`. A document without a contact fails as soon as a contact filter is set, since
// an empty optional never equals a filled one.
bool passes(const Workspace& books, DocumentKind kind, const DocumentsFilters& filters,
            const BusinessDocument& document) {
    return document.kind == kind && showsBrand(books, document, filters.brand) &&
           (!filters.contact || document.contactID == filters.contact);
}

// Only the kind decides which contacts are offered, so the options stay the same when the brand
// filter or the tab changes.
std::vector<SelectOption<std::optional<Uuid>>> contactOptions(const Workspace& books, DocumentKind kind) {
    std::unordered_set<Uuid> used;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind == kind && document.contactID) used.insert(*document.contactID);
    }
    std::vector<const Contact*> contacts;
    for (const Contact& contact : books.contacts) {
        if (used.contains(contact.id)) contacts.push_back(&contact);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names are compared by the locale's rules without regard to case, so "acme" and "Acme" rank
    // as equal; the stable sort then leaves such contacts in the books' order instead of an
    // arbitrary one.
    std::stable_sort(contacts.begin(), contacts.end(), [&](const Contact* a, const Contact* b) {
        return collator.compare(QString::fromStdString(a->name), QString::fromStdString(b->name)) < 0;
    });
    std::vector<SelectOption<std::optional<Uuid>>> options;
    // The value is left empty on purpose: chosen as the contact filter, it means no filter.
    SelectOption<std::optional<Uuid>> all;
    all.label = (kind == DocumentKind::invoice ? tr("All customers") : tr("All vendors")).toStdString();
    options.push_back(std::move(all));
    for (const Contact* contact : contacts) {
        SelectOption<std::optional<Uuid>> option;
        option.value = contact->id;
        option.label = contact->name;
        options.push_back(std::move(option));
    }
    return options;
}

// The values are the strings `showsBrand` understands: "all", "main" or the text of a brand id.
// The two must change together.
std::vector<SelectOption<std::string>> brandOptions(const Workspace& books) {
    std::vector<SelectOption<std::string>> options;
    options.push_back({"all", tr("All brands").toStdString()});
    options.push_back({"main", books.name});
    for (const Brand& brand : books.brands) options.push_back({brand.id.toString(), brand.name});
    return options;
}

// Counts templates that are not paused. The `invoice` member carries the template for bills too,
// so its kind has to be checked; items without one are skipped.
int recurringCount(const Workspace& books, DocumentKind kind) {
    return static_cast<int>(std::count_if(books.recurring.begin(), books.recurring.end(), [&](const RecurringItem& item) {
        return !item.isPaused && item.invoice && item.invoice->kind == kind;
    }));
}

// The number appears on the invoices page alone, and only when it is above zero: three active
// invoice templates give "Recurring · 3", while three active bill templates give "Recurring".
QString recurringTitle(const Workspace& books, DocumentKind kind) {
    const int count = recurringCount(books, kind);
    if (kind == DocumentKind::bill || count == 0) return tr("Recurring");
    return tr("Recurring · %ld", static_cast<std::int64_t>(count));
}

// Returns the English key, unlike `tabLabel`, which returns translated text. The tab is tested
// before the kind, so "Quotes" decides the title by itself.
QString newTitle(DocumentKind kind, std::string_view tab) {
    if (tab == "Quotes") return QString::fromUtf8(textKey("New quote"));
    return kind == DocumentKind::invoice ? QString::fromUtf8(textKey("New invoice")) : QString::fromUtf8(textKey("New bill"));
}

const char* searchPrompt(DocumentKind kind) {
    return kind == DocumentKind::invoice ? textKey("Search customer, number or reference")
                                         : textKey("Search vendor, number or description");
}

// The cases run from the most specific to the most general and the first that applies returns. A
// search comes before a contact filter, so with both set the button clears the search and the
// contact only adds the hint about trying another filter.
EmptyState emptyState(const Workspace& books, DocumentKind kind, const DocumentsFilters& filters) {
    EmptyState state;
    const bool invoices = kind == DocumentKind::invoice;
    const std::string_view query = trimmingSpacesAndTabs(filters.query);
    if (!query.empty()) {
        state.noResults = true;
        state.title = QString::fromUtf8(query.data(), static_cast<qsizetype>(query.size()));
        if (filters.contact) state.message = QString::fromUtf8(textKey("Try another name, number or filter."));
        state.action = EmptyState::Action::clearSearch;
        return state;
    }
    if (filters.contact) {
        state.symbol = QStringLiteral("magnifyingglass");
        state.title = invoices ? QString::fromUtf8(textKey("No invoices match")) : QString::fromUtf8(textKey("No bills match"));
        state.message = QString::fromUtf8(textKey("Try another name, number or filter."));
        state.action = EmptyState::Action::clearFilters;
        state.actionTitle = QString::fromUtf8(textKey("Clear filters"));
        state.actionSymbol = QStringLiteral("xmark");
        return state;
    }
    // These flags look at every document of the kind, whatever its brand. An empty list under one
    // brand therefore does not claim "No invoices yet" when another brand has some; it falls
    // through to "Nothing here".
    bool any = false;
    bool anyQuote = false;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind) continue;
        any = true;
        anyQuote = anyQuote || document.isQuote();
    }
    if (filters.tab == "Quotes" && !anyQuote) {
        state.symbol = QStringLiteral("doc.text.magnifyingglass");
        state.title = QString::fromUtf8(textKey("No quotes yet"));
        state.message = QString::fromUtf8(textKey("A quote is the price you send before the work starts. When the customer says "
                                       "yes, turn it into an invoice in one click."));
        state.action = EmptyState::Action::newQuote;
        state.actionTitle = QString::fromUtf8(textKey("New quote"));
        state.actionSymbol = QStringLiteral("plus");
        state.primary = true;
        return state;
    }
    if (filters.tab != "Quotes" && !any) {
        state.symbol = invoices ? QStringLiteral("doc.text") : QStringLiteral("doc.plaintext");
        state.title = invoices ? QString::fromUtf8(textKey("No invoices yet")) : QString::fromUtf8(textKey("No bills yet"));
        state.message = invoices ? QString::fromUtf8(textKey("Create an invoice, issue it to post it to your books, then record "
                                                  "payments as they arrive."))
                                 : QString::fromUtf8(textKey("Enter a bill when it arrives, then record the payment when you "
                                                  "pay it."));
        state.action = EmptyState::Action::newDocument;
        state.actionTitle = invoices ? QString::fromUtf8(textKey("New invoice")) : QString::fromUtf8(textKey("New bill"));
        state.actionSymbol = QStringLiteral("plus");
        state.primary = true;
        return state;
    }
    // Reached when documents exist but the open tab or brand shows none of them. The action stays
    // `none`, so no button is offered.
    const bool drafts = filters.tab == "Drafts";
    state.symbol = drafts ? QStringLiteral("circle.dashed") : QStringLiteral("tray");
    state.title = QString::fromUtf8(textKey("Nothing here"));
    if (drafts) state.message = QString::fromUtf8(textKey("No drafts. A new document stays a draft until you issue it."));
    return state;
}

// Sums payments, not documents, so part payments count as well. Negative amounts lower the sum.
Decimal paidRecently(const Workspace& books, std::span<const BusinessDocument* const> documents, LocalDate today,
                     std::int64_t days) {
    // The first day is left out and `today` is included, which makes exactly `days` days: with 30
    // days on the 31st of a month, `after` is the 1st and payments from the 2nd to the 31st count.
    const LocalDate after = today.addingDays(-days);
    const int scale = books.reporting.minorUnits();
    Decimal sum;
    for (const BusinessDocument* document : documents) {
        for (const Payment& payment : document->payments) {
            if (payment.date <= after || payment.date > today) continue;
            // The rate is units of the document's currency for one of the reporting currency, so
            // 110 at a rate of 1.1 adds 100. Each payment is rounded before it is added. A rate of
            // zero or less is never divided by; the amount is then added as it stands.
            const bool converts = document->currency != books.reporting && payment.rate > Decimal();
            sum += converts ? (payment.amount / payment.rate).rounded(scale, RoundingMode::plain) : payment.amount;
        }
    }
    return sum;
}

// Each tab has its own branch that returns; any other key, "Unpaid" among them, reaches the last
// part. Only that part reads `groups`; the others work from `documents`.
Summary summary(const Workspace& books, DocumentKind kind, std::string_view tab,
                std::span<const BusinessDocument* const> documents, std::span<const DocumentGroup> groups,
                LocalDate today, std::optional<Decimal> paidLast30Days) {
    // A lambda, so that the walk over the payments happens only on the tabs that show this figure,
    // and only when the caller did not pass the sum.
    const auto paidLately = [&] {
        return paidLast30Days ? *paidLast30Days : paidRecently(books, documents, today, 30);
    };
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const ListTone tone = DocumentGroups::pageTone(kind);
    const bool invoices = kind == DocumentKind::invoice;
    // What customers paid is money received; the languages that say so apart have entries for it.
    const SummaryLabel paidLabel = invoices ? shown(trc("Paid", "money in")) : SummaryLabel(textKey("Paid"));
    const SummaryLabel paidLatelyLabel =
        invoices ? shown(trc("Paid last 30 days", "money in")) : SummaryLabel(textKey("Paid last 30 days"));
    const auto gross = [&](const BusinessDocument& d) { return reportingValue(books, d, d.total(codes)); };
    Summary result;
    // The count takes in every quote, but the figures do not: an accepted quote issued in another
    // year is counted without adding to a sum. Expiry is tested first, so a quote adds to one
    // figure at most.
    if (tab == "Quotes") {
        Decimal awaiting, expired, accepted;
        std::int64_t count = 0;
        for (const BusinessDocument* d : documents) {
            if (!d->quoteStatus) continue;
            ++count;
            if (isExpired(*d, today)) expired += gross(*d);
            else if (*d->quoteStatus == QuoteStatus::open) awaiting += gross(*d);
            else if (*d->quoteStatus == QuoteStatus::accepted && d->issueDate.year() == today.year())
                accepted += gross(*d);
        }
        result.figures = {figure(textKey("Awaiting reply"), awaiting, ListTone::neutral),
                          figure(textKey("Expired"), expired, ListTone::warning), figure(textKey("Accepted this year"), accepted, tone)};
        result.trailing = trn("%ld quotes", "1 quote", count);
        return result;
    }
    if (tab == "Drafts") {
        Decimal sum;
        std::int64_t count = 0;
        for (const BusinessDocument* d : documents) {
            // A draft quote is left out here, as it belongs to the "Quotes" figures.
            if (d->status != DocumentStatus::draft || d->quoteStatus) continue;
            ++count;
            sum += gross(*d);
        }
        result.figures = {figure(textKey("Drafts"), sum, ListTone::neutral)};
        result.trailing = BidiText::joined({trn("%ld drafts", "1 draft", count), tr("not in your books")});
        return result;
    }
    if (tab == "Paid") {
        Decimal sum;
        std::int64_t count = 0;
        for (const BusinessDocument* d : documents) {
            // The first figure is the full value of settled documents, while `paidLately` covers
            // payments on all of `documents`. A part payment on an open invoice is thus in the
            // second figure and not in the first.
            if (d->isCreditNote() || !isPaid(*d, codes)) continue;
            ++count;
            sum += gross(*d);
        }
        result.figures = {figure(paidLabel, sum, tone), figure(paidLatelyLabel, paidLately(), tone)};
        result.trailing = trn("%ld paid", "1 paid", count);
        return result;
    }
    if (tab == "All") {
        Decimal billed, paid;
        std::int64_t count = 0, voided = 0;
        // Holds addresses, which are matched below against `books.documents`. This is why
        // `documents` must point into the same `books`: records from elsewhere would not be found
        // and would be missing from the outstanding sum.
        std::unordered_set<const BusinessDocument*> shown;
        shown.reserve(documents.size());
        for (const BusinessDocument* d : documents) {
            if (d->quoteStatus) continue;
            shown.insert(d);
            // Counted before the status checks, so drafts, voided documents and credit notes are
            // in the trailing count although they add nothing to the billed and paid sums.
            ++count;
            if (d->status == DocumentStatus::voided) ++voided;
            if (d->status != DocumentStatus::issued || d->isCreditNote()) continue;
            billed += gross(*d);
            paid += reportingValue(books, *d, d->amountPaid());
        }
        // The "All" groups are by month: the open rows come from the whole books' unpaid lists,
        // those of the documents shown.
        const SharedUnpaidDocuments unpaid = sharedUnpaidDocuments(books, today, 7);
        Decimal outstanding;
        for (const std::span<const SharedListRow> rows : {unpaid.overdue, unpaid.dueSoon, unpaid.later}) {
            for (const SharedListRow& kept : rows) {
                if (shown.contains(&books.documents[kept.position]))
                    outstanding += reportingValue(books, kept.row->document, kept.row->amount);
            }
        }
        result.figures = {
            figure(textKey("Billed"), billed, ListTone::neutral), figure(paidLabel, paid, tone),
            figure(invoices ? textKey("Outstanding") : textKey("To pay"), outstanding, ListTone::neutral)};
        result.trailing = invoices ? trn("%ld invoices", "1 invoice", count) : trn("%ld bills", "1 bill", count);
        if (voided > 0)
            result.trailing = BidiText::joined({result.trailing, trn("%ld voided", "1 voided", voided)});
        return result;
    }
    // The open rows are those the groups show: overdue, due soon and later, each row's
    // reporting value as its group adds it. Their documents are told apart by their places in
    // the books, without reading them.
    Decimal open, overdue, dueSoon;
    // One flag for each place in the books. A document can have several rows, and its amounts must
    // all be added while it is counted once: rows of 40 overdue and 60 later give 100 open and a
    // count of 1.
    std::vector<bool> seen(books.documents.size(), false);
    std::int64_t distinct = 0;
    std::size_t draftRows = 0;
    for (const DocumentGroup& group : groups) {
        // Stays null for the "later" group, whose rows add to `open` alone. With 100 overdue, 50
        // due soon and 30 later, the figures are 180 open, 100 overdue and 50 due soon.
        Decimal* into = nullptr;
        switch (group.role) {
        case DocumentGroup::Role::overdue: into = &overdue; break;
        case DocumentGroup::Role::dueSoon: into = &dueSoon; break;
        case DocumentGroup::Role::later: break;
        // `continue` here moves on to the next group, so drafts are counted by their rows and
        // never reach the open sum.
        case DocumentGroup::Role::drafts: draftRows += group.rows.size(); continue;
        default: continue;
        }
        for (const GroupRow& row : group.rows) {
            if (!row.document()) continue;
            open += row.reporting;
            if (into) *into += row.reporting;
            if (row.position < seen.size() && !seen[row.position]) {
                seen[row.position] = true;
                ++distinct;
            }
        }
    }
    result.figures = {figure(invoices ? textKey("To collect") : textKey("To pay"), open, tone),
                      figure(textKey("Overdue"), overdue, ListTone::warning),
                      figure(textKey("Due in 7 days"), dueSoon, ListTone::warning),
                      figure(paidLatelyLabel, paidLately(), tone)};
    // What customers have yet to pay and what is yet to be paid to suppliers are counted apart
    // where a language names them apart (未回収, 未払).
    result.trailing = invoices ? trn("%ld open [money in]", "1 open", distinct) : trn("%ld open", "1 open", distinct);
    if (draftRows > 0)
        result.trailing = BidiText::joined(
            {result.trailing, trn("%ld drafts", "1 draft", static_cast<std::int64_t>(draftRows))});
    return result;
}

// The panel takes 400 and the list needs 560, so the limit is 960: at 960 both fit, at 959 the
// panel replaces the list. `listWidth` and `room` repeat these numbers and must change with them.
bool panelReplacesList(double width, bool selected) { return selected && width - 400 < 560; }

// A page 1200 wide with a selection leaves 800 for the list. When the panel replaces the list, the
// full width is returned.
double listWidth(double width, bool selected) {
    if (!selected || panelReplacesList(width, selected)) return width;
    return width - 400;
}

PageRoom room(bool selected) { return PageRoom{560, selected ? 960.0 : 560.0}; }

} // namespace DocumentsPageModel

// Reads the contact's name from `names_`, which `update` fills before it calls this; with an empty
// map the name would silently be missing from the search.
std::string DocumentsList::haystackOf(const BusinessDocument& document) const {
    // The searched texts, each folded on its own and kept apart by a NUL, which no typed search
    // holds: a match never spans two of them.
    std::string haystack;
    // The folding option must be the one `update` uses for the search text, or equal words could
    // fold differently and not match.
    const auto add = [&](std::string_view text) {
        haystack += UnicodeText::folded(text, true);
        haystack.push_back('\0');
    };
    if (document.contactID) {
        if (const auto found = names_.find(*document.contactID); found != names_.end()) add(found->second);
    }
    add(document.number);
    if (document.reference) add(*document.reference);
    if (document.memo) add(*document.memo);
    for (const DocumentLine& line : document.lines) add(line.description);
    return haystack;
}

// Must run while `books_` still holds the former books, because the pointers in `filtered_` are
// read here for their ids and payments. `filtered_` and `positions_` run in parallel, with the
// positions ascending, and every change has to be made to both.
void DocumentsList::refilter(const DocumentGroups::ChangedStretch& changed, const Workspace& books,
                             const DocumentsFilters& base, LocalDate today) {
    const RecordList<BusinessDocument>& after = books.documents;
    const auto [front, beforeEnd, afterEnd] = changed;
    const auto place = [&](std::size_t at) {
        return static_cast<std::ptrdiff_t>(std::lower_bound(positions_.begin(), positions_.end(), at) -
                                           positions_.begin());
    };
    // Turns the changed stretch of the books into a stretch of the filtered list. With positions
    // 1, 4, 7 and a change of {4, 5, 6}, `first` is 1 and `last` is 2: the entry at 4 goes, the
    // new places 4 and 5 are judged, and 7 moves to 7 - 5 + 6 = 8.
    const std::ptrdiff_t first = place(front);
    const std::ptrdiff_t last = place(beforeEnd);
    std::vector<const BusinessDocument*> documents;
    std::vector<std::size_t> positions;
    for (std::size_t at = front; at < afterEnd; ++at) {
        const BusinessDocument& document = after[at];
        if (!DocumentsPageModel::passes(books, kind_, base, document)) continue;
        documents.push_back(&document);
        positions.push_back(at);
    }
    // The documents edited are searched in their new texts.
    for (std::ptrdiff_t at = first; at < last; ++at) haystacks_.erase(filtered_[static_cast<std::size_t>(at)]->id);
    // What the documents edited received lately, before and after.
    paidLast30Days_ -= DocumentsPageModel::paidRecently(
        books, std::span<const BusinessDocument* const>(filtered_.data() + first, filtered_.data() + last), today, 30);
    // The old payments were taken off just before, while `filtered_` still listed the old
    // documents. On a full build that stretch is empty, and the sum grows from zero.
    paidLast30Days_ += DocumentsPageModel::paidRecently(books, documents, today, 30);
    // The documents past the change keep their records and move by what the change added.
    for (auto at = positions_.begin() + last; at != positions_.end(); ++at) *at = *at - beforeEnd + afterEnd;
    // Erasing first leaves `first` as the right place to insert, which keeps the books' order
    // without sorting.
    filtered_.erase(filtered_.begin() + first, filtered_.begin() + last);
    filtered_.insert(filtered_.begin() + first, documents.begin(), documents.end());
    positions_.erase(positions_.begin() + first, positions_.begin() + last);
    positions_.insert(positions_.begin() + first, positions.begin(), positions.end());
}

// The comparison with the held books starts with `today_`, which is empty before the first update;
// this keeps the null `books_` from being read. Contacts, tax codes, recurring items and brands
// are compared by shared storage, the reporting currency and rates by value.
void DocumentsList::update(const SharedBooks& held, LocalDate today, const DocumentsFilters& filters) {
    const Workspace& books = *held;
    // What the list reads besides the documents.
    const bool sameRest = today_ && books_->contacts.sharesStorageWith(books.contacts) &&
                          books_->taxCodes.sharesStorageWith(books.taxCodes) &&
                          books_->recurring.sharesStorageWith(books.recurring) &&
                          books_->brands.sharesStorageWith(books.brands) && books_->reporting == books.reporting &&
                          books_->rates == books.rates;
    const bool sameBooks = sameRest && books_->documents.sharesStorageWith(books.documents);
    DocumentsFilters base = filters;
    // The search is left out of the comparison, so typing never causes a rebuild.
    base.query.clear();
    const bool sameView = today_ == today && baseFilters_ == base;
    const bool rebuild = !sameBooks || !sameView;
    if (rebuild) {
        // Only the documents changed: the list follows the ones edited.
        const bool follows = sameRest && sameView;
        // The starting value says that nothing was there before and that every document is new, so
        // `refilter` serves a full build as well as an edit.
        DocumentGroups::ChangedStretch changed{0, 0, books.documents.size()};
        if (follows) {
            const RecordList<BusinessDocument>& before = books_->documents;
            const auto [front, back] = books.documents.sharedEnds(before);
            // The ends both lists share are cut off. One document inserted at place 2 of five
            // shares 2 in front and 3 behind, giving {2, 2, 3}; one edited there shares 2 and 2,
            // giving {2, 3, 3}.
            changed = {front, before.size() - back, books.documents.size() - back};
        } else {
            filtered_.clear();
            positions_.clear();
            paidLast30Days_ = Decimal();
            names_.clear();
            haystacks_.clear();
        }
        // Has to come before `books_` is replaced: the former books may be released by that
        // assignment, and the old pointers with them.
        refilter(changed, books, base, today);
        books_ = held;
        today_ = today;
        baseFilters_ = base;
        // Upcoming repeating bills are asked for only when neither a contact nor a brand narrows
        // the page.
        const bool withRepeating = !filters.contact && filters.brand == "all";
        const Workspace& kept = *books_;
        const auto listed = [&](const BusinessDocument& document) {
            return DocumentsPageModel::passes(kept, kind_, base, document);
        };
        std::optional<std::vector<DocumentGroup>> groups;
        if (follows)
            groups = DocumentGroups::followed(std::move(base_), kept, kind_, filters.tab, listed, today, withRepeating,
                                              changed);
        // `followed` may give no result, and the groups are then built from the filtered
        // documents. `base_` was moved from in that attempt, so it must be assigned on both paths.
        base_ = groups ? std::move(*groups)
                       : DocumentGroups::groups(kept, kind_, filters.tab, filtered_, listed, today, withRepeating);
        ++builds_;
    }
    const std::string query(trimmingSpacesAndTabs(filters.query));
    // With the same base list and the same trimmed search the results still hold, and so does the
    // cached order. After a rebuild the search has to run again even if its text is unchanged,
    // since its matches point into the former list.
    if (!rebuild && hasQuery_ && query == query_) return;
    hasQuery_ = true;
    query_ = query;
    if (query.empty()) {
        // The base list is shown as it is: groups() and documents() answer from it.
        shown_.clear();
        // Both are emptied so that no pointers into books that may since have been released stay
        // behind.
        matching_.clear();
    } else {
        // Each document's texts are folded at the first search that reaches it and kept until
        // it is edited; a keystroke then folds the query alone and matches each document once.
        if (names_.empty())
            for (const Contact& contact : books_->contacts) names_.emplace(contact.id, contact.name);
        if (haystacks_.empty()) haystacks_.reserve(filtered_.size());
        const std::string needle = UnicodeText::folded(query_, true);
        matching_.clear();
        std::unordered_set<Uuid> matched;
        for (const BusinessDocument* document : filtered_) {
            auto found = haystacks_.find(document->id);
            if (found == haystacks_.end()) found = haystacks_.emplace(document->id, haystackOf(*document)).first;
            // The whole search text must occur within one of the document's texts: "acme 12" does
            // not find a document whose contact is Acme and whose number is 12.
            if (found->second.find(needle) == std::string::npos) continue;
            matching_.push_back(document);
            matched.insert(document->id);
        }
        shown_ = DocumentGroups::kept(
            base_, [&](const BusinessDocument& document) { return matched.contains(document.id); }, books_->reporting);
        // The upcoming repeating bills are no search results.
        std::erase_if(shown_, [](const DocumentGroup& group) { return group.role == DocumentGroup::Role::repeating; });
    }
    // The order depends on the groups shown, which a rebuild or a new search has just changed.
    order_.reset();
}

// The kept sum covers all of `filtered_`, which is more than a search shows. Given none, `summary`
// adds up the payments of the matching documents itself.
std::optional<Decimal> DocumentsList::paidLast30Days() const {
    if (!query_.empty()) return std::nullopt;
    return paidLast30Days_;
}

// Follows `groups()`, so during a search it holds only what the search keeps. The reference is
// good until an `update` that changes something drops the cached order.
const std::vector<Uuid>& DocumentsList::order() const {
    if (!order_) order_ = DocumentGroups::order(groups());
    return *order_;
}

} // namespace kelvo
