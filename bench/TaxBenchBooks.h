/*
 * Generates balanced books in memory for benchmarks that need tax data. makeBooks first creates
 * the accounts and then the tax codes, because codes refer to accounts by id and lines refer to
 * both. It then writes the everyday entries in date order and adds the monthly tax payments after
 * them, so the finished list as a whole is not sorted by date. A fixed seed makes dates, amounts
 * and accounts the same for the same entry count, while the ids differ on every call.
 */
#pragma once

// Large tax books for the benchmarks of tax returns and of the taxes screens: posted entries
// over ten years (2015-2024), two tax accounts with monthly schedules (sales tax,
// withholding) and three codes, half the entries sales or purchases with a tax line, and a
// bank payment of the sales tax every month: the first five years recorded on stored filings,
// the last five left for the automatic matching.

#include <random>
#include <string>

#include "BenchBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/FilingSchedule.h"
#include "core/records/TaxCode.h"

namespace kelvo::bench::tax {

// The two sizes are a factor of ten apart, so a cost that grows in step with the books shows up as
// ten times the time.
inline constexpr int kSmall = 10'000;
inline constexpr int kLarge = 100'000;

inline Account makeAccount(const std::string& code, AccountType type) {
    Account account;
    account.id = Uuid::random();
    account.code = code;
    account.name = "Account " + code;
    account.type = type;
    return account;
}

// The call must stay qualified: a plain makeLine would find this overload first and call itself
// without end. A null code leaves the line untagged; otherwise only the id of the code is stored,
// so the pointer need not outlive the call.
inline JournalLine makeLine(const Account& account, Decimal debit, Decimal credit, const TaxCode* code = nullptr) {
    JournalLine line = kelvo::bench::makeLine(account, debit, credit);
    if (code) line.taxCodeID = code->id;
    return line;
}

// Returns the entry without lines; the caller has to add lines that balance.
inline JournalEntry postedEntry(std::string number, LocalDate date, std::string memo) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = std::move(number);
    entry.date = date;
    entry.memo = std::move(memo);
    entry.status = EntryStatus::posted;
    return entry;
}

