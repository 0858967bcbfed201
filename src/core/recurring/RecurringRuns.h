#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/recurring/RecurringMadeEntries.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

// For one recurring item and one day: the runs due, the next runs, its state and what it has
// made; and the three direct changes on one item (make the next run now, skip it, end today).
// The queries are pure functions of the books and the day passed in; nothing reads the clock.

/// One run: the day it happens (after the weekend shift) and the schedule date it comes from.
struct RecurringRunDate {
    LocalDate date;
    LocalDate scheduled;
    /// Whether the shift moved the run.
    [[nodiscard]] bool moved() const noexcept { return date != scheduled; }
    bool operator==(const RecurringRunDate&) const = default;
};

/// The state of an item on a day; never stored.
enum class RecurringState : std::uint8_t { active, paused, ended };
/// Names of the states.
constexpr auto enumCases(RecurringState) {
    return std::to_array<EnumCase<RecurringState>>(
        {{RecurringState::active, "active"}, {RecurringState::paused, "paused"}, {RecurringState::ended, "ended"}});
}

/// One thing an item made, an entry or a document, in one shape for lists.
struct RecurringRecord {
    /// An entry (`document` unset) or a document of that kind.
    struct Kind {
        std::optional<DocumentKind> document;
        bool operator==(const Kind&) const = default;
    };
    Uuid id;
    Kind kind;
    std::string number;
    LocalDate date;
    /// In the record's own currency, not converted.
    Decimal amount;
    bool isDraft = false;
    bool isVoid = false;
    bool operator==(const RecurringRecord&) const = default;
};

/// The entries and documents each recurring item made, found by item id: the entries from the
/// journal's `RecurringMadeEntries`, the documents in one pass over them, so the screens'
/// per-item questions together cost at most one pass. Holds positions into the books' documents
/// it was built from; valid while those documents are not changed.
class RecurringMadeIndex {
public:
    explicit RecurringMadeIndex(const Workspace& books);
    /// The entries the item made, in stored order.
    [[nodiscard]] std::span<const RecurringMadeEntries::Entry> entries(const Uuid& itemID) const {
        return entries_->entries(itemID);
    }
    /// Positions in `books.documents` of the documents the item made, in stored order.
    [[nodiscard]] std::span<const std::size_t> documents(const Uuid& itemID) const;

private:
    std::shared_ptr<const RecurringMadeEntries> entries_;
    std::unordered_map<Uuid, std::vector<std::size_t>> documents_;
};

/// What one making of due runs produced, in the order made.
struct RecurringRun {
    std::vector<JournalEntry> entries;
    std::vector<BusinessDocument> invoices;
};

/// An item with its due runs.
struct DueRecurringItem {
    RecurringItem item;
    std::vector<LocalDate> dates;
};

/// `generatedThrough`, or the day before `start` when unset.
[[nodiscard]] LocalDate madeThrough(const RecurringItem& item);

/// The item's unmade runs within `from`...`through`.
[[nodiscard]] std::vector<LocalDate> upcoming(const RecurringItem& item, LocalDate from, LocalDate through,
                                              const Holidays& holidays = {});

/// The first unmade run after `day`, searched one period of the item ahead and a year more.
[[nodiscard]] std::optional<LocalDate> nextRunAfter(const RecurringItem& item, LocalDate day);
/// The last day the search for a next run after `day` reaches: one period of the item and a
/// year past the latest of `day`, its start and the runs made (the far date at most). A run found only past it
/// counts as none, on every screen and for agents.
[[nodiscard]] LocalDate nextRunSearchEnd(const RecurringItem& item, LocalDate day);

/// At most `count` unmade runs after `after`.
[[nodiscard]] std::vector<LocalDate> nextRuns(const RecurringItem& item, LocalDate after, std::int64_t count,
                                              bool ignoringPause, const Holidays& holidays = {});

/// Every run within `from`...`through` with its schedule date, whatever was made and the pause.
[[nodiscard]] std::vector<RecurringRunDate> runDates(const RecurringItem& item, LocalDate from, LocalDate through,
                                                     const Holidays& holidays = {});

