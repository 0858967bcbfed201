#include "core/history/TrackedCollection.h"

#include <iterator>
#include <utility>

#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryDiff.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedListOperations.h"
#include "core/history/ValueParts.h"
#include "core/json/UuidMapCoding.h"

namespace kelvo {

std::string tracking::joinedLabel(std::string_view first, std::string_view second) {
    std::string text(first);
    text += " \u00B7 ";
    text += second;
    return text;
}

namespace {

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

// The single values, after the lists.
std::vector<TrackedCollection> valueCollections() {
    using W = Workspace;
    return {
        valueCollection<InvestmentSettings, &W::investmentSettings>("investmentSettings"),
        valueCollection<SetupProgress, &W::setup>("setup"),
        valueCollection<std::string, &W::name>("name"),
        valueCollection<RateTable, &W::rates>("rates"),
        valueCollection<std::optional<LocalDate>, &W::closedThrough>("closedThrough"),
        valueCollection<TaxSettings, &W::tax>("tax"),
        valueCollection<BusinessProfile, &W::profile>("profile"),
        valueCollection<NumberingSettings, &W::numbering>("numbering"),
        valueCollection<std::optional<ControlAccounts>, &W::controlAccounts>("controlAccounts"),
        // The statement columns and trade file layouts an import remembers: its undo puts back
        // what the import replaced.
        valueCollection<std::map<Uuid, StatementMapping>, &W::statementMappings>("statementMappings"),
        valueCollection<std::map<std::string, TradeMapping>, &W::tradeMappings>("tradeMappings"),
    };
}

std::vector<TrackedCollection> buildTable() {
    std::vector<TrackedCollection> table = tracking::ledgerLists();
    for (auto* group : {&tracking::reviewLists, &tracking::holdingLists, &valueCollections}) {
        std::vector<TrackedCollection> more = group();
        table.insert(table.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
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
