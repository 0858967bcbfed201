#include "core/ledger/LedgerRegister.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/dates/FiscalYear.h"
#include "core/ledger/PostedAmounts.h"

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

// The one walk behind every register: the posted lines before `from` make the opening sums,
// read from the ledger's table of valued posted lines (all of them, or since the fiscal year
// began for restarting accounts), so the lines of earlier periods are not valued again; those
// from `from` through `to` are sorted by entry and replayed for the running balances.
// `slotOf(id)` gives the slot of a line's account, or nullopt to skip the line.
template <typename SlotOf>
void walkRegisters(const Ledger& ledger, std::vector<Slot>& slots, LocalDate from, LocalDate to, bool keepRows,
                   SlotOf&& slotOf) {
    const int month = ledger.fiscalYearStartMonth();
    const LocalDate yearStart = FiscalYear::start(from, month);
    const int fromYear = FiscalYear::yearOf(from, month);
    const int toYear = FiscalYear::yearOf(to, month);

    // No day comes before the first a date can hold.
    if (from != LocalDate(LocalDate::minYear, 1, 1)) {
        const PostedAmounts& posted = ledger.postedAmounts();
        const LocalDate dayBefore = from.addingDays(-1);
        const std::vector<PostedAmounts::Sum> all = posted.sums(std::nullopt, dayBefore);
        const std::vector<PostedAmounts::Sum> sinceYearStart = posted.sums(yearStart, dayBefore);
        for (std::size_t i = 0; i < posted.accounts().size(); ++i) {
            const std::optional<std::size_t> index = slotOf(posted.accounts()[i]);
            if (!index) continue;
            Slot& slot = slots[*index];
            slot.before += (slot.restarts ? sinceYearStart : all)[i].amount;
        }
    }

    std::vector<PeriodLine> lines;
    std::vector<PeriodEntry> entries;
    // A period given backwards (`to` before `from`) holds no day.
    ledger.forEachPostedLine(from, to, [&](const PostedLine& posted) {
        const std::optional<std::size_t> index = slotOf(posted.line->accountID);
        if (!index) return;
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

std::size_t RegisterPatch::addedRows(const Uuid& account) const {
    std::size_t rows = 0;
    for (const Insert& insert : added)
        for (const JournalLine& line : insert.entry->lines) rows += line.accountID == account ? 1 : 0;
    return rows;
}

std::optional<RegisterPatch> registerPatch(const AccountRegister& reg, const EntryChanges& changes,
                                          const Ledger& ledger, const Account& account, LocalDate from, LocalDate to) {
    const int month = ledger.fiscalYearStartMonth();
    const LocalDate yearStart = FiscalYear::start(from, month);
    const bool restarts = Ledger::restartsEachYear(account);
    const std::vector<RegisterRow>& rows = reg.rows;
    RegisterPatch patch;
    Decimal openingDebit; // the change of the net debit before the period
    const auto onAccount = [&](const JournalEntry& entry) {
        if (entry.status != EntryStatus::posted || entry.date > std::max(from, to)) return false;
        for (const JournalLine& line : entry.lines)
            if (line.accountID == account.id) return true;
        return false;
    };
    // The rows of `entry`'s date and number: [first, last).
    const auto rowsOf = [&](const JournalEntry& entry) {
        const auto first = std::partition_point(rows.begin(), rows.end(), [&](const RegisterRow& row) {
            const JournalEntry& other = row.entry();
            return other.date != entry.date ? other.date < entry.date : other.number < entry.number;
        });
        auto last = first;
        while (last != rows.end() && last->entry().date == entry.date && last->entry().number == entry.number) ++last;
        return std::pair(static_cast<std::size_t>(first - rows.begin()), static_cast<std::size_t>(last - rows.begin()));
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
        bool found = false;
        for (std::size_t at = first; at < last; ++at) {
            if (&rows[at].entry() != gone.get()) continue;
            patch.removed.push_back(at);
            found = true;
        }
        if (!found) return std::nullopt; // not in the register it was said to be in
    }
    std::sort(patch.removed.begin(), patch.removed.end());
    for (const auto& came : changes.added) {
        if (!inPeriod(*came, 1)) continue;
        const auto [first, last] = rowsOf(*came);
        // A row of the same date and number that stays, or another added entry's: a tie, which
        // the stored order decides.
        for (std::size_t at = first; at < last; ++at)
            if (!std::binary_search(patch.removed.begin(), patch.removed.end(), at)) return std::nullopt;
        for (const RegisterPatch::Insert& other : patch.added)
            if (other.entry->date == came->date && other.entry->number == came->number) return std::nullopt;
        patch.added.push_back(RegisterPatch::Insert{first, came});
    }
    // Several entries at one place go in register order.
    std::sort(patch.added.begin(), patch.added.end(), [](const RegisterPatch::Insert& a, const RegisterPatch::Insert& b) {
        if (a.at != b.at) return a.at < b.at;
        if (a.entry->date != b.entry->date) return a.entry->date < b.entry->date;
        return a.entry->number < b.entry->number;
    });
    patch.openingChange = Ledger::naturalSign(account.type, openingDebit);
    return patch;
}

std::size_t applyRegisterPatch(AccountRegister& reg, const RegisterPatch& patch, const Ledger& ledger,
                               const Account& account, LocalDate from, LocalDate to) {
    const int month = ledger.fiscalYearStartMonth();
    const bool restarts = Ledger::restartsEachYear(account);
    const bool openingMoves = !patch.openingChange.isZero();
    const bool creditNormal = normalBalance(account.type) == Side::credit;
    std::size_t firstChange = reg.rows.size();
    if (!patch.removed.empty()) firstChange = patch.removed.front();
    if (!patch.added.empty()) firstChange = std::min(firstChange, patch.added.front().at);
    if (openingMoves) firstChange = 0;
    reg.opening += patch.openingChange;
    spliceRows(reg.rows, patch, 0, [&](const std::shared_ptr<const JournalEntry>& entry, std::vector<RegisterRow>& out) {
        for (const JournalLine& line : entry->lines)
            if (line.accountID == account.id) out.emplace_back(entry, line, line.reportingAmount(ledger.scale()), Decimal());
    });

    // The running balances from the first change on, as the walk over the journal makes them.
    Decimal running = reg.opening;
    int fiscalYear = FiscalYear::yearOf(from, month);
    if (firstChange > 0 && firstChange <= reg.rows.size()) {
        const RegisterRow& last = reg.rows[firstChange - 1];
        running = last.balance();
        if (restarts) fiscalYear = FiscalYear::yearOf(last.entry().date, month);
    }
    for (std::size_t at = firstChange; at < reg.rows.size(); ++at) {
        RegisterRow& row = reg.rows[at];
        if (restarts) {
            const int year = FiscalYear::yearOf(row.entry().date, month);
            if (year != fiscalYear) {
                running = Decimal();
                fiscalYear = year;
            }
        }
        // One side of a row is 0: its other side, signed, without a subtraction (whose operands'
        // exponents differ, the slow way of adding).
        const bool debit = row.credit().isZero();
        const Decimal& side = debit ? row.debit() : row.credit();
        running += debit != creditNormal ? side : -side;
        row.setBalance(running);
    }
    if (restarts && fiscalYear != FiscalYear::yearOf(to, month)) running = Decimal();
    reg.closing = running;
    return firstChange;
}

std::optional<AccountRegister> patchedRegister(const AccountRegister& before, const EntryChanges& changes,
                                               const Ledger& ledger, const Account& account, LocalDate from,
                                               LocalDate to) {
    const std::optional<RegisterPatch> patch = registerPatch(before, changes, ledger, account, from, to);
    if (!patch) return std::nullopt;
    AccountRegister after = before;
    applyRegisterPatch(after, *patch, ledger, account, from, to);
    return after;
}

} // namespace kelvo
