#pragma once

#include <QString>

#include <optional>

#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// What the control that closes the books shows, as plain values of the books, the chosen date
/// and today: the lock's status, whether closing and revaluing may be asked for, the questions,
/// the revaluation step and the drafts warning.
namespace ClosingModel {

/// The date offered when the control comes on screen: today when it is the last day of its
/// month, else the last day of the month before.
[[nodiscard]] LocalDate proposedDate(LocalDate today);
/// The closed-through date, or 1900-01-01 for books never closed.
[[nodiscard]] LocalDate closedDate(const Workspace& books);

/// The status line: its symbol, text and whether "Reopen" shows.
struct Status {
    QString symbol;
    QString text;
    bool reopens = false;
};
[[nodiscard]] Status status(const Workspace& books);

/// "Close books" may be pressed: the date is after the closed date and not after today.
[[nodiscard]] bool canClose(const Workspace& books, LocalDate date, LocalDate today);
/// "Revalue" may be pressed: the date is after the closed date.
[[nodiscard]] bool canRevalue(const Workspace& books, LocalDate date, LocalDate today);

/// A question put before a step.
struct Question {
    QString title;
    QString message;
    QString button;
};
[[nodiscard]] Question closeQuestion(LocalDate date);
[[nodiscard]] Question reopenQuestion();

/// The revaluation step: shown only for books with holdings.
struct Revalue {
    /// No holding changes value on the date: the check mark and no buttons.
    bool upToDate = true;
    /// The line under the title.
    QString line;
    /// Positions at market, not deposits, whose price is older than the date (or missing).
    int stale = 0;
    Decimal total;
};
/// The step for `date`; none without holdings.
[[nodiscard]] std::optional<Revalue> revalue(const Workspace& books, LocalDate date);

/// The drafts dated on or before the date.
struct Drafts {
    int count = 0;
    /// The earliest of their dates.
    std::optional<LocalDate> earliest;
    /// The warning sentence; empty without drafts.
    QString text;
};
[[nodiscard]] Drafts drafts(const Workspace& books, LocalDate date);

} // namespace ClosingModel

} // namespace kelvo
