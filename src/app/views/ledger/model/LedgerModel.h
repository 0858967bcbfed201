#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/LedgerRegister.h"
#include "core/records/Account.h"

namespace kelvo {

class Ledger;
struct Workspace;

/// The names a ledger search and its export read for every line: account display names and
/// contact names by id. Built once per state of the books and shared by every model of it.
class LedgerNames {
public:
    explicit LedgerNames(const Workspace& books);

    /// The display name of the account with `id`; none for an id that names no account.
    [[nodiscard]] const std::string* account(const Uuid& id) const;
    /// The name of the contact with `id` (the first contact of a repeated id); none when unknown.
    [[nodiscard]] const std::string* contact(const Uuid& id) const;
    /// The contact of a line: its own, else its entry's; none when neither names a contact.
    [[nodiscard]] const std::string* contactOf(const JournalEntry& entry, const JournalLine& line) const;

private:
    std::unordered_map<Uuid, std::string> accounts_;
    std::unordered_map<Uuid, std::string> contacts_;
};

/// One row of the general ledger table, identified by `id` (unique within its model). The
/// payload fields a kind does not use stay at their initial values.
struct LedgerItem {
    enum class Kind : std::uint8_t {
        header,     ///< an account's heading in the all-accounts ledger: `section`, `lines`
        opening,    ///< the opening balance: `title`, `sub`, `amount`, `restart`
        earlier,    ///< earlier years' profit on retained earnings: `title` (its note), `amount`, `balance`
        line,       ///< one posted line: `section`, `row`, `balance`
        divider,    ///< a fiscal-year start or the end of the closed books: `symbol`, `title`
        message,    ///< the note of an account without lines: `symbol`, `title`
        matchTotal, ///< the totals of the lines a search kept: `lines` of `of`, `debit`, `credit`
        closing,    ///< an account's closing row in the all-accounts ledger: `title`, `debit`, `credit`, `amount`
    };

    std::string id;
    Kind kind = Kind::line;
    /// The section (account) the row belongs to.
    int section = 0;
    QString title;
    std::optional<QString> sub;
    /// A symbol name of the icon table.
    QString symbol;
    Decimal amount;
    Decimal balance;
    Decimal debit;
    Decimal credit;
    int lines = 0;
    int of = 0;
    bool restart = false;
    /// The register row of a `line`: held by the model the item belongs to, valid while it lives.
    const RegisterRow* row = nullptr;
};

/// One account's part of the general ledger.
struct LedgerSection {
    Account account;
    /// Balance before the first day in the account's normal sign (income and expense accounts
    /// since their fiscal year's start), earlier years' profit included on retained earnings.
    Decimal opening;
    /// Balance after the last day, by the same rules.
    Decimal closing;
    /// Sums of all the account's lines in the period, matching the search or not.
    Decimal debit;
    Decimal credit;
    /// (debit − credit) in the account's normal sign.
    Decimal net;
    int lines = 0;
    /// Lines the search kept (`lines` without a search).
    int matched = 0;
    Decimal matchedDebit;
    Decimal matchedCredit;
    QString openingTitle;
    std::optional<QString> openingSub;
    /// The period opens a fiscal year and the account restarts at 0 each fiscal year.
    bool restartsAtStart = false;
    /// On retained earnings, the earlier years' profit inside `opening` (0 included).
    std::optional<Decimal> earlierAtStart;
    /// The section's rows: `LedgerModel::items()[firstRow, endRow)`.
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
};

/// What the general ledger shows for one account or all accounts between two days under a
/// search: per account an opening row, its lines with running balances, fiscal-year restarts,
/// the earlier years' profit carried on retained earnings, the closed-books marker, the
/// search total and the closing row. A plain value; building it changes nothing.
class LedgerModel {
public:
    /// The inputs of a model.
    struct Inputs {
        /// The account shown; none: every account with lines in the period.
        std::optional<Account> account;
        LocalDate start;
        LocalDate end;
        /// The search as typed; blanks alone are no search.
        std::string_view query;
        /// Today, for the note of a period that has not begun.
        LocalDate today;
    };