/// Whether `frequency` every `every` units is another schedule than the item's.
[[nodiscard]] bool scheduleDiffers(const RecurringItem& item, const Frequency& frequency, std::int64_t every);

/// The ordinal (from 1) of the run falling on `day`; none when no run falls on it.
[[nodiscard]] std::optional<std::int64_t> runNumber(const RecurringItem& item, LocalDate day,
                                                    const Holidays& holidays = {});

/// Units of the item's currency per reporting unit for a run on `day`: 1 in the reporting
/// currency; the item's own rate when above zero; else the books' rate for the day. None when
/// there is no rate at all: the item is then shown in its own currency and left out of every
/// sum in the reporting currency, never added as if its amount were in it.
[[nodiscard]] std::optional<Decimal> recurringRate(const Workspace& books, const RecurringItem& item, LocalDate day);

/// The item's runs due on `today`: unmade, after the closed-through date; none for a paused
/// item or a reminder.
[[nodiscard]] std::vector<LocalDate> dueRuns(const Workspace& books, const RecurringItem& item, LocalDate today,
                                             const Holidays& holidays = {});

/// The item's state on `today`.
[[nodiscard]] RecurringState recurringState(const Workspace& books, const RecurringItem& item, LocalDate today);

/// Whether the item moves money between two of the business's own money accounts.
[[nodiscard]] bool isRecurringTransfer(const Workspace& books, const RecurringItem& item);

/// What the item made, newest first (numbers compare as text).
[[nodiscard]] std::vector<RecurringRecord> recurringRecords(const Workspace& books, const RecurringItem& item);
/// How many runs the item made before its start: those of an earlier schedule, which a change
/// of schedule or a moved next run restarted after (its count of times then counts from the new
/// start). They are runs of the item all the same: its runs in all are these and its count of
/// times, and its run numbers go on from them. `records` are the item's records.
[[nodiscard]] std::int64_t runsBeforeStart(const RecurringItem& item, std::span<const RecurringRecord> records);
/// As above, finding what the item made through `index`, built from these books.
[[nodiscard]] std::vector<RecurringRecord> recurringRecords(const Workspace& books, const RecurringMadeIndex& index,
                                                            const RecurringItem& item);

/// How many of the item's records are drafts.
[[nodiscard]] std::int64_t recurringDraftCount(const Workspace& books, const RecurringItem& item);
/// As above, through `index`.
[[nodiscard]] std::int64_t recurringDraftCount(const Workspace& books, const RecurringMadeIndex& index,
                                               const RecurringItem& item);

/// Every item with due runs on `today`, earliest first run first, then by name (code points).
[[nodiscard]] std::vector<DueRecurringItem> dueRecurring(const Workspace& books, LocalDate today);

/// The run the item's Skip and Create now take: its first due run, else its first run after
/// today and after the closed-through date; none for a paused item or one with no run ahead. A
/// run dated in the closed period is never made, so it is never the one these take: the panel
/// shows the due runs and the runs after today, and Skip beside a run passes over that run.
[[nodiscard]] std::optional<LocalDate> nextRunToTake(const Workspace& books, const RecurringItem& item, LocalDate today);

/// Makes the item's first due run, or else its next run, now. Throws what making runs throws;
/// callers run it on a copy of the books.
RecurringRun createRecurringNow(Workspace& books, const Uuid& itemID, LocalDate today);

/// Passes over the run `nextRunToTake` gives without making it (a reminder's next run after
/// today included): `generatedThrough` moves forward to it, never back. Returns its date, or
/// none when there is no such run or item.
std::optional<LocalDate> skipRecurringRun(Workspace& books, const Uuid& itemID, LocalDate today);

/// Ends the item on the later of today and the day through which its runs are made (a run made
/// ahead of today stays inside its life), its start brought back to that day when it lay
/// after it; nothing when it already ends by then.
void endRecurringNow(Workspace& books, const Uuid& itemID, LocalDate today);

} // namespace kelvo
