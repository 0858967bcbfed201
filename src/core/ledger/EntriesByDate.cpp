#include "core/ledger/EntriesByDate.h"

#include <algorithm>
#include <optional>

#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

namespace {

template <typename Row>
bool earlier(const Row& a, const Row& b) {
    return a.date < b.date || (a.date == b.date && a.order < b.order);
}

} // namespace

EntriesByDate::EntriesByDate(const RecordList<JournalEntry>& entries) {
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::shared_ptr<const JournalEntry>& entry = entries.element(i);
        rows.push_back(Row{entry->date, static_cast<double>(i), entry});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.date < b.date; });
    rows_ = SharedRuns<Row>(std::move(rows));
}

std::size_t EntriesByDate::firstOn(LocalDate day) const {
    return rows_.partitionPoint([&](const Row& row) { return row.date < day; });
}

std::vector<const JournalEntry*> EntriesByDate::entriesAt(std::size_t first, std::size_t last) const {
    std::vector<const JournalEntry*> result;
    if (last <= first) return result;
    result.reserve(last - first);
    rows_.forEach(first, last, [&](const Row& row) { result.push_back(row.entry.get()); });
    return result;
}

std::vector<const JournalEntry*> EntriesByDate::between(LocalDate from, LocalDate through) const {
    if (through < from) return {};
    return entriesAt(firstOn(from), firstOn(through.addingDays(1)));
}

std::vector<const JournalEntry*> EntriesByDate::since(LocalDate from) const {
    return entriesAt(firstOn(from), size());
}

// The table of a state an edit or a few after that of `before`: the rows of the entries removed
// taken out, those of the entries added put in, each numbered between its stored neighbours.
class EntriesByDate::Following {
public:
    explicit Following(const EntriesByDate& before) : rows_(before.rows_) {}

    // The table of `after`, which `changes` lead to from `beforeEntries`; null when a removed
    // entry is not in the table, or when the numbers between two stored neighbours ran out (the
    // tables do not belong together, or many entries came in at one place: a table made afresh
    // numbers them again).
    [[nodiscard]] std::shared_ptr<const EntriesByDate> follow(const RecordList<JournalEntry>& beforeEntries,
                                                              const RecordList<JournalEntry>& after,
                                                              const EntryChanges& changes) {
        for (const auto& entry : changes.removed) {
            const std::optional<Place> at = find(*entry);
            if (!at) return nullptr;
            Run& run = rows_.change(at->first);
            run.erase(run.begin() + static_cast<std::ptrdiff_t>(at->second));
        }
        const std::optional<std::vector<std::size_t>> positions =
            positionsIn(after, changes.added, after.sharedEnds(beforeEntries).first);
        if (!positions) return nullptr;
        std::optional<double> previous;
        for (std::size_t k = 0; k < positions->size(); ++k) {
            const std::size_t at = (*positions)[k];
            // The numbers of the entry before it and of the next after it that no change brought.
            std::optional<double> low;
            if (at > 0 && k > 0 && (*positions)[k - 1] == at - 1) {
                low = previous;
            } else if (at > 0 && !(low = orderOf(*after.element(at - 1)))) {
                return nullptr;
            }
            std::size_t next = at + 1;
            for (std::size_t m = k + 1; m < positions->size() && (*positions)[m] == next; ++m) ++next;
            std::optional<double> high;
            if (next < after.size() && !(high = orderOf(*after.element(next)))) return nullptr;
            double order = 0;
            if (low && high) {
                order = *low + (*high - *low) / 2;
                if (!(*low < order && order < *high)) return nullptr;
            } else if (low) {
                order = *low + 1;
            } else if (high) {
                order = *high - 1;
            }
            previous = order;
            const auto& entry = changes.added[k];
            rows_.insert(Row{entry->date, order, entry}, earlier<Row>);
        }
        return std::shared_ptr<const EntriesByDate>(new EntriesByDate(std::move(rows_).finish()));
    }

private:
    using Run = SharedRuns<Row>::Run;
    // A run and a row in it.
    using Place = std::pair<std::size_t, std::size_t>;

    // The row of `entry`, among those of its day.
    [[nodiscard]] std::optional<Place> find(const JournalEntry& entry) const {
        for (std::size_t r = 0; r < rows_.runs(); ++r) {
            const Run& rows = rows_.run(r);
            if (rows.empty() || rows.back().date < entry.date) continue;
            if (entry.date < rows.front().date) break;
            auto at = std::partition_point(rows.begin(), rows.end(),
                                           [&](const Row& row) { return row.date < entry.date; });
            for (; at != rows.end() && at->date == entry.date; ++at) {
                if (at->entry.get() == &entry) return Place{r, static_cast<std::size_t>(at - rows.begin())};
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<double> orderOf(const JournalEntry& entry) const {
        const std::optional<Place> at = find(entry);
        if (!at) return std::nullopt;
        return rows_.run(at->first)[at->second].order;
    }

    SharedRuns<Row>::Editor rows_;
};

std::shared_ptr<const EntriesByDate> EntriesByDate::of(const RecordList<JournalEntry>& entries) {
    return FollowedTable<EntriesByDate>::of(
        entries, [](const EntriesByDate&) { return true; },
        [&](const EntriesByDate& last, const RecordList<JournalEntry>& lastEntries, const EntryChanges& changes) {
            return Following(last).follow(lastEntries, entries, changes);
        },
        [&] { return std::make_shared<const EntriesByDate>(entries); });
}

} // namespace kelvo
