#include "core/recurring/RecurringRuns.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentPosting.h"
#include "core/recurring/DueRecurring.h"

namespace kelvo {

namespace {

// Adds months without passing the far date, so a window near it never overflows a year.
LocalDate monthsLater(LocalDate day, std::int64_t months) {
    const std::int64_t left = (std::int64_t{farDate.year()} - day.year()) * 12 + (farDate.month() - day.month());
    return months >= left ? farDate : day.addingMonths(months);
}

// How many months one period of the item spans, rounded up: a search for its next runs must
// reach at least that far, however rare the item (every 13 years, every 150 months).
std::int64_t periodMonths(const RecurringItem& item) {
    // Past ten thousand years every search reaches the far date anyway.
    const std::int64_t every = std::min<std::int64_t>(item.every(), 12 * 10000);
    return std::visit(
        [every](const auto& frequency) -> std::int64_t {
            using F = std::decay_t<decltype(frequency)>;
            if constexpr (std::is_same_v<F, frequency::Daily>) return (every + 27) / 28;
            else if constexpr (std::is_same_v<F, frequency::Weekly>) return (7 * every + 27) / 28;
            else if constexpr (std::is_same_v<F, frequency::Monthly>) return every;
            else if constexpr (std::is_same_v<F, frequency::Quarterly>) return 3 * every;
            else return 12 * every;
        },
        item.frequency);
}

// The months a search for `count` runs after a day looks ahead: that many periods and a year
// more, for the shift of a run past a weekend or a holiday and a start that lies ahead.
std::int64_t searchMonths(const RecurringItem& item, std::int64_t count) {
    return std::clamp<std::int64_t>(count, 1, 10000) * periodMonths(item) + 12;
}

const RecurringItem* findItem(const Workspace& books, const Uuid& itemID) {
    for (const RecurringItem& item : books.recurring) {
        if (item.id == itemID) return &item;
    }
    return nullptr;
}

RecurringRecord entryRecord(const JournalEntry& entry, const RecurringItem& item) {
    Decimal amount(0);
    const auto line = std::find_if(entry.lines.begin(), entry.lines.end(),
                                   [&](const JournalLine& l) { return l.accountID == item.debitAccountID; });
    if (line != entry.lines.end()) {
        amount = line->debit;
    } else if (!entry.lines.empty()) {
        amount = entry.lines.front().debit;
    }
    return {entry.id,
            {},
            entry.number,
            entry.date,
            amount,
            entry.status == EntryStatus::draft,
            entry.status == EntryStatus::void_};
}

RecurringRecord documentRecord(const BusinessDocument& document, std::span<const TaxCode> codes) {
    return {document.id,
            {document.kind},
            document.number,
            document.issueDate,
            document.subtotal() + document.tax(codes),
            document.status == DocumentStatus::draft,
            document.status == DocumentStatus::voided};
}

void sortRecords(std::vector<RecurringRecord>& records) {
    std::stable_sort(records.begin(), records.end(), [](const RecurringRecord& a, const RecurringRecord& b) {
        if (a.date != b.date) return a.date > b.date;
        return a.number > b.number;
    });
}

} // namespace

RecurringMadeIndex::RecurringMadeIndex(const Workspace& books) : entries_(RecurringMadeEntries::of(books.entries)) {
    std::size_t at = 0;
    for (const BusinessDocument& document : books.documents) {
        if (document.repeatID) documents_[*document.repeatID].push_back(at);
        ++at;
    }
}

std::span<const std::size_t> RecurringMadeIndex::documents(const Uuid& itemID) const {
    const auto found = documents_.find(itemID);
    return found == documents_.end() ? std::span<const std::size_t>{} : found->second;
}

LocalDate madeThrough(const RecurringItem& item) {
    return item.generatedThrough ? *item.generatedThrough : dayBefore(item.start);
}

std::vector<LocalDate> upcoming(const RecurringItem& item, LocalDate from, LocalDate through,
                                const Holidays& holidays) {
    return occurrences(item, std::max(from, dayAfter(madeThrough(item))), through, holidays);
}

std::optional<LocalDate> nextRunAfter(const RecurringItem& item, LocalDate day) {
    // From the latest of `day`, the item's start and the runs made: an item that starts years
    // ahead has its first run then, and one made ahead (Create now, Skip next) its next after those.
    const std::vector<LocalDate> dates = upcoming(item, dayAfter(day), nextRunSearchEnd(item, day));
    // The far date stands for "no date": a run there is none to come.
    if (dates.empty() || !(dates.front() < farDate)) return std::nullopt;
    return dates.front();
}

LocalDate nextRunSearchEnd(const RecurringItem& item, LocalDate day) {
    return monthsLater(std::max({day, item.start, madeThrough(item)}), searchMonths(item, 1));
}

std::vector<LocalDate> nextRuns(const RecurringItem& item, LocalDate after, std::int64_t count, bool ignoringPause,
                                const Holidays& holidays) {
    if (count <= 0) return {};
    RecurringItem copy = item;
    if (ignoringPause) copy.isPaused = false;
    const LocalDate from = std::max(dayAfter(after), dayAfter(madeThrough(item)));
    // From the latest of `after`, the runs made and the item's start: the runs of an item made
    // or starting far ahead of `after` lie that much further on.
    std::vector<LocalDate> dates =
        occurrences(copy, from, monthsLater(std::max({after, from, item.start}), searchMonths(item, count)), holidays);
    if (dates.size() > static_cast<std::size_t>(count)) dates.resize(static_cast<std::size_t>(count));
    return dates;
}

std::vector<RecurringRunDate> runDates(const RecurringItem& item, LocalDate from, LocalDate through,
                                       const Holidays& holidays) {
    std::vector<RecurringRunDate> runs;
    const LocalDate lower = std::max(from, item.start);
    const LocalDate upper = item.end && *item.end < through ? *item.end : through;
    if (upper < lower) return runs;
    const LocalDate reach = upper >= farDate ? farDate : std::min(upper.addingDays(7), farDate);
    forEachNominalDate(
        item, reach,
        [&](LocalDate nominal) {
            const LocalDate date = shifted(item, nominal, holidays);
            if (lower <= date && date <= upper) runs.push_back({date, nominal});
            return true;
        },
        lower, holidays.size());
    return runs;
}

bool scheduleDiffers(const RecurringItem& item, const Frequency& frequency, std::int64_t every) {
    if (frequency != item.frequency) return true;
    const std::int64_t given = std::holds_alternative<frequency::Quarterly>(frequency) ? 1 : every;
    return given != item.every();
}

std::optional<std::int64_t> runNumber(const RecurringItem& item, LocalDate day, const Holidays& holidays) {
    const std::vector<RecurringRunDate> runs = runDates(item, item.start, day, holidays);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->date == day) return madeCount(item, run->scheduled);
    }
    return std::nullopt;
}

