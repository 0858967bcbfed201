/*
 * Turns requests to open an editor into routes and checks what comes back: sheetRoute takes an
 * EditorSheet and a SheetInputs and answers either a SheetRoute or a SheetRefusal with a reason.
 * The fixture holds one sample Workspace, and inputs() lends it together with a fixed day, so a
 * test can change its own copy of the inputs before routing. Where a route is expected, route()
 * unwraps the answer; where a refusal is expected, the test looks at the variant itself.
 */
#include <gtest/gtest.h>

#include "app/store/SheetRoute.h"
#include "support/SampleBooks.h"

namespace kelvo {
namespace {

struct SheetRouteTest : ::testing::Test {
    Workspace books = test::demoSample();
    SheetInputs inputs() const {
        SheetInputs in;
        // Borrowed, not copied: the inputs are good only while the fixture lives, and a change to
        // books is seen by inputs made earlier.
        in.books = &books;
        // Differs from the 12 October and 30 September used below, so a route that fell back to
        // today would show.
        in.today = LocalDate(2026, 10, 31);
        return in;
    }
    static SheetRoute route(const std::variant<SheetRoute, SheetRefusal>& result) {
        // A refusal makes std::get throw std::bad_variant_access, which fails the test at once.
        // The route is returned by value, so it outlives a temporary result.
        return std::get<SheetRoute>(result);
    }
};

TEST_F(SheetRouteTest, TheEntryEditorTakesTheOfferedDayAndTheLastChoices) {
    SheetInputs in = inputs();
    in.newEntryDate = LocalDate(2026, 10, 12);
    in.lastTransactionKind = TransactionKind::moneyIn;
    const Uuid lastBank = Uuid::random();
    in.lastBankAccountID = lastBank;
    // Set before both requests: Entry must still take the offered 12 October, while NewEntry takes
    // the statement's 30 September.
    in.reconciling = ReconcilingContext{Uuid::random(), LocalDate(2026, 9, 30)};

    const SheetRoute entry = route(sheetRoute(sheets::Entry{}, in));
    EXPECT_EQ(entry.editor, EditorKind::entry);
    EXPECT_EQ(entry.today, LocalDate(2026, 10, 12));
    EXPECT_EQ(entry.kind, TransactionKind::moneyIn);
    EXPECT_EQ(entry.bankID, lastBank);

    // A new entry joins the reconciliation on its statement date; the offered day is not asked.
    const SheetRoute joined = route(sheetRoute(sheets::NewEntry{TransactionKind::moneyOut, std::nullopt}, in));
    EXPECT_EQ(joined.today, LocalDate(2026, 9, 30));
    EXPECT_EQ(joined.bankID, lastBank);
    const Uuid chosen = Uuid::random();
    // An account named in the request wins over the last one used; the request above named none
    // and got lastBank.
    EXPECT_EQ(route(sheetRoute(sheets::NewEntry{TransactionKind::moneyOut, chosen}, in)).bankID, chosen);
}

TEST_F(SheetRouteTest, RecordsNamedByIdAreLookedUpAndTheirAbsenceRefused) {
    const BusinessDocument& document = books.documents[0];
    const SheetRoute payment = route(sheetRoute(sheets::Payment{document.id}, inputs()));
    EXPECT_EQ(payment.editor, EditorKind::payment);
    EXPECT_EQ(payment.document->id, document.id);
    EXPECT_FALSE(payment.refund);
    EXPECT_TRUE(route(sheetRoute(sheets::Refund{document.id}, inputs())).refund);

    const JournalEntry& entry = books.entries[books.entries.size() - 1];
    EXPECT_EQ(route(sheetRoute(sheets::VoidEntry{entry.id}, inputs())).entry->id, entry.id);

    // A group is found by its type and name in the accounts that hold it.
    const Account* grouped = nullptr;
    for (const Account& account : books.accounts)
        if (account.group && !grouped) grouped = &account;
    // The group's name is dereferenced from here on, so sample books without a grouped account
    // stop the test.
    ASSERT_NE(grouped, nullptr);
    EXPECT_EQ(route(sheetRoute(sheets::RenameGroup{grouped->type, *grouped->group}, inputs())).editor,
              EditorKind::renameGroup);

    // Each request asks for something the books lack. The group keeps its real type and changes
    // only its name, so a lookup by type alone would find it and fail here.
    const EditorSheet missing[] = {sheets::RenameGroup{grouped->type, *grouped->group + " (gone)"},
                                   sheets::Payment{Uuid::random()}, sheets::Refund{Uuid::random()},
                                   sheets::VoidEntry{Uuid::random()}, sheets::Proposal{Uuid::random()},
                                   sheets::TaxPayment{Uuid::random(), LocalDate(2026, 1, 1)},
                                   sheets::TaxFilingSheet{Uuid::random(), LocalDate(2026, 1, 1)}};
    for (const EditorSheet& sheet : missing) {
        SCOPED_TRACE(sheetID(sheet));
        const auto result = sheetRoute(sheet, inputs());
        ASSERT_TRUE(std::holds_alternative<SheetRefusal>(result));
        EXPECT_FALSE(std::get<SheetRefusal>(result).reason.isEmpty());
    }
}

TEST_F(SheetRouteTest, TaxReturnsAreFoundByAccountAndPeriodStart) {
    const std::vector<TaxReturn> returns = taxReturns(books, inputs().today);
    ASSERT_FALSE(returns.empty());
    const TaxReturn& first = returns.front();
    const SheetRoute payment = route(sheetRoute(sheets::TaxRefund{first.account.id, first.period.start}, inputs()));
    EXPECT_EQ(payment.editor, EditorKind::taxPayment);
    EXPECT_TRUE(payment.refund);
    EXPECT_EQ(payment.taxReturn->period, first.period);
    // One day past the start is refused: the start has to match exactly, not just fall near the
    // return's period.
    EXPECT_TRUE(std::holds_alternative<SheetRefusal>(
        sheetRoute(sheets::TaxFilingSheet{first.account.id, first.period.start.addingDays(1)}, inputs())));
}

TEST_F(SheetRouteTest, AScenarioChangeIsNewUnlessItsScenarioHoldsIt) {
    const Scenario* withChanges = nullptr;
    for (const Scenario& scenario : books.scenarios) {
        if (!scenario.adjustments.empty()) withChanges = &scenario;
    }
    ASSERT_NE(withChanges, nullptr);
    const Adjustment existing = withChanges->adjustments.front();
    EXPECT_FALSE(route(sheetRoute(sheets::EditAdjustment{withChanges->id, existing}, inputs())).isNew);
    // Same content under a new id, which shows that the id decides whether the change is new.
    Adjustment fresh = existing;
    fresh.id = Uuid::random();
    EXPECT_TRUE(route(sheetRoute(sheets::EditAdjustment{withChanges->id, fresh}, inputs())).isNew);
    // An unknown scenario is not refused here, unlike the missing records above: the change counts
    // as new.
    EXPECT_TRUE(route(sheetRoute(sheets::EditAdjustment{Uuid::random(), existing}, inputs())).isNew);
}

TEST_F(SheetRouteTest, ACreditNoteForWhatCannotBeCreditedIsRefusedWithItsReason) {
    const auto result = sheetRoute(sheets::CreditNote{Uuid::random()}, inputs());
    ASSERT_TRUE(std::holds_alternative<SheetRefusal>(result));
    EXPECT_FALSE(std::get<SheetRefusal>(result).reason.isEmpty());
}

TEST_F(SheetRouteTest, EveryCaseNamesAnEditorWithATitle) {
    // The array shares its name with the sheets namespace; a name before :: is looked up only
    // among namespaces and types, so the initializers still resolve.
    const EditorSheet sheets[] = {sheets::Pending{}, sheets::CompanyValue{}, sheets::Prices{},
                                  sheets::InvestmentSettingsSheet{}, sheets::NewQuote{},
                                  sheets::AIProvider{std::nullopt, std::nullopt, 0}};
    for (const EditorSheet& sheet : sheets) {
        const auto result = sheetRoute(sheet, inputs());
        ASSERT_TRUE(std::holds_alternative<SheetRoute>(result));
        EXPECT_FALSE(editorTitle(std::get<SheetRoute>(result).editor).empty());
    }
}

} // namespace
} // namespace kelvo
