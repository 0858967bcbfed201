#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/SimpleTransaction.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"

namespace kelvo {

class EntryBooks;
struct Workspace;

/// What the entry editor edits: one journal entry of any of the four kinds, held as ids and as
/// the texts the user types, copied from the books when the editor opens. The books change only
/// when the user saves; nothing here is stored anywhere.
///
/// A plain value. The members that change it are the editor's change handlers: each sets its
/// field and, only when the value really changed, makes the dependent fields follow (a new bank
/// account moves the currency, a new currency fetches its rate...). Texts of numbers are written
/// and read in the number locale of `Format::state()`.
struct EntryEditor {
    /// One row of the journal form.
    struct Line {
        /// The journal line's own id for a row read from an entry; a new id otherwise.
        Uuid id;
        std::optional<Uuid> accountID;
        std::string debit;
        std::string credit;
        CurrencyCode currency;
        /// Units of `currency` per one unit of the reporting currency, as typed.
        std::string rate;
        std::string memo;
    };
    /// One category row of money out or money in.
    struct Split {
        /// Always a new id, never stored in the books.
        Uuid id = Uuid::random();
        std::optional<Uuid> accountID;
        std::string amount;
    };

    /// The entry being edited; none for a new entry. Never changes while the editor is open.
    std::optional<JournalEntry> original;
    /// `original` read back as a simple form, kept only when `original` is posted.
    std::optional<SimpleTransaction> before;
    /// The id a new entry is saved under (unused while editing `original`).
    Uuid newID = Uuid::random();
    TransactionKind kind = TransactionKind::moneyOut;
    LocalDate date;
    std::string memo;
    std::optional<Uuid> contactID;
    std::vector<Line> lines;
    /// The bank or cash account of money out and in; the account a transfer leaves.
    std::optional<Uuid> bankID;
    /// The currency of `amount` and of `fee`.
    CurrencyCode currency;
    /// The typed rate of `currency`, in units per one unit of the reporting currency.
    std::string rate;
    /// The total of money out or in; the amount a transfer sends.
    std::string amount;
    std::vector<Split> splits{Split{}};
    std::optional<Uuid> taxCodeID;
    bool includesTax = false;
    /// The open document whose suggested match the user set aside.
    std::optional<Uuid> dismissedDocumentID;
    /// The single category was filled in by the suggestion, not picked by the user.
    bool categoryIsSuggested = false;
    /// The account a transfer goes to.
    std::optional<Uuid> toID;
    CurrencyCode toCurrency;
    /// What a transfer delivers, in `toCurrency`.
    std::string received;
    /// The transfer fee, in `currency`.
    std::string fee;
    std::optional<Uuid> feeAccountID;
    /// The rate row is open for typing; once open it stays open.
    bool editingRate = false;

    /// The editor opened on `entry` (none: a new entry of `kind`, dated `today`, on the bank
    /// account `bankID` when the books hold it) over `books`. Never fails.
    [[nodiscard]] static EntryEditor open(const std::optional<JournalEntry>& entry, const Workspace& books,
                                          LocalDate today, std::optional<TransactionKind> kind,
                                          std::optional<Uuid> bankID);
    /// The journal rows of `entry`, one per line in order, keeping the lines' ids.
    [[nodiscard]] static std::vector<Line> linesFrom(const JournalEntry& entry);
    /// A new journal row: no account, no amounts, in `reporting` at the rate "1".
    [[nodiscard]] static Line emptyLine(const CurrencyCode& reporting);
    /// An amount as the fields hold it: exactly the currency's decimals, no grouping.
    [[nodiscard]] static std::string amountText(const Decimal& amount, const CurrencyCode& currency);
    /// A rate as the fields hold it: all its decimals, no trailing zeros, no grouping.
    [[nodiscard]] static std::string rateText(const Decimal& rate);
    /// A typed number; none for an empty or unreadable text.
    [[nodiscard]] static std::optional<Decimal> number(const std::string& text);
    /// A typed amount, 0 for an empty or unreadable text.
    [[nodiscard]] static Decimal amountOrZero(const std::string& text);

    /// Whether the editor edits an entry that is posted in the books.
    [[nodiscard]] bool editsPosted() const noexcept {
        return original && original->status == EntryStatus::posted;
    }
    /// The currencies the amount field offers: the bank account's, or `currency` alone without one.
    [[nodiscard]] std::vector<CurrencyCode> bankCurrencies(const EntryBooks& books) const;
    /// Loads a simple form into the fields of money out, money in and transfer.
    void load(const SimpleTransaction& form);

    // The change handlers: each sets its field and, when the value changed, runs what follows.

    /// A new bank account, whose currency the entry then takes when it does not hold the one chosen.
    void setBank(std::optional<Uuid> id, const EntryBooks& books);
    /// A new destination account, whose currencies `toCurrency` keeps to.
    void setTo(std::optional<Uuid> id, const EntryBooks& books);
    /// A new currency: its rate on the entry's date, and the destination's currency with it.
    void setCurrency(const CurrencyCode& code, const EntryBooks& books);
    /// A new contact: the category suggestion runs again and a set-aside document may come back.
    void setContact(std::optional<Uuid> id, const EntryBooks& books);
    /// The tax switch; turning it on, when no code is chosen, picks the first eligible code of
    /// the entry's direction (sales for money in, purchase for money out), else the first one.
    void setIncludesTax(bool on, const EntryBooks& books);
    /// A category picked in the row `splitID` (the user's pick: no longer a suggestion).
    void pickCategory(const Uuid& splitID, std::optional<Uuid> accountID);
    /// Switches the form to `kind`, carrying the typed fields over; gives whether the kind changed.
    bool switchTo(TransactionKind kind, const EntryBooks& books, LocalDate writtenOn);
    /// Fills the single category with the one the contact usually gets, unless the user chose one.
    void suggestCategory(const EntryBooks& books);
    /// Keeps `currency` among the bank account's currencies.
    void fitCurrency(const EntryBooks& books);

    /// The single category becomes the first of two rows, carrying the typed amount.
    void splitAcrossCategories();
    /// Appends an empty category row.
    void addCategory();
    /// Removes the category row `splitID`.
    void removeSplit(const Uuid& splitID);

    /// Appends an empty journal row in the reporting currency.
    void addLine(const EntryBooks& books);
    /// Removes the journal row `lineID`.
    void removeLine(const Uuid& lineID);
    /// A new currency on the journal row `lineID`: its rate on the entry's date, or none.
    void setLineCurrency(const Uuid& lineID, const CurrencyCode& code, const EntryBooks& books);
    /// The journal row `lineID`, none when there is none.
    [[nodiscard]] Line* line(const Uuid& lineID);
    /// The category row `splitID`, none when there is none.
    [[nodiscard]] Split* split(const Uuid& splitID);

private:
    // The amounts, categories, tax, destination and fee of `form`.
    void loadAmounts(const SimpleTransaction& form);
};

} // namespace kelvo
