/*
 * Checks the text ids that sheetID gives to editor sheets by running a table of sheet values
 * against the exact strings expected, then comparing two entry sheets with each other.
 */
#include <gtest/gtest.h>

#include "app/store/EditorSheet.h"

namespace kelvo {
namespace {

TEST(EditorSheetTest, IdsAreBuiltFromTheCaseAndItsParts) {
    // The parse result is dereferenced unchecked, so this literal must stay a well-formed UUID.
    const Uuid contactID = *Uuid::parse("11111111-2222-3333-4444-555555555555");
    Contact contact;
    contact.id = contactID;
    struct Row {
        const char* name;
        EditorSheet sheet;
        std::string want;
    };
    // An absent optional usually leaves its part empty but keeps the hyphen: a trade with no
    // holding gives "trade-new--buy", and an income account with no group ends in "income-". The
    // provider sheet instead writes "any" and "new" for its two absent values. A true bank flag
    // appends "-bank"; a false one adds nothing.
    const std::vector<Row> rows{
        {"new contact", sheets::EditContact{}, "contact-new"},
        {"contact", sheets::EditContact{contact}, "contact-" + contactID.toString()},
        {"money out without a bank", sheets::NewEntry{TransactionKind::moneyOut, std::nullopt}, "entry-new-moneyOut-"},
        {"income account", sheets::NewAccount{AccountType::income, std::nullopt, false}, "account-new-income-"},
        {"income bank in a group", sheets::NewAccount{AccountType::income, "Sales", true},
         "account-new-income-Sales-bank"},
        {"any provider", sheets::AIProvider{std::nullopt, std::nullopt, 0}, "ai-provider-any-new-0"},
        {"new bill", sheets::Document{DocumentKind::bill, std::nullopt}, "bill-new"},
        {"invoice for a contact", sheets::NewDocument{DocumentKind::invoice, contactID},
         "invoice-new-" + contactID.toString()},
        {"tax payment", sheets::TaxPayment{contactID, LocalDate(2026, 4, 1)},
         "tax-payment-" + contactID.toString() + "-2026-04-01"},
        {"trade without a holding", sheets::NewTrade{std::nullopt, TradeKind::buy}, "trade-new--buy"},
        {"holding group", sheets::RenameHoldingName{HoldingNameKind::group, "Funds"}, "holding-name-group-Funds"},
        {"new holding", sheets::NewHolding{"Broker", std::nullopt}, "holding-new-Broker-"},
        {"pending", sheets::Pending{}, "pending"},
        {"investment settings", sheets::InvestmentSettingsSheet{}, "investment-settings"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheetID(row.sheet), row.want);
    }
    // Only the difference matters here, so neither id's wording is pinned.
    EXPECT_NE(sheetID(sheets::Entry{}), sheetID(sheets::VoidEntry{contactID}));
}

} // namespace
} // namespace kelvo
