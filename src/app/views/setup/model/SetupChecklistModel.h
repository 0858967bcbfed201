#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/dates/LocalDate.h"
#include "core/records/Setup.h"

namespace kelvo {

struct Workspace;

/// What the setup checklist shows: the facts of each step, its chip, which row is open, the
/// starting point chooser and the buttons of an open row. Plain functions of the books; every
/// text in the interface language.
namespace SetupChecklistModel {

/// The title and second line of one step, from the books as they are now.
struct SetupInfo {
    SetupStep step;
    QString title;
    QString detail;
    friend bool operator==(const SetupInfo&, const SetupInfo&) = default;
};
[[nodiscard]] SetupInfo setupInfo(const Workspace& books, SetupStep step);

/// The state chip at the end of a row: its text and whether it is the agent's accent look (with
/// the sparkles symbol) or the plain one.
struct Chip {
    QString text;
    bool accent = false;
    friend bool operator==(const Chip&, const Chip&) = default;
};
[[nodiscard]] Chip chip(const SetupStatus& status, bool optional);

/// The step being worked on: `expanded` when the user opened a row, else the first step still
/// to do; none when every step is done.
[[nodiscard]] std::optional<SetupStep> currentStep(const Workspace& books, std::optional<SetupStep> expanded);
/// Whether the row of `step` is open: it is the current step and still to do.
[[nodiscard]] bool isOpen(const Workspace& books, SetupStep step, std::optional<SetupStep> expanded);

/// "%ld of %ld" with the done count and six, and the bar's filled fraction.
struct Progress {
    QString text;
    double fraction = 0;
    friend bool operator==(const Progress&, const Progress&) = default;
};
[[nodiscard]] Progress progress(const Workspace& books);

/// What a button of an open row does.
enum class ActionKind {
    openBusinessSettings, ///< the settings screen at its business section
    openChart,            ///< the chart of accounts screen
    newRecurring,         ///< the recurring editor on a new item
    openTaxes,            ///< the taxes screen
    markDone,             ///< settles the step as done, without a name
    markNotNeeded,        ///< settles the step as not needed, without a name
};
struct Action {
    QString title; ///< English source text, translated when shown
    std::optional<QString> symbol;
    ActionKind kind;
    friend bool operator==(const Action&, const Action&) = default;
};
/// The buttons of an open row, left to right: the primary button, then the settling button;
/// none for the opening balances step, whose row shows the starting point chooser.
struct Actions {
    std::optional<Action> primary;
    /// The request the "Ask" button hands the agent (English source text); none: no ask button.
    std::optional<std::string> request;
    std::optional<Action> settle;
    friend bool operator==(const Actions&, const Actions&) = default;
};
[[nodiscard]] Actions actions(SetupStep step);

/// The option shown selected: the clicked one, else the books' choice, else the suggested one,
/// else opening balances.
[[nodiscard]] StartingPoint selectedPoint(const Workspace& books, std::optional<StartingPoint> clicked);
/// The option's title and detail; dates written "yMMMd".
[[nodiscard]] QString pointTitle(const Workspace& books, StartingPoint point);
[[nodiscard]] QString pointDetail(const Workspace& books, StartingPoint point);
/// The request of the ask button beside "Enter opening balances", dated by the profile's opening
/// date, else `today`.
[[nodiscard]] QString openingRequest(const Workspace& books, LocalDate today);

} // namespace SetupChecklistModel

} // namespace kelvo