std::optional<Decimal> recurringRate(const Workspace& books, const RecurringItem& item, LocalDate day) {
    if (item.amount.currency == books.reporting) return Decimal(1);
    if (item.rate > Decimal()) return item.rate;
    return books.rates.rate(item.amount.currency, day);
}

std::vector<LocalDate> dueRuns(const Workspace& books, const RecurringItem& item, LocalDate today,
                               const Holidays& holidays) {
    if (item.isPaused || item.dueAction == DueAction::remind) return {};
    const LocalDate first = dayAfter(madeThrough(item));
    if (today < first) return {};
    std::vector<LocalDate> dates = occurrences(item, first, today, holidays);
    if (books.closedThrough) {
        std::erase_if(dates, [&](LocalDate date) { return date <= *books.closedThrough; });
    }
    return dates;
}

RecurringState recurringState(const Workspace& books, const RecurringItem& item, LocalDate today) {
    if (item.isPaused) return RecurringState::paused;
    if (!dueRuns(books, item, today).empty()) return RecurringState::active;
    if (hasEnded(item, today)) return RecurringState::ended;
    return nextRunAfter(item, today) ? RecurringState::active : RecurringState::ended;
}

bool isRecurringTransfer(const Workspace& books, const RecurringItem& item) {
    if (item.invoice) return false;
    const Account* debit = accountWithID(books, item.debitAccountID);
    const Account* credit = accountWithID(books, item.creditAccountID);
    return debit && credit && debit->isBank && credit->isBank;
}

