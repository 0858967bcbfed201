/*
 * Builds a workspace whose lists hold filled-in records of many kinds, from journal entries and
 * documents to agent proposals and trades. The helpers make single records from literal values;
 * `fullBooks` makes the accounts, contact, tax code and rates itself and puts everything together.
 * Records refer to each other by the number given to `id`, such as 200 for the bank account, 100
 * for the contact and 900 for the brand, so a number changed in one place must be changed wherever
 * else it is used. Some ids lead to no record here.
 */
#include "support/FullBooks.h"

#include <vector>

#include "core/records/AgentProposal.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/Budget.h"
#include "core/records/ChangeSet.h"
#include "core/records/Contact.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "support/ProfileRecords.h"
#include "support/Values.h"

namespace kelvo::test {

namespace {

// Shared by the document and the repeating invoice, so only the line's id differs between them. 3
// × 33.335 is 100.005, an amount that does not fall on a whole cent.
DocumentLine documentLine(unsigned n) {
    DocumentLine line;
    line.id = id(n);
    line.description = "Work";
    line.quantity = dec("3");
    line.unit = "h";
    line.unitPrice = dec("33.335");
    line.discount = LineDiscount{LineDiscountKind::amount, dec("1.50")};
    line.accountID = id(200);
    line.taxCodeID = id(300);
    return line;
}

// Fields of a bill, a quote and a credit are filled together, so this is a document with its
// fields in use rather than one a user would write.
BusinessDocument fullDocument() {
    BusinessDocument document;
    document.id = id(400);
    document.number = "BILL-0007";
    document.issueDate = day("2026-03-01");
    document.dueDate = day("2026-03-31");
    document.status = DocumentStatus::issued;
    document.lines = {documentLine(401), documentLine(402)};
    document.kind = DocumentKind::bill;
    document.contactID = id(100);
    document.currency = CurrencyCode::eur();
    // Eighteen decimals, more than a double can hold exactly, so the rate is given as text; a
    // detour through floating point would change its last digits.
    document.rate = dec("0.912345678901234567");
    document.memo = "Thanks";
    // The payment's amount is negative, which keeps the minus sign among the values.
    document.payments = {Payment{id(403), day("2026-03-05"), dec("-20"), dec("1"), id(404), id(405)}};
    document.entryID = id(406);
    document.language = "de";
    document.brandID = id(900);
    document.reference = "PO 12";
    document.creditFor = id(407);
    document.credits = {DocumentCredit{id(408), day("2026-03-02"), dec("10.10")}};
    document.quoteStatus = QuoteStatus::declined;
    document.convertedTo = id(409);
    document.repeatID = id(410);
    // The two terms cover both shapes: this one has its last three fields set, the next leaves
    // them empty. Their shares, 40 and 60, add up to 100.
    PaymentTerm billed{id(411), day("2026-04-01"), dec("40"), "Deposit", day("2026-04-01"), id(412)};
    PaymentTerm later{id(413), day("2026-05-01"), dec("60"), std::nullopt, std::nullopt, std::nullopt};
    document.plan = PaymentPlan{PlanBilling::upFront, {billed, later}};
    return document;
}

// The template inside has its own line, 501, and names the same contact and brand as the document.
// `generatedThrough` lies between `start` and `end`, so the item is partly worked through.
RecurringItem fullRecurringItem() {
    RecurringItem item;
    item.id = id(500);
    item.name = "Rent";
    item.frequency = frequency::Quarterly{4, 15};
    // The 31st is a day that shorter months do not have.
    item.start = day("2026-01-31");
    item.amount = Money(dec("1200.50"), CurrencyCode::usd());
    item.rate = dec("1");
    item.debitAccountID = id(200);
    item.creditAccountID = id(201);
    item.shift = ShiftRule::previousBusinessDay;
    item.end = day("2027-12-31");
    item.dueAction = DueAction::record;
    item.isPaused = true;
    item.generatedThrough = day("2026-06-30");
    item.invoice =
        RepeatingInvoice{DocumentKind::bill, id(100), {documentLine(501)}, 30, "m", "de", "BILL-1", id(900), "r"};
    item.interval = 2;
    item.times = 12;
    item.amountVaries = false;
    return item;
}

// The line ids 601 and 602 are used again by `fullReconciliation`, and the entry id 600 by the
// attachment, so they must change together.
JournalEntry fullEntry() {
    JournalLine debit;
    debit.id = id(601);
    debit.accountID = id(200);
    // Thirty significant digits, far beyond a double, so a loss of precision anywhere on the way
    // shows in the value.
    debit.debit = dec("100.123456789012345678901234567");
    debit.currency = CurrencyCode::eur();
    debit.rate = dec("0.91");
    debit.memo = "Line memo";
    debit.contactID = id(100);
    debit.taxCodeID = id(300);
    debit.valueAdjustment = dec("110.02");
    JournalLine credit;
    credit.id = id(602);
    credit.accountID = id(201);
    credit.credit = dec("110.02");
    credit.currency = CurrencyCode::usd();
    JournalEntry entry;
    entry.id = id(600);
    entry.number = "JE-0001";
    entry.date = day("2026-02-01");
    entry.memo = "Opening";
    entry.lines = {debit, credit};
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::agent("Scribe");
    entry.contactID = id(100);
    entry.voidNote = "never voided";
    return entry;
}

ChangeSet fullChangeSet() {
    // Record ids inside a change are free text (a field name for settings), so they keep
    // whatever letter case they were written in.
    const std::string entryText = "A1B2C3D4-0000-4000-8000-000000000258";
    ChangeSet set;
    set.id = id(700);
    // The fraction .125 is one eighth, which binary floating point holds exactly, so the date can
    // be compared for equality.
    set.date = 725846400.125;
    set.author = ChangeAuthor::agent("Scribe", "mcp");
    set.summary = ChangeSummary{ChangeSummary::Action::reopenedBooks, "JE-0004", 2, "entries"};
    // The two changes are mirror images: the first has no third value and JSON text in the fourth,
    // the second has the third and no fourth. The quotes inside the second one's date belong to
    // the value.
    set.changes = {RecordChange{"entries", entryText, std::nullopt, R"({"number":"JE-0004"})"},
                   RecordChange{"settings", "closedThrough", "\"2024-12-31\"", std::nullopt}};
    set.reviewed = false;
    // The quotes inside the text have to be escaped when it is written as JSON.
    set.prompt = "Reopen \"December\"";
    set.undoneBy = id(701);
    set.undoes = id(702);
    // Names the record of the first change above, while `undoesRecord` names the settings field of
    // the second, so both kinds of record id appear.
    set.undoneRecords = std::vector<std::string>{entryText};
    set.undoesRecord = "closedThrough";
    return set;
}

// A proposal names accounts by their code as text, not by id: the opening balance's "1000" is the
// account proposed just above it.
AgentProposal fullProposal() {
    AgentProposal p;
    p.id = id(800);
    p.agent = "Scribe";
    p.created = 725846400.5;
    // The é takes two bytes in UTF-8, so the note's length in bytes differs from its length in
    // characters.
    p.note = "Chart for a café";
    p.accounts = {{"1000", "1010", "Bank", AccountType::asset, "Cash", true,
                   std::vector<CurrencyCode>{CurrencyCode("USD"), CurrencyCode("EUR")}, false}};
    p.openingBalances = AgentProposal::OpeningBalances{
        day("2023-12-31"), {{"1000", dec("12345.678901234567890123"), CurrencyCode("EUR"), dec("0.91")}}, "3900"};
    p.contacts = {
        {"Acme Ltd", "both", "a@acme.test", "+1 555", "1 Road", "TX-1", "Jo", CurrencyCode("USD"), 30, "de", true}};
    p.taxCodes = {{"VAT20", "VAT 20 %", dec("0.2"), TaxCode::Kind::withholding, "2200"}};
    p.profile =
        AgentProposal::ProfileChange{"Acme", "1 Road", "a@acme.test", "+1", "acme.test", "TX-1", "R-9", true, "en"};
    p.settings = AgentProposal::SettingsChange{4, dec("0.25")};
    p.rates = {ExchangeRate{CurrencyCode("EUR"), day("2024-01-01"), dec("0.9123")}};
    return p;
}

// Filed against account 202, the sales tax account made in `fullBooks`. The payment on 20 April
// falls before the period's last date, 30 April, and the later one on 1 May after it.
TaxFiling fullFiling() {
    TaxFiling f;
    f.id = id(1000);
    f.accountID = id(202);
    f.period = TaxPeriod{day("2024-01-01"), day("2024-03-31"), day("2024-04-30")};
    f.amount = dec("150.25");
    f.paidOn = day("2024-04-20");
    f.entryID = id(1001);
    f.laterPayments = std::vector<TaxPayment>{TaxPayment{id(1002), dec("50.10"), day("2024-05-01"), true}};
    f.filedOn = day("2024-04-21");
    f.notPaid = false;
    f.linked = true;
    f.matchedAutomatically = true;
    return f;
}

Reconciliation fullReconciliation() {
    // The empty braces leave the trailing fields blank for the lines below to fill by name.
    Reconciliation r{id(1100), id(200), CurrencyCode("EUR"), day("2024-03-31"), dec("100.00"), {}, {}, {}, {}, {}};
    // These are the debit and the credit line of `fullEntry`.
    r.clearedLineIDs = {id(601), id(602)};
    r.completedOn = day("2024-04-02");
    r.preparedBy = "Ledger bot";
    r.statementFile = "march.csv";
    r.unmatched = std::vector<StatementLineNote>{{day("2024-03-05"), "Fee", dec("-2.50"), "JE-0012"}};
    return r;
}

// The adjustment points at the bank account and at the recurring item 500.
Scenario fullScenario() {
    Adjustment change;
    change.id = id(1201);
    change.kind = Adjustment::Kind::changeExpenses;
    change.title = "Designer";
    change.value = dec("-0.2");
    change.start = day("2024-06-20");
    change.isOn = true;
    change.end = day("2024-06-30");
    change.accountID = id(200);
    change.recurringItemID = id(500);
    // The yen amount goes with this currency and stands beside `value`, which is a fraction: -0.2.
    change.currency = CurrencyCode("JPY");
    change.native = dec("300000");
    return Scenario{id(1200), "Hire", {change}};
}

// The values are matched to fields by position alone. Neighbours of the same type, such as the
// texts, can be swapped without a compile error, so a new field needs its value in exactly the
// right place.
Holding fullHolding() {
    return Holding{id(1300),
                   "Treasury 2030",
                   InvestmentType::bonds,
                   "UST30",
                   "notes",
                   "Broker A",
                   CurrencyCode("USD"),
                   id(203),
                   "Safe",
                   InvestmentValuation::market,
                   dec("4.25"),
                   day("2030-05-15"),
                   6,
                   {{day("2024-03-01"), dec("100.40"), "manual"}},
                   "Laddered",
                   true};
}

// A trade of holding 1300, the one `fullHolding` makes. The decimals differ from each other, so
// two of them mixed up would show.
InvestmentTrade fullTrade() {
    return InvestmentTrade{id(1400),
                           id(1300),
                           TradeKind::income,
                           day("2024-06-30"),
                           dec("3"),
                           dec("12.5"),
                           dec("0.99"),
                           dec("40"),
                           InvestmentIncomeKind::dividend,
                           true,
                           id(200),
                           dec("1.0825"),
                           "Q2",
                           id(1401),
                           "Ledger bot",
                           CostMethod::fifo,
                           dec("6"),
                           dec("2"),
                           dec("1234.56")};
}

// The short texts are all different letters, so a value that lands in the wrong field can be told
// from its neighbours.
Brand fullBrand() {
    return Brand{id(900),
                 "Fit",
                 png(),
                 png(),
                 LogoCrop::whole(),
                 "bolt",
                 "#FF0000",
                 InvoiceTemplate::formal,
                 "e",
                 "p",
                 "w",
                 "a",
                 "FIT-",
                 std::vector<PaymentDetails>{fullDetails()},
                 "f",
                 true,
                 fullStyle()};
}

} // namespace

// The accounts come first because the other records lean on them: 200 is the bank, 201 equity and
// 202 the sales tax payable.
Workspace fullBooks() {
    Account bank;
    bank.id = id(200);
    bank.code = "1010";
    // Double quotes, a slash and a euro sign test escaping and UTF-8 in one name.
    bank.name = "Bank \"Main\" / €";
    bank.type = AccountType::asset;
    bank.group = "Current assets";
    bank.isBank = true;
    bank.currencies = {CurrencyCode::usd(), CurrencyCode::eur()};
    Account equity;
    equity.id = id(201);
    equity.code = "3000";
    // The escape is the curly apostrophe, which takes three bytes in UTF-8, unlike the plain one.
    equity.name = "Owner\u2019s Equity";
    equity.type = AccountType::equity;
    // An archived account that the entry's credit line still posts to, so it can't be left out of
    // the books.
    equity.isArchived = true;
    Account tax;
    tax.id = id(202);
    tax.code = "2100";
    tax.name = "Sales Tax Payable";
    tax.type = AccountType::liability;

    Contact contact(id(100), "Müller GmbH", Contact::Kind::both, "m@example.de", CurrencyCode::eur(), "de");
    contact.phone = "+49 30 1234";
    // The line break is part of the value, so the address must survive as two lines.
    contact.address = "Straße 1\n10115 Berlin";
    contact.taxID = "DE 123 456 789";
    contact.contactPerson = "Anna";
    contact.paymentTermsDays = 14;
    contact.isArchived = true;

    TaxCode vat;
    vat.id = id(300);
    vat.code = "VAT19";
    vat.name = "VAT 19 %";
    vat.rate = dec("0.19");
    vat.kind = TaxCode::Kind::purchase;
    // Points at the sales tax account above, the same one the tax filing uses.
    vat.payableAccountID = id(202);
    vat.filing = FilingSchedule{FilingSchedule::Every::quarterly, 10, 2};

    RateTable rates(CurrencyCode::usd(), {ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.9123")},
                                          ExchangeRate{CurrencyCode("JPY"), day("2026-01-02"), dec("151.5")}});

    // The constructor takes the core records by position; the rest is assigned by name below, so a
    // new kind of record is added there.
    Workspace books(id(1), "Kelvo Test Books", CurrencyCode::usd(), {bank, equity, tax}, {fullEntry()}, {contact},
                    {vat}, {fullRecurringItem()}, rates, day("2025-12-31"));
    books.tax = TaxSettings(dec("0.3"), Decimal(), 7, {{"2025-07-01", dec("1200.50")}});
    books.documents = {fullDocument()};
    books.reconciliations = {fullReconciliation()};
    books.taxFilings = {fullFiling()};
    // The text key starts with the report's kind and goes on with two dates and a basis, parted by
    // bars, so its first part has to match the `ReportKind` above it. The time has six decimals,
    // which a double holds only approximately.
    books.reportNotes = {ReportNote{id(1500),
                                    ReportKind::cashFlow,
                                    "cashFlow|2024-01-01|2024-03-31|accrual",
                                    "Cash grew.",
                                    {"B", "C"},
                                    {"A"},
                                    {"D"},
                                    "Claude",
                                    725846400.123456,
                                    true,
                                    true}};
    books.history = {fullChangeSet()};
    books.agentSettings.apps = {AgentApp{"Claude", AgentAccess::readOnly, 100.5, 700.25}};
    books.agentSettings.set(AgentPermission::off, AgentArea::documents);
    // Hides the equity account, which exists in these books and has a posted line.
    books.agentSettings.hiddenAccountIDs = {id(201)};
    books.numbering.invoices = {"RE-", 5, 17};
    books.numbering.yearly = true;
    books.numbering.yearlyFrom = 2027;
    books.scenarios = {fullScenario()};
    books.budgets = {Budget{id(1600), id(200), dec("450.50"), false}};
    books.goals = {Goal{id(1700), "Rent under control", Goal::Kind::guardrail,
                        GoalMetric(GoalMetric::SpendingThisMonth{id(200)}), Goal::Direction::atMost, dec("1500"),
                        day("2024-12-31"), dec("1200.5"), day("2024-01-15"), true, true}};
    books.profile = fullProfile();
    books.setup.isSkipped = true;
    // One step is marked done with a name in `doneBy`, one is marked done without, and the step
    // named in `notNeeded` has a `doneBy` name too.
    books.setup.markedDone = {SetupStep::profile, SetupStep::taxCodes};
    books.setup.notNeeded = {SetupStep::chartOfAccounts};
    books.setup.doneBy = {{SetupStep::profile, "Scribe"}, {SetupStep::chartOfAccounts, "Claude"}};
    books.setup.startingPoint = StartingPoint::fullHistory;
    books.setup.files = {"bank.csv", "ledger.xlsx"};
    books.setup.byHand = true;
    books.setup.readyShown = true;
    books.forecastSettings = ForecastSettings{6, dec("0.5")};
    books.valuation = CompanyValuation{CompanyValuation::Basis::fixed, dec("1"), dec("900"), true, true};
    books.brands = {fullBrand()};
    // The spaces around the text are part of the value, so trimming it anywhere would show.
    books.importRules = {ImportRule{id(1800), " Streamly ", id(200), id(100), 42}};
    // Keyed by the bank account's id. The roles follow the order of the columns, so the fourth
    // column is the one ignored.
    books.statementMappings = {
        {id(200), StatementMapping{{ColumnRole::date, ColumnRole::description, ColumnRole::amount, ColumnRole::ignore},
                                   true,
                                   DateOrder::dmy,
                                   SignStyle::minusIsIn}}};
    books.proposals = {fullProposal()};
    // Carries the id of the proposal above, so the books hold both the proposal and an outcome for
    // it.
    books.proposalOutcomes = {
        ProposalOutcome{id(800), "Scribe", "Set up the chart", ProposalOutcome::Result::discarded, 12.5}};
    // The two `%@` marks pair in order with the two texts after them, giving "Post entry JE-0004
    // dated 2024-03-01"; adding a mark calls for another text.
    books.pending = {PendingChange{id(1900),
                                   "Scribe",
                                   725846400.25,
                                   "post_entry",
                                   R"({"number":"JE-0004"})",
                                   "Post entry %@ dated %@",
                                   {"JE-0004", "2024-03-01"},
                                   "Month end"}};
    // Attached to entry 600. The shown name keeps its upper-case ending while the stored one ends
    // in lower case, so the two can't stand in for each other.
    books.attachments = {Attachment{id(2000), id(600), "Receipt.PDF",
                                    "0f343b0931126a20f133d67c2b018a3b0f343b0931126a20f133d67c2b018a3b.pdf", 5120,
                                    725846400.75, "Scribe"}};
    books.controlAccounts = ControlAccounts{id(200), id(202), id(201)};
    books.holdings = {fullHolding()};
    books.trades = {fullTrade()};
    // Revalues holding 1300 downwards, so a negative amount is covered here as well.
    books.revaluations = {InvestmentRevaluation{id(2100), day("2024-12-31"), {{id(1300), dec("-120.5")}}, id(2101)}};
    // The valuation methods are keyed by type names as text, not by `InvestmentType`, so the
    // compiler won't catch a misspelt one. The ids 204 to 207 belong to no account built above.
    books.investmentSettings =
        InvestmentSettings{{{"bonds", InvestmentValuation::market}, {"realEstate", InvestmentValuation::cost}},
                           CostMethod::fifo,
                           id(204),
                           id(205),
                           id(206),
                           id(207)};
    // Keyed by the file's header line; its three names, split at the semicolons, match the three
    // columns one for one.
    books.tradeMappings = {
        {"Date;Symbol;Qty",
         TradeMapping{{TradeColumn::date, TradeColumn::symbol, TradeColumn::quantity}, true, DateOrder::mdy}}};
    books.setupNotes = {SetupNote{725846401.5, "Scribe", "Imported the bank statement."}};
    return books;
}

} // namespace kelvo::test
