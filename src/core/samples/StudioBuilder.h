#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/RecurringItem.h"
#include "core/samples/SampleLog.h"
#include "core/samples/SampleRecords.h"

namespace kelvo {

/// The 26 accounts of the demo books, made with fresh ids, in chart order.
struct StudioAccounts {
    Account mercury, wise, receivable, equipment, accumDepreciation, payable, salesTax, withholding, amex, commonStock,
        retained, services, templates, prints, workshops, hosting, contractors, payroll, software, utilities, marketing,
        travel, legal, depreciation, bankFees, exchange;

    StudioAccounts();

    /// The accounts in field order, which is the chart's order.
    [[nodiscard]] std::vector<Account> all() const;
};

/// The demo books ("Kelvo Studio") while they are built: the books and the records later
/// stages refer to by field. This holds the skeleton the stages start from: the books with
/// their fixed id, chart, tax codes, rates, settings and sixteen contacts, and the records
/// kept out of the books until the story needs them (three recurring items, the contact
/// "Lumen Analytics" and the brand "Kelvo Labs").
struct StudioBuilder {
    StudioAccounts a;
    Workspace w;
    TaxCode sales, exempt, wht;
    Contact acme, halcyon, juniper, harbor, kestrel, orbit, brightline, northgate, lumen, bluebird, jakarta,
        contractors, aws, figma, apple, pge, cooley;
    RecurringItem stripeItem, usPayroll, jakartaPayroll;
    Uuid acmeItemID;
    std::optional<Uuid> kestrelCampaign, northgateDeck, orbitInvoice;
    Brand labs;

    /// The skeleton; the stages report what the books refuse to `log`, which must outlive the
    /// builder.
    explicit StudioBuilder(SampleLog& log);

    /// The opening position on 2024-12-31: the balance sheet as one entry, the profile's
    /// opening date, three treasury holdings with their opening positions and two years of
    /// month-end prices, and the quarterly Acme retainer.
    void opening();

    /// Planning: the recurring items made up to the demo's today, the electricity bill and the
    /// software renewal ahead of it, six budgets, two scenarios, six goals, the valuation rule
    /// and the income tax settings.
    void planning();
    /// Finishing: the business profile, the Mercury reconciliations (two finished, November's
    /// in progress), the books closed through October 2026, the setup checklist, November's
    /// report note and, as its last act, `recentChanges`.
    void finish();
    /// The change history of the last two days before the demo's today, recorded through the
    /// history's own operations at fixed instants (never the real time, so no build loses a set
    /// to the history's pruning), the agent programs the books have seen, and one agent change
    /// waiting for the user's approval, queued by the agents' own gate.
    void recentChanges();
    /// The summary line of November's report note: November's income and what it kept, the
    /// margin (0 when there was no income) and October's result, in dollars as written in the
    /// US whatever this computer's locale.
    [[nodiscard]] static std::string noteSummary(const Workspace& books);

    // The posting steps the yearly stages tell their months with. Each records through the
    // books' own operations; a refusal is reported under the current stage and dropped.

    /// The weekend rule: a Saturday or Sunday moves to the Friday before.
    [[nodiscard]] static LocalDate day(int year, int month, int dayOfMonth);
    /// A Stripe payout into Mercury, credited to `income` (Templates & UI Kits when none).
    void stripe(LocalDate date, const Decimal& amount, const Account* income = nullptr);
    /// The payroll of both teams for `month` of `year`, due on `dueDay` (paid the Friday before
    /// when that falls on a weekend).
    void payroll(int year, int month, int dueDay);
    /// Dollars sent from Mercury to Wise, arriving as rupiah at the day's rate.
    void topUp(LocalDate date, const Decimal& usd);
    /// A card purchase on Amex charged to `account`.
    void card(LocalDate date, std::string memo, const Decimal& amount, const Account& account, const Contact& vendor);
    /// Pays the Amex balance owed on `date` from Mercury; nothing when nothing is owed.
    void payCard(LocalDate date);
    /// Pays the return of `account` whose period starts on `periodStart` from Mercury and
    /// records the payment on its filing; nothing when it is paid or owes nothing.
    void payTax(const Account& account, LocalDate periodStart, LocalDate date);

    /// Pays the document with id `documentID`: what is open when `amount` is none, into
    /// `into` (Mercury for a dollar document, Wise for any other when none).
    void pay(const Uuid& documentID, LocalDate date, const std::optional<Decimal>& amount = std::nullopt,
             const Account* into = nullptr);
    /// Runs every recurring item due through `through`; the first document the run made.
    std::optional<Uuid> runRetainer(LocalDate through);
    /// Records `trade` with a manual source.
    void trade(InvestmentTrade trade);
    /// A finished reconciliation of Mercury in dollars from the day after the last one up to
    /// `statementDate`, ticking every posted dollar line in those days.
    void reconcile(LocalDate statementDate, LocalDate finishedOn);
    /// The Mercury dollar lines of the posted entries dated `from` to `through`.
    [[nodiscard]] std::set<Uuid> mercuryLines(LocalDate from, LocalDate through) const;

    // The year 2025: its months (StudioYear2025.cpp) and its documents (StudioDocuments2025.cpp).

    /// The year 2025 day by day: the Stripe payouts, payroll, card spend and its payments,
    /// rupiah top-ups, the settlement of the 2024 returns, the quarterly withholding, the Acme
    /// retainer runs and their payments, the year's depreciation, and the year's quotes,
    /// invoices and bill with their payments.
    void year2025();