std::int64_t runsBeforeStart(const RecurringItem& item, std::span<const RecurringRecord> records) {
    return static_cast<std::int64_t>(
        std::count_if(records.begin(), records.end(), [&](const RecurringRecord& r) { return r.date < item.start; }));
}

std::vector<RecurringRecord> recurringRecords(const Workspace& books, const RecurringItem& item) {
    return recurringRecords(books, RecurringMadeIndex(books), item);
}

std::vector<RecurringRecord> recurringRecords(const Workspace& books, const RecurringMadeIndex& index,
                                              const RecurringItem& item) {
    std::vector<RecurringRecord> records;
    for (const auto& entry : index.entries(item.id)) records.push_back(entryRecord(*entry, item));
    const std::span<const std::size_t> documents = index.documents(item.id);
    if (!documents.empty()) {
        const std::vector<TaxCode> codes = books.taxCodes.toVector();
        for (const std::size_t at : documents) records.push_back(documentRecord(books.documents[at], codes));
    }
    sortRecords(records);
    return records;
}

std::int64_t recurringDraftCount(const Workspace& books, const RecurringItem& item) {
    return recurringDraftCount(books, RecurringMadeIndex(books), item);
}

std::int64_t recurringDraftCount(const Workspace& books, const RecurringMadeIndex& index, const RecurringItem& item) {
    std::int64_t count = 0;
    for (const auto& entry : index.entries(item.id)) count += entry->status == EntryStatus::draft;
    for (const std::size_t at : index.documents(item.id)) count += books.documents[at].status == DocumentStatus::draft;
    return count;
}

std::vector<DueRecurringItem> dueRecurring(const Workspace& books, LocalDate today) {
    std::vector<DueRecurringItem> due;
    for (const RecurringItem& item : books.recurring) {
        std::vector<LocalDate> dates = dueRuns(books, item, today);
        if (!dates.empty()) due.push_back({item, std::move(dates)});
    }
    std::stable_sort(due.begin(), due.end(), [](const DueRecurringItem& a, const DueRecurringItem& b) {
        if (a.dates.front() != b.dates.front()) return a.dates.front() < b.dates.front();
        return a.item.name < b.item.name;
    });
    return due;
}

std::optional<LocalDate> nextRunToTake(const Workspace& books, const RecurringItem& item, LocalDate today) {
    const std::vector<LocalDate> due = dueRuns(books, item, today);
    if (!due.empty()) return due.front();
    return nextRunAfter(item, books.closedThrough ? std::max(today, *books.closedThrough) : today);
}

RecurringRun createRecurringNow(Workspace& books, const Uuid& itemID, LocalDate today) {
    const RecurringItem* item = findItem(books, itemID);
    if (!item || item->dueAction == DueAction::remind) return {};
    const std::optional<LocalDate> target = nextRunToTake(books, *item, today);
    if (!target) return {};
    return runDueRecurring(books, *target, {}, std::unordered_set<Uuid>{itemID});
}

std::optional<LocalDate> skipRecurringRun(Workspace& books, const Uuid& itemID, LocalDate today) {
    const RecurringItem* found = findItem(books, itemID);
    if (!found) return std::nullopt;
    const LocalDate made = madeThrough(*found);
    const std::optional<LocalDate> skipped = nextRunToTake(books, *found, today);
    if (!skipped) return std::nullopt;
    RecurringItem item = *found;
    item.generatedThrough = std::max(*skipped, made);
    save(books, std::move(item));
    return skipped;
}

void endRecurringNow(Workspace& books, const Uuid& itemID, LocalDate today) {
    const RecurringItem* found = findItem(books, itemID);
    if (!found) return;
    // A run made ahead of today (Create now, Skip next) stays inside the item's life, so the
    // end never falls before the start of an item that has run.
    const LocalDate end = std::max(today, madeThrough(*found));
    if (found->end && *found->end <= end) return;
    RecurringItem item = *found;
    item.end = end;
    // A start a change of schedule moved past the end day has no run before it: it comes back
    // to the end day, so the end is never before the start.
    // Its runs stay made through the day they were.
    if (item.start > end) {
        item.generatedThrough = madeThrough(*found);
        item.start = end;
    }
    save(books, std::move(item));
}

} // namespace kelvo
