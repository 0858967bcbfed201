#pragma once

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include <QString>

#include "app/views/activity/model/ActivityKind.h"
#include "core/base/TextKey.h"
#include "core/base/Uuid.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"
#include "core/history/ActivityItems.h"
#include "core/history/HistoryError.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

class TitleIndex;

class UndoChecks;
class UndoStates;

/// What a row says of one change set, worked out once per state of the books.
struct ActivitySetFacts {
    QString title;
    QString details;
    /// The first reason the set cannot be undone at all that locks its row: a closed period, a
    /// finished reconciliation, or a later change that an undo would take back half of; none
    /// when there is none (or the set is undone or an undo).
    std::optional<HistoryError> blocking;
};

/// What the activity log shows while it is open: its tab, filters, search text, the selected
/// row (an item's id or one change set's id) and the groups folded shut. Lives as long as the
/// screen; never saved.
struct ActivityPageState {
    std::string tab = "All";
    /// "Everyone", "You" or an agent's name.
    std::string who = "Everyone";
    ActivityKind kind = ActivityKind::all;
    /// As typed.
    std::string query;
    std::optional<Uuid> selectedID;
    std::set<Uuid> collapsed;
    friend bool operator==(const ActivityPageState&, const ActivityPageState&) = default;
};

/// The facts of one state of the books that every redraw of the activity log reads: the
/// history newest first, the sets awaiting review, the author options and, once a search is
/// typed, each set's searchable texts. Built once per books state; holds the books the sets it
/// lists point into, so a click handled before the page takes the next state still reads whole
/// sets. Neither copied nor moved.
class ActivityBasis {
public:
    explicit ActivityBasis(SharedBooks books);
    ~ActivityBasis();
    ActivityBasis(const ActivityBasis&) = delete;
    ActivityBasis& operator=(const ActivityBasis&) = delete;

    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    /// The same, for what keeps the sets listed past this basis.
    [[nodiscard]] const SharedBooks& shared() const noexcept { return books_; }
    /// The change sets, newest first.
    [[nodiscard]] const std::vector<const ChangeSet*>& newestFirst() const noexcept { return newest_; }
    /// The ids of the agent sets that are neither reviewed nor undone, oldest first.
    [[nodiscard]] const std::vector<Uuid>& awaitingReview() const noexcept { return awaiting_; }
    /// "Everyone", "You", then each agent author's name once, in ascending order.
    [[nodiscard]] const std::vector<std::string>& authorOptions() const noexcept { return authors_; }
    /// Whether `set` (one of `newestFirst`) holds `trimmed` in its title, details, prompt,
    /// author or a record's label, as people read them (`SearchText`: an amount drawn with
    /// narrow spaces is found typed with plain ones). The texts are folded on the first search.
    [[nodiscard]] bool matches(std::size_t newestIndex, const QString& trimmed) const;
    /// The row facts of `set`, one of the history's sets; made on first need and kept.
    [[nodiscard]] const ActivitySetFacts& facts(const ChangeSet& set) const;
    /// Whether each set stands undone, read through every undo and redo after it.
    [[nodiscard]] const UndoStates& states() const noexcept { return *states_; }

private:
    SharedBooks books_;
    /// Kept with the history of `books_`, into which it points.
    std::shared_ptr<const UndoStates> states_;
    std::vector<const ChangeSet*> newest_;
    std::vector<Uuid> awaiting_;
    std::vector<std::string> authors_;
    mutable std::vector<QString> searchable_; // folded for finding
    mutable std::unordered_map<const ChangeSet*, ActivitySetFacts> facts_;
    mutable std::unique_ptr<UndoChecks> checks_;
    /// The look-ups of every row's title, over `books_`.
    mutable std::unique_ptr<TitleIndex> titles_;
};

/// One day of the list: its date and its rows, newest first.
struct ActivityDay {
    LocalDate day;
    std::vector<ActivityItem> items;
};

/// What the content area shows when no row does.
struct ActivityEmpty {
    /// The no-results state of a search (else the plain empty state).
    bool noResults = false;
    /// English keys; the no-results state has no title of its own and may have no message.
    const char* title = nullptr;
    const char* message = nullptr;
};

namespace ActivityPage {

inline constexpr const char* allTab = textKey("All");
inline constexpr const char* reviewTab = textKey("To review");
inline constexpr const char* undoneTab = textKey("Undone");
inline constexpr const char* everyone = textKey("Everyone");
inline constexpr const char* you = textKey("You");
inline constexpr double panelWidth = 420;
inline constexpr double minListWidth = 600;

/// The tabs, in order.
[[nodiscard]] std::vector<std::string> tabs();
/// The author menu's text for `author`, one of the basis's author options: "Everyone" and "You"
/// in the interface language, an agent by the name the rows give it, or by its whole name when
/// another agent of the books reads the same.
[[nodiscard]] QString authorLabel(const ActivityBasis& basis, const std::string& author);
/// `query` without spaces and tabs at either end.
[[nodiscard]] QString trimmed(const std::string& query);
/// The change sets the state shows, newest first: by tab, author, kind, then search.
[[nodiscard]] std::vector<const ChangeSet*> shownSets(const ActivityBasis& basis, const ActivityPageState& state);
/// The rows grouped by the calendar day (this computer's time zone) of their first set.
[[nodiscard]] std::vector<ActivityDay> days(std::vector<ActivityItem> items);
/// "Today", "Yesterday" or the date, in the interface language.
[[nodiscard]] QString dayTitle(LocalDate day, LocalDate today);
/// The day of a history moment (seconds since 2001) on this computer's calendar.
[[nodiscard]] LocalDate dayOf(double moment);
/// Each row's id followed, for a group, by its sets' ids.
[[nodiscard]] std::vector<Uuid> shownIDs(const std::vector<ActivityItem>& items);
/// The selection after the shown ids went from `before` to `after`: kept while listed, else
/// the next id still listed, else the nearest one before, else none; cleared when `before`
/// did not list it either.
[[nodiscard]] std::optional<Uuid> keepSelectionVisible(const std::optional<Uuid>& selected,
                                                       const std::vector<Uuid>& before, const std::vector<Uuid>& after);
/// The sets the panel shows for `selected`: a group's sets, else the one set of the history
/// with that id (listed or not), else none.
[[nodiscard]] std::vector<const ChangeSet*> panelSets(const ActivityBasis& basis,
                                                      const std::vector<ActivityItem>& items,
                                                      const std::optional<Uuid>& selected);
/// The empty content of the state when no row shows.
[[nodiscard]] ActivityEmpty empty(const ActivityPageState& state);
/// Whether the review banner shows.
[[nodiscard]] bool showsBanner(const ActivityBasis& basis, const ActivityPageState& state);
/// The banner's sentence in the interface language.
[[nodiscard]] QString bannerText(std::size_t awaiting);
/// The count beside the search while one is typed: "1 change", "%ld changes".
[[nodiscard]] QString countText(std::size_t shown);

} // namespace ActivityPage

} // namespace kelvo
