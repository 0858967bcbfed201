/*
 * Turns the ledger page's stored state and the books into what the page needs: the account, query
 * and date range to show, the layout and bar flags for a width, and the account picker's options.
 * The functions keep no state of their own; each works from its arguments, and those that change a
 * `LedgerState` take it by value and return the new one. A search reaches across the span of
 * posted entries, which `postedSpan` finds in a full walk and `patchSpan` carries over an edit. A
 * hand-over from elsewhere is folded into the lasting fields by `arrive`.
 */
#include "app/views/ledger/model/LedgerPage.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo::LedgerPage {

// The result is a view into the caller's text, so it must not outlive it; `shown` copies it for
// that reason. Line breaks are not blanks here and stay.
std::string_view trimmed(std::string_view text) noexcept {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Both ends stay empty when no entry is posted. The walk relies on no date order in `entries`.
PostedSpan postedSpan(const RecordList<JournalEntry>& entries) {
    PostedSpan span;
    for (const JournalEntry& entry : entries) {
        if (entry.status != EntryStatus::posted) continue;
        if (!span.earliest || entry.date < *span.earliest) span.earliest = entry.date;
        if (!span.latest || entry.date > *span.latest) span.latest = entry.date;
    }
    return span;
}

bool patchSpan(PostedSpan& span, const EntryChanges& changes) {
    // Both ends move on a copy, so a failure at the second end cannot leave `span` with one end
    // new and the other old.
    PostedSpan moved = span;
    if (!movePostedEnd(moved.earliest, PostedEnd::earliest, changes) ||
        !movePostedEnd(moved.latest, PostedEnd::latest, changes))
        return false;
    span = moved;
    return true;
}

// Today is always inside the range: postings from 3 March to 10 May with today 1 April give 3
// March to 10 May, and an empty span gives today alone.
DateRange searchRange(const PostedSpan& span, LocalDate today) noexcept {
    const LocalDate from = span.earliest && *span.earliest < today ? *span.earliest : today;
    const LocalDate to = span.latest && *span.latest > today ? *span.latest : today;
    return {from, to};
}

Shown shown(const LedgerState& state, const Workspace& books, const PostedSpan& span,
            const ListPeriod::BooksDates& dates) {
    Shown result;
    // An id that matches no account leaves `result.account` empty, the same as no id at all.
    if (state.ledgerAccountID) {
        for (const Account& account : books.accounts) {
            if (account.id == *state.ledgerAccountID) {
                result.account = account;
                break;
            }
        }
    }
    result.query = std::string(trimmed(state.ledgerQuery));
    // A search sets the chosen period aside; a query of blanks does not, as it is trimmed first.
    const DateRange range =
        result.query.empty() ? ListPeriod::range(state.ledgerPeriod, dates) : searchRange(span, dates.today);
    result.start = range.from;
    result.end = range.to;
    return result;
}

bool hasHandOver(const LedgerState& state) noexcept {
    return state.ledgerMonth || state.ledgerRange || state.ledgerFocusEntryID;
}

// Each hand-over field is reset once used, so a second call changes nothing. With both a month and
// a range set, the range wins because it is applied later.
LedgerState arrive(LedgerState state) {
    bool arrived = false;
    if (state.ledgerMonth) {
        state.ledgerPeriod = PeriodChoice::ofMonth(*state.ledgerMonth);
        state.ledgerMonth.reset();
        arrived = true;
    }
    if (state.ledgerRange) {
        state.ledgerPeriod = PeriodChoice::custom(state.ledgerRange->from, state.ledgerRange->to);
        state.ledgerRange.reset();
        arrived = true;
    }
    // A focused entry alone selects that entry and keeps the query and scroll row; a new period
    // without one drops the old selection.
    if (state.ledgerFocusEntryID) {
        state.ledgerEntryID = state.ledgerFocusEntryID;
        state.ledgerFocusEntryID.reset();
    } else if (arrived) {
        state.ledgerEntryID.reset();
    }
    if (arrived) {
        state.ledgerQuery.clear();
        state.ledgerTopRowID.reset();
    }
    return state;
}

PageRoom room(bool entrySelected) noexcept { return {560, entrySelected ? 960.0 : 560.0}; }

Layout layout(double contentWidth, bool entrySelected) noexcept {
    Layout result;
    result.showsTitle = contentWidth >= 640;
    result.detailWidth = entrySelected ? 400 : 0;
    result.tableWidth = contentWidth - result.detailWidth;
    // With an entry selected, a width of 960 leaves the table 560 and keeps both; 959 leaves 559
    // and the detail takes over. `tableWidth` still holds the remainder then.
    result.detailReplacesTable = entrySelected && result.tableWidth < 560;
    return result;
}

std::optional<LocalDate> closedDate(const Workspace& books) noexcept {
    if (!books.closedThrough) return std::nullopt;
    // A closing date equal to the opening date counts as no closed books.
    if (books.profile.openingDate && *books.profile.openingDate == *books.closedThrough) return std::nullopt;
    return books.closedThrough;
}

Bar bar(const Workspace& books, const LedgerState& state, LocalDate periodEnd, double contentWidth) {
    Bar result;
    result.searching = !trimmed(state.ledgerQuery).empty();
    result.closed = closedDate(books);
    // The period is locked when its last day is itself closed, so equal dates count.
    result.periodLocked = result.closed && *result.closed >= periodEnd;
    result.searchFolded = contentWidth < 760;
    // This tests the raw query, so blanks alone widen the field though `searching` stays false.
    // `spacer` is its exact opposite at every width.
    result.searchGrows = contentWidth >= 760 || !state.ledgerQuery.empty();
    result.searchNote = result.searching && contentWidth >= 1250;
    result.spacer = contentWidth < 760 && state.ledgerQuery.empty();
    result.chipText = contentWidth >= 1150;
    return result;
}

QString closedHelp(LocalDate closed) {
    const QString day = QString::fromStdString(Format::date(closed, "yMMMd"));
    return tr("Closed through %@", day) + QStringLiteral(". ") +
           tr("Entries on or before this date can’t be changed. Reopen in Settings.");
}

std::vector<SelectOption<std::optional<Uuid>>> accountOptions(const RecordList<Account>& accounts,
                                                              const std::optional<Uuid>& chosen) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    options.reserve(accounts.size() + 1);
    SelectOption<std::optional<Uuid>> all;
    all.label = tr("All accounts").toStdString();
    options.push_back(std::move(all));
    for (const Account& account : accounts) {
        // With no account chosen the comparison is true for every id, so all archived accounts are
        // left out; a chosen archived one stays listed.
        if (account.isArchived && chosen != account.id) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = account.id;
        option.label = account.name;
        option.section = PickerOptions::sectionTitle(account.type);
        option.code = account.code;
        option.fieldLabel = account.displayName();
        options.push_back(std::move(option));
    }
    return options;
}

QString origin(const Account* account, const std::string& periodTitle) {
    // The code and name in one isolate, so an Arabic sentence keeps the pair in its order.
    const QString name = account ? BidiText::firstStrong(QString::fromStdString(account->displayName())) : tr("All accounts");
    return tr("Opened from General ledger · %@, %@. Back returns there.", name, QString::fromStdString(periodTitle));
}

std::string exportTargetID(const std::optional<Uuid>& account, LocalDate from, LocalDate to) {
    return "ledger-" + (account ? account->toString() : std::string("all")) + "-" + from.toString() + "-" +
           to.toString();
}

// The text is stored as typed, blanks included; readers trim it.
LedgerState committed(LedgerState state, std::string text) {
    state.ledgerQuery = std::move(text);
    return state;
}

bool commitsAtOnce(std::string_view text) noexcept { return trimmed(text).empty(); }

} // namespace kelvo::LedgerPage
