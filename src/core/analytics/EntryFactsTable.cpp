/*
 * Builds and queries a date-sorted table of figures worked out from posted journal entries. `of`
 * hands out a table through `FollowedTable`, which is given two ways to get one: `following`
 * patches an earlier table, and the constructor reads the whole journal. Both fill `facts_` and
 * `made_` first and call `sum` last, because the run totals are read from the finished runs. The
 * queries find their bounds by binary search on the date, so they depend on the facts staying
 * sorted by date and then `order`.
 */
#include "core/analytics/EntryFactsTable.h"

#include <algorithm>
#include <tuple>

#include "core/ledger/ChangedLists.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

namespace {

// The room left between the orders of two facts in books order, and before the first, when a
// table is made: as many entries as that can come between two before the table is made afresh.
constexpr std::size_t orderGap = std::size_t{1} << 20;

bool isRecurring(const JournalEntry& entry) { return entry.source.kind() == EntrySource::Kind::recurring; }

bool isPosted(const std::shared_ptr<const JournalEntry>& entry) { return entry->status == EntryStatus::posted; }

// The order of the facts in a table: by date, then books order.
bool earlier(const EntryFacts& a, const EntryFacts& b) { return std::tie(a.date, a.order) < std::tie(b.date, b.order); }

} // namespace

// Figures are debit positive unless negated, so an outflow of -30 raises `cashOut` by 30 and
// lowers `cash` by 30. Investment entries skip `cashIn` and `cashOut` but still count in `cash`,
// so `cash` need not equal `cashIn` less `cashOut`.
void EntryFactsTable::Totals::add(const EntryFacts& f) {
    revenue += f.revenue;
    costs += f.costs;
    if (f.recurringRevenue) recurringRevenue += f.revenue;
    if (!f.investment) {
        if (f.cash > Decimal())
            cashIn += f.cash;
        else
            cashOut -= f.cash;
    }
    cash += f.cash;
    worth += f.worth;
}

// Must cover the same fields as the overload for a single fact: a stretch is summed partly fact by
// fact and partly by whole runs, and a field left out here would be short by the whole runs.
void EntryFactsTable::Totals::add(const Totals& other) {
    revenue += other.revenue;
    costs += other.costs;
    recurringRevenue += other.recurringRevenue;
    cashIn += other.cashIn;
    cashOut += other.cashOut;
    cash += other.cash;
    worth += other.worth;
}

EntryFactsTable::EntryFactsTable(const RecordList<JournalEntry>& entries, Inputs inputs)
    : inputs_(std::move(inputs)), nextOrder_(orderGap) {
    std::vector<EntryFacts> facts;
    std::unordered_map<Uuid, std::shared_ptr<Made>> made;
    // The order advances for unposted entries too, though they get no facts. The first entry gets
    // 1048576 and the second 2097152, and afterwards `nextOrder_` lies past every order given out.
    for (auto it = entries.begin(); it != entries.end(); ++it, nextOrder_ += orderGap) {
        if (it->status != EntryStatus::posted) continue;
        const std::shared_ptr<const JournalEntry>& entry = it.element();
        if (isRecurring(*entry)) {
            std::shared_ptr<Made>& list = made[entry->source.itemID()];
            if (!list) list = std::make_shared<Made>();
            list->push_back({nextOrder_, entry});
        }
        facts.push_back(factsOf(entry, nextOrder_));
    }
    // The facts were appended in books order, so a stable sort by date alone gives the same
    // sequence as `earlier`.
    std::ranges::stable_sort(facts, {}, &EntryFacts::date);
    facts_ = Facts(std::move(facts));
    for (auto& [item, list] : made) made_.emplace(item, std::move(list));
    sum(nullptr);
}

EntryFacts EntryFactsTable::factsOf(const std::shared_ptr<const JournalEntry>& entry, std::size_t order) const {
    EntryFacts f;
    f.entry = entry;
    f.order = order;
    f.date = entry->date;
    for (const JournalLine& l : entry->lines) {
        // A line on an account without a role adds nothing. The roles are bits, so one line may
        // count several times: a debit of 100 on an account with `expenseRole` and `worthRole`
        // adds 100 to costs and takes 100 from worth.
        const auto found = inputs_.roles.find(l.accountID);
        if (found == inputs_.roles.end()) continue;
        const Decimal value = l.reportingAmount(inputs_.scale);
        if (found->second & incomeRole) f.revenue -= value;
        if (found->second & expenseRole) f.costs += value;
        if (found->second & cashRole) f.cash += value;
        if (found->second & worthRole) f.worth -= value;
    }
    f.investment = inputs_.investmentEntries.contains(entry->id);
    // Revenue counts as recurring by the entry's own source or by the set in the inputs, whereas
    // the lists behind `made` go by the source alone.
    f.recurringRevenue = isRecurring(*entry) || inputs_.recurringEntries.contains(entry->id);
    return f;
}

