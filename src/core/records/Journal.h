#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Money.h"
#include "core/records/LedgerError.h"

namespace kelvo {

struct Account;
struct TaxCode;

/// The state of an entry; coded as its raw text.
enum class EntryStatus : std::uint8_t {
    draft,  ///< "draft": free-form, not checked, counts nowhere.
    posted, ///< "posted": checked, counts in balances, registers and statements.
    void_,  ///< "void": kept with its lines and void note, counts nowhere.
};

/// Where an entry came from: typed by the user, made by a recurring item, recorded by an agent
/// or posted by an import. Coded as an object with one key naming the case.
///
/// Every entry holds one, and nearly all are typed by the user, so a source is one pointer:
/// null for `manual`, else a shared immutable payload (the case with its item id or text) that
/// copies share and the last holder frees. Safe to copy and destroy from several threads.
class EntrySource {
public:
    /// The cases, in their fixed order (the order feeds the hash).
    enum class Kind : std::uint8_t { manual, recurring, agent, imported };

    /// Typed by the user (also the default).
    EntrySource() noexcept = default;
    /// Typed by the user.
    [[nodiscard]] static EntrySource manual() { return EntrySource(); }
    /// Made by the recurring item with id `itemID`.
    [[nodiscard]] static EntrySource recurring(Uuid itemID);
    /// Recorded by the agent named `name`.
    [[nodiscard]] static EntrySource agent(std::string name);
    /// Posted by an import of the file named `file`.
    [[nodiscard]] static EntrySource imported(std::string file);

    /// Shares the payload.
    EntrySource(const EntrySource& other) noexcept;
    /// Takes the payload; `other` becomes `manual`.
    EntrySource(EntrySource&& other) noexcept : payload_(std::exchange(other.payload_, nullptr)) {}
    /// Shares the payload.
    EntrySource& operator=(const EntrySource& other) noexcept;
    /// Takes the payload; `other` becomes `manual`.
    EntrySource& operator=(EntrySource&& other) noexcept;
    ~EntrySource();

    /// The case.
    [[nodiscard]] Kind kind() const noexcept;
    /// The recurring item's id; the nil id for the other cases.
    [[nodiscard]] const Uuid& itemID() const noexcept;
    /// The agent's name for `agent`, the file name for `imported`; empty for the other cases.
    [[nodiscard]] const std::string& text() const noexcept;

    /// The case name used as the key of the coded object ("manual", "recurring", ...).
    [[nodiscard]] static std::string_view caseName(Kind kind) noexcept;

    /// Same case and equal payload.
    friend bool operator==(const EntrySource& a, const EntrySource& b) noexcept;

private:
    struct Payload;
    explicit EntrySource(Payload* payload) noexcept : payload_(payload) {}

    // Null for `manual`; otherwise shared with every copy, immutable, counted in `Payload`.
    Payload* payload_ = nullptr;
};

/// The status codes as "draft", "posted" or "void"; any other text fails to read.
constexpr auto enumCases(EntryStatus) {
    return std::to_array<EnumCase<EntryStatus>>(
        {{EntryStatus::draft, "draft"}, {EntryStatus::posted, "posted"}, {EntryStatus::void_, "void"}});
}

/// An entry's source codes as an object with one key naming the case, whose value holds the
/// payload under its label: {"manual": {}}, {"recurring": {"itemID": ...}}, {"agent": {"name":
/// ...}}, {"imported": {"file": ...}}. Reading counts only keys that name a case and needs
/// exactly one.
template <>
struct JsonCoding<EntrySource> {
    static void encode(JsonWriter& writer, const EntrySource& source);
    static EntrySource decode(JsonPullReader& reader, DecodeContext& context);
};

/// One line of a journal entry: an amount on the debit or the credit side of one account, in
/// the line's own currency, with the rate to the reporting currency. Nothing is checked or
/// rounded when a line is made; `JournalEntry::validate` refuses what may not be posted.
struct JournalLine {
    /// Identity of the line.
    Uuid id;
    /// The account the line posts to.
    Uuid accountID;
    /// Amount on the debit side, in the line's currency.
    Decimal debit;
    /// Amount on the credit side, in the line's currency.
    Decimal credit;
    /// The currency of `debit` and `credit`.
    CurrencyCode currency;
    /// Units of the line's currency per one unit of the reporting currency; 1 for a line in the
    /// reporting currency.
    Decimal rate{1};
    /// The line's own text.
    std::optional<std::string> memo;
    /// The contact the line concerns.
    std::optional<Uuid> contactID;
    /// The tax code the line is taxed under.
    std::optional<Uuid> taxCodeID;
    /// A value in the reporting currency that stands in for the converted amount; a line that
    /// has one carries no amount of its own.
    std::optional<Decimal> valueAdjustment;

