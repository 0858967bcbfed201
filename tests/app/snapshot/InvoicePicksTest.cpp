#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/snapshot/invoices/InvoicesStates.h"

namespace kelvo {
namespace {

using test::CapturedLines;

const Snapshot::InvoicePick* named(const std::vector<Snapshot::InvoicePick>& picks, const std::string& name) {
    const auto found =
        std::find_if(picks.begin(), picks.end(), [&](const Snapshot::InvoicePick& pick) { return pick.name == name; });
    return found == picks.end() ? nullptr : &*found;
}

// The brand's states show a brand alone: never the payment plan's document, and when the books
// have none of their own, an issued plan-free invoice under the brand their invoices use, made
// in a copy so the other states' books keep every document they had.
TEST(InvoicePicksTest, TheBrandPickIsABrandedInvoiceWithoutAPlan) {
    const CapturedLines quiet;
    const Workspace books = Snapshot::invoicesBooks();
    const std::vector<Snapshot::InvoicePick> picks = Snapshot::invoicePicks(books);
    const Snapshot::InvoicePick* plan = named(picks, "plan");
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->document.brandID.has_value());
    if (const Snapshot::InvoicePick* brand = named(picks, "brand")) {
        EXPECT_FALSE(brand->document.hasPlan());
        EXPECT_NE(brand->document.id, plan->document.id);
        return;
    }
    Workspace branded = books;
    const std::optional<Snapshot::InvoicePick> brand = Snapshot::brandAlone(branded, picks);
    ASSERT_TRUE(brand.has_value());
    EXPECT_EQ(brand->name, "brand");
    EXPECT_EQ(brand->tab, "Unpaid");
    EXPECT_EQ(brand->document.brandID, plan->document.brandID);
    EXPECT_FALSE(brand->document.hasPlan());
    EXPECT_EQ(brand->document.status, DocumentStatus::issued);
    EXPECT_NE(brand->document.number, plan->document.number);
    EXPECT_EQ(branded.documents.size(), books.documents.size() + 1);
    EXPECT_EQ(Snapshot::invoicePicks(books).size(), picks.size());
}

} // namespace
} // namespace kelvo
