#include "core/history/TrackedCollection.h"

#include <cstddef>
#include <utility>

#include "core/books/Workspace.h"
#include "core/history/HistoryDiff.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/ValueParts.h"

namespace kelvo {
namespace {

// Joins the parts of a label.
constexpr std::string_view labelSeparator = " \u00B7 ";

// Position of the first record of `list` with the id named by `text`.
template <typename T>
std::optional<std::size_t> findRecord(const RecordList<T>& list, std::string_view text) {
    const auto id = exactRecordId(text);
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

// The operations of a tracked list of the books: `Path` is its field, `Label` and `Date` its
// label and booking-date rules (no date rule: booked on no date).
template <typename T, RecordList<T> Workspace::*Path, LabelRule<T> Label, DateRule<T> Date = nullptr>
struct ListOperations {
    static std::vector<RecordChange> diff(const TrackedCollection& self, const Workspace& from, const Workspace& to) {
        return diffRecords<T>(self.name, from.*Path, to.*Path);
    }

    static std::optional<std::string> current(const TrackedCollection&, const Workspace& books, std::string_view id) {
        const RecordList<T>& list = books.*Path;
        const auto at = findRecord(list, id);
        return at ? recordImage(list[*at]) : std::nullopt;
    }

    static void apply(const TrackedCollection&, Workspace& books, std::string_view id,
                      const std::optional<std::string>& image) {
        RecordList<T>& list = books.*Path;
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
    }

    static std::optional<std::string> label(const TrackedCollection&, std::string_view image) {
        const auto record = readRecordImage<T>(image);
        return record ? std::optional<std::string>(Label(*record)) : std::nullopt;
    }

    static std::optional<LocalDate> bookedOn(std::string_view image) {
        if constexpr (Date == nullptr) {
            return std::nullopt;
        } else {
            const auto record = readRecordImage<T>(image);
            return record ? Date(*record) : std::nullopt;
        }
    }

    static constexpr TrackedCollection::Operations operations{&diff, &current, &apply, &label, &bookedOn};
};

template <typename T, RecordList<T> Workspace::*Path, LabelRule<T> Label, DateRule<T> Date = nullptr>
TrackedCollection listCollection(std::string name) {
    return TrackedCollection{std::move(name), "", false, &ListOperations<T, Path, Label, Date>::operations};
}

// Whether the history records values of type `T` in parts (see ValueParts.h).
template <typename T>
constexpr bool recordedInParts = requires(const T& value) { partChanges(std::string_view(), value, value); };

// The part named by `id` of the value with key `key` ("rates.2024-03-05" names "2024-03-05");
// none when `id` names no part of it.
std::optional<std::string_view> partName(std::string_view key, std::string_view id) {
    if (id.size() <= key.size() + 1 || !id.starts_with(key) || id[key.size()] != '.') {
        return std::nullopt;
    }
    return id.substr(key.size() + 1);
}

// The operations of a tracked single value of the books, the field `Path`. A value recorded in
// parts also answers for its parts' ids, and still for its own key, under which changes
// recorded before it was split hold the whole value.
template <typename T, T Workspace::*Path>
struct ValueOperations {
    static std::vector<RecordChange> diff(const TrackedCollection& self, const Workspace& from, const Workspace& to) {
        if constexpr (recordedInParts<T>) {
            return partChanges(self.key, from.*Path, to.*Path);
        } else {
            return diffValue<T>(self.key, from.*Path, to.*Path);
        }
    }

    static std::optional<std::string> current(const TrackedCollection& self, const Workspace& books,
                                              std::string_view id) {
        if (id == self.key) {
            return recordImage(books.*Path);
        }
        if constexpr (recordedInParts<T>) {
            if (const auto part = partName(self.key, id)) {
                return partImage(books.*Path, *part);
            }
        }
        return std::nullopt;
    }

    static void apply(const TrackedCollection& self, Workspace& books, std::string_view id,
                      const std::optional<std::string>& image) {
        if (!image) {
            return;
        }
        if (id == self.key) {
            if (auto value = readRecordImage<T>(*image)) {
                books.*Path = std::move(*value);
            }
            return;
        }
        if constexpr (recordedInParts<T>) {
            if (const auto part = partName(self.key, id)) {
                // A part that does not read changes nothing, as for a whole value.
                (void)putPart(books.*Path, *part, *image);
            }
        }
    }

    static std::optional<std::string> label(const TrackedCollection& self, std::string_view) { return self.key; }

    static std::optional<LocalDate> bookedOn(std::string_view) { return std::nullopt; }

    static constexpr TrackedCollection::Operations operations{&diff, &current, &apply, &label, &bookedOn};
};

template <typename T, T Workspace::*Path>
TrackedCollection valueCollection(std::string key) {
    return TrackedCollection{"settings", std::move(key), recordedInParts<T>, &ValueOperations<T, Path>::operations};
}

std::string joined(std::string_view first, std::string_view second) {
    std::string text(first);
    text += labelSeparator;
    text += second;
    return text;
}

// The label and booking-date rules of the lists.
std::string accountLabel(const Account& r) { return joined(r.code, r.name); }
std::string entryLabel(const JournalEntry& r) { return joined(r.number, r.memo); }
std::optional<LocalDate> entryDate(const JournalEntry& r) { return r.date; }
std::string contactLabel(const Contact& r) { return r.name; }
std::string taxCodeLabel(const TaxCode& r) { return joined(r.code, r.name); }
std::string recurringLabel(const RecurringItem& r) { return r.name; }
std::string documentLabel(const BusinessDocument& r) { return r.number.empty() ? std::string("Draft") : r.number; }
std::optional<LocalDate> documentDate(const BusinessDocument& r) { return r.issueDate; }
std::string reconciliationLabel(const Reconciliation& r) { return r.statementDate.toString(); }
std::optional<LocalDate> reconciliationDate(const Reconciliation& r) { return r.statementDate; }
// En dash, no spaces; a filing holds dates but is booked on none of them.
std::string filingLabel(const TaxFiling& r) { return r.period.start.toString() + "\u2013" + r.period.end.toString(); }
std::string noteLabel(const ReportNote& r) { return std::string(reportTitle(r.kind)); }
std::string scenarioLabel(const Scenario& r) { return r.name; }
std::string budgetLabel(const Budget&) { return "Budget"; }
std::string goalLabel(const Goal& r) { return r.name; }
std::string ruleLabel(const ImportRule& r) { return r.text; }
std::string attachmentLabel(const Attachment& r) { return r.name; }
std::string brandLabel(const Brand& r) { return r.name; }
std::string holdingLabel(const Holding& r) { return r.name; }
std::string tradeLabel(const InvestmentTrade& r) { return joined(tradeKindTitle(r.kind), r.date.toString()); }
std::optional<LocalDate> tradeDate(const InvestmentTrade& r) { return r.date; }
std::string revaluationLabel(const InvestmentRevaluation& r) { return joined("Revaluation", r.date.toString()); }
std::optional<LocalDate> revaluationDate(const InvestmentRevaluation& r) { return r.date; }

std::vector<TrackedCollection> buildTable() {
    using W = Workspace;
    return {
        listCollection<Account, &W::accounts, &accountLabel>("accounts"),
        listCollection<JournalEntry, &W::entries, &entryLabel, &entryDate>("entries"),
        listCollection<Contact, &W::contacts, &contactLabel>("contacts"),
        listCollection<TaxCode, &W::taxCodes, &taxCodeLabel>("taxCodes"),
        listCollection<RecurringItem, &W::recurring, &recurringLabel>("recurring"),
        listCollection<BusinessDocument, &W::documents, &documentLabel, &documentDate>("documents"),
        listCollection<Reconciliation, &W::reconciliations, &reconciliationLabel, &reconciliationDate>(
            "reconciliations"),
        listCollection<TaxFiling, &W::taxFilings, &filingLabel>("taxFilings"),
        listCollection<ReportNote, &W::reportNotes, &noteLabel>("reportNotes"),
        listCollection<Scenario, &W::scenarios, &scenarioLabel>("scenarios"),
        listCollection<Budget, &W::budgets, &budgetLabel>("budgets"),
        listCollection<Goal, &W::goals, &goalLabel>("goals"),
        listCollection<ImportRule, &W::importRules, &ruleLabel>("importRules"),
        listCollection<Attachment, &W::attachments, &attachmentLabel>("attachments"),
        listCollection<Brand, &W::brands, &brandLabel>("brands"),
        listCollection<Holding, &W::holdings, &holdingLabel>("holdings"),
        listCollection<InvestmentTrade, &W::trades, &tradeLabel, &tradeDate>("trades"),
        listCollection<InvestmentRevaluation, &W::revaluations, &revaluationLabel, &revaluationDate>("revaluations"),

        valueCollection<InvestmentSettings, &W::investmentSettings>("investmentSettings"),
        valueCollection<SetupProgress, &W::setup>("setup"),
        valueCollection<std::string, &W::name>("name"),
        valueCollection<RateTable, &W::rates>("rates"),
        valueCollection<std::optional<LocalDate>, &W::closedThrough>("closedThrough"),
        valueCollection<TaxSettings, &W::tax>("tax"),
        valueCollection<BusinessProfile, &W::profile>("profile"),
        valueCollection<NumberingSettings, &W::numbering>("numbering"),
        valueCollection<std::optional<ControlAccounts>, &W::controlAccounts>("controlAccounts"),
    };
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
        if (!isValue) {
            return &collection;
        }
        if (collection.key == change.id || (collection.inParts && partName(collection.key, change.id))) {
            return &collection;
        }
    }
    return nullptr;
}

std::optional<Uuid> exactRecordId(std::string_view text) {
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

} // namespace kelvo