    /// A document line charged to `account` with tax code `tax`, EXEMPT when none.
    [[nodiscard]] DocumentLine documentLine(std::string description, const Decimal& quantity, const Decimal& unitPrice,
                                            const Account& account, std::optional<std::string> unit = std::nullopt,
                                            const TaxCode* tax = nullptr) const;
    /// A draft (not stored, not numbered) of `kind` for `contact` dated `date`, due after the
    /// contact's payment terms (30 days when it has none), in `currency` at the books' rate of
    /// the day (1 for dollars, or when the table has none).
    [[nodiscard]] BusinessDocument draftDocument(DocumentKind kind, const Contact& contact, LocalDate date,
                                                 std::vector<DocumentLine> lines,
                                                 const CurrencyCode& currency = CurrencyCode::usd(),
                                                 std::optional<std::string> reference = std::nullopt) const;
    /// Numbers `document` in its series (under its brand), saves and issues it; its id, whether
    /// or not the books took it.
    Uuid issueDocument(BusinessDocument document);
    /// Numbers `quote` in the quote series, makes it a quote in `status` valid through
    /// `validUntil` and saves it (quotes are never issued); its id.
    Uuid saveQuote(BusinessDocument quote, LocalDate validUntil, QuoteStatus status);
    /// Accepts the quote `quoteID` on `day` and issues the invoice it becomes; the invoice's id,
    /// none when the books refused the acceptance.
    std::optional<Uuid> acceptAndIssue(const Uuid& quoteID, LocalDate day);

    /// The documents of 2025 other than the retainer invoices, in the order they are made.
    enum class Document2025 : std::uint8_t {
        halcyonQuote,    ///< a rupiah quote, accepted in March
        harborInvoice,   ///< prints with sales tax and a discounted line
        contractorsBill, ///< the one bill, paid on its due date
        northgateQuote,  ///< a declined quote
        juniperInvoice,  ///< in Singapore dollars
        halcyonWebsite,  ///< in rupiah
        kestrelInvoice,  ///< still open and overdue at the end of the year
    };
    /// Makes `which` on its day of 2025: an invoice or bill saved and issued, a quote saved; its
    /// id.
    Uuid document2025(Document2025 which);

    // The year 2026: the stage runs the year's steps in date order (StudioYear2026.cpp); the
    // documents (StudioDocuments2026.cpp) and the treasury and statement import
    // (StudioTreasury2026.cpp) are told by the steps below, which the stage calls.

    /// The second year, from early January 2026 up to the fixed today: the monthly routine, the
    /// year's documents and repeating invoices, three new treasury holdings and the September
    /// payout imported from a bank statement.
    void year2026();
    /// The Acme retainer's 2026 line (22,500 a quarter) and reference; nothing without the item
    /// or its template.
    void acmeTerms2026();
    /// The credit note of four cut-downs (1,200) on the Kestrel campaign invoice, when set.
    void kestrelCredit2026(LocalDate date);
    /// The refund of those 1,200 from Mercury, when the campaign invoice is set.
    void kestrelRefund2026(LocalDate date);
    /// The prints invoice to Harbor Goods Co., issued; its id.
    Uuid harborInvoice2026(LocalDate date);
    /// The rupiah invoice to Halcyon Labs, issued; its id.
    Uuid halcyonInvoice2026(LocalDate date);
    /// The investor deck invoice to Northgate Partners, issued; sets `northgateDeck`.
    void northgateInvoice2026(LocalDate date);
    /// The Kelvo Labs workshop invoice to Kestrel Media with its three-term plan, issued; its
    /// id.
    Uuid labsWorkshopInvoice2026(LocalDate date);
    /// The open quotes to Kestrel Media and Orbit Health; the Orbit quote's id.
    void kestrelQuote2026(LocalDate date);
    Uuid orbitQuote2026(LocalDate date);
    /// The monthly Brightline website retainer from 2026-12-07, twelve runs.
    void brightlineRetainer2026();
    /// The Cooley LLP bill for the workshop terms, issued.
    void cooleyBill2026(LocalDate date);
    /// The holdings of 2026 with their prices, stored; the ids of those stored.
    std::optional<Uuid> appleHolding2026();
    std::optional<Uuid> bondHolding2026();
    std::optional<Uuid> depositHolding2026();
    /// The treasury's trades of 2026, each for its holding when stored.
    void applePurchase2026(const std::optional<Uuid>& apple, LocalDate date);
    void bondPurchase2026(const std::optional<Uuid>& bond, LocalDate date);
    void depositPlacement2026(const std::optional<Uuid>& deposit, LocalDate date);
    void appleDividend2026(const std::optional<Uuid>& apple, LocalDate date);
    /// Revalues the holdings valued at market at their prices of `date`.
    void revalueTreasury2026(LocalDate date);
    /// The September Stripe payout imported from Mercury's statement with three import rules
    /// and the statement's mapping, then imported again from a copy of the file.
    void importSeptemberPayout(LocalDate date);
    /// The payout imported from the copy of the statement; voided as a duplicate only when the
    /// books already hold it, posted, from the first file.
    void importSeptemberPayoutAgain(LocalDate date);

    /// Runs `edit` on a copy of the books, keeping it only when it succeeds; a refusal is
    /// reported under the current stage.
    template <typename Edit>
    bool attempt(std::string_view action, Edit&& edit) {
        return attemptOn(w, *log_, stage_, action, std::forward<Edit>(edit));
    }

    /// The first day of each month from January 2025 to December 2026.
    [[nodiscard]] static const std::array<LocalDate, 24>& monthStarts();
    /// Rupiah per dollar from each of those days.
    [[nodiscard]] static const std::array<Decimal, 24>& idrRates();

private:
    SampleLog* log_;
    std::string_view stage_ = "skeleton";
};

} // namespace kelvo
