#include "core/history/TrackedCollection.h"

#include <cstddef>
#include <utility>

#include "core/books/Workspace.h"
#include "core/history/HistoryDiff.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"

namespace kelvo {
namespace {

// Joins the parts of a label.
constexpr std::string_view labelSeparator = " \u00B7 ";

// The record id named by `text`, only when `text` is its exact upper-case form: the history
// names records by that text and compares it case-sensitively.
std::optional<Uuid> exactId(std::string_view text) {
    auto id = Uuid::parse(text);
    if (!id) {
        return std::nullopt;
    }
    const auto chars = id->toChars();
    if (std::string_view(chars.data(), chars.size()) != text) {
        return std::nullopt;
    }
    return id;
}

// Position of the first record of `list` with the id named by `text`.
template <typename T>
std::optional<std::size_t> findRecord(const RecordList<T>& list, std::string_view text) {
    const auto id = exactId(text);
    if (!id) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == *id) {
            return i;
        }
    }
    return std::nullopt;
}

template <typename T>
using LabelRule = std::string (*)(const T&);
template <typename T>
using DateRule = std::optional<LocalDate> (*)(const T&);

// A tracked list of the books, named after its field.
template <typename T>
TrackedCollection listCollection(std::string name, RecordList<T> Workspace::*path, LabelRule<T> label,
                                 DateRule<T> date = nullptr) {
    TrackedCollection collection;
    collection.name = name;
    collection.diff = [name, path](const Workspace& from, const Workspace& to) {
        return diffRecords<T>(name, from.*path, to.*path);
    };
    collection.current = [path](const Workspace& books, std::string_view id) -> std::optional<std::string> {
        const RecordList<T>& list = books.*path;
        const auto at = findRecord(list, id);
        return at ? recordImage(list[*at]) : std::nullopt;
    };
    collection.apply = [path](Workspace& books, std::string_view id, const std::optional<std::string>& image) {
        RecordList<T>& list = books.*path;
        const auto at = findRecord(list, id);
        if (!image) {
            if (at) {
                list.erase(*at);
            }
            return;
        }
        auto record = readRecordImage<T>(*image);
        if (!record) {
            throw HistoryError::unreadable();
        }
        // A record put back after a removal takes the last place, not its former one.
        if (at) {
            list.replace(*at, std::move(*record));
        } else {
            list.append(std::move(*record));
        }
    };
    collection.label = [label](std::string_view image) -> std::optional<std::string> {
        const auto record = readRecordImage<T>(image);
        return record ? std::optional<std::string>(label(*record)) : std::nullopt;
    };
    collection.bookedOn = [date](std::string_view image) -> std::optional<LocalDate> {
        if (date == nullptr) {
            return std::nullopt;
        }
        const auto record = readRecordImage<T>(image);
        return record ? date(*record) : std::nullopt;
    };
    return collection;
}

// A tracked single value of the books, named by its field.
template <typename T>
TrackedCollection valueCollection(std::string key, T Workspace::*path) {
    TrackedCollection collection;
    collection.name = "settings";
    collection.diff = [key, path](const Workspace& from, const Workspace& to) {
        return diffValue<T>(key, from.*path, to.*path);
    };
    collection.current = [key, path](const Workspace& books, std::string_view id) -> std::optional<std::string> {
        return id == key ? recordImage(books.*path) : std::nullopt;
    };
    collection.apply = [key, path](Workspace& books, std::string_view id, const std::optional<std::string>& image) {
        if (id != key || !image) {
            return;
        }
        if (auto value = readRecordImage<T>(*image)) {
            books.*path = std::move(*value);
        }
    };
    collection.label = [key](std::string_view) -> std::optional<std::string> { return key; };
    collection.bookedOn = [](std::string_view) -> std::optional<LocalDate> { return std::nullopt; };
    return collection;
}

std::string joined(std::string_view first, std::string_view second) {
    std::string text(first);
    text += labelSeparator;
    text += second;
    return text;
}

