#include "core/ledger/PostedAmounts.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include "core/ledger/EntryChanges.h"

namespace kelvo {

namespace {

// Attached to a state of the journal: the table a reader of that state made last, while some
// reader still holds it.
struct PostedAmountsSlot {
    std::mutex mutex;
    std::weak_ptr<const PostedAmounts> table;
};

// The table made or found last and the state of the journal it was made from, kept so that
// the next reader of the same state (the next question an agent asks, the next screen shown)
// finds it although the readers before have let go of theirs, and the table of the state after
// an edit is derived from it. One table at most: states kept for undo hold none.
struct KeptLast {
    std::mutex mutex;
    RecordList<JournalEntry> entries;
    std::shared_ptr<const PostedAmounts> table;
};

KeptLast& keptLast() {
    static KeptLast kept;
    return kept;
}

std::shared_ptr<const PostedAmounts> keepLast(const RecordList<JournalEntry>& entries,
                                              std::shared_ptr<const PostedAmounts> table) {
    KeptLast& kept = keptLast();
    const std::lock_guard guard(kept.mutex);
    if (kept.table != table) {
        kept.entries = entries;
        kept.table = table;
    }
    return table;
}

// A posted entry and its day number, for ordering by date.
struct DatedEntry {
    std::int64_t day;
    const JournalEntry* entry;
};

// Orders `entries` by day, those of one day kept in their order: by counting the entries of
// each day when the days they span are not many more than the entries, else by a stable sort.
void orderByDay(std::vector<DatedEntry>& entries) {
    const auto earlier = [](const DatedEntry& a, const DatedEntry& b) { return a.day < b.day; };
    if (std::is_sorted(entries.begin(), entries.end(), earlier)) return;
    const auto [low, high] = std::minmax_element(entries.begin(), entries.end(), earlier);
    const std::int64_t first = low->day;
    const auto span = static_cast<std::uint64_t>(high->day - first) + 1;
    if (span > 4 * entries.size() + 1024) {
        std::stable_sort(entries.begin(), entries.end(), earlier);
        return;
    }
    // starts[d] is where the entries of day `first + d` go.
    std::vector<std::size_t> starts(span + 1);
    for (const DatedEntry& each : entries) ++starts[static_cast<std::size_t>(each.day - first) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<DatedEntry> ordered(entries.size());
    for (const DatedEntry& each : entries) ordered[starts[static_cast<std::size_t>(each.day - first)]++] = each;
    entries = std::move(ordered);
}

} // namespace

PostedAmounts::PostedAmounts(const RecordList<JournalEntry>& entries, int scale) : scale_(scale) {
    std::vector<DatedEntry> posted;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::shared_ptr<const JournalEntry>& element = entries.element(i);
        const JournalEntry& entry = *element;
        if (entry.status == EntryStatus::draft) drafts_.push_back(element);
        if (entry.status == EntryStatus::posted) posted.push_back(DatedEntry{entry.date.daysSinceUnixEpoch(), &entry});
    }
    orderByDay(posted);
    std::unordered_map<Uuid, std::uint32_t> numbers;
    std::shared_ptr<Run> run;
    for (const DatedEntry& each : posted) {
        for (const JournalLine& line : each.entry->lines) {
            const auto [found, added] =
                numbers.try_emplace(line.accountID, static_cast<std::uint32_t>(accounts_.size()));
            if (added) {
                accounts_.push_back(line.accountID);
                totals_.emplace_back();
            }
            if (!run || run->size() == runSize) {
                run = std::make_shared<Run>();
                run->reserve(runSize);
                runs_.push_back(run);
            }
            count(run->emplace_back(Row{each.entry->date, found->second, line.reportingAmount(scale)}), 1);
        }
    }
    place();
}

void PostedAmounts::count(const Row& row, int sign) {
    Sum& total = totals_[row.account];
    if (sign > 0) {
        total.amount += row.amount;
        ++total.rows;
    } else {
        total.amount -= row.amount;
        --total.rows;
    }
}

void PostedAmounts::place() {
    starts_.assign(1, 0);
    for (const auto& run : runs_) starts_.push_back(starts_.back() + run->size());
}

template <typename Before>
std::size_t PostedAmounts::partitionPoint(Before&& before) const {
    // The first run whose last row is not before, then the first row of it that is not.
    const auto run = std::partition_point(runs_.begin(), runs_.end(),
                                          [&](const std::shared_ptr<const Run>& each) { return before(each->back()); });
    if (run == runs_.end()) return size();
    const auto at = static_cast<std::size_t>(run - runs_.begin());
    return starts_[at] +
           static_cast<std::size_t>(std::partition_point((*run)->begin(), (*run)->end(), before) - (*run)->begin());
}

template <typename Visit>
void PostedAmounts::forEachRow(std::size_t from, std::size_t to, Visit&& visit) const {
    if (from >= to) return;
    auto r = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), from) - starts_.begin()) - 1;
    for (; r < runs_.size() && starts_[r] < to; ++r) {
        const Run& run = *runs_[r];
        const std::size_t low = std::max(from, starts_[r]) - starts_[r];
        const std::size_t high = std::min(to, starts_[r + 1]) - starts_[r];
        for (std::size_t i = low; i < high; ++i) visit(run[i]);
    }
}

