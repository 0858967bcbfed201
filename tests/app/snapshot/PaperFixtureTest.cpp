#include <gtest/gtest.h>

#include <algorithm>

#include "app/snapshot/paper/PaperFixture.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/model/PaperPage.h"
#include "core/samples/SampleData.h"

namespace kelvo {
namespace {

const BusinessDocument* pickedDocument(const Snapshot::PaperFixture& fixture, const std::vector<Snapshot::PaperPick>& picks,
                                       const std::string& name) {
    const auto pick = std::find_if(picks.begin(), picks.end(), [&](const Snapshot::PaperPick& p) { return p.name == name; });
    if (pick == picks.end()) return nullptr;
    for (const BusinessDocument& document : fixture.books.documents)
        if (document.id == pick->id) return &document;
    return nullptr;
}

// The paper states print what their names promise from the worst-case books: the long invoice
// has its twenty-five lines and runs over pages, and the bill is a rupiah bill, in the currency
// of the other pages.
TEST(PaperFixtureTest, TheLongInvoiceAndTheBillAreMadeForThePaperRun) {
    Workspace sample = SampleData::stress();
    const LocalDate today = SampleData::pinnedToday(sample).value_or(LocalDate::today());
    const Snapshot::PaperFixture fixture = Snapshot::paperBooks(std::move(sample));
    const BusinessDocument* longest = pickedDocument(fixture, fixture.docs, "long-25-lines");
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(longest->lines.size(), 25u);
    PaperRequest request;
    request.document = *longest;
    EXPECT_EQ(PaperPage(fixture.books, request, today).lines().size(), 25u);
    int pages = 0;
    (void)DocumentPDF::documentPDF(fixture.books, request, today, &pages);
    EXPECT_GE(pages, 2);
    const BusinessDocument* unpaid = pickedDocument(fixture, fixture.docs, "unpaid");
    const BusinessDocument* bill = pickedDocument(fixture, fixture.bills, "bill");
    ASSERT_NE(unpaid, nullptr);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->kind, DocumentKind::bill);
    EXPECT_EQ(bill->currency, unpaid->currency);
    // Every document the run prints, and the three bills when the books hold a vendor credit.
    EXPECT_EQ(fixture.docs.size(), 18u);
    EXPECT_GE(fixture.bills.size(), 2u);
}

// The demo books hold not the stress books' long-named rupiah customer: the fixture names nothing
// to print, so a paper run without "--stress" writes no page and no index.
TEST(PaperFixtureTest, BooksWithoutTheRupiahCustomerGiveNothingToPrint) {
    const Snapshot::PaperFixture fixture = Snapshot::paperBooks(SampleData::demo());
    EXPECT_TRUE(fixture.docs.empty());
    EXPECT_TRUE(fixture.bills.empty());
}

} // namespace
} // namespace kelvo