void EntryFactsTable::sum(const EntryFactsTable* before) {
    // Runs are recognised by address: a run shared with `before` is the same object, so its totals
    // can be copied without walking its facts. The pointers are used within this call, while
    // `before` keeps its runs alive.
    std::unordered_map<const Facts::Run*, const Totals*> kept;
    if (before != nullptr) {
        for (std::size_t r = 0; r < before->facts_.runs(); ++r)
            kept.emplace(&before->facts_.run(r), &before->runTotals_[r]);
    }
    runTotals_.clear();
    runTotals_.reserve(facts_.runs());
    // Starts with a zero, so element r holds the sum of the runs before run r. Runs with cash 10,
    // 20 and -5 give 0, 10, 30 and 25.
    totalsBefore_.assign(1, Totals());
    for (std::size_t r = 0; r < facts_.runs(); ++r) {
        const Facts::Run& run = facts_.run(r);
        if (const auto found = kept.find(&run); found != kept.end()) {
            runTotals_.push_back(*found->second);
        } else {
            Totals& totals = runTotals_.emplace_back();
            for (const EntryFacts& f : run) totals.add(f);
        }
        Totals all = totalsBefore_.back();
        all.add(runTotals_.back());
        totalsBefore_.push_back(all);
    }
}

EntryFactsTable::Range EntryFactsTable::posted(LocalDate from, LocalDate to) const {
    if (to < from) return {};
    const std::size_t first = facts_.partitionPoint([&](const EntryFacts& f) { return f.date < from; });
    // `!(to < f.date)` keeps facts dated on `to` itself. With facts on days 1, 2, 2 and 5, asking
    // for days 2 through 4 gives first 1 and last 3, so two facts.
    const std::size_t last =
        std::max(first, facts_.partitionPoint([&](const EntryFacts& f) { return !(to < f.date); }));
    return {facts_.at(first), facts_.at(last), last - first};
}

std::optional<LocalDate> EntryFactsTable::earliest() const {
    if (facts_.empty()) return std::nullopt;
    return facts_[0].date;
}

EntryFactsTable::Totals EntryFactsTable::totals(LocalDate from, LocalDate to) const {
    Totals totals;
    if (to < from) return totals;
    const std::size_t first = facts_.partitionPoint([&](const EntryFacts& f) { return f.date < from; });
    const std::size_t last = facts_.partitionPoint([&](const EntryFacts& f) { return !(to < f.date); });
    // Returning here also keeps `last - 1` below from wrapping around when no fact matches.
    if (last <= first) return totals;
    const std::size_t firstRun = facts_.runAt(first);
    const std::size_t lastRun = facts_.runAt(last - 1);
    const auto add = [&](const EntryFacts& f) { totals.add(f); };
    // A stretch inside one run needs its own path, since the two partial walks below would overlap
    // and count facts twice.
    if (firstRun == lastRun) {
        facts_.forEach(first, last, add);
        return totals;
    }
    // Walks the ends fact by fact and takes the runs between from `runTotals_`. With runs starting
    // at 0, 4 and 8, a stretch from 2 up to but not including 9 reads facts 2 and 3, adds the
    // totals of run 1, then reads fact 8.
    facts_.forEach(first, facts_.runStart(firstRun + 1), add);
    for (std::size_t r = firstRun + 1; r < lastRun; ++r) totals.add(runTotals_[r]);
    facts_.forEach(facts_.runStart(lastRun), last, add);
    return totals;
}

EntryFactsTable::Totals EntryFactsTable::through(LocalDate asOf) const {
    const std::size_t count = facts_.partitionPoint([&](const EntryFacts& f) { return !(asOf < f.date); });
    if (count == 0) return {};
    const std::size_t r = facts_.runAt(count - 1);
    // The sums of all earlier runs are ready, so just the run holding the last matching fact is
    // walked up to `count`.
    Totals totals = totalsBefore_[r];
    facts_.forEach(facts_.runStart(r), count, [&](const EntryFacts& f) { totals.add(f); });
    return totals;
}

std::vector<std::shared_ptr<const JournalEntry>> EntryFactsTable::made(const Uuid& itemID) const {
    std::vector<std::shared_ptr<const JournalEntry>> entries;
    const auto found = made_.find(itemID);
    if (found == made_.end()) return entries;
    entries.reserve(found->second->size());
    for (const MadeEntry& each : *found->second) entries.push_back(each.entry);
    return entries;
}

