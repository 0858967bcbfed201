#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "core/banking/BankAccounts.h"
#include "core/books/Workspace.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// Each test leaves the interface language it found, however it ends.
class AccountGroupTextTest : public ::testing::Test {
protected:
    const test::ScopedLanguage english{AppLanguage::en, test::ScopedLanguage::textsOnly};
};

TEST_F(AccountGroupTextTest, BuiltInGroupsReadInTheInterfaceLanguage) {
    const struct {
        AppLanguage language;
        const char* stored;
        const char* shown;
    } cases[] = {
        {AppLanguage::en, "Cost of sales", "Cost of sales"},
        {AppLanguage::ar, "Cost of sales", "تكلفة المبيعات"},
        {AppLanguage::ar, "Current assets", "الأصول المتداولة"},
        {AppLanguage::de, "Cost of sales", "Umsatzkosten"},
        {AppLanguage::de, "Long-term liabilities", "Langfristige Verbindlichkeiten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(accountGroupText(c.stored), QString::fromUtf8(c.shown));
    }
}

// The groups the program files the accounts it makes under read in the interface language too,
// taken from where the program names them, so a change of the stored name shows here.
TEST_F(AccountGroupTextTest, GroupsTheProgramFilesAccountsUnderReadInTheInterfaceLanguage) {
    Workspace books;
    const std::string investments = *investmentAccount(books, InvestmentType::stocks).group;
    const struct {
        AppLanguage language;
        std::string stored;
        const char* shown;
    } cases[] = {
        {AppLanguage::en, std::string(defaultGroupName(MoneyAccountKind::bank)), "Cash and bank"},
        {AppLanguage::ar, std::string(defaultGroupName(MoneyAccountKind::bank)), "النقد والبنوك"},
        {AppLanguage::ar, std::string(defaultGroupName(MoneyAccountKind::cash)), "النقد والبنوك"},
        {AppLanguage::ar, std::string(defaultGroupName(MoneyAccountKind::card)), "بطاقات الائتمان"},
        {AppLanguage::ar, investments, "الاستثمارات"},
        {AppLanguage::de, std::string(defaultGroupName(MoneyAccountKind::card)), "Kreditkarten"},
        {AppLanguage::ja, investments, "投資その他の資産"},
        {AppLanguage::de, investments, "Finanzanlagen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(accountGroupText(c.stored), QString::fromUtf8(c.shown));
    }
    // Renamed, or written by the owner in another case, the group keeps its stored text.
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    for (const char* stored : {"Cash and banks", "credit cards", "Investments "}) EXPECT_EQ(accountGroupText(stored), stored);
}

// The sample books are the program's own: every group they file accounts under reads in the
// interface language, as the suggested groups do.
TEST_F(AccountGroupTextTest, EveryGroupOfTheSampleBooksReadsInTheInterfaceLanguage) {
    const Workspace books = SampleData::demo();
    std::set<std::string> groups;
    for (const Account& account : books.accounts)
        if (account.group) groups.insert(*account.group);
    ASSERT_GE(groups.size(), 6u);
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    for (const std::string& group : groups) {
        SCOPED_TRACE(group);
        EXPECT_NE(accountGroupText(group), QString::fromStdString(group));
    }
}

TEST_F(AccountGroupTextTest, OwnGroupsStayAsWritten) {
    // A group the owner named, even one equal to a built-in name but for case or spacing, and
    // an interface text that is no group name, keep their stored text.
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    for (const char* stored : {"Studio gear", "cost of sales", "Cost of sales ", "Bank account", ""}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(accountGroupText(stored), QString::fromUtf8(stored));
    }
}

} // namespace
} // namespace kelvo
