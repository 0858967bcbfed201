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

SummaryFigure figure(std::string label, const Decimal& amount, ListTone tone) {
    SummaryFigure result;
    result.label = std::move(label);
    result.amount = amount;
    result.tone = tone;
    return result;
}

} // namespace

std::vector<std::string_view> tabs(DocumentKind kind) {
    if (kind == DocumentKind::invoice) return {"Unpaid", "Quotes", "Drafts", "Paid", "All"};
    return {"Unpaid", "Drafts", "Paid", "All"};
}

QString tabLabel(DocumentKind kind, std::string_view key) {
    if (key == "Unpaid") return trc("Unpaid", "tab");
    if (key == "Quotes") return tr("Quotes");
    if (key == "Drafts") return tr("Drafts");
    if (key == "Paid") return trc("Paid", "tab");
    if (key == "All") return kind == DocumentKind::bill ? tr("All") : trc("All", "invoices tab");
    return tr(key);
}

std::string openedTab(std::string_view key) { return key == "Draft" ? std::string("Drafts") : std::string(key); }

bool filtered(const DocumentsFilters& filters) {
    return !trimmingSpacesAndTabs(filters.query).empty() || filters.contact.has_value();
}

bool showsBrand(const Workspace& books, const BusinessDocument& document, std::string_view brand) {
    if (brand == "all") return true;
    if (brand == "main") {
        if (!document.brandID) return true;
        return std::none_of(books.brands.begin(), books.brands.end(),
                            [&](const Brand& b) { return b.id == *document.brandID; });
    }
    return document.brandID && document.brandID->toString() == brand;
}

std::vector<const BusinessDocument*> filterDocuments(const Workspace& books, DocumentKind kind,
                                                     const DocumentsFilters& filters) {
    std::vector<const BusinessDocument*> documents;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind) continue;
        if (!showsBrand(books, document, filters.brand)) continue;
        if (filters.contact && document.contactID != filters.contact) continue;
        documents.push_back(&document);
    }
    return documents;
}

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
    std::stable_sort(contacts.begin(), contacts.end(), [&](const Contact* a, const Contact* b) {
        return collator.compare(QString::fromStdString(a->name), QString::fromStdString(b->name)) < 0;
    });
    std::vector<SelectOption<std::optional<Uuid>>> options;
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

std::vector<SelectOption<std::string>> brandOptions(const Workspace& books) {
    std::vector<SelectOption<std::string>> options;
    options.push_back({"all", tr("All brands").toStdString()});
    options.push_back({"main", books.name});
    for (const Brand& brand : books.brands) options.push_back({brand.id.toString(), brand.name});
    return options;
}

int recurringCount(const Workspace& books, DocumentKind kind) {
    return static_cast<int>(std::count_if(books.recurring.begin(), books.recurring.end(), [&](const RecurringItem& item) {
        return !item.isPaused && item.invoice && item.invoice->kind == kind;
    }));
}

QString recurringTitle(const Workspace& books, DocumentKind kind) {
    const int count = recurringCount(books, kind);
    if (kind == DocumentKind::bill || count == 0) return tr("Recurring");
    return tr("Recurring · %ld", static_cast<std::int64_t>(count));
}

QString newTitle(DocumentKind kind, std::string_view tab) {
    if (tab == "Quotes") return QString::fromUtf8(textKey("New quote"));
    return kind == DocumentKind::invoice ? QString::fromUtf8(textKey("New invoice")) : QString::fromUtf8(textKey("New bill"));
}

const char* searchPrompt(DocumentKind kind) {
    return kind == DocumentKind::invoice ? textKey("Search customer, number or reference")
                                         : textKey("Search vendor, number or description");
}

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
    const bool drafts = filters.tab == "Drafts";
    state.symbol = drafts ? QStringLiteral("circle.dashed") : QStringLiteral("tray");
    state.title = QString::fromUtf8(textKey("Nothing here"));
    if (drafts) state.message = QString::fromUtf8(textKey("No drafts. A new document stays a draft until you issue it."));
    return state;
}

