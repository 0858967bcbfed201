#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The actions at the foot of an entry's detail pane, as its state allows them, and the pure
/// parts of the operations behind them. Pure functions of the entry and the books.
namespace EntryFooter {

/// What a footer button does.
enum class Action {
    deleteDraft,
    edit,
    post,
    duplicate,
    restore,
    voidEntry,
    recordCorrection,
    openOwner,
};

/// Whether `action` changes the books: off where they take no change. Opening what owns the
/// entry only shows it.
[[nodiscard]] constexpr bool changesBooks(Action action) { return action != Action::openOwner; }

/// One button of the row.
struct Button {
    Action action = Action::edit;
    QString title; ///< shown as it is
    QString symbol;
    bool primary = false;
    /// A secondary button shown as its symbol alone, its title as tooltip.
    bool compact = false;
    bool enabled = true;
    QString tooltip;
    friend bool operator==(const Button&, const Button&) = default;
};

/// The row: the buttons before the flexible space and those after it.
struct Row {
    std::vector<Button> leading;
    std::vector<Button> trailing;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The buttons the entry's state allows.
[[nodiscard]] Row row(const JournalEntry& entry, const Workspace& books);

/// A fresh draft copy of `entry`: new ids for it and every line, dated `today` and numbered for
/// that day, source manual, no void note. Throws when the number series has no larger number.
[[nodiscard]] JournalEntry duplicate(const JournalEntry& entry, const Workspace& books, LocalDate today);

} // namespace EntryFooter

} // namespace kelvo
