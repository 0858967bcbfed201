#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/agent/AgentTool.h"
#include "core/agent/DescribedValue.h"
#include "core/agent/ToolFamily.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/DatePreset.h"
#include "core/ledger/CashBasis.h"
#include "core/records/Contact.h"

namespace kelvo {

/// The one door of every agent to the books: the tool table, the dispatcher, the permission
/// gate, and the argument readers and schemas that every tool family shares. A namespace
/// without instances; the tables are built once, on first use, thread-safely, and never change.
///
/// The table, the dispatcher, the gate and the queue (the members under "The table" and
/// "Dispatch and the gate") are defined in the toolbox area, which sits above every area that
/// holds a family and joins their families; code of a family never calls them.
class AgentToolbox {
public:
    AgentToolbox() = delete;

    // MARK: The table

    /// Which tools an outside agent sees.
    enum class ToolSet : std::uint8_t { all, essential };

    /// Every tool, in table order, the changing ones with the optional "reason" argument.
    [[nodiscard]] static const std::vector<ToolSpec>& specs();
    /// The whole table for `all`; otherwise the tools named in `essential()`, in table order.
    [[nodiscard]] static std::vector<ToolSpec> specs(ToolSet set);
    /// The tool's description with the optional "reason" argument added when it is queueable or
    /// "propose_setup" and its schema has a properties object; a reason the tool's schema already
    /// describes keeps its own words.
    [[nodiscard]] static ToolSpec withReason(ToolSpec spec);
    /// The 35 tools of the essential set, in their fixed order.
    [[nodiscard]] static const std::vector<std::string>& essential();
    /// The 32 changing tools whose calls wait for the user's approval under `ask`.
    [[nodiscard]] static const std::vector<std::string>& queueable();
    /// Whether `name` is in `queueable()`.
    [[nodiscard]] static bool isQueueable(std::string_view name);
    /// The tool families of every area, in table order.
    [[nodiscard]] static const std::vector<ToolFamily>& families();
    /// The 23 base tools.
    [[nodiscard]] static const std::vector<ToolSpec>& baseSpecs();
    /// The tool that turns a sale recorded as money in into a paid invoice.
    [[nodiscard]] static const std::vector<ToolSpec>& saleInvoiceSpecs();
    /// The input schema of the tool `name` in the table; none for a name no table lists.
    [[nodiscard]] static const JSONValue* inputSchema(std::string_view name);

    // MARK: Schemas

    /// {"type": "string", "description": description}.
    [[nodiscard]] static JSONValue text(std::string_view description);
    /// {"type": "object", "properties": properties, "required": required}; "required" is always there.
    [[nodiscard]] static JSONValue object(const std::map<std::string, JSONValue>& properties,
                                          const std::vector<std::string>& required);
    /// {"type": "string", "enum": cases}.
    [[nodiscard]] static JSONValue enumeration(const std::vector<std::string>& cases);
    /// {"type": "integer", "description": description}.
    [[nodiscard]] static JSONValue integer(std::string_view description);
    /// {"type": "boolean", "description": description}.
    [[nodiscard]] static JSONValue flag(std::string_view description);
    /// {"type": "array", "items": items}.
    [[nodiscard]] static JSONValue list(JSONValue items);
    /// A date argument.
    [[nodiscard]] static const JSONValue& dateSpec();
    /// An amount argument: decimal text.
    [[nodiscard]] static const JSONValue& amountSpec();
    /// The accounting basis argument.
    [[nodiscard]] static const JSONValue& basisSpec();
    /// An as-of argument: a date or an as-of preset.
    [[nodiscard]] static const JSONValue& asOfSpec();
    /// A period preset argument for the presets of `use`.
    [[nodiscard]] static JSONValue periodSpec(DatePreset::Use use);
    /// The "payment_plan" argument of invoices.
    [[nodiscard]] static const JSONValue& paymentPlanSchema();

    // MARK: Argument readers (each throws `ToolError` with its fixed sentence)

