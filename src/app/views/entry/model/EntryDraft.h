#pragma once

#include <optional>

#include <QString>

#include "core/base/Decimal.h"
#include "core/books/SimpleTransaction.h"
#include "core/records/Journal.h"

namespace kelvo {

class EntryBooks;
struct EntryEditor;

/// What the editor's typing amounts to: the rate, the simple form, the journal entry it would
/// save, the first reason it cannot be posted and the confirming total. Pure functions of the
/// editor's state and the books; `writtenOn` is the calendar day the entry is written (a new
/// entry is numbered for it, whatever its own date).
namespace EntryDraft {

/// The rate of the editor's currency: 1 for the reporting currency, else the typed rate when it
/// reads and is above 0; none otherwise.
[[nodiscard]] std::optional<Decimal> parsedRate(const EntryEditor& editor, const EntryBooks& books);
/// The rate a transfer from a foreign currency into the reporting currency implies: `send` ÷
/// `receive` (unrounded) when `receive` is above 0; none for any other transfer.
[[nodiscard]] std::optional<Decimal> transferRate(const EntryEditor& editor, const EntryBooks& books,
                                                  const Decimal& send, const Decimal& receive);
/// The state read as a money-out, money-in or transfer form; none for a journal or when a
/// needed number does not read.
[[nodiscard]] std::optional<SimpleTransaction> simple(const EntryEditor& editor, const EntryBooks& books);
/// The journal rows as an entry (status draft); none when a row has no account or a number
/// that does not read.
[[nodiscard]] std::optional<JournalEntry> journalDraft(const EntryEditor& editor, const EntryBooks& books,
                                                       LocalDate writtenOn);
/// The entry saving would record, for the current kind, with status draft; none while the
/// form cannot make one.
[[nodiscard]] std::optional<JournalEntry> draft(const EntryEditor& editor, const EntryBooks& books,
                                                LocalDate writtenOn);
/// The first reason the entry cannot be posted, as the user reads it; none when it can be.
/// `draft` is `draft(editor, books, ...)`, passed in so it is built once.
[[nodiscard]] std::optional<QString> problem(const EntryEditor& editor, const EntryBooks& books,
                                             const std::optional<JournalEntry>& draft);
/// The confirming total the footer shows once nothing is wrong; `journal` is the journal draft.
[[nodiscard]] std::optional<QString> runningTotal(const EntryEditor& editor, const EntryBooks& books,
                                                  const std::optional<JournalEntry>& journal);

} // namespace EntryDraft

} // namespace kelvo