    /// A new line with a fresh random id debiting `amount` to `account`, taxed under `tax`
    /// when given.
    [[nodiscard]] static JournalLine makeDebit(const Account& account, Decimal amount, CurrencyCode currency,
                                               Decimal rate, std::optional<std::string> memo = std::nullopt,
                                               const TaxCode* tax = nullptr);
    /// The same, crediting `amount`.
    [[nodiscard]] static JournalLine makeCredit(const Account& account, Decimal amount, CurrencyCode currency,
                                                Decimal rate, std::optional<std::string> memo = std::nullopt,
                                                const TaxCode* tax = nullptr);

    /// The line's signed value in the reporting currency, debit positive, rounded to `scale`
    /// decimals a half away from zero: the value adjustment when set, else (debit − credit) /
    /// rate. A value that cannot be computed (a rate of 0, which only a draft can hold, or a
    /// quotient beyond the decimal range) counts as 0, so totals of drafts stay numbers;
    /// `validate` refuses such lines in posted entries.
    [[nodiscard]] Decimal reportingAmount(int scale) const;

    /// The same value, or nullopt when it cannot be computed (see `reportingAmount`).
    [[nodiscard]] std::optional<Decimal> checkedReportingAmount(int scale) const;

    /// The amount as entered without its side: `debit` when above 0, else `credit`, in the
    /// line's currency.
    [[nodiscard]] Money original() const;

    /// All ten fields equal (decimals by value, so 1.5 equals 1.50).
    friend bool operator==(const JournalLine&, const JournalLine&) = default;

    /// The stored form: the first six keys always written and required, the rest written only
    /// when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// One journal entry: two or more lines posted together on one date.
struct JournalEntry {
    /// Identity of the entry.
    Uuid id;
    /// The entry's number as shown and searched (text, not a count).
    std::string number;
    /// The booking date.
    LocalDate date;
    /// The entry's description.
    std::string memo;
    /// The lines in the order entered.
    std::vector<JournalLine> lines;
    // The remaining members are ordered to leave no padding between them (184 bytes, not 192):
    // every entry of the books is held in memory.
    /// Where the entry came from.
    EntrySource source;
    /// The reason given when the entry was voided.
    std::optional<std::string> voidNote;
    /// The contact the entry concerns.
    std::optional<Uuid> contactID;
    /// Draft, posted or void.
    EntryStatus status = EntryStatus::draft;

    /// Sum of the line values above 0 at `scale`, each line rounded before it is added.
    [[nodiscard]] Decimal totalDebits(int scale = 2) const;
    /// Sum of the magnitudes of the line values below 0 at `scale`, each line rounded first.
    [[nodiscard]] Decimal totalCredits(int scale = 2) const;
    /// Whether the two totals at `scale` are exactly equal.
    [[nodiscard]] bool isBalanced(int scale = 2) const;

    /// Throws the first `LedgerError` that keeps the entry from being posted: too few lines;
    /// then per line, in order, a negative amount, both sides filled, an empty line, a rate not
    /// above 0 (or a value that cannot be computed) and an account outside `accounts`; then
    /// unequal totals at `scale`. Status, date, number and source are not looked at.
    void validate(const std::unordered_set<Uuid>& accounts, int scale) const;

    /// All nine fields equal.
    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;

    /// The stored form: the first seven keys always written and required, "contactID" and
    /// "voidNote" written only when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// Writes the case and its payload; used by test diagnostics.
std::ostream& operator<<(std::ostream& out, const LedgerError& error);

/// The English text of the sentence for `errorCase`, the key of its translation;
/// `unbalanced` and `periodClosed` hold "%@" placeholders.
[[nodiscard]] TextKey ledgerErrorTemplate(LedgerError::Case errorCase) noexcept;

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<JournalLine>;
extern template struct RecordCoding<JournalEntry>;

} // namespace kelvo

/// Hashes the case's position, then the payload.
template <>
struct std::hash<kelvo::EntrySource> {
    [[nodiscard]] std::size_t operator()(const kelvo::EntrySource& source) const noexcept;
};

/// Hashes the ten fields of a line in order.
template <>
struct std::hash<kelvo::JournalLine> {
    [[nodiscard]] std::size_t operator()(const kelvo::JournalLine& line) const noexcept;
};

/// Hashes the nine fields of an entry in order, the status by its raw text.
template <>
struct std::hash<kelvo::JournalEntry> {
    [[nodiscard]] std::size_t operator()(const kelvo::JournalEntry& entry) const noexcept;
};
