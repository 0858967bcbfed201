#include "core/ledger/LedgerRegister.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/dates/FiscalYear.h"

namespace kelvo {

RegisterRow::RegisterRow(std::shared_ptr<const JournalEntry> entry, const JournalLine& line, Decimal amount,
                         Decimal balance) noexcept
    : entry_(std::move(entry)),
      line_(&line),
      debit_(amount.signum() > 0 ? amount : Decimal()),
      credit_(amount.signum() < 0 ? -amount : Decimal()),
      balance_(balance) {}

namespace {

// The running state of one account during the walk.
struct Slot {
    const Account* account = nullptr;
    bool restarts = false;
    Decimal before;     // net debit before the period (restarting accounts: since the fiscal year began)
    Decimal running;    // running balance, natural sign
    int fiscalYear = 0; // the fiscal year `running` belongs to (restarting accounts)
    std::vector<RegisterRow> rows;
};

// A posted line inside the period, kept until the period's entries are sorted.
struct PeriodLine {
    const JournalLine* line;
    Decimal amount;
    std::size_t slot;
};

// An entry of the period and the run of its kept lines in `PeriodLine` order.
struct PeriodEntry {
    const JournalEntry* entry;
    const std::shared_ptr<const JournalEntry>* shared;
    std::size_t firstLine;
    std::size_t lineCount;
};

// The one walk behind every register: posted lines before `from` make the opening sums, those
// from `from` through `to` are sorted by entry and replayed for the running balances.
// `slotOf(id)` gives the slot of a line's account, or nullopt to skip the line.
template <typename SlotOf>
void walkRegisters(const Ledger& ledger, std::vector<Slot>& slots, LocalDate from, LocalDate to, bool keepRows,
                   SlotOf&& slotOf) {
    const int month = ledger.fiscalYearStartMonth();
    const LocalDate yearStart = FiscalYear::start(from, month);
    const int fromYear = FiscalYear::yearOf(from, month);
    const int toYear = FiscalYear::yearOf(to, month);

    std::vector<PeriodLine> lines;
    std::vector<PeriodEntry> entries;
    // Entries dated after `to` but before `from` (a period given backwards) still count
    // before the period, so the walk runs through the later of the two.
    ledger.forEachPostedLine(std::nullopt, std::max(from, to), [&](const PostedLine& posted) {
        const std::optional<std::size_t> index = slotOf(posted.line->accountID);
        if (!index) return;
        Slot& slot = slots[*index];
        const LocalDate date = posted.entry->date;
        if (date < from) {
            if (!slot.restarts || date >= yearStart) slot.before += posted.amount;
            return;
        }
        if (date > to) return;
        if (entries.empty() || entries.back().entry != posted.entry) {
            entries.push_back(PeriodEntry{posted.entry, posted.sharedEntry, lines.size(), 0});
        }
        lines.push_back(PeriodLine{posted.line, posted.amount, *index});
        ++entries.back().lineCount;
    });

    std::stable_sort(entries.begin(), entries.end(), [](const PeriodEntry& a, const PeriodEntry& b) {
        if (a.entry->date != b.entry->date) return a.entry->date < b.entry->date;
        return a.entry->number < b.entry->number;
    });

    for (Slot& slot : slots) {
        slot.running = Ledger::naturalSign(slot.account->type, slot.before);
        slot.fiscalYear = fromYear;
    }
    for (const PeriodEntry& period : entries) {
        const int entryYear = FiscalYear::yearOf(period.entry->date, month);
        std::shared_ptr<const JournalEntry> shared;
        if (keepRows) shared = *period.shared;
        for (std::size_t i = period.firstLine; i < period.firstLine + period.lineCount; ++i) {
            const PeriodLine& line = lines[i];
            Slot& slot = slots[line.slot];
            // Sorted by date, so a restarting account meets a newer fiscal year only once.
            if (slot.restarts && slot.fiscalYear != entryYear) {
                slot.running = Decimal();
                slot.fiscalYear = entryYear;
            }
            slot.running += Ledger::naturalSign(slot.account->type, line.amount);
            if (keepRows) slot.rows.emplace_back(shared, *line.line, line.amount, slot.running);
        }
    }
    // An income or expense account whose last figure lies in an earlier fiscal year than the
    // period's end has nothing yet in the fiscal year of `to`.
    for (Slot& slot : slots) {
        if (slot.restarts && slot.fiscalYear != toYear) slot.running = Decimal();
    }
}

Slot slotFor(const Account& account) {
    Slot slot;
    slot.account = &account;
    slot.restarts = Ledger::restartsEachYear(account);
    return slot;
}

// One slot per account id of the chart (the first account of an id wins) and the id index.
struct ChartSlots {
    std::vector<Slot> slots;
    std::unordered_map<Uuid, std::size_t> index;
};

ChartSlots chartSlots(const Ledger& ledger) {
    ChartSlots chart;
    chart.slots.reserve(ledger.accounts().size());
    chart.index.reserve(ledger.accounts().size());
    for (const Account& account : ledger.accounts()) {
        if (chart.index.emplace(account.id, chart.slots.size()).second) chart.slots.push_back(slotFor(account));
    }
    return chart;
}

ChartSlots walkChart(const Ledger& ledger, LocalDate from, LocalDate to, bool keepRows) {
    ChartSlots chart = chartSlots(ledger);
    walkRegisters(ledger, chart.slots, from, to, keepRows, [&](const Uuid& id) -> std::optional<std::size_t> {
        const auto found = chart.index.find(id);
        if (found == chart.index.end()) return std::nullopt;
        return found->second;
    });
    return chart;
}

} // namespace

AccountRegister registerOf(const Ledger& ledger, const Account& account, LocalDate from, LocalDate to) {
    std::vector<Slot> slots{slotFor(account)};
    walkRegisters(ledger, slots, from, to, true, [&](const Uuid& id) -> std::optional<std::size_t> {
        if (id == account.id) return 0;
        return std::nullopt;
    });
    Slot& slot = slots.front();
    return AccountRegister{Ledger::naturalSign(account.type, slot.before), std::move(slot.rows), slot.running};
}

std::unordered_map<Uuid, AccountRegister> registers(const Ledger& ledger, LocalDate from, LocalDate to) {
    ChartSlots chart = walkChart(ledger, from, to, true);
    std::unordered_map<Uuid, AccountRegister> result;
    result.reserve(chart.slots.size());
    for (Slot& slot : chart.slots) {
        result.emplace(slot.account->id, AccountRegister{Ledger::naturalSign(slot.account->type, slot.before),
                                                         std::move(slot.rows), slot.running});
    }
    return result;
}

std::unordered_map<Uuid, OpeningClosing> registerBalances(const Ledger& ledger, LocalDate from, LocalDate to) {
    const ChartSlots chart = walkChart(ledger, from, to, false);
    std::unordered_map<Uuid, OpeningClosing> result;
    result.reserve(chart.slots.size());
    for (const Slot& slot : chart.slots) {
        result.emplace(slot.account->id,
                       OpeningClosing{Ledger::naturalSign(slot.account->type, slot.before), slot.running});
    }
    return result;
}

std::optional<AccountRegister> patchedRegister(const AccountRegister& before, const EntryChanges& changes,
                                               const Ledger& ledger, const Account& account, LocalDate from,
                                               LocalDate to) {
    const int month = ledger.fiscalYearStartMonth();
    const LocalDate yearStart = FiscalYear::start(from, month);
    const bool restarts = Ledger::restartsEachYear(account);
    // The rows without their balances, which are worked out again below: each with its
    // reporting amount, debit positive.
    struct Line {
        std::shared_ptr<const JournalEntry> entry;
        const JournalLine* line;
        Decimal amount;
    };
    std::vector<Line> lines;
    lines.reserve(before.rows.size() + 4);
    for (const RegisterRow& row : before.rows) lines.push_back(Line{row.sharedEntry(), &row.line(), row.debit() - row.credit()});
    Decimal openingDebit; // the change of the net debit before the period
    const auto onAccount = [&](const JournalEntry& entry) {
        if (entry.status != EntryStatus::posted || entry.date > std::max(from, to)) return false;
        for (const JournalLine& line : entry.lines)
            if (line.accountID == account.id) return true;
        return false;
    };
    const auto rowsOf = [&](const JournalEntry& entry) {
        const auto first = std::partition_point(lines.begin(), lines.end(), [&](const Line& line) {
            const JournalEntry& other = *line.entry;
            return other.date != entry.date ? other.date < entry.date : other.number < entry.number;
        });
        auto last = first;
        while (last != lines.end() && last->entry->date == entry.date && last->entry->number == entry.number) ++last;
        return std::pair(first, last);
    };
    // Whether `entry` bears on the register's rows; a line before the period moves the opening
    // by `sign` times its amount.
    const auto inPeriod = [&](const JournalEntry& entry, int sign) {
        if (!onAccount(entry)) return false;
        if (entry.date < from) {
            if (restarts && entry.date < yearStart) return false;
            for (const JournalLine& line : entry.lines) {
                if (line.accountID != account.id) continue;
                const Decimal amount = line.reportingAmount(ledger.scale());
                openingDebit += sign > 0 ? amount : -amount;
            }
            return false;
        }
        return entry.date <= to;
    };
    for (const auto& gone : changes.removed) {
        if (!inPeriod(*gone, -1)) continue;
        const auto [first, last] = rowsOf(*gone);
        const auto mine = std::remove_if(first, last, [&](const Line& line) { return line.entry.get() == gone.get(); });
        if (mine == last) return std::nullopt; // not in the register it was said to be in
        lines.erase(mine, last);
    }
    for (const auto& came : changes.added) {
        if (!inPeriod(*came, 1)) continue;
        const auto [first, last] = rowsOf(*came);
        if (first != last) return std::nullopt; // a tie: the stored order decides
        std::vector<Line> added;
        for (const JournalLine& line : came->lines)
            if (line.accountID == account.id) added.push_back(Line{came, &line, line.reportingAmount(ledger.scale())});
        lines.insert(first, added.begin(), added.end());
    }

    // The running balances, as the walk over the journal makes them.
    AccountRegister after;
    after.opening = before.opening + Ledger::naturalSign(account.type, openingDebit);
    Decimal running = after.opening;
    int fiscalYear = FiscalYear::yearOf(from, month);
    after.rows.reserve(lines.size());
    for (Line& line : lines) {
        if (restarts) {
            const int year = FiscalYear::yearOf(line.entry->date, month);
            if (year != fiscalYear) {
                running = Decimal();
                fiscalYear = year;
            }
        }
        running += Ledger::naturalSign(account.type, line.amount);
        after.rows.emplace_back(std::move(line.entry), *line.line, line.amount, running);
    }
    if (restarts && fiscalYear != FiscalYear::yearOf(to, month)) running = Decimal();
    after.closing = running;
    return after;
}

} // namespace kelvo
