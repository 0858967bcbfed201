#include <gtest/gtest.h>

#include "core/records/PaymentPlan.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

PaymentTerm planTerm(unsigned n, const char* due, const char* amount) {
    return PaymentTerm{id(n), day(due), dec(amount), std::nullopt, std::nullopt, std::nullopt};
}

TEST(PaymentPlanTest, OrdersByDueDateThenIdText) {
    const PaymentPlan plan{PlanBilling::upFront,
                           {planTerm(0xB, "2026-05-01", "1"), planTerm(0xA, "2026-05-01", "2"), planTerm(3, "2026-04-01", "3")}};
    const auto ordered = plan.ordered();
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].id, id(3));
    EXPECT_EQ(ordered[1].id, id(0xA));
    EXPECT_EQ(ordered[2].id, id(0xB));
    // Ids whose texts differ by a digit against a letter: digits sort first, as in the text.
    const PaymentPlan mixed{PlanBilling::upFront, {planTerm(0xA0, "2026-05-01", "1"), planTerm(0x90, "2026-05-01", "1")}};
    EXPECT_EQ(mixed.ordered()[0].id, id(0x90));
    EXPECT_EQ(plan.sum(), dec("6"));
    EXPECT_EQ(PaymentPlan{}.sum(), dec("0"));
}

} // namespace
} // namespace kelvo
