/*
 * Checks the arithmetic and storage of tax codes and the income tax reserve. Rate tables compare
 * exact decimals for rounding, what is left to set aside, and the loss and covered flags. Between
 * them, a workspace holding one tax code is encoded, decoded and then damaged in its text, to show
 * that a bad code fails the whole read.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/IncomeTaxReserve.h"
#include "core/records/TaxCode.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
using test::hasKey;

TEST(TaxCodeTest, TaxIsRoundedToTheCurrencyHalvesAwayFromZero) {
    struct Row {
        const char* amount;
        const char* currency;
        const char* rate;
        const char* tax;
    };
    // Exact halves tell the rounding rule apart: 1.25 at 0.1 is 0.125 and must give 0.13, where
    // rounding to even would give 0.12. The currency sets the places: 1357.95 becomes 1358 in IDR,
    // and 0.5025 becomes 0.503 in BHD.
    const Row rows[] = {
        {"100.00", "USD", "0.075", "7.50"}, {"1.25", "USD", "0.1", "0.13"},   {"-1.25", "USD", "0.1", "-0.13"},
        {"12345", "IDR", "0.11", "1358"},   {"33.33", "EUR", "0.21", "7.00"}, {"99.99", "USD", "0", "0"},
        {"1.005", "BHD", "0.5", "0.503"},
    };
    for (const Row& row : rows) {
        TaxCode code;
        code.rate = dec(row.rate);
        const Money tax = code.tax(Money(dec(row.amount), CurrencyCode(row.currency)));
        EXPECT_EQ(tax.amount, dec(row.tax)) << row.amount << " " << row.currency << " at " << row.rate;
        EXPECT_EQ(tax.currency, CurrencyCode(row.currency));
    }
}

TEST(TaxCodeTest, BooksWithAnUnreadableCodeCannotBeRead) {
    Workspace books = emptyBooks("Tax", CurrencyCode::usd());
    TaxCode code;
    code.id = Uuid::random();
    code.code = "ST";
    code.name = "Sales tax";
    code.rate = dec("0.1");
    books.taxCodes = {code};
    const std::string text = books.encoded();
    // Optional fields that are unset leave no key in the text at all.
    EXPECT_FALSE(hasKey(text, "payableAccountID"));
    EXPECT_FALSE(hasKey(text, "filing"));
    EXPECT_EQ(Workspace::decode(text).taxCodes[0], code);

    // Each edit of the stored code alone must make the whole file unreadable.
    const std::size_t codes = text.find("\"taxCodes\"");
    ASSERT_NE(codes, std::string::npos);
    for (const auto& [from, to] :
         {std::pair{"\"sales\"", "\"Sales\""}, std::pair{"\"sales\"", "\"vat\""}, std::pair{"\"rate\"", "\"rates\""}}) {
        std::string broken = text;
        // The search starts at the tax codes, so a matching word earlier in the books is not
        // edited by mistake. The edits cover wrong letter case, an unknown value and a missing
        // key.
        const std::size_t at = broken.find(from, codes);
        ASSERT_NE(at, std::string::npos) << from;
        broken.replace(at, std::string(from).size(), to);
        EXPECT_ANY_THROW((void)Workspace::decode(broken)) << to;
    }
}

TEST(IncomeTaxReserveTest, EstimateAndWhatIsLeftToSetAside) {
    struct Row {
        const char* name;
        const char* profit;
        const char* rate;
        const char* paid;
        const char* estimate;
        const char* left;
        bool loss;
        bool covered;
    };
    // Being covered takes more than paying at least the estimate: zero profit with nothing paid,
    // and a loss with 100 paid, both expect false. An overpayment leaves 0 to set aside, not -50.
    const Row rows[] = {
        {"two places, halves away", "12345.678", "0.25", "0", "3086.42", "3086.42", false, false},
        {"zero profit", "0", "0.25", "0", "0", "0", false, false},
        {"a loss, whatever was paid", "-500", "0.25", "100", "0", "0", true, false},
        {"paid more than the estimate", "1000", "0.2", "250", "200", "0", false, true},
        {"paid exactly the estimate", "1000", "0.2", "200", "200", "0", false, true},
        {"part paid", "1000", "0.2", "50", "200", "150", false, false},
        {"a half cent rounds away", "1001", "0.125", "0", "125.13", "125.13", false, false},
    };
    for (const Row& row : rows) {
        const IncomeTaxReserve reserve{dec(row.profit), dec(row.rate), dec(row.paid)};
        EXPECT_EQ(reserve.estimatedTax(), dec(row.estimate)) << row.name;
        EXPECT_EQ(reserve.stillToSetAside(), dec(row.left)) << row.name;
        EXPECT_EQ(reserve.isLoss(), row.loss) << row.name;
        EXPECT_EQ(reserve.isCovered(), row.covered) << row.name;
    }
}

} // namespace
} // namespace kelvo