std::shared_ptr<const PostedAmounts> PostedAmounts::following(const PostedAmounts& before,
                                                              const EntryChanges& changes) {
    const auto made = std::shared_ptr<PostedAmounts>(new PostedAmounts(before.scale_));
    PostedAmounts& after = *made;
    after.accounts_ = before.accounts_;
    after.totals_ = before.totals_;
    after.drafts_ = before.drafts_;
    std::unordered_map<Uuid, std::uint32_t> numbers;
    for (std::uint32_t i = 0; i < after.accounts_.size(); ++i) numbers.emplace(after.accounts_[i], i);
    // The runs are shared with the table before until a change copies one, once.
    std::vector<std::shared_ptr<const Run>> shared = before.runs_;
    if (shared.empty()) shared.push_back(std::make_shared<const Run>());
    std::vector<std::shared_ptr<Run>> own(shared.size());
    const auto runs = [&](std::size_t r) -> const Run& { return own[r] ? *own[r] : *shared[r]; };
    const auto change = [&](std::size_t r) -> Run& {
        if (!own[r]) own[r] = std::make_shared<Run>(*shared[r]);
        return *own[r];
    };
    const auto earlier = [](const Row& a, const Row& b) { return a.date < b.date; };

    // A removed line takes out any row of its day, account and amount: the rows are only ever
    // added up, so which of equal rows leaves makes no difference.
    for (const auto& entry : changes.removed) {
        if (entry->status == EntryStatus::draft) {
            const auto at = std::find(after.drafts_.begin(), after.drafts_.end(), entry);
            if (at == after.drafts_.end()) return nullptr;
            after.drafts_.erase(at);
        }
        if (entry->status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry->lines) {
            const auto number = numbers.find(line.accountID);
            if (number == numbers.end()) return nullptr;
            const Row row{entry->date, number->second, line.reportingAmount(before.scale_)};
            bool found = false;
            // The runs that may hold rows of the day, in order.
            for (std::size_t r = 0; r < shared.size() && !found; ++r) {
                const Run& run = runs(r);
                if (run.empty() || run.back().date < row.date) continue;
                if (run.front().date > row.date) break;
                const auto at = std::find_if(run.begin(), run.end(), [&](const Row& kept) {
                    return kept.date == row.date && kept.account == row.account && kept.amount == row.amount;
                });
                if (at == run.end()) continue;
                Run& changed = change(r);
                changed.erase(changed.begin() + (at - run.begin()));
                found = true;
            }
            if (!found) return nullptr;
            after.count(row, -1);
        }
    }
    // An added line goes into the last run that starts on or before its day (else the first),
    // after the rows of that day.
    for (const auto& entry : changes.added) {
        if (entry->status == EntryStatus::draft) after.drafts_.push_back(entry);
        if (entry->status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry->lines) {
            const auto [number, added] =
                numbers.try_emplace(line.accountID, static_cast<std::uint32_t>(after.accounts_.size()));
            if (added) {
                after.accounts_.push_back(line.accountID);
                after.totals_.emplace_back();
            }
            const Row row{entry->date, number->second, line.reportingAmount(before.scale_)};
            after.count(row, 1);
            std::size_t into = 0;
            for (std::size_t r = 0; r < shared.size(); ++r) {
                if (!runs(r).empty() && runs(r).front().date <= row.date) into = r;
            }
            Run& run = change(into);
            run.insert(std::upper_bound(run.begin(), run.end(), row, earlier), row);
        }
    }
    // The runs in order, a grown one split in two and an emptied one dropped.
    after.runs_.reserve(shared.size() + 1);
    for (std::size_t r = 0; r < shared.size(); ++r) {
        const Run& run = runs(r);
        if (run.empty()) continue;
        if (!own[r] || run.size() <= 2 * runSize) {
            after.runs_.push_back(own[r] ? std::shared_ptr<const Run>(own[r]) : shared[r]);
            continue;
        }
        const auto half = run.begin() + static_cast<std::ptrdiff_t>(run.size() / 2);
        after.runs_.push_back(std::make_shared<const Run>(run.begin(), half));
        after.runs_.push_back(std::make_shared<const Run>(half, run.end()));
    }
    after.place();
    return made;
}

