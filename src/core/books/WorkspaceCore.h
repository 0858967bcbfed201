#pragma once

// The books' type with the records of its lists only declared: a file that reads a list
// includes that record's header (core/records/...). Workspace.h includes this header with every
// record and the coding of the lists, for the files that take all of them from there.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/money/CurrencyCode.h"
#include "core/money/ExchangeRates.h"
#include "core/records/AgentSettings.h"
#include "core/records/BusinessProfile.h"
#include "core/records/CompanyValuation.h"
#include "core/records/ControlAccounts.h"
#include "core/records/ForecastSettings.h"
#include "core/records/InvestmentSettings.h"
#include "core/records/NumberingSettings.h"
#include "core/records/Setup.h"
#include "core/records/StatementMapping.h"
#include "core/records/TaxSettings.h"
#include "core/records/TradeMapping.h"

namespace kelvo {

class EncodedRuns;

// The records of the lists.
struct Account;
struct AgentProposal;
struct Attachment;
struct Brand;
struct Budget;
struct BusinessDocument;
struct ChangeSet;
struct Contact;
struct Goal;
struct Holding;
struct ImportRule;
struct InvestmentRevaluation;
struct InvestmentTrade;
struct JournalEntry;
struct PendingChange;
struct ProposalOutcome;
struct Reconciliation;
struct RecurringItem;
struct ReportNote;
struct Scenario;
struct TaxCode;
struct TaxFiling;

/// The whole books of one business, held as one value and stored as one books file.
///
/// Every list lives in a `RecordList` (shared, copy-on-write storage), so copying the books to
/// edit them costs O(number of parts) and the change history can skip lists still shared with
/// the state before an edit. Record ids are unique within each list; lists keep the order in
/// which records were added; those invariants are kept by the operations that edit the books,
/// not by this value.
///
/// The JSON form (the books file) is given by `JsonCoding<Workspace>`: pretty-printed, keys
/// sorted, optional parts left out while unset and most lists while empty; a missing key reads
/// as the part's initial value, except "version", "id", "name" and "reporting", which must be
/// present.
struct Workspace {
    /// The format version this program writes and the highest it reads.
    static constexpr std::int64_t currentVersion = 1;

    /// Format version of the books as read; written as `currentVersion`.
    std::int64_t version = currentVersion;
    /// Identity of the books.
    Uuid id;
    /// Name of the books (the business).
    std::string name;
    /// Reporting currency.
    CurrencyCode reporting;
    /// The chart of accounts, in stored order.
    RecordList<Account> accounts;
    /// The journal, in stored order.
    RecordList<JournalEntry> entries;
    /// Customers and suppliers.
    RecordList<Contact> contacts;
    /// Sales and purchase tax codes.
    RecordList<TaxCode> taxCodes;
    /// Recurring entries, invoices, bills and reminders.
    RecordList<RecurringItem> recurring;
    /// Exchange rates against the reporting currency.
    RateTable rates;
    /// The books are closed through this date.
    std::optional<LocalDate> closedThrough;
    /// Income-tax rate, tax paid per fiscal year and the fiscal-year start month.
    TaxSettings tax;
    /// Invoices, bills, quotes and credit notes.
    RecordList<BusinessDocument> documents;
    /// Bank statement reconciliations.
    RecordList<Reconciliation> reconciliations;
    /// Filed or paid tax returns.
    RecordList<TaxFiling> taxFilings;
    /// Saved commentary on reports.
    RecordList<ReportNote> reportNotes;
    /// The change history of the books.
    RecordList<ChangeSet> history;
    /// Agents seen, their permissions, accounts hidden from agents.
    AgentSettings agentSettings;
    /// Number series of invoices, bills and entries.
    NumberingSettings numbering;
    /// What-if scenarios over the cash forecast.
    RecordList<Scenario> scenarios;
    /// Monthly spending limits.
    RecordList<Budget> budgets;
    /// Targets and guardrails.
    RecordList<Goal> goals;
    /// Identity and invoice defaults of the business.
    BusinessProfile profile;
    /// State of the setup checklist.
    SetupProgress setup;
    /// How the cash forecast averages and collects.
    ForecastSettings forecastSettings;
    /// The rule that values the company.
    std::optional<CompanyValuation> valuation;
    /// Trade names with their own logo and invoice design.
    RecordList<Brand> brands;
    /// Statement import rules, in order.
    RecordList<ImportRule> importRules;
    /// Statement column layouts remembered per bank account id.
    std::map<Uuid, StatementMapping> statementMappings;
    /// Setup proposals made by agents.
    RecordList<AgentProposal> proposals;
    /// What became of proposals.
    RecordList<ProposalOutcome> proposalOutcomes;
    /// Agent changes waiting for the user's approval.
    RecordList<PendingChange> pending;
    /// Files kept with records.
    RecordList<Attachment> attachments;
    /// The receivable, payable and exchange accounts.
    std::optional<ControlAccounts> controlAccounts;
    /// Investment holdings.
    RecordList<Holding> holdings;
    /// Trades of holdings.
    RecordList<InvestmentTrade> trades;
    /// Revaluations of market-valued holdings.
    RecordList<InvestmentRevaluation> revaluations;
    /// Valuation, cost method and result accounts of investments.
    InvestmentSettings investmentSettings;
    /// Broker trade-file layouts remembered per layout signature.
    std::map<std::string, TradeMapping> tradeMappings;
    /// Notes left by agents during setup.
    RecordList<SetupNote> setupNotes;

