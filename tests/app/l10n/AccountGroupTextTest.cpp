#include <gtest/gtest.h>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"

namespace kelvo {
namespace {

class AccountGroupTextTest : public ::testing::Test {
protected:
    void TearDown() override { L10n::use(AppLanguage::en); }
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
        L10n::use(c.language);
        EXPECT_EQ(accountGroupText(c.stored), QString::fromUtf8(c.shown));
    }
}

TEST_F(AccountGroupTextTest, OwnGroupsStayAsWritten) {
    // A group the owner named, even one equal to a built-in name but for case or spacing, and
    // an interface text that is no group name, keep their stored text.
    L10n::use(AppLanguage::ar);
    for (const char* stored : {"Studio gear", "cost of sales", "Cost of sales ", "Bank account", ""}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(accountGroupText(stored), QString::fromUtf8(stored));
    }
}

} // namespace
} // namespace kelvo
