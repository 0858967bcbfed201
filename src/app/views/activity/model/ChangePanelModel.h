#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/base/Uuid.h"
#include "core/books/SharedBooks.h"
#include "core/money/CurrencyCode.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

class AccountIndex;
struct Workspace;
struct JournalEntry;
struct BusinessDocument;
class JSONValue;
class UndoChecks;

/// One "from → to" row of a record card.
struct DiffRow {
    QString label;
    QString before;
    QString after;
    /// Drawn in the amount font.
    bool isAmount = false;
    friend bool operator==(const DiffRow&, const DiffRow&) = default;
};

/// One record of a change set as its card shows it, in the interface language.
struct RecordCardView {
    /// The undo control of the card's header.
    enum class Control : std::uint8_t { none, undoneWord, lock, undoSet, undoRecord };

    /// Pointers into the books' history the card was made from.
    const RecordChange* change = nullptr;
    const ChangeSet* set = nullptr;

    QString symbol;
    QString title;
    bool undone = false;
    Control control = Control::none;
    /// The lock's hover text.
    QString lockHelp;
    bool canOpen = false;

    /// The coloured word of what happened ("Recorded", "Removed"), with its detail.
    std::optional<QString> word;
    ColorRole wordRole = ColorRole::textSecondary;
    std::optional<QString> wordDetail;
    std::vector<DiffRow> diffs;
    /// "Changed: …" under the rows: the fields whose values are no short text.
    std::optional<QString> changedLine;
    /// How a changed entry now posts, when it is posted: each line's account and "Dr"/"Cr"
    /// amount. None for an entry voided or left a draft, which posts nothing.
    bool showsLines = false;
    std::vector<std::pair<QString, QString>> lines;
};

/// The side panel of the activity log for one change set or one group.
struct ChangePanelView {
    enum class Note : std::uint8_t { none, info, problem };
    enum class NoteAction : std::uint8_t { none, openReconciliation, reopenPeriod };
    enum class Undo : std::uint8_t { none, redo, undoAnyway, undo };

    /// The books the cards' and `undoable`'s sets point into, held as long as the view is.
    SharedBooks books;
    bool byAgent = false;
    /// The agent's name as recorded (the badge's) or the user's display name (the chip's).
    QString author;
    QString headerLine;
    std::optional<QString> prompt;
    std::optional<QString> title;
    /// Upper-cased in the interface language.
    QString sectionLabel;
    std::vector<RecordCardView> cards;
    /// "and %ld more · Show all" while cards are held back.
    std::optional<QString> showAll;
    Note note = Note::none;
    QString noteText;
    NoteAction noteAction = NoteAction::none;
    Undo undo = Undo::none;
    QString undoTitle;
    bool undoEnabled = true;
    /// The set the footer's redo, "Undo anyway" acts on.
    Uuid firstID;
    std::optional<Uuid> redoTarget;
    /// What "Undo" asks about: the sets not undone and no undo themselves.
    std::vector<const ChangeSet*> undoable;
    /// The sets "Mark reviewed" marks; the button shows while there are any.
    std::vector<Uuid> toReview;
};

namespace ChangePanelModel {

/// Cards shown before "Show all".
inline constexpr std::size_t cardsBeforeShowAll = 12;

/// The card of `change` of `set` over `books`, whose accounts `accounts` indexes; `alone` when
/// it is the panel's only card, which then leaves undoing to the panel.
[[nodiscard]] RecordCardView card(const Workspace& books, const AccountIndex& accounts, const RecordChange& change,
                                  const ChangeSet& set, bool alone);
/// The same with the undo tests answered by `checks`, made over `books`.
[[nodiscard]] RecordCardView card(const Workspace& books, const AccountIndex& accounts, UndoChecks& checks,
                                  const RecordChange& change, const ChangeSet& set, bool alone);
/// The record changes of `set` in the order its cards show them: by collection in the order the
/// set holds them, then by the record's date, its label and its id. The history keeps a set's
/// records sorted by id, and ids are random, so that order alone would differ from one copy of
/// the same books to another; this one reads like the books.
[[nodiscard]] std::vector<const RecordChange*> cardOrder(const ChangeSet& set);
/// The panel of `sets` (newest first, never empty, in the history of `books`) over `books`, whose
/// accounts `accounts` indexes.
[[nodiscard]] ChangePanelView panel(const SharedBooks& books, const AccountIndex& accounts,
                                    const std::vector<const ChangeSet*>& sets, bool showAll);

/// The short text of a JSON value in a card: "—" for none, null or an empty text; "On"/"Off";
/// a number with the reporting currency's decimals; a "YYYY-MM-DD" day as a medium date; a
/// text up to 60 characters; none otherwise. A record's field that holds a number reads through
/// `numberText` instead, from its stored text.
[[nodiscard]] std::optional<QString> scalar(const JSONValue* value);
/// How the number a record's field `key` holds reads, from its exact stored text: an amount
/// field as money in `currency` (the record's own, else the books'), a rate, ratio or quantity
/// with every decimal it was stored with, any other whole number as a whole number. None for a
/// text that is no number.
[[nodiscard]] std::optional<QString> numberText(std::string_view key, std::string_view stored,
                                                const CurrencyCode& currency);
/// The status, total and paid rows of two versions of a document, where they differ.
[[nodiscard]] std::vector<DiffRow> documentRows(const BusinessDocument& before, const BusinessDocument& after,
                                                const Workspace& books);
/// The sentence of the panel's note on a date in the closed period when it shows a group.
[[nodiscard]] QString groupClosedText(const Workspace& books);

} // namespace ChangePanelModel

} // namespace kelvo
