/*
 * Checks how the company value form turns a stored valuation rule into editable text and back.
 * Opening fills the text fields, building parses them into a rule or gives nothing when the field
 * in use is not acceptable, and the result and its lines are worked out over a set of books. The
 * tests pass one locale in both directions, since text written in one number style need not parse
 * in another.
 */
#include <gtest/gtest.h>

#include "app/views/investments/model/CompanyValueForm.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

const Locale us{"en_US"};

TEST(CompanyValueFormTest, OpensOnThreeTimesRevenueOrOnTheStoredRule) {
    const CompanyValueForm fresh = CompanyValueForm::open(std::nullopt, us);
    EXPECT_EQ(fresh.basis, CompanyValuation::Basis::revenueTTM);
    EXPECT_EQ(fresh.multiple, "3");
    EXPECT_TRUE(fresh.includeInvestments);
    EXPECT_TRUE(fresh.chipChosen("3", us));

    // Under the fixed basis the multiple is not the field in use, yet it must come back as 1 for
    // the whole rule to compare equal.
    CompanyValuation rule;
    rule.basis = CompanyValuation::Basis::fixed;
    rule.multiple = dec("1");
    rule.amount = dec("1234.56");
    EXPECT_EQ(CompanyValueForm::open(rule, us).amount, "1234.56");
    // Reopened and saved untouched, the rule stays as stored.
    EXPECT_EQ(CompanyValueForm::open(rule, us).built(us), rule);
    rule.basis = CompanyValuation::Basis::arr;
    rule.multiple = dec("2.25");
    // A stored amount of zero opens as an empty field, so a rule built on a multiple shows no
    // stray 0.
    rule.amount = dec("0");
    const CompanyValueForm stored = CompanyValueForm::open(rule, us);
    EXPECT_EQ(stored.amount, "");
    EXPECT_EQ(stored.multiple, "2.25");
    EXPECT_EQ(stored.built(us)->multiple, dec("2.25"));
}

// A basis title kept in Latin letters and a multiple's chip read in their own order in Arabic.
TEST(CompanyValueFormTest, BasisTitlesAndChipsKeepTheirOrderRightToLeft) {
    // The Arabic strings wrap the text in Unicode isolates, opened by U+2068 or U+2066 and closed
    // by U+2069. Without them the × or the brackets could move within a right-to-left line.
    const struct {
        const char* language;
        const char* arr;
        const char* chip;
    } cases[] = {
        {"en", "ARR (MRR × 12)", "3×"},
        {"de", "ARR (MRR × 12)", "3×"},
        {"ar", "\u2068ARR (MRR × 12)\u2069", "\u20663×\u2069"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        const QString arr = CompanyValueForm::basisTitle(CompanyValuation::Basis::arr);
        const QString chip = CompanyValueForm::chipText("3");
        EXPECT_EQ(arr, QString::fromUtf8(c.arr));
        EXPECT_EQ(chip, QString::fromUtf8(c.chip));
    }
}

TEST(CompanyValueFormTest, OnlyTheShownFieldDecidesTheRule) {
    struct Case {
        CompanyValuation::Basis basis;
        const char* multiple;
        const char* amount;
        bool valid;
    };
    using B = CompanyValuation::Basis;
    // A multiple has to be above zero, while a fixed amount may be zero but not negative. Text in
    // the field not in use is ignored even when it is no number: mrr with 2.5 and abc is valid.
    for (const Case& c : {Case{B::mrr, "0", "100", false}, Case{B::mrr, "-2", "", false}, Case{B::mrr, "abc", "", false},
                          Case{B::mrr, "2.5", "abc", true}, Case{B::fixed, "abc", "0", true},
                          Case{B::fixed, "3", "-1", false}}) {
        CompanyValueForm form;
        form.basis = c.basis;
        form.multiple = c.multiple;
        form.amount = c.amount;
        EXPECT_EQ(form.built(us).has_value(), c.valid) << c.multiple << " " << c.amount;
    }
    Books b;
    CompanyValueForm fixed;
    fixed.basis = B::fixed;
    fixed.amount = "500";
    const std::optional<ValuationResult> result = fixed.result(b.books, b.today, us);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value, dec("500"));
    EXPECT_EQ(fixed.lines(*result, b.books.reporting, us).size(), 1U) << "no cash lines, no investments";
    EXPECT_FALSE(b.books.valuation) << "the books are not touched";
}

} // namespace
} // namespace kelvo::investments_test
