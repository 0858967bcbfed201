#pragma once

#include <optional>
#include <string>

#include <QString>

#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

class EntryBooks;
struct EntryEditor;

/// How the editor shows what an edit of a posted entry changes: the count of changes, the "Was"
/// hints beside the fields, whether the entry is matched to a bank statement and the footer's
/// status line. Pure functions of the editor's state, its derived draft and the books.
namespace EntryTracking {

/// The colour and symbol a footer status line is drawn with.
enum class StatusTone { warning, positive, quiet };

/// The footer's status: a text, and a symbol for the problem and total lines.
struct FooterStatus {
    QString text;
    std::optional<QString> symbol;
    StatusTone tone = StatusTone::quiet;
    friend bool operator==(const FooterStatus&, const FooterStatus&) = default;
};

/// The text a journal line is compared by: account id, debit, credit, currency and rate.
[[nodiscard]] std::string lineSignature(const JournalLine& line);
/// How many changes the draft makes to the posted entry being edited: the larger count of lines
/// only one side has, plus one each for the date, the memo and the contact; 0 for a new entry,
/// a draft being edited or without a draft.
[[nodiscard]] int changeCount(const EntryEditor& editor, const std::optional<JournalEntry>& draft);
/// "No changes yet", "1 change" or "%ld changes" for an edited posted entry; none otherwise.
[[nodiscard]] std::optional<QString> changeText(const EntryEditor& editor, int count);
/// The footer's status line: the problem, else the running total (with the change text for a
/// journal), else the change text alone; none when there is nothing to say.
[[nodiscard]] std::optional<FooterStatus> footerStatus(const EntryEditor& editor, const std::optional<QString>& problem,
                                                       const std::optional<QString>& runningTotal, int changeCount);
/// "Was %@" with `old` for an edited posted entry, unless `current` is the same text.
[[nodiscard]] std::optional<QString> was(const EntryEditor& editor, const std::optional<QString>& old,
                                         const std::optional<QString>& current);
/// The hint under the amount: what the posted entry's amount was.
[[nodiscard]] std::optional<QString> wasAmount(const EntryEditor& editor);
/// The hint under the single category: what it was, when both sides have one category.
[[nodiscard]] std::optional<QString> wasCategory(const EntryEditor& editor, const EntryBooks& books);
/// The hint under the bank account: which account it was.
[[nodiscard]] std::optional<QString> wasBank(const EntryEditor& editor, const EntryBooks& books);
/// The hint under the date: month and day it was.
[[nodiscard]] std::optional<QString> wasDate(const EntryEditor& editor);
/// For an edited posted entry with a line ticked in a finished reconciliation, the latest
/// statement date that ticked it; none otherwise.
[[nodiscard]] std::optional<LocalDate> matchedOn(const EntryEditor& editor, const EntryBooks& books);

/// The note at the top of the sheet for an edited posted entry.
struct EditingNote {
    QString symbol;
    bool positive = false; ///< the symbol in the positive colour, else the secondary text colour
    QString text;
    friend bool operator==(const EditingNote&, const EditingNote&) = default;
};
/// The editing note for `matchedOn`.
[[nodiscard]] EditingNote editingNote(const std::optional<LocalDate>& matchedOn);

} // namespace EntryTracking

} // namespace kelvo