std::vector<PostedAmounts::Sum> PostedAmounts::sums(const std::optional<LocalDate>& from,
                                                    const std::optional<LocalDate>& through) const {
    const std::size_t first = from ? partitionPoint([&](const Row& row) { return row.date < *from; }) : 0;
    const std::size_t last =
        through ? std::max(first, partitionPoint([&](const Row& row) { return row.date <= *through; })) : size();
    const std::size_t inside = last - first;
    if (inside <= size() - inside) {
        std::vector<Sum> result(accounts_.size());
        forEachRow(first, last, [&](const Row& row) {
            Sum& sum = result[row.account];
            sum.amount += row.amount;
            ++sum.rows;
        });
        return result;
    }
    // Most rows are inside: the totals less the rows before and after the range.
    std::vector<Sum> result = totals_;
    const auto takeOff = [&](const Row& row) {
        Sum& sum = result[row.account];
        sum.amount -= row.amount;
        --sum.rows;
    };
    forEachRow(0, first, takeOff);
    forEachRow(last, size(), takeOff);
    return result;
}

std::shared_ptr<const PostedAmounts> PostedAmounts::of(const RecordList<JournalEntry>& entries, int scale) {
    const std::shared_ptr<PostedAmountsSlot> slot = entries.attachment<PostedAmountsSlot>(
        [](const RecordList<JournalEntry>&) { return std::make_shared<PostedAmountsSlot>(); });
    const std::lock_guard guard(slot->mutex);
    if (std::shared_ptr<const PostedAmounts> held = slot->table.lock(); held && held->scale() == scale) {
        return keepLast(entries, std::move(held));
    }
    RecordList<JournalEntry> lastEntries;
    std::shared_ptr<const PostedAmounts> last;
    {
        KeptLast& kept = keptLast();
        const std::lock_guard keptGuard(kept.mutex);
        lastEntries = kept.entries;
        last = kept.table;
    }
    std::shared_ptr<const PostedAmounts> made;
    if (last && last->scale() == scale) {
        if (const std::optional<EntryChanges> changes = entryChanges(lastEntries, entries, mostFollowedChanges)) {
            made = following(*last, *changes);
        }
    }
    if (!made) made = std::make_shared<const PostedAmounts>(entries, scale);
    slot->table = made;
    return keepLast(entries, std::move(made));
}

} // namespace kelvo