std::vector<TrackedCollection> buildTable() {
    using W = Workspace;
    std::vector<TrackedCollection> table;
    table.reserve(27);
    table.push_back(
        listCollection<Account>("accounts", &W::accounts, [](const Account& r) { return joined(r.code, r.name); }));
    table.push_back(listCollection<JournalEntry>(
        "entries", &W::entries, [](const JournalEntry& r) { return joined(r.number, r.memo); },
        [](const JournalEntry& r) { return std::optional<LocalDate>(r.date); }));
    table.push_back(listCollection<Contact>("contacts", &W::contacts, [](const Contact& r) { return r.name; }));
    table.push_back(
        listCollection<TaxCode>("taxCodes", &W::taxCodes, [](const TaxCode& r) { return joined(r.code, r.name); }));
    table.push_back(
        listCollection<RecurringItem>("recurring", &W::recurring, [](const RecurringItem& r) { return r.name; }));
    table.push_back(listCollection<BusinessDocument>(
        "documents", &W::documents,
        [](const BusinessDocument& r) { return r.number.empty() ? std::string("Draft") : r.number; },
        [](const BusinessDocument& r) { return std::optional<LocalDate>(r.issueDate); }));
    table.push_back(listCollection<Reconciliation>(
        "reconciliations", &W::reconciliations, [](const Reconciliation& r) { return r.statementDate.toString(); },
        [](const Reconciliation& r) { return std::optional<LocalDate>(r.statementDate); }));
    table.push_back(listCollection<TaxFiling>("taxFilings", &W::taxFilings, [](const TaxFiling& r) {
        // En dash, no spaces; a filing holds dates but is booked on none of them.
        return r.period.start.toString() + "\u2013" + r.period.end.toString();
    }));
    table.push_back(listCollection<ReportNote>("reportNotes", &W::reportNotes,
                                               [](const ReportNote& r) { return std::string(reportTitle(r.kind)); }));
    table.push_back(listCollection<Scenario>("scenarios", &W::scenarios, [](const Scenario& r) { return r.name; }));
    table.push_back(
        listCollection<Budget>("budgets", &W::budgets, [](const Budget&) { return std::string("Budget"); }));
    table.push_back(listCollection<Goal>("goals", &W::goals, [](const Goal& r) { return r.name; }));
    table.push_back(
        listCollection<ImportRule>("importRules", &W::importRules, [](const ImportRule& r) { return r.text; }));
    table.push_back(
        listCollection<Attachment>("attachments", &W::attachments, [](const Attachment& r) { return r.name; }));
    table.push_back(listCollection<Brand>("brands", &W::brands, [](const Brand& r) { return r.name; }));
    table.push_back(listCollection<Holding>("holdings", &W::holdings, [](const Holding& r) { return r.name; }));
    table.push_back(listCollection<InvestmentTrade>(
        "trades", &W::trades,
        [](const InvestmentTrade& r) { return joined(tradeKindTitle(r.kind), r.date.toString()); },
        [](const InvestmentTrade& r) { return std::optional<LocalDate>(r.date); }));
    table.push_back(listCollection<InvestmentRevaluation>(
        "revaluations", &W::revaluations,
        [](const InvestmentRevaluation& r) { return joined("Revaluation", r.date.toString()); },
        [](const InvestmentRevaluation& r) { return std::optional<LocalDate>(r.date); }));

    table.push_back(valueCollection("investmentSettings", &W::investmentSettings));
    table.push_back(valueCollection("setup", &W::setup));
    table.push_back(valueCollection("name", &W::name));
    table.push_back(valueCollection("rates", &W::rates));
    table.push_back(valueCollection("closedThrough", &W::closedThrough));
    table.push_back(valueCollection("tax", &W::tax));
    table.push_back(valueCollection("profile", &W::profile));
    table.push_back(valueCollection("numbering", &W::numbering));
    table.push_back(valueCollection("controlAccounts", &W::controlAccounts));
    return table;
}

} // namespace

const std::vector<TrackedCollection>& tracked() {
    static const std::vector<TrackedCollection> table = buildTable();
    return table;
}

const TrackedCollection* trackedCollection(const RecordChange& change) {
    const bool isValue = change.collection == "settings";
    for (const TrackedCollection& collection : tracked()) {
        if (collection.name != change.collection) {
            continue;
        }
        if (!isValue || collection.label("") == change.id) {
            return &collection;
        }
    }
    return nullptr;
}

} // namespace kelvo
