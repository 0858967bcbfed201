#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/TextKey.h"
#include "core/dates/LocalDate.h"
#include "core/money/Money.h"
#include "core/records/BusinessDocument.h"
#include "core/records/ChangeSet.h"
#include "core/records/Holding.h"

namespace kelvo {

struct Workspace;
struct ChangeTitle;

/// The summary collection of a restore of the books from a backup, whose target is the
/// backup's day ("2026-06-14", empty when unknown): titled "Restored the backup of …".
inline constexpr std::string_view backupCollection = "backup";

/// One value in a change's title, kept as what it is so that each reader writes it in its own
/// words: the window in the interface language, the agents' activity list in English.
struct TitleValue {
    enum class Kind : std::uint8_t {
        text,     ///< `text` as written: a number, a label, a name, a file
        count,    ///< `count`, the count of a count text
        date,     ///< `day` as a medium date
        period,   ///< a tax return's period from `day` to `end` ("Q4 2026")
        quantity, ///< `amount` of `holding`'s units (of its money, for bonds and deposits)
        phrase,   ///< `text`, a text of the tables without slots, in the reader's language
        setting,  ///< `text`, the id of a settings record, named by the setting
        title,    ///< `inner`, a title of its own within this one (what an undo undid)
        joined,   ///< `parts`, written one after the other with " · " between them
    };

    Kind kind = Kind::text;
    std::string text;
    std::int64_t count = 0;
    LocalDate day;
    LocalDate end;
    Decimal amount;
    std::optional<Holding> holding;
    std::shared_ptr<const ChangeTitle> inner;
    std::vector<TitleValue> parts;
};

/// The one-line title of a change set as a text of the translation tables: the key (an English
/// text with `%@` and `%ld` slots) with the values of its slots in their order. A count text
/// has the English form for one in `one`, and its count as the first value; a text translated
/// apart for a place names it in `context`. The window writes it in the interface language and
/// the agents' activity list in English, so both name a change alike.
struct ChangeTitle {
    TextKey key{""};
    const char* one = nullptr;
    std::vector<TitleValue> values;
    const char* context = nullptr;
};

/// What titles look up in the books, found once for the titles of many change sets over the
/// same books (a list of the history): the sets by id, the documents' kinds by number, the
/// accounts' names and the holdings by id, each table made at its first look-up. It points
/// into `books`, which outlive it unchanged.
class TitleIndex {
public:
    explicit TitleIndex(const Workspace& books) : books_(books) {}
    [[nodiscard]] const ChangeSet* set(const Uuid& id) const;
    /// The kind of the first document numbered `number`; none without one.
    [[nodiscard]] std::optional<DocumentKind> documentKind(const std::string& number) const;
    [[nodiscard]] const std::string* accountName(const Uuid& id) const;
    [[nodiscard]] const Holding* holding(const Uuid& id) const;

private:
    const Workspace& books_;
    mutable std::optional<std::unordered_map<Uuid, const ChangeSet*>> sets_;
    mutable std::optional<std::unordered_map<std::string, DocumentKind>> documentKinds_;
    mutable std::optional<std::unordered_map<Uuid, const std::string*>> accountNames_;
    mutable std::optional<std::unordered_map<Uuid, const Holding*>> holdings_;
};

/// The title of `set`: what the change did, with what it acted on in the user's words, never a
/// field's name or a count of items where the records say more ("Sold 50 shares · Toyota",
/// "Recorded JE-0125 · Wire fee in the reconciliation of Checking to Mar 31, 2026", "Filed the
/// tax return for Q1 2026", "Undid: …"). An undo names what it undid as the history still
/// holds it, and an undo of an undo is a redo of that change ("Redid: …"). Reads `books`
/// through `index` (made from the same books).
[[nodiscard]] ChangeTitle titleOfChange(const Workspace& books, const ChangeSet& set, const TitleIndex& index);

/// The money `set` moved, where the change has an amount: a document's total (what a payment
/// paid, a credit note's total), a tax return's payment or refund, a trade's money (what a buy
/// cost, what a sale brought in, an income or a fee, what was held at the start), an entry's
/// total of debits in the reporting currency; an undo's is that of the change it took back, a
/// redo's that of the change it brought back. None for every other change. In the money's own
/// currency, not rounded beyond it.
[[nodiscard]] std::optional<Money> changeAmount(const Workspace& books, const ChangeSet& set, const TitleIndex& index);

/// `title` in English, as the agents' activity list gives it: dates as "Nov 30, 2026", periods
/// as the taxes page names them ("Q4 2026", "FY 2026", "December 2026").
[[nodiscard]] std::string englishText(const ChangeTitle& title);

/// The English name of a settings record ("profile" is "Business details"), a text of the
/// tables; none for an id the program does not know.
[[nodiscard]] std::optional<const char*> settingName(std::string_view id);

} // namespace kelvo
