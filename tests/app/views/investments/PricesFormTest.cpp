/*
 * Checks the model behind the price update sheet: which holdings it lists, how typed text becomes
 * a signed change, and what a save writes. A form keeps little more than the day, the typed prices
 * by holding id and an optional single holding. Rows, titles, notes and counts are asked for with
 * the books passed in, so a test can alter a form or the language and simply ask again. Saving
 * goes to a copy of the books where the fixture's own must stay as they were.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/views/investments/model/PricesForm.h"
#include "support/ScopedLanguage.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

const Locale priceLocale{"en_US"};

TEST(PricesFormTest, RowsAreTheHeldMarketHoldingsByTypeThenName) {
    Books b;
    const Holding beta = b.holding("Beta");
    const Holding alpha = b.holding("alpha");
    const Holding acme = b.holding("Acme", InvestmentType::funds);
    const Holding deposit = b.holding("Deposit", InvestmentType::deposits);
    const Holding bond = b.holding("Bond", InvestmentType::bonds);
    // This holding gets no trade, so nothing of it is held: it must be missing from the rows and
    // from the note's count of two.
    b.holding("Never bought");
    for (const Holding& h : {beta, alpha, acme, bond}) b.put(TradeKind::buy, h, "2026-01-10", "1", "100");
    b.put(TradeKind::buy, deposit, "2026-01-10", "1000", "1");
    PricesForm form{b.today, {}, std::nullopt};
    const std::vector<PriceRow> rows = form.rows(b.books, priceLocale);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].id(), beta.id) << "capitals sort before small letters";
    EXPECT_EQ(rows[1].id(), alpha.id);
    EXPECT_EQ(rows[2].id(), acme.id);
    EXPECT_EQ(rows[0].lastPrice, QStringLiteral("No price yet"));
    EXPECT_EQ(form.note(b.books),
              QStringLiteral("Not listed: 2 holdings valued at cost (Deposit, Bond). Their price changes nothing in the "
                             "books; set one from the holding’s panel if you want to see it."));
    EXPECT_EQ(form.count(b.books, priceLocale), QStringLiteral("0 of 3 changed"));
    EXPECT_EQ(form.saveTitle(b.books, priceLocale), QStringLiteral("Save prices"));
    {
        // In Arabic each Latin name in the list is one piece, so the bracket closes after the last.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const QString note = form.note(b.books);
        EXPECT_TRUE(note.contains(QStringLiteral("(") + isolatedName(QStringLiteral("Deposit")))) << note.toStdString();
        EXPECT_TRUE(note.contains(isolatedName(QStringLiteral("Bond")) + QStringLiteral(")."))) << note.toStdString();
    }
}

TEST(PricesFormTest, OnlyTypedPricesAboveZeroAreSavedAndChangesAreSigned) {
    Books b;
    const Holding stock = b.holding("Stock");
    const Holding other = b.holding("Other");
    b.put(TradeKind::buy, stock, "2026-01-10", "1", "40");
    b.put(TradeKind::buy, other, "2026-01-10", "1", "50");
    // The two dates differ on purpose: one price is 31 days old on the form's day, the other is of
    // that very day. The first drives the age warning, the second the replacement on save.
    setPrice(b.books, dec("40"), stock.id, day("2026-05-30"));
    setPrice(b.books, dec("50"), other.id, day("2026-06-30"));
    PricesForm form{b.today, {}, std::nullopt};
    // Rows are built afresh on each call, so a lookup after typing sees the new text. A missing
    // row records a failure and yields an empty row, letting the remaining checks run.
    const auto rowOf = [&](const Uuid& id) {
        for (const PriceRow& row : form.rows(b.books, priceLocale))
            if (row.id() == id) return row;
        ADD_FAILURE();
        return PriceRow{};
    };
    struct Case {
        const char* typed;
        const char* change;
        ColorRole color;
        std::size_t saved;
    };
    // Against a last price of 40, 42 gives 2 / 40 = +5.0%. 39.99 is a fall of 0.025%, which rounds
    // to an unsigned 0.0% yet keeps the negative colour. Zero still shows its full fall but is not
    // saved, and text that is no number shows no change.
    for (const Case& c : {Case{"42", "+5.0%", ColorRole::positive, 1}, Case{"39.99", "0.0%", ColorRole::negative, 1},
                          Case{"0", "\u2212100.0%", ColorRole::negative, 0}, Case{"abc", "", ColorRole::textTertiary, 0}}) {
        form.prices[stock.id] = c.typed;
        const PriceRow row = rowOf(stock.id);
        EXPECT_EQ(row.change, QString::fromUtf8(c.change)) << c.typed;
        EXPECT_EQ(row.changeColor, c.color) << c.typed;
        EXPECT_EQ(form.changes(b.books, priceLocale).size(), c.saved) << c.typed;
    }
    EXPECT_EQ(rowOf(stock.id).lastDate, QStringLiteral("\u26A0 May 30 · 31 days old"));
    EXPECT_EQ(rowOf(other.id).lastDate, QStringLiteral("Jun 30"));

    form.prices[stock.id] = "41";
    // The same figure as the last price still counts as typed, hence two prices to save and not
    // one.
    form.prices[other.id] = "50";
    EXPECT_EQ(form.saveTitle(b.books, priceLocale), QStringLiteral("Save 2 prices"));
    Workspace books = b.books;
    form.save(books, priceLocale);
    EXPECT_EQ(holding(books, stock.id)->prices.back().price, dec("41"));
    EXPECT_EQ(holding(books, other.id)->prices.size(), 1U) << "the price of that day is replaced";
}

TEST(PricesFormTest, OneHoldingIsListedWhateverItIs) {
    Books b;
    const Holding land = b.holding("Land", InvestmentType::realEstate);
    // Land has no trade and is valued at cost, so the general list would leave it out; naming it
    // as the single holding overrides both rules.
    PricesForm form{b.today, {}, land.id};
    ASSERT_EQ(form.rows(b.books, priceLocale).size(), 1U);
    EXPECT_EQ(form.title(b.books), QStringLiteral("Update price · Land"));
    EXPECT_TRUE(form.subtitle(b.books).startsWith(QStringLiteral("It is valued at cost")));
    EXPECT_TRUE(form.note(b.books).isEmpty());
    EXPECT_TRUE(form.count(b.books, priceLocale).isEmpty());
    // An id that matches no holding gives no rows and falls back to the general title.
    form.only = Uuid::random();
    EXPECT_TRUE(form.rows(b.books, priceLocale).empty());
    EXPECT_EQ(form.title(b.books), QStringLiteral("Update prices"));
}

} // namespace
} // namespace kelvo::investments_test