    /// Books with a nil id, no name and no currency: the starting point of decoding. Real books
    /// come from the other constructor, `emptyBooks` or the books file.
    Workspace();
    // Making, copying, moving, comparing and destroying books touch every part: they are
    // compiled once, in Workspace.cpp, instead of in every file that holds books.
    Workspace(const Workspace&);
    Workspace(Workspace&&) noexcept;
    Workspace& operator=(const Workspace&);
    Workspace& operator=(Workspace&&) noexcept;
    ~Workspace();

    /// Books with the given parts, version 1 and every other part at its initial value. Without
    /// a rate table, `rates` is an empty table in the reporting currency.
    Workspace(Uuid id, std::string name, CurrencyCode reporting, RecordList<Account> accounts,
              RecordList<JournalEntry> entries, RecordList<Contact> contacts, RecordList<TaxCode> taxCodes,
              RecordList<RecurringItem> recurring, std::optional<RateTable> rates,
              std::optional<LocalDate> closedThrough);

    /// Makes these books equal to `other` in every part except `history`, which stays.
    void restore(const Workspace& other);

    /// The books as the bytes of a books file: version 1, pretty-printed, keys sorted. The same
    /// books always give the same bytes. Throws `JsonError` for a value JSON cannot hold.
    [[nodiscard]] std::string encoded() const;
    /// Streams the bytes of `encoded()` into `sink` in pieces of about `pieceBytes`, never
    /// holding the whole text. Throws `JsonError` (the sink may have had part of the text) and
    /// whatever the sink throws.
    void encode(JsonSink& sink, std::size_t pieceBytes = std::size_t{1} << 20) const;
    /// Streams the bytes of `encoded()` into `sink` as `encode` does, each chunk of a list's
    /// records as a run of its own: the text of a chunk that `previous` (the runs an earlier
    /// call gave, or null) kept is handed on as it stands, only the others are encoded. Gives
    /// the runs of this text, for the next call: books one edit apart from the last call's
    /// encode only what the edit changed.
    [[nodiscard]] std::shared_ptr<const EncodedRuns> encode(JsonSink& sink, const EncodedRuns* previous,
                                                            std::size_t pieceBytes = std::size_t{1} << 20) const;

    /// The books in a books file's bytes. `savedOn`, the day the file was last saved, dates an
    /// older file's income tax paid "this year". Throws `JsonError` (not JSON), `DecodingError`
    /// (a missing or ill-typed value, naming its key path) and `WorkspaceError::newerVersion`
    /// (a document of a version above `currentVersion`, checked before the rest is read, so a
    /// newer file is reported as such even when its parts no longer read as this version's).
    [[nodiscard]] static Workspace decode(std::string_view bytes, std::optional<LocalDate> savedOn = std::nullopt);

    /// Every part equal (lists that share storage are not compared record by record).
    friend bool operator==(const Workspace&, const Workspace&);

    /// The books file's top-level keys; see `JsonCoding<Workspace>`.
    static constexpr auto jsonFields();
};

/// The books file's top level: the fields of `Workspace::jsonFields`, written as they stand
/// (`version` as held; `Workspace::encoded` sets 1). Reading starts every part at its initial
/// value; an absent (or null) "rates" gives an empty table in the currency read from "reporting".
template <>
struct JsonCoding<Workspace> {
    static void encode(JsonWriter& writer, const Workspace& books);
    static Workspace decode(JsonPullReader& reader, DecodeContext& context);
};

} // namespace kelvo
