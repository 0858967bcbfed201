#pragma once

#include <QString>

#include <filesystem>

class QAccessibleInterface;

namespace kelvo {

/// What an action of the user's did, told to assistive technologies where nothing the keys are
/// on says it: a reconciliation finished, a step undone, a file written, a reply come. Once the
/// keys have settled after the action (a sheet closed and the keys given back to where it was
/// opened from, a page built anew), the element that has them says the outcome as its
/// description, before its own, and a screen reader is told that its description changed. It
/// says it until the keys move on or the next outcome is told. One outcome at a time, for the
/// whole application.
namespace ToldOutcome {

/// Tells `outcome` (as plain text, without the marks that steer its direction) on the element
/// that has the keys once they settle; an empty text tells nothing.
void tell(const QString& outcome);

/// Tells that the user's file at `path` was written: "Exported “name”", as every export that
/// writes one (a report, a document, a statement) says it.
void exported(const std::filesystem::path& path);

/// The outcome that `face`, an element the kit makes for something painted (a list's row, a
/// control drawn in a row), says now before its own description; empty for none.
[[nodiscard]] QString of(const QAccessibleInterface* face);

/// `own`, the description of an element, with the outcome it says now before it (`of`).
[[nodiscard]] QString joined(const QAccessibleInterface* face, const QString& own);

} // namespace ToldOutcome

} // namespace kelvo
