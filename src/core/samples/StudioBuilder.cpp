/*
 * Sets up a sample studio: accounts, tax codes, contacts and exchange rates go into the workspace
 * w, while recurring items and labs stay as members of the builder. StudioAccounts fills its
 * accounts when the member a is constructed, before the StudioBuilder body runs, so tax codes and
 * recurring items can already use their ids. The body then joins the month and rate tables by
 * index, creates w from the results, and saves the contacts into it last.
 */
#include "core/samples/StudioBuilder.h"

#include "core/banking/BankAccounts.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"
#include "core/samples/SampleGroups.h"
#include "core/samples/SampleRecords.h"

namespace kelvo {

namespace {

// Rows are written by position, so the order of these members is part of the contact literals
// below. Members left off at the end become empty: Figma's row gives a name and a kind and leaves
// eight unset. A gap in the middle has to be written as std::nullopt, as harbor does for its
// phone, or the address would land there. The views do not own their text; they rely on string
// literals, which live for the whole program.
struct ContactText {
    std::string_view name;
    Contact::Kind kind;
    std::optional<std::string_view> currency;
    std::optional<std::int64_t> terms;
    std::optional<std::string_view> email;
    std::optional<std::string_view> phone;
    std::optional<std::string_view> address;
    std::optional<std::string_view> person;
    std::optional<std::string_view> taxID;
    std::optional<std::string_view> language;
};

// Turns a view into an owned string and keeps absent apart from empty: no value stays
// std::nullopt, while a present but empty view gives an empty string.
std::optional<std::string> text(std::optional<std::string_view> value) {
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// The id is random, so it differs from run to run; other records have to take it from the built
// contact rather than from a fixed value.
Contact contact(const ContactText& made) {
    Contact result(Uuid::random(), std::string(made.name), made.kind, text(made.email),
                   made.currency ? std::optional<CurrencyCode>(CurrencyCode(*made.currency)) : std::nullopt,
                   text(made.language));
    result.paymentTermsDays = made.terms;
    result.phone = text(made.phone);
    result.address = text(made.address);
    result.contactPerson = text(made.person);
    result.taxID = text(made.taxID);
    return result;
}

// debit and credit have the same type, so swapping them in a call still compiles and reverses the
// posting. rate belongs to the currency of amount and is given as text.
RecurringItem item(std::string name, int day, ShiftRule shift, Money amount, std::string_view rate,
                   const Account& debit, const Account& credit) {
    RecurringItem made;
    made.id = Uuid::random();
    made.name = std::move(name);
    made.frequency = frequency::Monthly{day};
    made.shift = shift;
    // The start is the first due date after shifting, for the two days in use: 5 January 2025 is a
    // Sunday, so the next business day is Monday the 6th, and 25 January is a Saturday, so the
    // previous one is Friday the 24th. The choice looks at shift and not at day, so an item on
    // another day needs its own start.
    made.start = shift == ShiftRule::nextBusinessDay ? LocalDate(2025, 1, 6) : LocalDate(2025, 1, 24);
    made.amount = std::move(amount);
    made.rate = sampleDecimal(rate);
    made.debitAccountID = debit.id;
    made.creditAccountID = credit.id;
    made.dueAction = DueAction::createDraft;
    return made;
}

} // namespace

// The trailing currency list is given for three accounts: mercury and amex hold dollars, and wise
// holds dollars, rupiah and Singapore dollars.
StudioAccounts::StudioAccounts() {
    using T = AccountType;
    const auto usd = CurrencyCode::usd();
    const std::string cash(cashAndBankGroupName);
    mercury = sampleAccount("1010", "Mercury Checking", T::asset, cash, {usd});
    wise = sampleAccount("1020", "Wise Business", T::asset, cash, {usd, CurrencyCode::idr(), CurrencyCode::sgd()});
    receivable = sampleAccount("1200", "Accounts Receivable", T::asset, "Current assets");
    equipment = sampleAccount("1500", "Computer Equipment", T::asset, "Fixed assets");
    // Typed as an asset in the same group as equipment, so that its credit balance lowers the
    // group's total instead of appearing among the liabilities.
    accumDepreciation = sampleAccount("1510", "Accumulated Depreciation", T::asset, "Fixed assets");
    payable = sampleAccount("2000", "Accounts Payable", T::liability, "Current liabilities");
    salesTax = sampleAccount("2100", "Sales Tax Payable", T::liability, SampleGroups::taxes);
    withholding = sampleAccount("2150", "Payroll Withholding Payable", T::liability, SampleGroups::taxes);
    amex = sampleAccount("2200", "Amex Business", T::liability, "Current liabilities", {usd});
    commonStock = sampleAccount("3000", "Common Stock", T::equity, std::nullopt);
    retained = sampleAccount("3100", "Retained Earnings", T::equity, std::nullopt);
    services = sampleAccount("4000", "Design Services", T::income, SampleGroups::revenue);
    templates = sampleAccount("4100", "Templates & UI Kits", T::income, SampleGroups::revenue);
    prints = sampleAccount("4200", "Prints & Merchandise", T::income, SampleGroups::revenue);
    workshops = sampleAccount("4300", "Workshops", T::income, SampleGroups::revenue);
    hosting = sampleAccount("5000", "Hosting", T::expense, SampleGroups::costOfRevenue);
    contractors = sampleAccount("5100", "Contractors", T::expense, SampleGroups::costOfRevenue);
    payroll = sampleAccount("6000", "Payroll", T::expense, SampleGroups::people);
    software = sampleAccount("6100", "Software", T::expense, SampleGroups::operations);
    utilities = sampleAccount("6200", "Rent & Utilities", T::expense, SampleGroups::operations);
    marketing = sampleAccount("6300", "Marketing", T::expense, SampleGroups::growth);
    travel = sampleAccount("6400", "Travel", T::expense, SampleGroups::growth);
    legal = sampleAccount("6500", "Legal & Professional", T::expense, SampleGroups::operations);
    depreciation = sampleAccount("6600", "Depreciation", T::expense, SampleGroups::operations);
    bankFees = sampleAccount("6800", "Bank Fees", T::expense, SampleGroups::operations);
    // Gains and losses share this one income account, so a net loss shows as negative income
    // rather than as an expense.
    exchange = sampleAccount("7900", "Exchange Gains and Losses", T::income, "Other income");
}

// Kept by hand, and w is built from it: an account added to the constructor but not here would be
// missing from the books, even if a tax code pointed at its id. The result holds copies, so
// changing a member later does not change what w was given.
std::vector<Account> StudioAccounts::all() const {
    return {mercury,     wise,    receivable,   equipment, accumDepreciation, payable,   salesTax,
            withholding, amex,    commonStock,  retained,  services,          templates, prints,
            workshops,   hosting, contractors,  payroll,   software,          utilities, marketing,
            travel,      legal,   depreciation, bankFees,  exchange};
}

// Built once, on first use; later calls return a reference to the same array.
const std::array<LocalDate, 24>& StudioBuilder::monthStarts() {
    static const std::array<LocalDate, 24> starts = [] {
        std::array<LocalDate, 24> made{};
        for (int i = 0; i < 24; ++i) {
            // 24300 is 2025 * 12, so the division yields the year and the remainder the month
            // counted from 0. i = 0 gives January 2025, i = 12 gives 24312 / 12 = 2026 and month
            // 1, and i = 23 gives December 2026.
            made[static_cast<std::size_t>(i)] = LocalDate((24300 + i) / 12, (24300 + i) % 12 + 1, 1);
        }
        return made;
    }();
    return starts;
}

// Rupiah per dollar, in step with monthStarts: element 0 is for January 2025 and element 23 for
// December 2026. Reordering or resizing one table means doing the same to the other.
const std::array<Decimal, 24>& StudioBuilder::idrRates() {
    static const std::array<Decimal, 24> rates = [] {
        constexpr std::array<int, 24> perDollar{16250, 16350, 16450, 16800, 16400, 16300, 16250, 16300,
                                                16450, 16550, 16650, 16700, 16800, 16750, 16600, 16450,
                                                16400, 16350, 16300, 16250, 16400, 16250, 16300, 16350};
        std::array<Decimal, 24> made{};
        for (std::size_t i = 0; i < perDollar.size(); ++i) made[i] = Decimal(perDollar[i]);
        return made;
    }();
    return rates;
}

// The builder keeps the address of log and does not own it, so the caller's log has to outlive the
// builder.
StudioBuilder::StudioBuilder(SampleLog& log) : acmeItemID(Uuid::random()), log_(&log) {
    const auto usd = CurrencyCode::usd();
    const auto idr = CurrencyCode::idr();
    const auto sgd = CurrencyCode::sgd();
    // Tax rates are fractions: 0.08625 on 1,000 dollars is 86.25. sales and wht name the liability
    // account that collects the tax, while exempt, at zero, has neither an account nor a filing
    // schedule.
    sales = sampleTaxCode("SALES", "Sales tax · San Francisco", "0.08625", TaxCode::Kind::sales, a.salesTax.id,
                          FilingSchedule{FilingSchedule::Every::yearly, 31, 1});
    exempt = sampleTaxCode("EXEMPT", "Services (not taxed)", "0", TaxCode::Kind::exempt, std::nullopt, std::nullopt);
    wht = sampleTaxCode("WHT-5", "Payroll withholding", "0.05", TaxCode::Kind::withholding, a.withholding.id,
                        FilingSchedule{FilingSchedule::Every::quarterly, 15, 4});

    using K = Contact::Kind;
    acme = contact({"Acme Robotics", K::customer, std::nullopt, 60, "ap@acmerobotics.example", "+1 510 555 0142",
                    "1200 Harbor Way, Suite 4\nOakland, CA 94607", "Dana Whitfield, Accounts Payable"});
    halcyon = contact({"Halcyon Labs", K::customer, "IDR", 30, "finance@halcyonlabs.example", "+62 21 5550 1987",
                       "Jl. Kemang Raya No. 12\nJakarta 12730, Indonesia", "Sari Wulandari, Finance",
                       "01.234.567.8-012.000", "id"});
    juniper = contact({"Juniper Foods", K::customer, "SGD", 30, "finance@juniperfoods.example", "+65 6555 0123",
                       "8 Marina View, #12-01\nSingapore 018960"});
    harbor = contact({"Harbor Goods Co.", K::customer, std::nullopt, 21, "accounts@harborgoods.example", std::nullopt,
                      "77 Mission Street\nSan Francisco, CA 94105"});
    kestrel = contact({"Kestrel Media", K::customer, std::nullopt, 30, "billing@kestrelmedia.example", std::nullopt,
                       "Los Angeles, CA"});
    orbit = contact({"Orbit Health", K::customer, std::nullopt, 60, "billing@orbithealth.example", "+1 415 555 0178",
                     "San Francisco, CA"});
    brightline = contact(
        {"Brightline Co.", K::customer, std::nullopt, 14, "accounts@brightline.example", std::nullopt, "Austin, TX"});
    northgate = contact(
        {"Northgate Partners", K::customer, std::nullopt, 30, "ap@northgate.example", std::nullopt, "New York, NY"});
    lumen = contact({"Lumen Analytics", K::customer, std::nullopt, 30, "finance@lumenanalytics.example", std::nullopt,
                     "Seattle, WA"});
    bluebird = contact(
        {"Bluebird Café", K::customer, std::nullopt, 14, "hello@bluebirdcafe.example", std::nullopt, "Oakland, CA"});
    // Has to come before the save loop at the end, which hands the contact over as it is at that
    // moment.
    bluebird.isArchived = true;
    jakarta = contact({"Jakarta team", K::vendor, "IDR", std::nullopt, std::nullopt, std::nullopt, "Jakarta"});
    // This is the vendor contact; a.contractors is the expense account.
    contractors = contact({"Studio Contractors LLC", K::vendor, std::nullopt, 30, "invoices@studiocontractors.example",
                           std::nullopt, "Portland, OR"});
    aws = contact({"Amazon Web Services", K::vendor});
    figma = contact({"Figma", K::vendor});
    apple = contact({"Apple Store for Business", K::vendor});
    pge = contact({"PG&E", K::vendor, std::nullopt, 14, std::nullopt, "+1 800 555 0199"});
    cooley =
        contact({"Cooley LLP", K::vendor, std::nullopt, 30, "billing@cooley.example", std::nullopt, "Palo Alto, CA"});

    // Money coming in debits the bank and credits income. The two payroll items below run the
    // other way, debiting the expense and crediting the bank.
    stripeItem =
        item("Stripe payouts", 5, ShiftRule::nextBusinessDay, Money(Decimal(8000), usd), "1", a.mercury, a.templates);
    usPayroll = item("Payroll · US team", 25, ShiftRule::previousBusinessDay, Money(Decimal(9500), usd), "1", a.payroll,
                     a.mercury);
    // The amount is in rupiah, so the rate is rupiah per dollar: 64,000,000 / 16,350 is about
    // 3,914 dollars. The rate repeats the last element of idrRates but does not follow it if that
    // table changes.
    jakartaPayroll = item("Payroll · Jakarta team", 25, ShiftRule::previousBusinessDay, Money(Decimal(64'000'000), idr),
                          "16350", a.payroll, a.wise);

    labs.id = Uuid::random();
    labs.name = "Kelvo Labs";
    labs.logoSymbol = "flask.fill";
    labs.color = "#7C5CFF";
    labs.templateDesign = InvoiceTemplate::modern;
    labs.email = "hello@labs.kelvostudio.example";
    labs.website = "https://labs.kelvostudio.example";
    labs.prefix = "LAB-";
    labs.footer = "Thanks for learning with Kelvo Labs.";

    // Both currencies start one day before the first month, which gives 31 December 2024 a rate of
    // its own. With two more per month, the list ends at 2 + 2 * 24 = 50 rates.
    std::vector<ExchangeRate> rates{ExchangeRate{idr, LocalDate(2024, 12, 31), Decimal(16'100)},
                                    ExchangeRate{sgd, LocalDate(2024, 12, 31), sampleDecimal("1.3640")}};
    // Singapore dollars per US dollar, written as text so that the digits reach sampleDecimal
    // without rounding in binary floating point.
    constexpr std::array<std::string_view, 24> sgdRates{"1.3620", "1.3550", "1.3400", "1.3300", "1.3000", "1.2820",
                                                        "1.2760", "1.2840", "1.2900", "1.2960", "1.3020", "1.2980",
                                                        "1.2950", "1.2920", "1.2880", "1.2840", "1.2800", "1.2760",
                                                        "1.2790", "1.2830", "1.2860", "1.2880", "1.2910", "1.2930"};
    // One index reads three tables, so they need the same length and the same month order.
    for (std::size_t i = 0; i < monthStarts().size(); ++i) {
        rates.push_back(ExchangeRate{idr, monthStarts()[i], idrRates()[i]});
        rates.push_back(ExchangeRate{sgd, monthStarts()[i], sampleDecimal(sgdRates[i])});
    }
    // Replaces w as a whole, so a contact saved earlier would be lost; that is why the save loop
    // comes after. rates is moved from here and must not be read again.
    w = Workspace(SampleData::demoID(), "Kelvo Studio", usd, RecordList<Account>(a.all()), {}, {},
                  RecordList<TaxCode>{sales, exempt, wht}, {}, RateTable(usd, std::move(rates)), std::nullopt);
    w.tax = TaxSettings();
    // A fraction as well, 25 percent. The fiscal year set below starts in January, as monthStarts
    // does.
    w.tax.incomeTaxRate = sampleDecimal("0.25");
    w.tax.fiscalYearStartMonth = 1;
    // lumen is built above but not in this list, so w holds no record of it when the constructor
    // returns.
    for (const Contact* one : {&acme, &halcyon, &juniper, &harbor, &kestrel, &orbit, &brightline, &northgate, &bluebird,
                               &jakarta, &contractors, &aws, &figma, &apple, &pge, &cooley}) {
        save(w, *one);
    }
}

} // namespace kelvo
