#pragma once

#include <QString>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementPosting.h"
#include "core/records/Contact.h"
#include "core/records/ImportRule.h"

namespace kelvo {

/// The import sheet's review step: the user's choice per statement line, the lists and totals
/// the chips and footer show, the texts of a line's row, and the choices and rules the import
/// posts. Pure functions of the candidates, the choices and the books.
namespace ImportReview {

/// The user's choice for one line, kept under the line's row number.
struct RowChoice {
    bool include = true;
    std::optional<Uuid> accountID;
    std::optional<Uuid> contactID;
    /// The account suggested, so a changed category shows.
    std::optional<Uuid> suggested;
    bool makeRule = true;
    std::string ruleText;
    friend bool operator==(const RowChoice&, const RowChoice&) = default;
};
using Choices = std::map<int, RowChoice>;

/// The first choices: every line included but a repeat or one in a closed period, with the
/// suggested account and contact.
[[nodiscard]] Choices choices(std::span<const ImportCandidate> candidates);
/// A rule's default text: the first word (letters, "." and "&") of three characters or more
/// that is no stop word ("POS", "ACH", "TRF", "THE"), as written; else the whole text.
[[nodiscard]] std::string ruleText(std::string_view description);

/// The chip filters: "all", "ready", "missing", "dups", "closed".
enum class Filter : std::uint8_t { all, ready, missing, dups, closed };
[[nodiscard]] Filter filterFrom(std::string_view key);
[[nodiscard]] std::string_view filterKey(Filter filter);

/// What the review counts: the ready lines and their money in and out, the lines that need a
/// category, the repeats and the lines in a closed period.
struct Counts {
    std::size_t all = 0;
    std::size_t ready = 0;
    std::size_t missing = 0;
    std::size_t dups = 0;
    std::size_t closed = 0;
    Decimal moneyIn;
    Decimal moneyOut;
    friend bool operator==(const Counts&, const Counts&) = default;
};
[[nodiscard]] Counts counts(std::span<const ImportCandidate> candidates, const Choices& rows);
/// The candidates the filter shows, as indices into `candidates`, in their order.
[[nodiscard]] std::vector<std::size_t> shown(std::span<const ImportCandidate> candidates, const Choices& rows,
                                             Filter filter);

/// One chip of the bar.
struct Chip {
    Filter filter = Filter::all;
    QString title;
    QString symbol;
    ColorRole tint = ColorRole::textSecondary;
    ColorRole fill = ColorRole::bgActive;
    friend bool operator==(const Chip&, const Chip&) = default;
};
/// The chips shown: "All" and "ready" always, the others while their count is above zero.
[[nodiscard]] std::vector<Chip> chips(const Counts& counts);

/// The footer: "Importing %ld of %ld", the money in and out of the ready lines (none without a
/// ready line), both in one status line, and the import button's title.
struct Footer {
    QString importing;
    std::optional<QString> totals;
    /// "Importing 3 of 9 · In +$16,220.00 · Out −$540.00": the parts joined side by side (not
    /// the totals nested in one part, which a right-to-left line would set in the wrong order).
    QString status;
    QString button;
    bool canImport = false;
    friend bool operator==(const Footer&, const Footer&) = default;
};
[[nodiscard]] Footer footer(const Counts& counts, const CurrencyCode& currency);

/// What a line's row shows beside its controls.
struct RowTexts {
    QString date;
    QString amount;
    ColorRole amountColor = ColorRole::textPrimary;
    /// The status under the description: a repeat, or a line in a closed period.
    std::optional<QString> status;
    QString statusSymbol;
    /// "Changed by you", the reason of the suggestion, or nothing.
    std::optional<QString> note;
    /// The rule line shows (a changed category on an included line whose account exists), with
    /// its label.
    std::optional<QString> ruleLabel;
    /// While the rule line shows: its tick as shown, whether it can be ticked, and the note under
    /// it that says which rule of its text the import saves (`RuleLine`).
    bool ruleTicked = false;
    bool ruleTickable = true;
    std::optional<QString> ruleNote;
    friend bool operator==(const RowTexts&, const RowTexts&) = default;
};

/// What a row's rule line says of the rule it asks for. The import saves one rule per text,
/// letter case aside: a rule of the books keeps its text, and of the lines that ask for one
/// the first in the statement stands. So the tick shows what is saved: a line whose text a rule
/// of the books has cannot tick it, and where lines ask for one text with different categories
/// each says so, only one is ticked, and the user ticks the one that stands (`toggleRule`).
struct RuleLine {
    /// The tick as shown: the import saves the rule (an empty text saves none until typed).
    bool ticked = false;
    /// False when a rule of the books already has the text.
    bool tickable = true;
    /// The import saves this line's rule.
    bool saved = false;
    /// Which rule of the text stands, when another line's or the books' has it too.
    std::optional<QString> note;
    friend bool operator==(const RuleLine&, const RuleLine&) = default;
};
/// The rule line of every row that shows one, by the candidate's index.
using RuleLines = std::unordered_map<std::size_t, RuleLine>;
/// The rule lines of the rows, in one walk of the candidates.
[[nodiscard]] RuleLines ruleLines(std::span<const ImportCandidate> candidates, const Choices& rows,
                                  const Workspace& books);
/// What the tick of the rule line of `candidate` does: a shown tick goes; an empty one comes and
/// the line's rule stands for its text, the other lines that ask for a rule of the same text
/// with another category losing theirs. Returns the candidates whose choice changed.
std::vector<std::size_t> toggleRule(std::span<const ImportCandidate> candidates, Choices& rows, const Workspace& books,
                                    std::size_t candidate);
/// An entry a candidate repeats: its number, and whether it is a draft not yet posted.
struct RepeatedEntry {
    std::string number;
    bool draft = false;
    friend bool operator==(const RepeatedEntry&, const RepeatedEntry&) = default;
};
/// The entries the candidates repeat, found in one walk of the journal when the review starts,
/// so a row drawn costs a look-up.
using RepeatedNumbers = std::unordered_map<Uuid, RepeatedEntry>;
[[nodiscard]] RepeatedNumbers repeatedNumbers(const Workspace& books, std::span<const ImportCandidate> candidates);
/// `rule` is the row's rule line from `ruleLines` (none: the tick shows the choice's own).
[[nodiscard]] RowTexts rowTexts(const ImportCandidate& candidate, const RowChoice& choice, const Workspace& books,
                                const CurrencyCode& currency, const RepeatedNumbers& repeated,
                                const RuleLine* rule = nullptr);
/// The choice shown for a line the map has none for: not included, nothing chosen.
[[nodiscard]] RowChoice missingChoice();
/// The note of a suggestion's reason.
[[nodiscard]] std::optional<QString> reason(const std::optional<ImportSuggestion::Reason>& reason);
/// Whether the user picked a category other than the suggested one.
[[nodiscard]] bool changedByUser(const RowChoice& choice);

/// The contacts the contact picker offers after "—": not archived, by name in plain text
/// order (capitals first), stably.
[[nodiscard]] std::vector<const Contact*> contactOptions(const Workspace& books);

/// The lines to post, in statement order, and the new rules their changed categories ask for.
struct Picked {
    std::vector<ImportChoice> choices;
    std::vector<ImportRule> rules;
};
/// The rules are those the rule lines show ticked (`ruleLines`), so the import saves what the
/// review shows.
[[nodiscard]] Picked picked(std::span<const ImportCandidate> candidates, const Choices& rows, const Workspace& books);

} // namespace ImportReview

} // namespace kelvo
