#pragma once

// The demo books with figures too wide for the columns of ordinary books: amounts of nine
// figures in every part a page or a report screen shows, and one of twenty-three digits.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"
#include "core/samples/SampleData.h"
#include "support/ReportBooksSupport.h"
#include "support/Values.h"

namespace kelvo::test {

// The amounts of the books: nine figures throughout, and one of twenty-three digits.
constexpr const char* huge = "12345678901234567890123.45";

// The demo books (in US dollars) with amounts of nine figures and one of twenty-three digits in
// every part a page prints: the bank, sales and costs of December 2026 and November, an open
// invoice and an open bill, a sale of shares and a dividend, and documents of every kind.
struct LargeBooks : ReportBooks {
    LocalDate today = SampleData::demoToday();
    // The first bank, income, expense and equity accounts of the chart, the first customer and
    // supplier, and the open invoice and bill added.
    Account bank = first([](const Account& a) { return a.isBank; });
    Account sales = first([](const Account& a) { return a.type == AccountType::income; });
    Account cost = first([](const Account& a) { return a.type == AccountType::expense; });
    Account capital = first([](const Account& a) { return a.type == AccountType::equity; });
    Contact customer = firstContact(Contact::Kind::customer);
    Contact supplier = firstContact(Contact::Kind::vendor);
    BusinessDocument invoice;
    BusinessDocument bill;

    LargeBooks() : ReportBooks(SampleData::demo()) {
        transfer("2026-01-05", bank, capital, "123456789.01");
        transfer("2026-11-10", cost, bank, "234567890.12");
        transfer("2026-11-20", bank, sales, "345678901.23");
        transfer("2026-12-15", bank, sales, huge);
        transfer("2026-12-20", cost, bank, "987654321.09");
        trade();
        invoice = largeDocument(DocumentKind::invoice, "INV-9001", customer.id, "2026-10-01");
        bill = largeDocument(DocumentKind::bill, "BILL-9001", supplier.id, "2026-10-05");
        books.documents.append(invoice);
        books.documents.append(bill);
    }

    template <typename Is>
    [[nodiscard]] Account first(const Is& is) const {
        for (const Account& account : books.accounts)
            if (is(account)) return account;
        ADD_FAILURE() << "the demo chart has no such account";
        return {};
    }

    [[nodiscard]] Contact firstContact(Contact::Kind kind) const {
        for (const Contact& candidate : books.contacts)
            if (candidate.kind == kind) return candidate;
        ADD_FAILURE() << "the demo books have no such contact";
        return {};
    }

    // Shares of the first holding bought and sold for nine figures, and a dividend of
    // twenty-three digits, in December.
    void trade() {
        ASSERT_FALSE(books.holdings.empty());
        const Holding& holding = books.holdings.front();
        const auto make = [&](TradeKind kind, const char* date, const char* quantity, const char* price) {
            InvestmentTrade trade;
            trade.id = Uuid::random();
            trade.holdingID = holding.id;
            trade.kind = kind;
            trade.date = day(date);
            trade.quantity = dec(quantity);
            trade.price = dec(price);
            trade.cashAccountID = bank.id;
            return trade;
        };
        books.trades.append(make(TradeKind::buy, "2026-12-01", "1000000", "123.45"));
        books.trades.append(make(TradeKind::sell, "2026-12-10", "999999", "987.65"));
        InvestmentTrade dividend = make(TradeKind::income, "2026-12-18", "0", "0");
        dividend.amount = dec(huge);
        dividend.taxWithheld = dec("123456789.12");
        dividend.incomeKind = InvestmentIncomeKind::dividend;
        books.trades.append(dividend);
    }

    // An issued document of nine-figure lines and one of twenty-three digits, taxed.
    BusinessDocument largeDocument(DocumentKind kind, const char* number, const Uuid& contact,
                                   const char* issued) const {
        BusinessDocument d;
        d.id = Uuid::random();
        d.kind = kind;
        d.number = number;
        d.contactID = contact;
        d.issueDate = day(issued);
        d.dueDate = day(issued).addingDays(30);
        d.currency = books.reporting;
        d.status = DocumentStatus::issued;
        for (const auto& [description, quantity, price] :
             {std::tuple{"Studio build-out", "3", "123456789.01"}, std::tuple{"Licence of the catalogue", "1", huge}}) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = description;
            line.quantity = dec(quantity);
            line.unitPrice = dec(price);
            line.accountID = kind == DocumentKind::invoice ? sales.id : cost.id;
            if (!books.taxCodes.empty()) line.taxCodeID = books.taxCodes.front().id;
            d.lines.push_back(std::move(line));
        }
        return d;
    }
};

} // namespace kelvo::test
