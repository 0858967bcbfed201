#include "core/ledger/PostedAmounts.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

namespace {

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
    // The entries' list is made at its final size and the rows straight into their runs: a
    // list grown by doubling, or copied into runs, touches its memory twice, and for large
    // books that memory is fresh pages.
    std::vector<DatedEntry> posted;
    posted.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::shared_ptr<const JournalEntry>& element = entries.element(i);
        const JournalEntry& entry = *element;
        if (entry.status == EntryStatus::draft) drafts_.push_back(element);
        if (entry.status == EntryStatus::posted) posted.push_back(DatedEntry{entry.date.daysSinceUnixEpoch(), &entry});
    }
    orderByDay(posted);
    std::unordered_map<Uuid, std::uint32_t> numbers;
    SharedRuns<Row>::Layout rows;
    for (const DatedEntry& each : posted) {
        for (const JournalLine& line : each.entry->lines) {
            const auto [found, added] =
                numbers.try_emplace(line.accountID, static_cast<std::uint32_t>(accounts_.size()));
            if (added) {
                accounts_.push_back(line.accountID);
                totals_.emplace_back();
            }
            count(rows.add(Row{each.entry->date, found->second, line.reportingAmount(scale)}), 1);
        }
    }
    rows_ = std::move(rows).finish();
    sumRuns(nullptr);
}

void PostedAmounts::sumRuns(const PostedAmounts* before) {
    std::unordered_map<const SharedRuns<Row>::Run*, std::shared_ptr<const std::vector<std::pair<std::uint32_t, Sum>>>>
        kept;
    if (before != nullptr) {
        for (std::size_t r = 0; r < before->rows_.runs(); ++r) kept.emplace(&before->rows_.run(r), before->runSums_[r]);
    }
    runSums_.clear();
    runSums_.reserve(rows_.runs());
    // The sums of the run being worked out, by account number, and the accounts it touched.
    std::vector<Sum> scratch(accounts_.size());
    std::vector<std::uint32_t> touched;
    for (std::size_t r = 0; r < rows_.runs(); ++r) {
        const SharedRuns<Row>::Run& run = rows_.run(r);
        if (const auto found = kept.find(&run); found != kept.end()) {
            runSums_.push_back(found->second);
            continue;
        }
        for (const Row& row : run) {
            Sum& sum = scratch[row.account];
            if (sum.rows++ == 0) touched.push_back(row.account);
            sum.amount += row.amount;
        }
        std::sort(touched.begin(), touched.end());
        auto sums = std::make_shared<std::vector<std::pair<std::uint32_t, Sum>>>();
        sums->reserve(touched.size());
        for (const std::uint32_t account : touched) {
            sums->emplace_back(account, scratch[account]);
            scratch[account] = Sum();
        }
        touched.clear();
        runSums_.push_back(std::move(sums));
    }
}

void PostedAmounts::add(std::vector<Sum>& result, std::size_t from, std::size_t to, bool takeOff) const {
    const auto apply = [&](std::uint32_t account, const Sum& part) {
        Sum& sum = result[account];
        if (takeOff) {
            sum.amount -= part.amount;
            sum.rows -= part.rows;
        } else {
            sum.amount += part.amount;
            sum.rows += part.rows;
        }
    };
    for (std::size_t r = rows_.runAt(from); r < rows_.runs() && rows_.runStart(r) < to; ++r) {
        const SharedRuns<Row>::Run& run = rows_.run(r);
        const std::size_t start = rows_.runStart(r);
        if (from <= start && start + run.size() <= to) {
            for (const auto& [account, part] : *runSums_[r]) apply(account, part);
            continue;
        }
        const std::size_t high = std::min(to, start + run.size()) - start;
        for (std::size_t i = std::max(from, start) - start; i < high; ++i) apply(run[i].account, Sum{run[i].amount, 1});
    }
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
    SharedRuns<Row>::Editor runs(before.rows_);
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
            for (std::size_t r = 0; r < runs.runs() && !found; ++r) {
                const SharedRuns<Row>::Run& run = runs.run(r);
                if (run.empty() || run.back().date < row.date) continue;
                if (run.front().date > row.date) break;
                const auto at = std::find_if(run.begin(), run.end(), [&](const Row& kept) {
                    return kept.date == row.date && kept.account == row.account && kept.amount == row.amount;
                });
                if (at == run.end()) continue;
                SharedRuns<Row>::Run& changed = runs.change(r);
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
            runs.insert(row, earlier);
        }
    }
    after.rows_ = std::move(runs).finish();
    after.sumRuns(&before);
    return made;
}

std::vector<PostedAmounts::Sum> PostedAmounts::sums(const std::optional<LocalDate>& from,
                                                    const std::optional<LocalDate>& through) const {
    const std::size_t first = from ? rows_.partitionPoint([&](const Row& row) { return row.date < *from; }) : 0;
    const std::size_t last =
        through ? std::max(first, rows_.partitionPoint([&](const Row& row) { return row.date <= *through; })) : size();
    const std::size_t inside = last - first;
    if (inside <= size() - inside) {
        std::vector<Sum> result(accounts_.size());
        add(result, first, last, false);
        return result;
    }
    // Most rows are inside: the totals less the rows before and after the range.
    std::vector<Sum> result = totals_;
    add(result, 0, first, true);
    add(result, last, size(), true);
    return result;
}

std::shared_ptr<const PostedAmounts> PostedAmounts::of(const RecordList<JournalEntry>& entries, int scale) {
    return FollowedTable<PostedAmounts>::of(
        entries, [&](const PostedAmounts& table) { return table.scale() == scale; },
        [](const PostedAmounts& last, const RecordList<JournalEntry>&, const EntryChanges& changes) {
            return following(last, changes);
        },
        [&] { return std::make_shared<const PostedAmounts>(entries, scale); });
}

} // namespace kelvo