    /// Builds the model. The all-accounts ledger takes every register from one walk.
    LedgerModel(const Workspace& books, const LedgerNames& names, const Inputs& inputs);
    /// The all-accounts model of `inputs` on `books`, from `before`, the model of the same
    /// inputs on books whose journal was `entriesBefore`: its registers patched by the entries
    /// that changed (`patchedRegister`) instead of worked out in a walk of the journal, then
    /// its rows made again. Null where the model is to be built afresh instead: one account,
    /// another chart, reporting currency or fiscal-year start, more than a few entries changed,
    /// or a register a patch leaves to a new walk.
    [[nodiscard]] static std::shared_ptr<LedgerModel> following(const LedgerModel& before,
                                                                const RecordList<JournalEntry>& entriesBefore,
                                                                const Workspace& books, const LedgerNames& names,
                                                                const Inputs& inputs);
    /// How an edit of the books changes this model in place: worked out by `patchFor` without
    /// a change, applied by `apply`.
    struct Patch {
        EntryChanges changes;
        RegisterPatch rows;
        /// Every row keeps its kind and its place but for the lines that come in or go
        /// (the count stays), so a list of the rows keeps its layout.
        bool keepsRows = false;
    };
    /// The patch that makes this model, of `inputs` on books whose journal was `entriesBefore`,
    /// the model of the same inputs on `books`: for the cost of the entries that changed. None
    /// where the model is to be built afresh instead: all accounts, a search, the retained
    /// earnings account (whose earlier years' profit every income and expense line moves),
    /// another reporting currency or fiscal-year start, more than a few entries changed, or an
    /// added line tied with another entry's on date and number.
    [[nodiscard]] std::optional<Patch> patchFor(const RecordList<JournalEntry>& entriesBefore, const Workspace& books,
                                                const Inputs& inputs) const;
    /// Applies `patch`, made by `patchFor` for the same books and inputs: the model becomes equal
    /// to the one built afresh. An account whose rows are its opening and its lines has the lines
    /// that came and went put in their place and the balances after the first change worked out
    /// again, which costs a move of each later row; any other rows are made again.
    void apply(const Patch& patch, const Workspace& books, const LedgerNames& names, const Inputs& inputs);
    // The id index points into `items_` and the items into `registers_`: a move keeps them
    // valid, a copy would not.
    LedgerModel(LedgerModel&&) noexcept = default;
    LedgerModel& operator=(LedgerModel&&) noexcept = default;
    LedgerModel(const LedgerModel&) = delete;
    LedgerModel& operator=(const LedgerModel&) = delete;

    [[nodiscard]] const std::vector<LedgerSection>& sections() const noexcept { return sections_; }
    /// The rows of every section, section after section.
    [[nodiscard]] const std::vector<LedgerItem>& items() const noexcept { return items_; }
    /// The rows of one section.
    [[nodiscard]] std::span<const LedgerItem> rows(const LedgerSection& section) const {
        return std::span<const LedgerItem>(items_).subspan(section.firstRow, section.endRow - section.firstRow);
    }
    /// Accounts left out because none of their lines matched the search (all accounts only).
    [[nodiscard]] int hidden() const noexcept { return hidden_; }
    /// The largest amount a figure column has to show.
    [[nodiscard]] const Decimal& widest() const noexcept { return widest_; }
    /// Whether some shown balance is below 0.
    [[nodiscard]] bool anyNegative() const noexcept { return anyNegative_; }
    /// The entries behind the shown lines, each once, in the order of their first line row.
    [[nodiscard]] const std::vector<std::shared_ptr<const JournalEntry>>& entries() const noexcept {
        return entries_;
    }
    /// The position in `items()` of the row with `id`; none when there is no such row. The index
    /// behind it is made on the first call. Main thread, like the rest of a model.
    [[nodiscard]] std::optional<std::size_t> indexOf(std::string_view id) const;

private:
    // The all-accounts model over `registers`, those of `ledger`'s chart on `books`.
    LedgerModel(const Workspace& books, const LedgerNames& names, const Inputs& inputs, const Ledger& ledger,
                std::unordered_map<Uuid, AccountRegister> registers);
    // Every account's section from its register in `registers_`.
    void addAccounts(const Workspace& books, const LedgerNames& names, const Inputs& inputs, const Ledger& ledger);
    // The one account's section from its register in `registers_`.
    void addAccount(const Workspace& books, const LedgerNames& names, const Inputs& inputs, const Ledger& ledger);
    // Puts the line rows `patch` adds and removes in their place, the register already patched
    // from `firstChange` on (`rowsMoved`: into new storage).
    void patchLines(const Patch& patch, const Workspace& books, std::size_t firstChange, bool rowsMoved,
                    const Decimal& debitChange, const Decimal& creditChange);
    // Takes the entries `gone` (whose rows `patch` removed) out of `entries_` and puts those it
    // adds in their place.
    void patchEntries(const Patch& patch, const std::vector<const JournalEntry*>& gone);

    std::vector<LedgerSection> sections_;
    std::vector<LedgerItem> items_;
    int hidden_ = 0;
    Decimal widest_;
    bool anyNegative_ = false;
    std::vector<std::shared_ptr<const JournalEntry>> entries_;
    /// The registers the line items point into; a move of the map keeps its nodes in place.
    std::unordered_map<Uuid, AccountRegister> registers_;
    mutable std::unordered_map<std::string_view, std::size_t> positions_;
    /// What the registers were worked out under, which a patch must find unchanged.
    CurrencyCode reporting_;
    int fiscalStartMonth_ = 1;
    /// The chart the registers of every account were worked out from; none for one account.
    std::optional<RecordList<Account>> chart_;
    /// The one account's rows are its opening and then its lines or its note: no fiscal-year
    /// restarts and no closed-books marker.
    bool plainRows_ = false;
};

} // namespace kelvo