    /// The text of an argument: a string, or a number's text; none for anything else.
    [[nodiscard]] static std::optional<std::string> string(const JSONValue* value);
    /// The refusal of a call that leaves out the argument `key`, which it needs, naming it by
    /// its own name: "bank_account_code is required". Every reader of a needed argument refuses
    /// with it, so an agent is never told of another argument or of an empty value it never sent.
    [[nodiscard]] static ToolError missing(std::string_view key);
    /// The argument `key` of `input`, which the call must give; absent or null, it is refused
    /// with `missing(key)`.
    [[nodiscard]] static const JSONValue& required(const JSONValue& input, std::string_view key);
    /// The text of the argument `key` of `input`, read as `string` reads it, as given; one that
    /// is absent, null, of another kind or blank is refused with `missing(key)`.
    [[nodiscard]] static std::string requiredText(const JSONValue& input, std::string_view key);
    /// The option word the argument `key` of `input` names, one of `words`, in any letter case
    /// and with blanks around it dropped; none when it is absent, null or blank. Any other value
    /// is refused ("<key> takes a, b or c, not "x", so nothing was done."), so a filter or a
    /// schedule word no reader takes is never read as none while the call answers or saves as
    /// though it had been applied.
    [[nodiscard]] static std::optional<std::string> optionWord(const JSONValue& input, std::string_view key,
                                                               std::span<const std::string_view> words);
    /// The same with the words the input schema of the tool `tool` lists for `key` ("enum").
    [[nodiscard]] static std::optional<std::string> optionWord(const JSONValue& input, std::string_view tool,
                                                               std::string_view key);
    /// A date "YYYY-MM-DD"; none for no text or an empty one.
    [[nodiscard]] static std::optional<LocalDate> date(const JSONValue* value);
    /// A number argument, the argument `key`: a JSON number through its text, or decimal text
    /// with a point for decimals and commas only between groups of three digits ("-1,250.50");
    /// none when absent, null or an empty text. Anything else is refused in the argument's words
    /// ("quantity ten doesn't read as a number; write it with a point for decimals, e.g.
    /// 1912.40."), so that a value the agent gave is never taken as none (a full payment, one
    /// unit, no fees) nor as another number ("1,5" is not fifteen).
    [[nodiscard]] static std::optional<Decimal> decimal(const JSONValue* value, std::string_view key);
    /// An amount of money in `currency`, the argument `key`, read as `decimal` reads it. It is
    /// kept to the currency's smallest unit, as every amount of the books is: one that is zero
    /// there ("0.001" US dollars) reads as zero, and one finer than it is refused ("amount -1.005
    /// has more decimals than USD uses (2)."), as no line could hold it.
    [[nodiscard]] static std::optional<Decimal> money(const JSONValue* value, const CurrencyCode& currency,
                                                      std::string_view key);
    /// The exchange rate a payment or refund gives for a document in `currency` (units of it
    /// per 1 of `reporting`), read as `decimal` reads it; none when absent. One of zero or less
    /// is refused in the words of the rate ("rate 0 isn't an exchange rate: pass the EUR for 1
    /// USD, greater than zero."), where the payment itself would ask for another amount.
    [[nodiscard]] static std::optional<Decimal> exchangeRate(const JSONValue* value, const CurrencyCode& currency,
                                                             const CurrencyCode& reporting);
    /// "from", "to" and "period" of `input`: none when none was given, else the pair sent or
    /// the preset's range. Neither orders nor completes the pair.
    [[nodiscard]] static std::optional<std::pair<std::optional<LocalDate>, std::optional<LocalDate>>>
    period(const JSONValue& input, const Workspace& books, LocalDate today, DatePreset::Use use);
    /// An as-of day: a date, an as-of preset, or today.
    [[nodiscard]] static LocalDate asOf(const JSONValue* value, const Workspace& books, LocalDate today);
    /// "accrual" (also when absent) or "cash", exactly.
    [[nodiscard]] static ReportBasis basis(const JSONValue* value);
    /// The first account of the chart whose code equals the text of the argument `key` of
    /// `input` exactly; archived ones count. No code given (absent, null or no text) is refused
    /// with `missing(key)`; a text no account has, an empty one too, with "No account with code
    /// 1234. Call list_accounts to see valid codes.", so the agent learns where the codes are.
    [[nodiscard]] static const Account& account(const JSONValue& input, std::string_view key, const Workspace& books);
    /// The tax code a line's "tax_code" names, ignoring case; none when the value is absent,
    /// null or blank. A code the books do not have is refused with a sentence naming it and the
    /// codes they have: a line taken without its tax would post a wrong total without a word.
    [[nodiscard]] static std::optional<Uuid> taxCodeID(const JSONValue* value, const Workspace& books);
    /// A currency as every tool stores it: spaces and tabs trimmed, upper case; none when that
    /// leaves nothing. Unknown codes are refused earlier, by the gate's currency check.
    [[nodiscard]] static std::optional<CurrencyCode> currency(const JSONValue* value);
    /// The text `currency` reads, before it becomes a code.
    [[nodiscard]] static std::optional<std::string> currencyText(const JSONValue* value);
    /// The first entry (any status, stored order) whose number equals `number` ignoring case.
    /// Throws "No entry <number> — use search_entries to find its number." A call's own number
    /// argument is read with `requiredText` first, so a missing one is refused by its name.
    [[nodiscard]] static const JournalEntry& entry(std::string_view number, const Workspace& books);
    /// Throws "<number> is void, so it can't be <done>. Record a new entry instead." for a void
    /// entry: a void entry stays only as the record of what was undone, so no tool may post,
    /// change, tick or invoice it, where each tool's own sentence would have called it posted or
    /// a draft.
    static void refuseVoid(const JournalEntry& entry, std::string_view done);
    /// The same for a void invoice or bill: "<number> is void, so it can't be <done>. Draft a new
    /// one instead."
    static void refuseVoid(const BusinessDocument& document, std::string_view done);
    /// Throws when the category `category` a bank transaction is booked to is the bank, cash or
    /// card account `bank` the money moved on: the entry's two sides would cancel out there, so
    /// the account's balance would not move while the answer said the money was recorded.
    static void refuseOwnAccount(const Account& category, const Account& bank);
    /// The document as a sentence names it: its number, or for a draft without one "the draft
    /// invoice for Acme", with a capital first letter when `startsSentence`.
    [[nodiscard]] static std::string documentName(const BusinessDocument& document, const Workspace& books,
                                                  bool startsSentence = false);
    /// Throws for a quote or a credit note named where a tool works on an invoice or bill: "<number>
    /// is a quote, which never counts in the books, so it can't be <done>: ..." or "<number> is a
    /// credit note, so it can't be <done>: ... <the credited document's number> ...", where the
    /// engine's sentence said to issue it first (a quote is never issued, a credit note is).
    static void refuseQuoteOrCreditNote(const BusinessDocument& document, const Workspace& books,
                                        std::string_view done);
    /// An invoice or bill by id or by number ignoring case, the text trimmed of spaces and tabs.
    /// Throws "No invoice or bill <text> — use list_documents (drafts are found by their id)."
    [[nodiscard]] static const BusinessDocument& document(std::string_view text, const Workspace& books);
    /// The same look-up; null when no document has that id or number.
    [[nodiscard]] static const BusinessDocument* findDocument(std::string_view text, const Workspace& books);
    /// The journal lines of a "lines" argument, in order: at least two, each on an account of the
    /// books, in the line's currency (the reporting one unless given) at the rate given or
    /// stored for `rateDate`. Debits and credits are read with `money` in the line's currency;
    /// their sides and balance are left to recording the entry.
    [[nodiscard]] static std::vector<JournalLine> journalLines(const JSONValue* value, const Workspace& books,
                                                               LocalDate rateDate);
    /// Why `entry`, built from an agent's lines, failed `JournalEntry::validate`, as the agent can
    /// act on it: a line by its place in the lines it sent ("Line 2: A line can have a debit or a
    /// credit, not both."), the totals of unbalanced lines; never the ids of lines it never saw.
    [[nodiscard]] static std::string entryRefusal(const LedgerError& error, const JournalEntry& entry);
    /// The document lines of a "lines" argument, in order: at least one, each on an account of
    /// the books with a unit price; a tax code the books do not have is refused (`taxCodeID`). A
    /// discount amount is money of the document's `currency` (`money`); prices and quantities
    /// may be finer, as the lines' figures are rounded to the currency.
    [[nodiscard]] static std::vector<DocumentLine> documentLines(const JSONValue* value, const Workspace& books,
                                                                 const CurrencyCode& currency);
    /// The most terms a payment plan read from a call may have, whether counted or listed.
    static constexpr std::size_t maximumPlanTerms = 120;
    /// The refusal of a plan with more terms than `maximumPlanTerms`.
    [[nodiscard]] static std::string tooManyTermsMessage();
    /// The plan of a "payment_plan" argument for `document` (its total, currency and issue
    /// date): none for no value or null, the exact terms when "terms" is an array, else
    /// "count" equal terms. Not checked against the document: `validatePlan` does that.
    [[nodiscard]] static std::optional<PaymentPlan>
    paymentPlan(const JSONValue* value, const BusinessDocument& document, const Workspace& books);
    /// A document's payment plan as the tools show it: null without a plan or terms, else its
    /// billing, what is left to pay and one object per installment.
    [[nodiscard]] static JSONValue planJSON(const BusinessDocument& document, std::span<const TaxCode> codes);
    /// The first contact whose name equals `name` ignoring case; none when no contact has it.
    [[nodiscard]] static const Contact* contactNamed(std::string_view name, const Workspace& books);
    /// The brand a value names; none for no text, an empty one or the books' own name.
    [[nodiscard]] static std::optional<Uuid> brandID(const JSONValue* value, const Workspace& books);

