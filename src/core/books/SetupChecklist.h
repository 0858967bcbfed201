#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/BusinessProfile.h"
#include "core/records/Setup.h"

namespace kelvo {

struct Workspace;

/// The most notes `addSetupNote` keeps; the oldest go first.
inline constexpr std::size_t maxSetupNotes = 20;
/// The most characters (user-perceived) a setup note keeps.
inline constexpr std::size_t maxSetupNoteLength = 200;

/// Marks `step` done (and no longer not needed), by `author` when given; without an author a
/// recorded author of the step is removed.
void markDone(Workspace& books, SetupStep step, const std::optional<std::string>& author = std::nullopt);

/// Marks `step` not needed (a done mark stays), by `author` when given, else removing the
/// recorded author.
void markNotNeeded(Workspace& books, SetupStep step, const std::optional<std::string>& author = std::nullopt);

/// Clears the marks and the author of `step`; for `openingBalances` also the starting point.
void reopen(Workspace& books, SetupStep step);

/// Chooses how the books begin and clears a not-needed mark of `openingBalances`. Starting from
/// zero or with the full history marks that step done (by `author`); starting from opening
/// balances leaves it to the books (an opening entry), recording `author` when given.
void setStartingPoint(Workspace& books, StartingPoint point, const std::optional<std::string>& author = std::nullopt);

/// Appends an agent's note (trimmed of white space and line breaks, cut to its first 200
/// characters) written at `now` (seconds since 2001-01-01 UTC), keeping the newest 20. A blank
/// note is not stored.
void addSetupNote(Workspace& books, std::string_view text, std::string agent, double now);

/// Whether the profile shows the business: a logo picture or symbol, or a legal name, address
/// or tax id that is not blank once blanks (not line breaks) are trimmed from its ends.
[[nodiscard]] bool hasDetails(const BusinessProfile& profile);

/// Whether `step` is done: marked done or not needed, or shown done by the books.
[[nodiscard]] bool isDone(const Workspace& books, SetupStep step);

/// Not needed (wins over a done mark), done, or to do; with the recorded author.
[[nodiscard]] SetupStatus setupStepStatus(const Workspace& books, SetupStep step);

/// Every step but the chart of accounts is done.
[[nodiscard]] bool isSetupComplete(const Workspace& books);

/// How many of the six steps are done.
[[nodiscard]] int setupDoneCount(const Workspace& books);

/// Some posted entry is dated on or before the cut-off day: the profile's opening date, else
/// the closed-through date; false with neither.
[[nodiscard]] bool hasOpeningEntry(const Workspace& books);

/// `openingBalances` when there is an opening entry; none when the books have an opening or
/// closed-through date without one; `fullHistory` when they hold a posted entry; else none.
[[nodiscard]] std::optional<StartingPoint> suggestedStartingPoint(const Workspace& books);

/// An agent decided a step, or the user applied an agent's proposal.
[[nodiscard]] bool agentHelpedSetUp(const Workspace& books);

} // namespace kelvo