// The result holds entryCount entries plus 120 payments, so 10,000 gives 10,120. With 0 the entry
// loop and its division are skipped and only the payments remain.
inline Workspace makeBooks(int entryCount) {
    Workspace w;
    w.id = Uuid::random();
    w.name = "Large tax books";
    w.reporting = CurrencyCode::usd();
    w.profile.openingDate = LocalDate(2014, 12, 31);
    const Account bank = makeAccount("1000", AccountType::asset);
    const Account salesTaxAccount = makeAccount("2200", AccountType::liability);
    const Account withholdingAccount = makeAccount("2210", AccountType::liability);
    const Account sales = makeAccount("4000", AccountType::income);
    const Account expenses = makeAccount("6000", AccountType::expense);
    // The order matters: benchmarks take the bank as accounts[0] and the sales tax account as
    // accounts[1], and the entry loop expects the 195 extra expense accounts to start at index 5.
    w.accounts = {bank, salesTaxAccount, withholdingAccount, sales, expenses};
    for (int i = 0; i < 195; ++i) w.accounts.append(makeAccount(std::to_string(7000 + i), AccountType::expense));
    TaxCode salesTax{Uuid::random(),
                     "ST",
                     "Sales tax",
                     *Decimal::parse("0.1"),
                     TaxCode::Kind::sales,
                     salesTaxAccount.id,
                     FilingSchedule{FilingSchedule::Every::monthly, 20, 1}};
    // Posts to the same account as the sales tax, so tax on purchases reduces what is owed there.
    // It has no schedule of its own.
    TaxCode inputTax{Uuid::random(),     "IT",        "Input tax", *Decimal::parse("0.1"), TaxCode::Kind::purchase,
                     salesTaxAccount.id, std::nullopt};
    TaxCode withholding{Uuid::random(),
                        "WH",
                        "Withholding",
                        *Decimal::parse("0.05"),
                        TaxCode::Kind::withholding,
                        withholdingAccount.id,
                        FilingSchedule{FilingSchedule::Every::monthly, 15, 1}};
    TaxCode exempt{Uuid::random(), "EX", "Exempt", Decimal(), TaxCode::Kind::exempt, std::nullopt, std::nullopt};
    w.taxCodes = {salesTax, inputTax, withholding, exempt};

    std::mt19937 random(42);
    std::uniform_int_distribution<int> cents(100, 100'000);
    w.entries.reserve(static_cast<std::size_t>(entryCount));
    const LocalDate first(2015, 1, 1);
    for (int i = 0; i < entryCount; ++i) {
        // Spreads the entries evenly: of 10,000, the last has offset 9,999 * 3652 / 10,000 = 3651,
        // which is 30 December 2024. The LL keeps the product from overflowing an int beyond about
        // 588,000 entries.
        JournalEntry entry =
            postedEntry("JE-" + std::to_string(i + 1), first.addingDays(i * 3652LL / entryCount), "Entry");
        const Decimal net = Decimal::fromParts(false, cents(random), -2);
        // Rounded to cents before use, so the lines add up exactly: a net of 12.34 gives 1.234,
        // booked as 1.23, and a total of 13.57.
        const Decimal tax = (net * *Decimal::parse("0.1")).rounded(2, RoundingMode::plain);
        switch (i % 4) {
        case 0:
            // The code is tagged on the net line, not on the tax line. With a net of 100 the bank
            // gets 110, sales 100 and the tax account 10; a purchase mirrors this.
            entry.lines = {makeLine(bank, net + tax, Decimal()), makeLine(sales, Decimal(), net, &salesTax),
                           makeLine(salesTaxAccount, Decimal(), tax)};
            break;
        case 1:
            entry.lines = {makeLine(expenses, net, Decimal(), &inputTax), makeLine(salesTaxAccount, tax, Decimal()),
                           makeLine(bank, Decimal(), net + tax)};
            break;
        case 2: entry.lines = {makeLine(bank, net, Decimal()), makeLine(sales, Decimal(), net, &exempt)}; break;
        default:
            // Only every fourth i arrives here, but 4 and 195 share no factor, so 780 entries in a
            // row reach each of the 195 accounts.
            entry.lines = {makeLine(w.accounts[5 + i % 195], net, Decimal(), &withholding),
                           makeLine(withholdingAccount, Decimal(), tax), makeLine(bank, Decimal(), net - tax)};
            break;
        }
        w.entries.append(std::move(entry));
    }
    // A bank payment for every month of the sales tax account; a stored filing for each
    // of the first five years.
    for (LocalDate start(2015, 1, 1); start < LocalDate(2025, 1, 1); start = start.addingMonths(1)) {
        const TaxPeriod period = salesTax.filing->period(start, 1);
        // Paid 20 days after the period ends: January 2015 on 20 February. The amount is a flat
        // 1,000, whatever tax the month's entries add up to.
        JournalEntry payment = postedEntry("TP-" + start.toString(), period.end.addingDays(20), "Tax payment");
        payment.lines = {makeLine(salesTaxAccount, Decimal(1000), Decimal()), makeLine(bank, Decimal(), Decimal(1000))};
        TaxFiling filing;
        filing.id = Uuid::random();
        filing.accountID = salesTaxAccount.id;
        filing.period = period;
        filing.amount = Decimal(1000);
        filing.paidOn = payment.date;
        // The id and date of the payment have to be read before the entry is moved into the books
        // below.
        filing.entryID = payment.id;
        // Stores 60 filings, for 2015 to 2019. The payments of the later 60 months are booked as
        // well, but no filing points to them.
        if (start.year() < 2020) w.taxFilings.append(filing);
        w.entries.append(std::move(payment));
    }
    return w;
}

} // namespace kelvo::bench::tax