    // MARK: Answers

    /// An amount of `currency` as an answer writes it: the decimal text of `JSONValue::money`,
    /// to two decimals, or to the currency's own where it uses more (854.019 Kuwaiti dinars,
    /// not 854.02): an agent that acts on an amount it was told books that amount, and one cut
    /// to the cent would leave a fil owed or overpay it.
    [[nodiscard]] static JSONValue amount(const Decimal& amount, const CurrencyCode& currency);
    /// A quantity, a price per unit or a ratio as an answer writes it: its plain decimal text,
    /// never rounded (0.00412345 bitcoin, a price of 0.455), where money's two decimals would
    /// write a holding as none.
    [[nodiscard]] static JSONValue number(const Decimal& value);
    /// The "note" of a period report from `from` through `to` that ends before the books start
    /// (`endsBeforeBooks`, the rule of the report screen and of every report column), whose
    /// figures the answer leaves empty: "2019-01-01 – 2019-12-31 is before the books start
    /// (2024-01-01), so there is nothing to report for it yet."; none for any other period.
    [[nodiscard]] static std::optional<std::string> beforeBooksNote(const Workspace& books, LocalDate from,
                                                                    LocalDate to);
    /// The "note" of a period report that leaves out `entries`, dated before the books start
    /// (`entriesBeforeBooks`): "Entries dated before the books start (2026-12-02) count in the
    /// opening balances, not in this period: JE-0004, JE-0005."; none when there are none.
    [[nodiscard]] static std::optional<std::string> openingPositionNote(const Workspace& books,
                                                                        const std::vector<JournalEntry>& entries);