Decimal paidRecently(const Workspace& books, std::span<const BusinessDocument* const> documents, LocalDate today,
                     std::int64_t days) {
    const LocalDate after = today.addingDays(-days);
    const int scale = books.reporting.minorUnits();
    Decimal sum;
    for (const BusinessDocument* document : documents) {
        for (const Payment& payment : document->payments) {
            if (payment.date <= after || payment.date > today) continue;
            const bool converts = document->currency != books.reporting && payment.rate > Decimal();
            sum += converts ? (payment.amount / payment.rate).rounded(scale, RoundingMode::plain) : payment.amount;
        }
    }
    return sum;
}

Summary summary(const Workspace& books, DocumentKind kind, std::string_view tab,
                std::span<const BusinessDocument* const> documents, std::span<const DocumentGroup> groups,
                LocalDate today) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    const ListTone tone = DocumentGroups::pageTone(kind);
    const bool invoices = kind == DocumentKind::invoice;
    const auto gross = [&](const BusinessDocument& d) { return reportingValue(books, d, d.total(codes)); };
    Summary result;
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
            if (d->isCreditNote() || !isPaid(*d, codes)) continue;
            ++count;
            sum += gross(*d);
        }
        result.figures = {figure(textKey("Paid"), sum, tone), figure(textKey("Paid last 30 days"), paidRecently(books, documents, today, 30), tone)};
        result.trailing = trn("%ld paid", "1 paid", count);
        return result;
    }
    // The open rows are those the groups show: overdue, due soon and later.
    std::vector<DocumentListRow> open, overdue, dueSoon;
    std::size_t draftRows = 0;
    for (const DocumentGroup& group : groups) {
        std::vector<DocumentListRow>* into = nullptr;
        switch (group.role) {
        case DocumentGroup::Role::overdue: into = &overdue; break;
        case DocumentGroup::Role::dueSoon: into = &dueSoon; break;
        case DocumentGroup::Role::later: break;
        case DocumentGroup::Role::drafts: draftRows += group.rows.size(); continue;
        default: continue;
        }
        for (const GroupRow& row : group.rows) {
            if (const DocumentListRow* document = row.document()) {
                open.push_back(*document);
                if (into) into->push_back(*document);
            }
        }
    }
    if (tab == "All") {
        Decimal billed, paid;
        std::int64_t count = 0, voided = 0;
        for (const BusinessDocument* d : documents) {
            if (d->quoteStatus) continue;
            ++count;
            if (d->status == DocumentStatus::voided) ++voided;
            if (d->status != DocumentStatus::issued || d->isCreditNote()) continue;
            billed += gross(*d);
            paid += reportingValue(books, *d, d->amountPaid());
        }
        // The "All" groups are by month: the open rows come from the unpaid lists.
        std::vector<BusinessDocument> copies;
        copies.reserve(documents.size());
        for (const BusinessDocument* d : documents) copies.push_back(*d);
        const std::vector<DocumentListRow> allOpen = unpaidDocuments(books, copies, today, 7).open();
        result.figures = {figure(textKey("Billed"), billed, ListTone::neutral), figure(textKey("Paid"), paid, tone),
                          figure(invoices ? textKey("Outstanding") : textKey("To pay"), reportingTotal(books, allOpen), ListTone::neutral)};
        result.trailing = invoices ? trn("%ld invoices", "1 invoice", count) : trn("%ld bills", "1 bill", count);
        if (voided > 0)
            result.trailing = BidiText::joined({result.trailing, trn("%ld voided", "1 voided", voided)});
        return result;
    }
    std::unordered_set<Uuid> distinct;
    for (const DocumentListRow& row : open) distinct.insert(row.document.id);
    result.figures = {figure(invoices ? textKey("To collect") : textKey("To pay"), reportingTotal(books, open), tone),
                      figure(textKey("Overdue"), reportingTotal(books, overdue), ListTone::warning),
                      figure(textKey("Due in 7 days"), reportingTotal(books, dueSoon), ListTone::warning),
                      figure(textKey("Paid last 30 days"), paidRecently(books, documents, today, 30), tone)};
    result.trailing = trn("%ld open", "1 open", static_cast<std::int64_t>(distinct.size()));
    if (draftRows > 0)
        result.trailing = BidiText::joined(
            {result.trailing, trn("%ld drafts", "1 draft", static_cast<std::int64_t>(draftRows))});
    return result;
}

