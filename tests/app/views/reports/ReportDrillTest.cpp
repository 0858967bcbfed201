#include <gtest/gtest.h>

#include "app/views/reports/model/MonthEndPack.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportDrill.h"
#include "core/documents/DocumentPosting.h"
#include "core/samples/SampleData.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/Values.h"

namespace kelvo::report_drill_test {
namespace {

using test::day;

// The drill panel's badge says whether the panel's figure (the account's balance, or its
// movement over the column's period) agrees with the report's cell: only where the cell is
// that. A cash-flow line of an account is a change of cash, a trial balance's cells are its
// debit and credit sides, and a cash-basis statement leaves out what was not paid: none gets
// a badge, where they once read "Differs from Cash flow by …".
TEST(ReportDrillTest, TheBadgeComparesOnlyACellThatIsTheAccountsBalanceOrMovement) {
    const test::ScopedFormatLanguage english{"en"};
    const Workspace books = SampleData::demo();
    const LocalDate month = SampleData::demoToday().startOfMonth().addingMonths(-1);
    const ReportContext context{books, SampleData::demoToday()};
    const std::vector<Report> reports =
        MonthEndPack::reports(books, month,
                              {PackPart::profitAndLoss, PackPart::balanceSheet, PackPart::cashFlow, PackPart::trialBalance},
                              false);
    const auto reportOf = [&](ReportKind kind) {
        for (const Report& report : reports)
            if (report.kind == kind) return report;
        ADD_FAILURE() << ReportCaptions::kindTitleKey(kind);
        return Report{};
    };
    Report cashBasis = reportOf(ReportKind::profitAndLoss);
    cashBasis.basis = ReportBasis::cash;
    const struct {
        const char* name;
        Report report;
        bool badged;
    } cases[] = {{"profit and loss", reportOf(ReportKind::profitAndLoss), true},
                 {"balance sheet", reportOf(ReportKind::balanceSheet), true},
                 {"cash flow", reportOf(ReportKind::cashFlow), false},
                 {"trial balance", reportOf(ReportKind::trialBalance), false},
                 {"cash-basis profit and loss", cashBasis, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.report.columns.empty());
        int rows = 0;
        for (const ReportRow& row : c.report.rows) {
            if (!row.accountID || row.values.empty() || !row.values.front()) continue;
            const Account* account = accountWithID(books, *row.accountID);
            ASSERT_TRUE(account);
            const ReportDrill drill = ReportDrill::make(context, *account, c.report, c.report.columns.front());
            ++rows;
            if (!c.badged) {
                EXPECT_FALSE(drill.badge) << account->displayName() << ": " << drill.badge->text.toStdString();
            } else if (account->type == AccountType::expense || (account->type == AccountType::asset && account->isBank)) {
                ASSERT_TRUE(drill.badge) << account->displayName();
                EXPECT_TRUE(drill.badge->matches) << account->displayName() << ": " << drill.badge->text.toStdString();
            }
        }
        EXPECT_GT(rows, 0) << "no account rows";
    }
}

// The badge names the report as the screen's title does, in the interface's language: "Stimmt mit
// Bilanz überein", not the report's English name inside a German sentence.
TEST(ReportDrillTest, TheBadgeNamesTheReportInTheInterfacesLanguage) {
    const Workspace books = SampleData::demo();
    const LocalDate month = SampleData::demoToday().startOfMonth().addingMonths(-1);
    const ReportContext context{books, SampleData::demoToday()};
    const struct {
        AppLanguage language;
        ReportKind kind;
        const char* title;
    } cases[] = {{AppLanguage::en, ReportKind::balanceSheet, "Balance sheet"},
                 {AppLanguage::de, ReportKind::balanceSheet, "Bilanz"},
                 {AppLanguage::de, ReportKind::profitAndLoss, "Gewinn- und Verlustrechnung"},
                 {AppLanguage::ja, ReportKind::balanceSheet, "貸借対照表"},
                 {AppLanguage::ja, ReportKind::profitAndLoss, "損益計算書"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const test::ScopedLanguage inLanguage(c.language);
        const PackPart part = c.kind == ReportKind::balanceSheet ? PackPart::balanceSheet : PackPart::profitAndLoss;
        const std::vector<Report> reports = MonthEndPack::reports(books, month, {part}, false);
        ASSERT_EQ(reports.size(), 1u);
        const Report& report = reports.front();
        int badged = 0;
        for (const ReportRow& row : report.rows) {
            if (!row.accountID || row.values.empty() || !row.values.front()) continue;
            const Account* account = accountWithID(books, *row.accountID);
            ASSERT_TRUE(account);
            const ReportDrill drill = ReportDrill::make(context, *account, report, report.columns.front());
            if (!drill.badge) continue;
            ++badged;
            EXPECT_TRUE(drill.badge->text.contains(QString::fromUtf8(c.title))) << drill.badge->text.toStdString();
        }
        EXPECT_GT(badged, 0);
    }
}

} // namespace
} // namespace kelvo::report_drill_test
