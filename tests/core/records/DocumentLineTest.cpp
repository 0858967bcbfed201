/*
 * Runs a table of lines through the gross and net calculations, covering rounding to the
 * currency's decimals and both kinds of discount.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/records/DocumentLine.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

TEST(DocumentLineTest, RoundsGrossAndDiscountsPerLine) {
    struct Case {
        const char* name;
        const char* quantity;
        const char* price;
        std::optional<LineDiscount> discount;
        CurrencyCode currency;
        const char* gross;
        const char* net;
    };
    // Three times 33.335 is 100.005, which rounds to 100.01. Ten percent of that is 10.001, taken
    // off as 10.00, leaving 90.01. Rupiah amounts have no decimals here, so 1.5 becomes 2. A fixed
    // discount stops at zero on a positive line, but takes -20 down to -25.
    const Case cases[] = {
        {"half up", "3", "33.335", std::nullopt, CurrencyCode::usd(), "100.01", "100.01"},
        {"half away from zero", "-3", "33.335", std::nullopt, CurrencyCode::usd(), "-100.01", "-100.01"},
        {"no decimals", "3", "0.5", std::nullopt, CurrencyCode::idr(), "2", "2"},
        {"percent of rounded gross", "3", "33.335", LineDiscount{LineDiscountKind::percent, dec("10")},
         CurrencyCode::usd(), "100.01", "90.01"},
        {"fixed never below zero", "1", "100", LineDiscount{LineDiscountKind::amount, dec("150")}, CurrencyCode::usd(),
         "100", "0"},
        {"fixed on a negative line", "1", "-20", LineDiscount{LineDiscountKind::amount, dec("5")}, CurrencyCode::usd(),
         "-20", "-25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentLine l;
        l.quantity = dec(c.quantity);
        l.unitPrice = dec(c.price);
        l.discount = c.discount;
        EXPECT_EQ(l.gross(c.currency), dec(c.gross));
        EXPECT_EQ(l.net(c.currency), dec(c.net));
    }
}

} // namespace
} // namespace kelvo