bool panelReplacesList(double width, bool selected) { return selected && width - 400 < 560; }

double listWidth(double width, bool selected) {
    if (!selected || panelReplacesList(width, selected)) return width;
    return width - 400;
}

PageRoom room(bool selected) { return PageRoom{560, selected ? 960.0 : 560.0}; }

} // namespace DocumentsPageModel

std::string DocumentsList::haystackOf(const BusinessDocument& document) const {
    // The searched texts, each folded on its own and kept apart by a NUL, which no typed search
    // holds: a match never spans two of them.
    std::string haystack;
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

void DocumentsList::update(const Workspace& books, LocalDate today, const DocumentsFilters& filters) {
    const bool sameBooks = books_ && books_->documents.sharesStorageWith(books.documents) &&
                           books_->contacts.sharesStorageWith(books.contacts) &&
                           books_->taxCodes.sharesStorageWith(books.taxCodes) &&
                           books_->recurring.sharesStorageWith(books.recurring) &&
                           books_->brands.sharesStorageWith(books.brands) && books_->reporting == books.reporting &&
                           books_->rates == books.rates;
    DocumentsFilters base = filters;
    base.query.clear();
    const bool rebuild = !sameBooks || today_ != today || baseFilters_ != base;
    if (rebuild) {
        books_ = std::make_unique<Workspace>(books);
        today_ = today;
        baseFilters_ = base;
        filtered_ = DocumentsPageModel::filterDocuments(*books_, kind_, filters);
        names_.clear();
        for (const Contact& contact : books_->contacts) names_.emplace(contact.id, contact.name);
        const bool withRepeating = !filters.contact && filters.brand == "all";
        base_ = DocumentGroups::groups(*books_, kind_, filters.tab, filtered_, today, withRepeating);
        haystacks_.clear();
        ++builds_;
    }
    const std::string query(trimmingSpacesAndTabs(filters.query));
    if (!rebuild && hasQuery_ && query == query_) return;
    hasQuery_ = true;
    query_ = query;
    if (query.empty()) {
        shown_ = base_;
        matching_ = filtered_;
    } else {
        // Each document's texts are folded once per build of the list, at the first search;
        // a keystroke then folds the query alone and matches each document once.
        if (haystacks_.empty()) {
            haystacks_.reserve(filtered_.size());
            for (const BusinessDocument* document : filtered_) haystacks_.emplace(document->id, haystackOf(*document));
        }
        const std::string needle = UnicodeText::folded(query_, true);
        matching_.clear();
        std::unordered_set<Uuid> matched;
        for (const BusinessDocument* document : filtered_) {
            const auto found = haystacks_.find(document->id);
            if (found == haystacks_.end() || found->second.find(needle) == std::string::npos) continue;
            matching_.push_back(document);
            matched.insert(document->id);
        }
        shown_ = DocumentGroups::kept(
            base_, [&](const BusinessDocument& document) { return matched.contains(document.id); }, books_->reporting);
        // The upcoming repeating bills are no search results.
        std::erase_if(shown_, [](const DocumentGroup& group) { return group.role == DocumentGroup::Role::repeating; });
    }
    order_ = DocumentGroups::order(shown_);
}

} // namespace kelvo
