/*
 * Builds the sample studio's chart of accounts and its October 2026 ledger, then passes the
 * workspace through further steps that add documents, plans and finishing records. One
 * SecondCompanyAccounts object supplies the account ids for tax codes, journal lines, recurring
 * items and those later steps, so the same object has to travel through the whole build. Entries
 * are collected in a plain vector first, because recurring sources are attached by matching memo
 * text before the vector moves into the workspace. Amounts are written in each line's own
 * currency, with a rate giving the units of that currency per US dollar.
 */
#include "core/samples/SecondCompany.h"

#include <array>

#include "core/base/Base64.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"
#include "core/samples/SampleRecords.h"

namespace kelvo {

namespace {

JournalLine debit(const Account& account, std::string_view amount, const CurrencyCode& currency = CurrencyCode::usd(),
                  int rate = 1, const TaxCode* tax = nullptr) {
    return JournalLine::makeDebit(account, sampleDecimal(amount), currency, Decimal(rate), std::nullopt, tax);
}

JournalLine credit(const Account& account, std::string_view amount, const CurrencyCode& currency = CurrencyCode::usd(),
                   int rate = 1, const TaxCode* tax = nullptr) {
    return JournalLine::makeCredit(account, sampleDecimal(amount), currency, Decimal(rate), std::nullopt, tax);
}

// Keeps only the ids of the two accounts, so they must come from the set placed in the workspace.
// The amount stays in its own currency: 97,500,000 rupiah at 16250 is $6,000.
RecurringItem recurringItem(std::string name, Frequency frequency, ShiftRule shift, LocalDate start, Money amount,
                            int rate, const Account& debitAccount, const Account& creditAccount, DueAction action) {
    RecurringItem item;
    item.id = Uuid::random();
    item.name = std::move(name);
    item.frequency = frequency;
    item.shift = shift;
    item.start = start;
    item.amount = std::move(amount);
    item.rate = Decimal(rate);
    item.debitAccountID = debitAccount.id;
    item.creditAccountID = creditAccount.id;
    item.dueAction = action;
    item.generatedThrough = LocalDate(2026, 10, 31);
    return item;
}

} // namespace

// Each object gets its own ids, so lines built from one don't fit a chart built from another. Only
// the accounts given currencies are marked as money accounts: the two banks and the card. A new
// field needs a line here and one in all().
SecondCompanyAccounts::SecondCompanyAccounts() {
    using T = AccountType;
    const auto usd = CurrencyCode::usd();
    const std::string current = "Current assets";
    const std::string fixed = "Fixed assets";
    const std::string owed = "Current liabilities";
    mercury = sampleAccount("1010", "Mercury Checking", T::asset, current, {usd});
    wise = sampleAccount("1020", "Wise Business", T::asset, current, {usd, CurrencyCode::idr()});
    receivable = sampleAccount("1200", "Accounts Receivable", T::asset, current);
    prepaid = sampleAccount("1400", "Prepaid Expenses", T::asset, current);
    equipment = sampleAccount("1500", "Computer Equipment", T::asset, fixed);
    // An asset that carries a credit balance because it offsets the equipment above: 21930 less
    // 6092.32 leaves 15,837.68 in the opening books.
    accumDepreciation = sampleAccount("1510", "Accumulated Depreciation", T::asset, fixed);
    payable = sampleAccount("2000", "Accounts Payable", T::liability, owed);
    salesTaxPayable = sampleAccount("2100", "Sales Tax Payable", T::liability, owed);
    customerDeposits = sampleAccount("2400", "Customer Deposits", T::liability, owed);
    withholdingPayable = sampleAccount("2150", "Withholding Payable", T::liability, owed);
    amex = sampleAccount("2200", "Amex Business", T::liability, owed, {usd});
    commonStock = sampleAccount("3000", "Common Stock", T::equity, std::nullopt);
    retained = sampleAccount("3100", "Retained Earnings", T::equity, std::nullopt);
    sales = sampleAccount("4000", "Sales", T::income, std::nullopt);
    hosting = sampleAccount("5000", "Hosting", T::expense, std::nullopt);
    payroll = sampleAccount("6000", "Payroll", T::expense, std::nullopt);
    software = sampleAccount("6100", "Software", T::expense, std::nullopt);
    rent = sampleAccount("6200", "Rent", T::expense, std::nullopt);
    marketing = sampleAccount("6300", "Marketing", T::expense, std::nullopt);
    depreciation = sampleAccount("6600", "Depreciation", T::expense, std::nullopt);
    bankFees = sampleAccount("6800", "Bank fees", T::expense, std::nullopt);
    fxGain = sampleAccount("7900", "Unrealized FX gain/loss", T::income, std::nullopt);
}

// The copies keep their ids, so lines find their accounts in a chart made from this list. An
// account left out here would still be used by entries while absent from the chart.
std::vector<Account> SecondCompanyAccounts::all() const {
    return {mercury,
            wise,
            receivable,
            prepaid,
            equipment,
            accumDepreciation,
            payable,
            salesTaxPayable,
            withholdingPayable,
            customerDeposits,
            amex,
            commonStock,
            retained,
            sales,
            hosting,
            payroll,
            software,
            rent,
            marketing,
            depreciation,
            bankFees,
            fxGain};
}

// Later steps find entries and contacts by exact text, so rewording a memo or a name here can
// silently drop an invoice, a payment or a tax filing.
Workspace SecondCompany::books(SampleLog& log) {
    (void)log; // the plain books call no operation that refuses
    const SecondCompanyAccounts a;
    const auto usd = CurrencyCode::usd();
    const auto idr = CurrencyCode::idr();
    const TaxCode salesTax = sampleTaxCode("SALES", "Sales tax", "0.08625", TaxCode::Kind::sales, a.salesTaxPayable.id,
                                           FilingSchedule{FilingSchedule::Every::quarterly, 31, 4});
    const TaxCode exempt =
        sampleTaxCode("EXEMPT", "Exempt services", "0", TaxCode::Kind::exempt, std::nullopt, std::nullopt);
    const TaxCode withholding =
        sampleTaxCode("WHT-5", "Payroll withholding", "0.05", TaxCode::Kind::withholding, a.withholdingPayable.id,
                      FilingSchedule{FilingSchedule::Every::monthly, 10, 4});
    const Contact acme(Uuid::random(), "Acme Robotics", Contact::Kind::customer, "ap@acmerobotics.example");
    const Contact halcyon(Uuid::random(), "Halcyon Labs", Contact::Kind::customer, std::nullopt, idr, "id");
    const Contact jakarta(Uuid::random(), "Jakarta team", Contact::Kind::vendor, std::nullopt, idr);

    std::vector<JournalEntry> entries;
    // Two balances have to agree with the documents that addDocuments() places. The receivable of
    // 31500 is the sum of the six invoices issued before October, and the payable of 4562.60 is
    // the sum of the three bills (2350 + 412.60 + 1800).
    auto opening =
        sampleEntry("JE-1032", LocalDate(2026, 9, 30), "Opening balances",
                    {debit(a.mercury, "136281"), debit(a.wise, "22500"), debit(a.wise, "260000000", idr, 16400),
                     debit(a.receivable, "31500"), debit(a.prepaid, "40600"), debit(a.equipment, "21930"),
                     credit(a.accumDepreciation, "6092.32"), credit(a.payable, "4562.60"), credit(a.amex, "2410.55"),
                     credit(a.salesTaxPayable, "2140.33"), credit(a.commonStock, "50000")});
    // Retained earnings takes what the other lines leave open, so the entry still balances when an
    // amount above changes. Debits of about 268,664.66 less credits of 65,205.80 make this line
    // about 203,458.86.
    opening.lines.push_back(
        JournalLine::makeCredit(a.retained, opening.totalDebits(2) - opening.totalCredits(2), usd, Decimal(1)));
    entries.push_back(std::move(opening));

    struct Row {
        int day;
        std::string_view memo;
        std::vector<JournalLine> lines;
    };
    // Nothing here adds a balancing line, so each row has to balance by itself. The merchandise
    // sale of 37189.57 at 8.625% gives 3207.60 of tax and 40397.17 receivable; the Jakarta payroll
    // withholds 5% of 97,500,000, which is 4,875,000, and pays out 92,625,000.
    const std::vector<Row> october{
        {3, "Stripe payout", {debit(a.mercury, "9420"), credit(a.sales, "9420", usd, 1, &exempt)}},
        {16, "LinkedIn campaign", {debit(a.marketing, "1250"), credit(a.mercury, "1250")}},
        {18, "Linear — team plan", {debit(a.software, "96"), credit(a.mercury, "96")}},
        {20, "Stripe payout", {debit(a.mercury, "11205.10"), credit(a.sales, "11205.10", usd, 1, &exempt)}},
        {22, "Q3 sales tax remittance", {debit(a.salesTaxPayable, "2140.33"), credit(a.mercury, "2140.33")}},
        {22,
         "Deposit · Halcyon Labs",
         {debit(a.wise, "65000000", idr, 16290), credit(a.customerDeposits, "65000000", idr, 16290)}},
        {24,
         "Prints and merchandise · October",
         {debit(a.receivable, "40397.17"), credit(a.sales, "37189.57", usd, 1, &salesTax),
          credit(a.salesTaxPayable, "3207.60")}},
        {25, "Payroll · US team", {debit(a.payroll, "12250"), credit(a.mercury, "12250")}},
        {25,
         "Payroll · Jakarta team",
         {debit(a.payroll, "97500000", idr, 16250), credit(a.wise, "92625000", idr, 16250),
          credit(a.withholdingPayable, "4875000", idr, 16250, &withholding)}},
        {27, "Payment — INV-0213", {debit(a.mercury, "12400"), credit(a.receivable, "12400")}},
        {28, "Figma — annual subscription", {debit(a.software, "540"), credit(a.mercury, "540")}},
        {30, "AWS — October usage", {debit(a.hosting, "1912.40"), credit(a.mercury, "1912.40")}},
    };
    // Numbers follow the order of the rows, so a row put in the middle renumbers those after it.
    // The twelve rows take JE-1033 to JE-1044; an eighteenth would reach JE-1050, the number of
    // the draft below.
    int counter = 1033;
    for (const auto& row : october) {
        const std::string memo(row.memo);
        std::optional<Uuid> contact;
        // The contact is picked by words in the memo, and an entry that matches none has no
        // contact. The payment memo names only its invoice, so INV-0213 stands in for the
        // customer.
        if (memo.find("Halcyon") != std::string::npos) {
            contact = halcyon.id;
        } else if (memo.find("Jakarta") != std::string::npos) {
            contact = jakarta.id;
        } else if (memo.find("INV-0213") != std::string::npos) {
            contact = acme.id;
        }
        entries.push_back(
            sampleEntry("JE-" + std::to_string(counter++), LocalDate(2026, 10, row.day), memo, row.lines, contact));
    }
    // Two balanced pairs in one entry. As a draft it isn't part of the October figures quoted in
    // the report note that finishBooks() writes.
    auto draft = sampleEntry("JE-1050", LocalDate(2026, 10, 31), "Month-end adjustments — October",
                             {debit(a.depreciation, "1217.68"), credit(a.accumDepreciation, "1217.68"),
                              debit(a.software, "45"), credit(a.prepaid, "45")},
                             std::nullopt, EntryStatus::draft);
    draft.source = EntrySource::agent("Claude");
    entries.push_back(std::move(draft));

    using S = ShiftRule;
    using D = DueAction;
    const std::vector<RecurringItem> recurring{
        recurringItem("Payroll · Jakarta team", frequency::Monthly{25}, S::previousBusinessDay, LocalDate(2025, 1, 25),
                      Money(Decimal(97'500'000), idr), 16250, a.payroll, a.wise, D::createDraft),
        recurringItem("Payroll · US team", frequency::Monthly{25}, S::previousBusinessDay, LocalDate(2025, 1, 25),
                      Money(Decimal(12'250), usd), 1, a.payroll, a.mercury, D::createDraft),
        recurringItem("Studio cleaning", frequency::Weekly{6}, S::none, LocalDate(2026, 1, 2), Money(Decimal(120), usd),
                      1, a.rent, a.mercury, D::record),
        recurringItem("Figma · Professional", frequency::Yearly{10, 28}, S::none, LocalDate(2024, 10, 28),
                      Money(Decimal(540), usd), 1, a.software, a.mercury, D::createDraft),
        recurringItem("Retainer · Acme Robotics", frequency::Monthly{1}, S::none, LocalDate(2025, 6, 1),
                      Money(Decimal(9800), usd), 1, a.receivable, a.sales, D::createDraft),
        recurringItem("Retainer · Brightline Co.", frequency::Monthly{1}, S::none, LocalDate(2026, 3, 1),
                      Money(Decimal(6200), usd), 1, a.receivable, a.sales, D::createDraft),
        recurringItem("Retainer · Halcyon Labs", frequency::Monthly{1}, S::none, LocalDate(2026, 7, 1),
                      Money(Decimal(65'000'000), idr), 16250, a.receivable, a.sales, D::createDraft),
    };
    // The entries a recurring item explains name it as their source; a later match wins.
    for (const auto& item : recurring) {
        const std::string_view name = item.name;
        // Without the separator, find() gives npos and substr() takes the whole name, so "Studio
        // cleaning" stays whole while "Figma · Professional" becomes "Figma". The prefix is needed
        // because the ledger memo, "Figma — annual subscription", differs from the item's name.
        // The draft keeps its agent source, as its memo matches no item.
        const std::string_view first = name.substr(0, name.find(" · "));
        for (auto& entry : entries) {
            if (entry.memo == name || (first == "Figma" && entry.memo.starts_with("Figma"))) {
                entry.source = EntrySource::recurring(item.id);
            }
        }
    }

    // The entries are moved out here, so all matching on the vector has to be finished. The rupiah
    // rates agree with the ledger, 16400 for the opening balance and 16250 for the October
    // payroll, while the deposit of 22 October carries its own 16290.
    Workspace w(Uuid::random(), "Rovovidav Studio", usd, RecordList<Account>(a.all()),
                RecordList<JournalEntry>(std::move(entries)), RecordList<Contact>{acme, halcyon, jakarta},
                RecordList<TaxCode>{salesTax, exempt, withholding}, RecordList<RecurringItem>(recurring),
                RateTable(usd, {ExchangeRate{idr, LocalDate(2026, 9, 30), Decimal(16400)},
                                ExchangeRate{idr, LocalDate(2026, 10, 1), Decimal(16250)},
                                ExchangeRate{CurrencyCode::sgd(), LocalDate(2026, 10, 31), sampleDecimal("1.3020")},
                                ExchangeRate{CurrencyCode::eur(), LocalDate(2026, 10, 31), sampleDecimal("0.9210")}}),
                std::nullopt);
    w.closedThrough = LocalDate(2026, 9, 30);
    w.tax.incomeTaxRate = sampleDecimal("0.25");
    w.tax.paidByYear = {{"2026-01-01", Decimal(22'400)}};
    w.tax.fiscalYearStartMonth = 1;

    addDocuments(w, a, exempt, halcyon);
    addPlans(w, a);

    BusinessProfile profile;
    profile.logoPNG = logo();
    profile.legalName = "Rovovidav Studio, Inc.";
    profile.address = "548 Market Street, Suite 3200, San Francisco, CA 94104, United States";
    profile.email = "billing@rovovidav.example";
    profile.taxID = "84-2917365";
    profile.openingDate = LocalDate(2026, 9, 30);
    w.profile = std::move(profile);
    // This and the payment details are set after the profile is moved in; set on the workspace any
    // earlier, they would be overwritten by that assignment.
    w.profile.invoiceAccent = "#E8684A";
    w.profile.paymentDetails = std::vector<PaymentDetails>{
        PaymentDetails{Uuid::random(), usd, "", "Mercury", "Rovovidav Studio, Inc.", "2048 7731", "Routing 121145307"},
        PaymentDetails{Uuid::random(), CurrencyCode::sgd(), "", "DBS Bank", "Rovovidav Studio", "072-604512-9",
                       "BIC DBSSSGSG"},
        PaymentDetails{Uuid::random(), idr, "Please put the invoice number in the transfer note.", "Wise",
                       "Rovovidav Studio", "8801 2247 63", "Bank code 494"},
    };

    // Reads the October entries for its invoice, tax filing and report columns. It comes before
    // addHistory(), so the report note is keyed on the books as they stand at this point.
    finishBooks(w, a);
    addHistory(w, a);
    return w;
}

// The static is filled on the first call and lives until the program ends, so callers may hold on
// to the reference.
const BinaryData& SecondCompany::logo() {
    static const BinaryData bytes(base64Decoded(logoBase64()));
    return bytes;
}

} // namespace kelvo