std::shared_ptr<const EntryFactsTable> EntryFactsTable::following(const EntryFactsTable& before,
                                                                  const RecordList<JournalEntry>& lastEntries,
                                                                  const EntryChanges& changes,
                                                                  const RecordList<JournalEntry>& entries) {
    // Parallel to `changes.added`. The neighbour searches below rely on these positions ascending.
    const std::optional<std::vector<std::size_t>> places =
        positionsIn(entries, changes.added, entries.sharedEnds(lastEntries).first);
    if (!places) return nullptr;
    // Uses `new` because `std::make_shared` cannot reach the private constructor.
    const auto made = std::shared_ptr<EntryFactsTable>(new EntryFactsTable(before.inputs_));
    EntryFactsTable& after = *made;
    after.made_ = before.made_;
    after.nextOrder_ = before.nextOrder_;
    Facts::Editor editor(before.facts_);
    // Where the facts of a posted entry lie in the editor's runs: the run, the place in it.
    const auto find =
        [&](const std::shared_ptr<const JournalEntry>& entry) -> std::optional<std::pair<std::size_t, std::size_t>> {
        // Runs wholly before or after the date are passed over, but one day may span several runs,
        // so the search goes on after a miss. Entries match by pointer, not by content.
        for (std::size_t r = 0; r < editor.runs(); ++r) {
            const Facts::Run& run = editor.run(r);
            if (run.empty() || run.back().date < entry->date) continue;
            if (entry->date < run.front().date) break;
            const auto at = std::ranges::find(run, entry, &EntryFacts::entry);
            if (at != run.end()) return std::pair{r, static_cast<std::size_t>(at - run.begin())};
        }
        return std::nullopt;
    };
    // The lists of made entries of the items the changes touch.
    ChangedLists<Uuid, Made> madeLists(before.made_);

    // Removals come first, so the neighbour searches for added entries do not meet facts that are
    // going away. Giving up midway leaves `before` untouched, since the edits are made in the
    // editor and the new table.
    for (const auto& entry : changes.removed) {
        if (!isPosted(entry)) continue;
        const auto at = find(entry);
        if (!at) return nullptr;
        Facts::Run& run = editor.change(at->first);
        run.erase(run.begin() + static_cast<std::ptrdiff_t>(at->second));
        if (isRecurring(*entry)) {
            Made& list = madeLists.change(entry->source.itemID());
            const auto listed = std::ranges::find(list, entry, &MadeEntry::entry);
            if (listed == list.end()) return nullptr;
            list.erase(listed);
        }
    }
    // An added entry's order lies between those of the posted entries before and after it in
    // the books; one with none kept after it is numbered past every fact.
    std::vector<std::size_t> orders(changes.added.size());
    for (std::size_t i = 0; i < changes.added.size(); ++i) {
        const std::shared_ptr<const JournalEntry>& entry = changes.added[i];
        if (!isPosted(entry)) continue;
        std::optional<std::size_t> next;
        for (std::size_t at = (*places)[i] + 1, added = i + 1; at < entries.size(); ++at) {
            // Entries added further on have no facts yet, so they cannot serve as the next
            // neighbour and are stepped over.
            if (added < places->size() && (*places)[added] == at) {
                ++added;
                continue;
            }
            if (!isPosted(entries.element(at))) continue;
            const auto found = find(entries.element(at));
            if (!found) return nullptr;
            next = editor.run(found->first)[found->second].order;
            break;
        }
        if (!next) {
            // Added entries are handled in books order, so several at the end get rising numbers,
            // one gap apart.
            orders[i] = after.nextOrder_;
            after.nextOrder_ += orderGap;
        } else {
            // The lowest order the entry may take; it stays 0 when no posted entry comes before
            // it.
            std::size_t low = 0;
            for (std::size_t at = (*places)[i], added = i; at-- > 0;) {
                const std::shared_ptr<const JournalEntry>& previous = entries.element(at);
                while (added > 0 && (*places)[added - 1] > at) --added;
                // Must precede the lookup in `orders`, where an unposted added entry still has the
                // placeholder 0.
                if (!isPosted(previous)) continue;
                if (added > 0 && (*places)[added - 1] == at) {
                    low = orders[added - 1] + 1;
                } else {
                    const auto found = find(previous);
                    if (!found) return nullptr;
                    low = editor.run(found->first)[found->second].order + 1;
                }
                break;
            }
            // Without a free number between the neighbours the order would be ambiguous, so the
            // derivation is given up.
            if (*next <= low) return nullptr;
            // Takes the middle of the room left. Between 1048576 and 2097152, `low` is 1048577 and
            // the entry gets 1572864; another added right after it gets 1835008, so the room
            // halves each time.
            orders[i] = low + (*next - low) / 2;
        }
        editor.insert(after.factsOf(entry, orders[i]), earlier);
        if (isRecurring(*entry)) {
            Made& list = madeLists.change(entry->source.itemID());
            // The list is sorted by order, not date, so `made` can return it in books order
            // without sorting.
            list.insert(std::ranges::upper_bound(list, orders[i], {}, &MadeEntry::order), MadeEntry{orders[i], entry});
        }
    }
    std::move(madeLists).into(after.made_, [](const Made& list) { return list.empty(); });
    after.facts_ = std::move(editor).finish();
    after.sum(&before);
    return made;
}

std::shared_ptr<const EntryFactsTable> EntryFactsTable::of(const RecordList<JournalEntry>& entries, Inputs inputs) {
    // Inputs are compared because `following` copies those of the earlier table instead of taking
    // new ones. They are moved from in the last callback alone, so the comparison has to come
    // before that one runs.
    return FollowedTable<EntryFactsTable>::of(
        entries, [&](const EntryFactsTable& table) { return table.inputs() == inputs; },
        [&](const EntryFactsTable& last, const RecordList<JournalEntry>& lastEntries, const EntryChanges& changes) {
            return following(last, lastEntries, changes, entries);
        },
        [&] { return std::make_shared<const EntryFactsTable>(entries, std::move(inputs)); });
}

} // namespace kelvo
