#pragma once

// Small books for the tests of tax returns, their payments and filings and the tax lines
// export: a bank, a sales and an expense account, a sales tax account (2200) with a 10 % sales
// code and a 10 % purchase code, an exempt code without an account, and entries typed as
// sales, purchases and bank movements in USD.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/FilingSchedule.h"
#include "core/tax/TaxReturn.h"
#include "support/JournalRecords.h"

namespace kelvo::test {

struct TaxBooks {
    Workspace books;
    Account bank = makeAccount("1000", "Bank", AccountType::asset, true);
    Account vat = makeAccount("2200", "Sales Tax", AccountType::liability);
    Account sales = makeAccount("4000", "Sales", AccountType::income);
    Account expenses = makeAccount("6000", "Expenses", AccountType::expense);
    TaxCode salesTax = makeCode("ST", TaxCode::Kind::sales, "0.1", vat.id);
    TaxCode purchaseTax = makeCode("IT", TaxCode::Kind::purchase, "0.1", vat.id);
    TaxCode exempt = makeCode("EX", TaxCode::Kind::exempt, "0", std::nullopt);

    explicit TaxBooks(std::optional<FilingSchedule> schedule = FilingSchedule{FilingSchedule::Every::quarterly, 31,
                                                                              1}) {
        books.id = Uuid::random();
        books.name = "Tax books";
        books.reporting = CurrencyCode::usd();
        salesTax.filing = schedule;
        purchaseTax.filing = schedule;
        books.accounts = {bank, vat, sales, expenses};
        books.taxCodes = {salesTax, purchaseTax, exempt};
    }

    static TaxCode makeCode(const char* code, TaxCode::Kind kind, const char* rate, std::optional<Uuid> account) {
        return TaxCode{Uuid::random(), code, std::string(code) + " tax", dec(rate), kind, account, std::nullopt};
    }

    /// A line of `debit` and `credit` on `account`, under the tax code `code` when given.
    static JournalLine line(const Account& account, const char* debit, const char* credit,
                            const TaxCode* code = nullptr) {
        JournalLine result = test::line(account, debit, credit);
        if (code) result.taxCodeID = code->id;
        return result;
    }

    /// Appends a posted entry (or one of `status`) with the lines; returns its id.
    Uuid post(const char* date, std::vector<JournalLine> lines, EntryStatus status = EntryStatus::posted,
              std::string number = "S-1") {
        const JournalEntry entry = makeEntry(date, std::move(lines), std::move(number), "Entry", status);
        books.entries.append(entry);
        return entry.id;
    }

    /// A sale of `net` with `tax` collected, paid into the bank.
    Uuid sale(const char* date, const char* net, const char* tax, EntryStatus status = EntryStatus::posted) {
        const std::string total = (dec(net) + dec(tax)).toString();
        return post(date, {line(bank, total.c_str(), "0"), line(sales, "0", net, &salesTax), line(vat, "0", tax)},
                    status);
    }

    /// A purchase of `net` with `tax` reclaimed, paid from the bank.
    Uuid purchase(const char* date, const char* net, const char* tax) {
        const std::string total = (dec(net) + dec(tax)).toString();
        return post(date,
                    {line(expenses, net, "0", &purchaseTax), line(vat, tax, "0"), line(bank, "0", total.c_str())});
    }

    /// A bank payment of `amount` into the tax account.
    Uuid payment(const char* date, const char* amount) {
        return post(date, {line(vat, amount, "0"), line(bank, "0", amount)});
    }

    [[nodiscard]] TaxAccount taxAccount() const { return TaxAccount{vat, {salesTax, purchaseTax}}; }

    /// The return of the tax account for the period, as the books stand.
    [[nodiscard]] TaxReturn taxReturnFor(const char* start, const char* end,
                                         std::optional<const char*> due = {}) const {
        TaxPeriod period{day(start), day(end), due ? std::optional(day(*due)) : std::nullopt};
        return kelvo::taxReturn(books, vat, {salesTax, purchaseTax}, period);
    }

    /// A stored filing of the tax account for the period.
    void file(TaxFiling filing) { books.taxFilings.append(std::move(filing)); }

    [[nodiscard]] TaxFiling filing(const char* start, const char* end, const char* amount, const char* paidOn,
                                   std::optional<Uuid> entryID) const {
        TaxFiling filing;
        filing.id = Uuid::random();
        filing.accountID = vat.id;
        filing.period = TaxPeriod{day(start), day(end), std::nullopt};
        filing.amount = dec(amount);
        filing.paidOn = day(paidOn);
        filing.entryID = entryID;
        return filing;
    }
};

} // namespace kelvo::test
