#pragma once

// Books with a bank account and holdings for the tests of the investments engine: trades are
// typed as (kind, holding, date, quantity, price) and recorded through the engine.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "support/Values.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::test {

/// Runs `operation`, which must throw `E`, and checks that the books are then exactly as they
/// were; gives the refusal (a failure is recorded when nothing or something else is thrown).
template <typename E, typename Operation>
E refusal(const Workspace& books, Operation operation) {
    const Workspace before = books;
    try {
        operation();
    } catch (const E& error) {
        EXPECT_EQ(books, before) << error.what();
        return error;
    }
    ADD_FAILURE() << "nothing was refused";
    throw std::logic_error("nothing was refused");
}

class InvestmentBooks : public WorkspaceBooks {
public:
    explicit InvestmentBooks(CurrencyCode reporting = CurrencyCode::usd()) : WorkspaceBooks(reporting) {
        bank = account("1000", "Bank", AccountType::asset, true);
        books.rates.reporting = reporting;
    }

    /// Sets the rate of `currency` from `date` on.
    void rate(CurrencyCode currency, const char* date, const char* units) {
        books.rates.set(ExchangeRate{std::move(currency), day(date), dec(units)});
    }

    /// Saves a new holding and returns it as stored.
    Holding holding(const char* name, InvestmentType type = InvestmentType::stocks,
                    std::optional<CurrencyCode> currency = std::nullopt,
                    std::optional<std::string> symbol = std::nullopt) {
        Holding h;
        h.id = Uuid::random();
        h.name = name;
        h.type = type;
        h.currency = currency.value_or(books.reporting);
        h.symbol = std::move(symbol);
        save(books, h);
        return *kelvo::holding(books, h.id);
    }

    /// A trade not yet recorded, through the bank account.
    InvestmentTrade trade(TradeKind kind, const Holding& holding, const char* date, const char* quantity = "0",
                          const char* price = "0") const {
        InvestmentTrade t;
        t.id = Uuid::random();
        t.holdingID = holding.id;
        t.kind = kind;
        t.date = day(date);
        t.quantity = dec(quantity);
        t.price = dec(price);
        t.cashAccountID = bank.id;
        return t;
    }

    /// Records `t` and returns it as stored.
    InvestmentTrade put(const InvestmentTrade& t) {
        (void)record(books, t, EntrySource::manual());
        return stored(t.id);
    }

    /// Records a trade of `kind` and returns it as stored.
    InvestmentTrade put(TradeKind kind, const Holding& holding, const char* date, const char* quantity,
                        const char* price) {
        return put(trade(kind, holding, date, quantity, price));
    }

    /// The stored trade with `tradeID`.
    InvestmentTrade stored(const Uuid& tradeID) const {
        for (const InvestmentTrade& t : books.trades) {
            if (t.id == tradeID) return t;
        }
        ADD_FAILURE() << "no trade " << tradeID.toString();
        return {};
    }

    /// The entry the stored trade `tradeID` names.
    JournalEntry entryOf(const Uuid& tradeID) const {
        const auto entryID = stored(tradeID).entryID;
        for (const JournalEntry& e : books.entries) {
            if (entryID && e.id == *entryID) return e;
        }
        ADD_FAILURE() << "no entry for trade " << tradeID.toString();
        return {};
    }

    /// The account with `code`.
    Account accountCoded(const char* code) const {
        for (const Account& a : books.accounts) {
            if (a.code == code) return a;
        }
        ADD_FAILURE() << "no account " << code;
        return {};
    }

    Account bank;
};

} // namespace kelvo::test
