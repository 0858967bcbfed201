/*
 * Checks the wording of the question asked before another account takes over a role, such as the
 * one for invoices. preview builds the facts, and RoleSwitch::texts turns them into a title, an
 * explanation, a button and, if documents are still open, a notice. The second test repeats this
 * in several languages for their plural forms.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/chart/model/RoleSwitch.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::role_switch_test {
namespace {

using namespace test;

RoleSwitchPreview preview(AccountRole role, int open) {
    WorkspaceBooks b;
    // The role moves from 1200, which holds 500, to 1210. The open amount is 320 whenever
    // documents are open and zero otherwise, whatever their number, which is why both 2 invoices
    // and 1 bill read $320.00.
    RoleSwitchPreview result{role, b.account("1200", "Receivable", AccountType::asset),
                             b.account("1210", "Receivable EU", AccountType::asset), dec("500"), dec("0"), open,
                             dec(open > 0 ? "320" : "0")};
    return result;
}

TEST(RoleSwitchTest, TextsFollowTheRoleAndTheOpenDocuments) {
    const RoleSwitch::Texts invoices = RoleSwitch::texts(preview(AccountRole::receivable, 2), CurrencyCode::usd());
    EXPECT_EQ(invoices.title, QStringLiteral("Use 1210 · Receivable EU for invoices?"));
    EXPECT_TRUE(invoices.explanation.contains(QStringLiteral("Invoices already issued keep settling on 1200:")));
    EXPECT_TRUE(invoices.explanation.endsWith(QStringLiteral("Past entries don’t move: 1200 keeps its $500.00 and its history.")));
    EXPECT_EQ(invoices.confirm, QStringLiteral("Use 1210 for invoices"));
    // Fatal, because the notice is dereferenced next.
    ASSERT_TRUE(invoices.openNotice);
    EXPECT_TRUE(invoices.openNotice->startsWith(QStringLiteral("2 invoices are still open ($320.00) on 1200. They are paid off there")));

    const RoleSwitch::Texts bills = RoleSwitch::texts(preview(AccountRole::payable, 1), CurrencyCode::usd());
    ASSERT_TRUE(bills.openNotice);
    EXPECT_TRUE(bills.openNotice->startsWith(QStringLiteral("1 bill is still open ($320.00) on 1200.")));

    // Zero open documents give no notice at all, not one that counts 0.
    EXPECT_FALSE(RoleSwitch::texts(preview(AccountRole::payable, 0), CurrencyCode::usd()).openNotice);

    // The exchange role gets neither a purpose on the button nor the sentence about documents
    // already issued.
    const RoleSwitch::Texts exchange = RoleSwitch::texts(preview(AccountRole::exchange, 0), CurrencyCode::usd());
    EXPECT_EQ(exchange.confirm, QStringLiteral("Use 1210"));
    EXPECT_FALSE(exchange.explanation.contains(QStringLiteral("already issued")));
    EXPECT_FALSE(exchange.openNotice);
}

TEST(RoleSwitchTest, OpenDocumentsTakeThePluralFormsAndTheTitleKeepsTheAccountInOnePiece) {
    const QString fsi = QString(QChar(0x2068));
    const QString pdi = QString(QChar(0x2069));
    // Arabic has a dual, written without a digit for 2, and another form for 11. The fragments are
    // searched for, not compared whole.
    const struct {
        AppLanguage language;
        const char* format;
        int open;
        QString notice, title;
    } cases[] = {
        {AppLanguage::en, "en", 11, QStringLiteral("11 invoices are still open"),
         QStringLiteral("Use 1210 · Receivable EU for")},
        {AppLanguage::es, "es", 1, QStringLiteral("1 factura sigue abierta"), QStringLiteral("1210 · Receivable EU")},
        {AppLanguage::ar, "ar", 2, QStringLiteral("فاتورتان لا تزالان مفتوحتين"),
         fsi + QStringLiteral("1210 · Receivable EU") + pdi},
        {AppLanguage::ar, "ar", 11, QStringLiteral("11 فاتورةً لا تزال مفتوحة"),
         fsi + QStringLiteral("1210 · Receivable EU") + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The texts are built while the language is set; leaving the lambda ends it before the
        // checks.
        const RoleSwitch::Texts texts = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return RoleSwitch::texts(preview(AccountRole::receivable, c.open), CurrencyCode::usd());
        }();
        ASSERT_TRUE(texts.openNotice);
        EXPECT_TRUE(texts.openNotice->contains(c.notice)) << texts.openNotice->toStdString();
        EXPECT_TRUE(texts.title.contains(c.title)) << texts.title.toStdString();
    }
}

} // namespace
} // namespace kelvo::role_switch_test
