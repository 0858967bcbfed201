#include <gtest/gtest.h>

#include <algorithm>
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

// The brand's states show the first issued invoice of a brand, whatever else it carries: in the
// fixture books that is the one with the payment plan, which the plan's states show as well.
// The run says it found it rather than "no brand".
TEST(InvoicePicksTest, TheBrandPickIsTheFirstIssuedBrandedInvoiceWithItsPlan) {
    const CapturedLines output;
    const Workspace books = Snapshot::invoicesBooks();
    const std::vector<Snapshot::InvoicePick> picks = Snapshot::invoicePicks(books);
    const Snapshot::InvoicePick* brand = named(picks, "brand");
    ASSERT_NE(brand, nullptr);
    EXPECT_EQ(brand->tab, "Unpaid");
    const auto qualifies = [](const BusinessDocument& d) {
        return d.kind == DocumentKind::invoice && !d.quoteStatus && !d.isCreditNote() && d.brandID &&
               d.status == DocumentStatus::issued;
    };
    EXPECT_TRUE(qualifies(brand->document));
    const auto first = std::find_if(books.documents.begin(), books.documents.end(), qualifies);
    ASSERT_NE(first, books.documents.end());
    EXPECT_EQ(brand->document.id, first->id);
    const Snapshot::InvoicePick* plan = named(picks, "plan");
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(brand->document.hasPlan());
    EXPECT_EQ(brand->document.id, plan->document.id);
    const std::vector<std::string> lines = output.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  no brand"), 0);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line == "  brand: " + brand->document.number + " [Overdue] USD lines 1 plan brand true";
    }));
}

} // namespace
} // namespace kelvo
