#pragma once

#include <QString>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/books/AccountRole.h"
#include "core/chart/ChartOfAccounts.h"
#include "core/chart/ControlChecks.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct Workspace;

/// The rows of the chart list as plain values: the order of headings, accounts, notes and
/// groups, each row's tags and texts. Built once per tree; painting reads them.
namespace ChartRows {

/// What labels the rows of one state of the books on one date: the accounts holding a role and
/// the control accounts whose balance does not match their open documents. Worked out once per
/// rebuild of the list, never per row.
struct Labels {
    /// A control account's documents and how far its ledger is from what they still owe.
    struct Mismatch {
        DocumentKind kind = DocumentKind::invoice;
        Decimal difference;
    };
    std::optional<AccountRoles> roles;
    std::unordered_map<Uuid, Mismatch> mismatches;
    /// The check of every control account, matching or not.
    std::unordered_map<Uuid, ControlCheck> checks;
    /// The entries the labels were made from, shared with that state of the journal.
    RecordList<JournalEntry> journal;

    /// The entries of `journal`, of any status and in book order, with a line on `accountID`:
    /// found in one walk on the first question about the account (only an open panel asks, so
    /// an edit costs the list no walk), then kept. Pointers into `journal`'s records. Not to
    /// be asked from several threads at once.
    [[nodiscard]] std::span<const JournalEntry* const> entriesOf(const Uuid& accountID) const;

private:
    mutable std::unordered_map<Uuid, std::vector<const JournalEntry*>> entries_;
};
[[nodiscard]] Labels labels(const Workspace& books, LocalDate asOf);

/// The small tags after an account's name, in their order.
struct Tags {
    /// "Bank", "Cash" or "Card" (and " · " with the currencies when more than one); empty for
    /// no money account.
    QString kind;
    std::optional<AccountRole> role;
    /// The control account's documents it does not match.
    std::optional<DocumentKind> mismatch;
    bool archived = false;
    /// Archived and only listed because its panel is open.
    bool shownWhileOpen = false;
    bool unused = false;
};
[[nodiscard]] Tags tags(const ChartTree::Row& row, const Labels& labels);
/// The account's currency codes in their order, parted by single blanks ("USD IDR"; in
/// Arabic each code in its own isolate, so the codes run from the right like the words around
/// them).
[[nodiscard]] QString currencyList(const Account& account);

/// The first place `query` (blanks and tabs trimmed) occurs in `name`, ignoring case and
/// diacritics with no locale, in UTF-16 units of `name`; none when it does not.
struct Range {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Range&, const Range&) = default;
};
[[nodiscard]] std::optional<Range> nameMatch(const QString& name, std::string_view query);
/// A name over 44 user-perceived characters: its tags go on a line of their own.
[[nodiscard]] bool isLongName(const QString& name);
/// The number of user-perceived characters of `text`.
[[nodiscard]] int characterCount(const QString& text);

/// The role tag's label and tooltip.
struct RoleText {
    QString label;
    QString help;
};
[[nodiscard]] RoleText roleText(AccountRole role);
/// The tooltip of the mismatch symbol.
[[nodiscard]] QString mismatchHelp(DocumentKind kind);
/// "+ 3 archived · Old bank, Old loan, Old card".
[[nodiscard]] QString noteText(const ChartTree::ArchivedNote& note);
/// "· 4 of 9 shown" when not every account of the section is listed; empty otherwise.
[[nodiscard]] QString shownNote(const ChartTree::Section& section);

/// One line of the list.
struct Item {
    enum class Kind { type, account, note, group, earlierYears };
    Kind kind = Kind::type;
    AccountType type = AccountType::asset;
    /// Points added to the 24-point leading inset: 32 inside a group.
    int indent = 0;
    const ChartTree::Section* section = nullptr;
    const ChartTree::Row* row = nullptr;
    const ChartTree::ArchivedNote* note = nullptr;
    const ChartTree::Group* group = nullptr;
};
/// The lines of `tree` in order: each section's heading, then, unless it is folded, its loose
/// rows and note, its groups with their rows and notes, and the earlier years' line. The items
/// point into `tree`, which must outlive them.
[[nodiscard]] std::vector<Item> items(const ChartTree& tree, const std::set<AccountType>& collapsed);

/// How many accounts of `type` carry exactly the group `name`, archived ones included.
[[nodiscard]] int groupAccountCount(const Workspace& books, AccountType type, std::string_view name);
/// The title of the confirmation that removes the group stored as `name`: "Remove the group
/// “Cash and bank”?", the group named as the chart's rows show it (a group the program names in
/// the interface language), in its own isolate in a right-to-left interface.
[[nodiscard]] QString removeGroupTitle(const std::string& name);
/// The message of the confirmation that removes a group of `count` accounts.
[[nodiscard]] QString removeGroupMessage(int count);

} // namespace ChartRows
} // namespace kelvo