    // MARK: Attachments

    /// The stored attachments of the record `recordID` (a journal entry or a document), earliest
    /// added first: one object each with "name" and "path", the full path of the stored file in
    /// the attachments folder of `booksURL()`, null when that is unknown. Never fails. Listings
    /// of many records index once with `AttachmentPaths` instead.
    [[nodiscard]] static JSONValue attachmentPaths(const Uuid& recordID, const Workspace& books);

    // MARK: Hooks installed by the hosting process

    /// Makes the PDF of an "export_pdf" call: arguments, books, today. Set once at start-up,
    /// before the first call; empty in processes that cannot make PDFs.
    using PDFExporter = std::function<JSONValue(const JSONValue&, const Workspace&, LocalDate)>;
    static void setPDFExporter(PDFExporter exporter);
    /// The first day of the week, 1 (Sunday) to 7 (Saturday); Monday unless replaced. Set once
    /// at start-up, before the first call; read at each use.
    static void setWeekStart(std::function<int()> weekStart);
    /// The week start the hook gives now.
    [[nodiscard]] static int weekStart();

    /// The location of the books file of the call running on this thread; none outside a call.
    [[nodiscard]] static const std::optional<std::filesystem::path>& booksURL();
    /// Binds `booksURL()` on this thread for the lifetime of the object, then restores what was
    /// bound before. A call's binding is never seen by another thread's call.
    class BooksURLBinding {
    public:
        explicit BooksURLBinding(std::filesystem::path url);
        ~BooksURLBinding();
        BooksURLBinding(const BooksURLBinding&) = delete;
        BooksURLBinding& operator=(const BooksURLBinding&) = delete;

    private:
        std::optional<std::filesystem::path> previous_;
    };

    // MARK: Dispatch and the gate

    /// Runs one tool on `books` in place, without any queueing: the reading tools answer, the
    /// changing tools change the books (the base writing tools only under `allow`). Throws
    /// `ToolError` "Unknown tool <name>" for a name no family owns. A failed call may leave
    /// `books` part-changed: callers that keep the books go through `run`.
    [[nodiscard]] static ToolOutcome perform(std::string_view name, const JSONValue& input, Workspace& books,
                                             LocalDate today, std::string_view agent, AgentPermission permission);

    /// The gate every agent call passes. Refuses under `off` before anything runs; checks the
    /// argument names, the kinds of their values, the currencies and the numbers written as text; runs the tool on a copy of the books and puts
    /// the copy in place only when the call returns, so a failed call changes nothing; under
    /// `ask` turns a queueable change into a pending change after a dry run with full permission.
    [[nodiscard]] static ToolOutcome run(std::string_view name, const JSONValue& input, Workspace& books,
                                         LocalDate today, std::string_view agent, AgentPermission permission);

