#pragma once

#include <optional>
#include <set>
#include <vector>

#include <QString>

#include "app/views/activity/model/ActivityPage.h"
#include "core/base/Uuid.h"
#include "core/history/ActivityItems.h"

namespace kelvo {

/// The first match of a search in a title: where it starts and how many characters it takes.
struct TextMark {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextMark&, const TextMark&) = default;
};

/// One line of the activity list as the delegate paints it: a day header, a row (one change
/// set or a group) or a member row of an open group. Texts are in the interface language.
struct ActivityLine {
    enum class Kind : std::uint8_t { day, row, member };
    /// What the row's status column shows.
    enum class Status : std::uint8_t { none, undone, toReview };
    /// What the row's action column shows (besides a group's show/hide button).
    enum class Action : std::uint8_t { none, lock, undo, undoAll };

    Kind kind = Kind::row;
    /// A row: its item's id; a member row: its set's id; a day: none.
    Uuid id;
    /// A day header: its title. A row or member row: its title.
    QString title;
    std::optional<TextMark> mark;
    /// Struck through in the tertiary colour.
    bool undone = false;
    bool selected = false;

    // Rows.
    QString time;
    bool byAgent = false;
    /// The agent's name as stored, drawn before the detail text; empty for the user.
    QString agentName;
    QString detail;
    Status status = Status::none;
    Action action = Action::none;
    /// The lock's tooltip: why the change cannot be undone.
    QString lockHelp;
    bool group = false;
    bool expanded = false;

    friend bool operator==(const ActivityLine&, const ActivityLine&) = default;
};

namespace ActivityRows {

/// The first occurrence of `search` in `text`, ignoring case and diacritics; none for an empty
/// search or no match.
[[nodiscard]] std::optional<TextMark> highlighted(const QString& text, const QString& search);
/// The title of a row: a group's prompt in quotes, else the lead set's change title.
[[nodiscard]] QString title(const ActivityBasis& basis, const ActivityItem& item);
/// The detail text of a row's lead set: who undid it and when, a group's count, or its
/// details after "in the chat" for a change made in the chat.
[[nodiscard]] QString detailText(const ActivityBasis& basis, const ActivityItem& item);
/// The row of `item` with the screen's selection, search text and folded groups.
[[nodiscard]] ActivityLine row(const ActivityBasis& basis, const ActivityItem& item, const std::optional<Uuid>& selected,
                               const QString& search, bool expanded);
/// Every line of the list: per day its header, then its rows, each open group followed by its
/// member rows oldest first.
[[nodiscard]] std::vector<ActivityLine> lines(const ActivityBasis& basis, const std::vector<ActivityDay>& days,
                                              LocalDate today, const std::optional<Uuid>& selected,
                                              const QString& search, const std::set<Uuid>& collapsed);

} // namespace ActivityRows

} // namespace kelvo
