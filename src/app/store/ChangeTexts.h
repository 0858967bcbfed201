#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/history/ChangeTitle.h"
#include "core/history/HistoryError.h"
#include "core/records/BusinessDocument.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// The texts in which the whole program speaks of recorded changes: the one-line title of a
/// change set, its detail line, the labels of the fields a record change touched and the
/// sentence for each reason a change cannot be undone. The undo prompts, toasts, the attention
/// centre, the chat's cards and the activity log all use these. Each call reads the books it
/// is given and keeps nothing.
namespace ChangeTexts {

/// The English name of a settings record ("profile" is "Business details"); none for an id
/// the table does not know (core/history/ChangeTitle.h).
[[nodiscard]] inline std::optional<const char*> settingName(std::string_view id) { return kelvo::settingName(id); }
/// The English label of a record field key ("memo" is "Description"); none for a key the
/// table does not know.
[[nodiscard]] std::optional<const char*> fieldName(std::string_view key);
/// A readable label for a field key: a trailing "ID" dropped, split before each upper-case
/// letter, lower-cased with the first letter capitalised ("registrationNumber" gives
/// "Registration number").
[[nodiscard]] QString humanize(std::string_view key);
/// The translated label of a field key: its table label, else `humanize` (a key only a newer
/// program or a hand-edited file writes).
[[nodiscard]] QString fieldLabel(std::string_view key);
/// The same for a field of a record of `collection`, where a key means something of its own
/// there (a tax code's "rate" is its tax rate).
[[nodiscard]] QString fieldLabel(std::string_view collection, std::string_view key);

/// What titles look up in the books (core/history/ChangeTitle.h).
using TitleIndex = kelvo::TitleIndex;

/// The one-line title of `set` in the interface language (`kelvo::changeTitle` in the interface
/// language's words); undo sets name the set they undid as the books' history still holds it.
[[nodiscard]] QString changeTitle(const Workspace& books, const ChangeSet& set);
/// A title of the change history written in the interface language: each value as the screens
/// write it (dates, a return's period, a holding's quantity, the tables' phrases).
[[nodiscard]] QString titleText(const ChangeTitle& title);
/// The same, looking the books up through `index` (made from the same books).
[[nodiscard]] QString changeTitle(const Workspace& books, const ChangeSet& set, const TitleIndex& index);
/// A chain of undos over undos: the change its first undo took back, and how many undos lie
/// over that change (an odd number leaves it undone, an even number brings it back).
struct UndoChain {
    const ChangeSet* change = nullptr;
    std::size_t undos = 0;
};
/// The chain `set` ends; none when `set` is no undo or the history no longer holds a set of the
/// chain. Points into `books`.
[[nodiscard]] std::optional<UndoChain> undoChain(const Workspace& books, const ChangeSet& set);
/// Whether `set` undoes an undo, so bringing a change back (a redo).
[[nodiscard]] bool bringsBack(const Workspace& books, const ChangeSet& set);
/// The summary collection of a restore of the books from a backup (core/history/ChangeTitle.h).
inline constexpr std::string_view backupCollection = kelvo::backupCollection;
/// The name of the record `change` touched, as the screens write it: its label, with the days
/// of a dated record (a trade, a revaluation) written as the interface writes dates, not as
/// stored; a reconciliation by its account and statement day ("Reconciliation of Mercury
/// Checking to Nov 30, 2026"), a tax filing by its return's period ("Tax return for Q4 2026"),
/// a budget by its account ("Budget for Software"), as the change's titles name them. Accounts
/// are read from `books`. None for a record without a label (a setting).
[[nodiscard]] std::optional<QString> recordName(const Workspace& books, const RecordChange& change);
/// The same name as it stands inside a sentence ("Undo puts %@ back the way it was"): "the
/// reconciliation of …", "the tax return for …", "the budget for …"; other records as
/// `recordName` gives them.
[[nodiscard]] std::optional<QString> recordInSentence(const Workspace& books, const RecordChange& change);
/// The labels of the fields that differ between the two images of `change`, in the sorted
/// order of their first key, each once; empty unless both images are JSON objects.
[[nodiscard]] QStringList fieldList(const RecordChange& change);
/// The short line under a change set's title: a document's contact and total, an entry's
/// amounts, what an edit changed, a void reason, a contact's kind or the fields changed.
[[nodiscard]] QString changeDetails(const Workspace& books, const ChangeSet& set);
/// `text` (a reason, a note, the words of a request) quoted inside the interface's sentence:
/// the language's own quotation marks around it. In a right-to-left interface the text goes
/// into a first-strong isolate, so a Latin reason keeps its order while the marks stay with the
/// sentence around it. Empty stays empty.
[[nodiscard]] QString quoted(const QString& text);
/// `text` quoted as a paragraph or a title of its own (the words the user asked with, an
/// agent's note or reason in a box of its own): the language's quotation marks around it, and
/// the whole read in the text's own direction, so an English note wrapping in an Arabic window
/// runs left to right with its full stop and closing mark at its end. Empty stays empty.
[[nodiscard]] QString quotation(const QString& text);
/// The sentence for a reason why a change or a record cannot be undone.
[[nodiscard]] QString undoProblemText(const Workspace& books, const HistoryError& problem);

} // namespace ChangeTexts

} // namespace kelvo