    /// Throws `ToolError` naming every argument of the call, nested ones by their path
    /// ("transactions[2].description"), that the tool's input schema does not list, so a
    /// misspelt argument is never quietly ignored. A name no table lists passes.
    static void checkArgumentNames(std::string_view name, const JSONValue& input);
    /// The call's arguments with each value that reads as the kind its schema gives written in
    /// that kind: "true" and "false" as flags, the text of a whole number ("30") as the number.
    /// Throws `ToolError` naming every argument, nested ones by their path, whose value is of
    /// another kind (a list for text, "yes" for a flag, 1.5 for a whole number) and the kind it
    /// takes, so a value no reader could take is never read as absent while the call answers
    /// that it was done. Null passes, as does blank text for a number or a flag: both mean none.
    /// Names no table lists pass unchanged.
    /// The flags that make a change count without the user's review ("post", "commit") are the
    /// exception: only the JSON boolean true sets them, so any other value of theirs, a text
    /// "true" too, is passed as sent and leaves drafts (or a preview) for the user.
    [[nodiscard]] static JSONValue checkArgumentKinds(std::string_view name, const JSONValue& input);
    /// The same check of `input` against the object schema `schema`, for a tool of no table.
    [[nodiscard]] static JSONValue checkKinds(const JSONValue& schema, const JSONValue& input);
    /// `input` with every text in it, at any depth, as it shows (`UnicodeText::asShown`): a name,
    /// code, reference, amount or date that only differs from another by a mark that does not
    /// show or a decomposed accent reads as the one it looks like, so it
    /// finds that record instead of making a second one that looks the same, and a figure or day
    /// reads as the one written. A statement's text, a path, a sheet name and a password are
    /// left as sent.
    [[nodiscard]] static JSONValue readTextsAsShown(const JSONValue& input);
    /// Throws `ToolError` when any "currency", "reporting_currency" or "currencies" value in the
    /// argument tree is not a known currency code.
    static void checkCurrencies(const JSONValue& input);
    /// Throws `ToolError` when any text in the argument tree is a number ("-1,250.00", "1.5e3")
    /// with more significant digits than a `Decimal` holds, which reading would round.
    static void checkExactNumbers(const JSONValue& input);

    /// The area whose permission governs the tool; `read` for every reading tool and any name
    /// no table lists.
    [[nodiscard]] static AgentArea area(std::string_view name);
    /// Whether the tool can change the books: every tool outside `read`, and "update_setup",
    /// which sits in `read` but records the setup answers. Read-only callers refuse these.
    [[nodiscard]] static bool changesBooks(std::string_view name);

    /// The English summary (a fixed text with "%@" placeholders) and its values for a pending
    /// call. Pure, never throws.
    [[nodiscard]] static std::pair<std::string, std::vector<std::string>>
    describe(std::string_view name, const JSONValue& input, const Workspace& books);

    /// The values of `summary`, in placeholder order; empty for a summary whose values are all
    /// texts (or which `describe` does not give). Known from the summary alone, so the changes
    /// older books keep waiting read as new ones do.
    [[nodiscard]] static std::span<const DescribedValue> describedValues(std::string_view summary);
    /// The English form for one of a summary that counts, its count the first value ("Set
    /// prices for 1 holding" for "Set prices for %@ holdings"): a screen shows such a summary as
    /// the count text it is. Null for every other summary.
    [[nodiscard]] static const char* oneForm(std::string_view summary);

    // MARK: Families of this area

    /// Runs "invoice_from_sale" (none for any other name). Without `allow` nothing changes and
    /// the answer asks for the user's approval.
    [[nodiscard]] static std::optional<ToolOutcome> runSaleInvoice(std::string_view name, const JSONValue& input,
                                                                   Workspace& books, AgentPermission permission);

    /// The answer of a changing tool that the user approves themselves, with `message`.
    [[nodiscard]] static ToolOutcome needsApproval(std::string_view message);
    /// The answer of a call that left the books exactly as they were: `answer` (the tool's own
    /// object, or an empty one) with the status "unchanged" and `message`, and `changed` false,
    /// so nothing is recorded in the history or saved.
    [[nodiscard]] static ToolOutcome unchanged(JSONValue answer, std::string_view message);
};

/// "all" and "essential".
constexpr auto enumCases(AgentToolbox::ToolSet) {
    return std::to_array<EnumCase<AgentToolbox::ToolSet>>(
        {{AgentToolbox::ToolSet::all, "all"}, {AgentToolbox::ToolSet::essential, "essential"}});
}

} // namespace kelvo
