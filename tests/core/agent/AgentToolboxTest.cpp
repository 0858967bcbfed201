/*
 * Checks the tool that turns a posted sale into an invoice: its answer, its refusals and the
 * schema it offers to agents. The first two tests post a balanced sale into a fresh shop and call
 * the tool directly with a permission; an answer comes back as an optional outcome, while a
 * refusal is thrown as a ToolError. A copy of the books taken beforehand shows that neither a
 * request for approval nor a refusal changes them.
 */
#include <gtest/gtest.h>

#include "core/agent/AgentToolbox.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

Uuid postSale(Shop& shop, const char* amount) {
    return test::postSale(shop, {{"Bank account", amount, "0"}, {"Sales", "0", amount}});
}

TEST(AgentToolboxTest, SaleInvoiceToolAnswersWithTheInvoice) {
    Shop shop;
    (void)postSale(shop, "12.50");
    // The lower-case number and the padded name must still find JE-1054 and the customer Acme.
    const JSONValue input = JSONValue::makeObject({{"entry_number", "je-1054"}, {"contact_name", "  acme\t"}});
    const auto outcome = AgentToolbox::runSaleInvoice("invoice_from_sale", input, shop.books, AgentPermission::allow);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->changed);
    // Posted as 12.50, told as 12.5: the trailing zero goes.
    EXPECT_EQ(outcome->result["total"]->string(), "12.5");
    EXPECT_EQ(outcome->result["number"]->string(), "INV-0001");
    EXPECT_EQ(outcome->result["replaces"]->string(), "JE-1054");
    EXPECT_EQ(outcome->result["paid"]->flag(), true);
    EXPECT_EQ(outcome->result["message"]->string(),
              "Issued INV-0001, paid on 2026-03-02 into the same account, and voided JE-1054 so the income counts "
              "once. The user can undo it in Activity.");
}

TEST(AgentToolboxTest, SaleInvoiceToolRefusals) {
    Shop shop;
    (void)postSale(shop, "100");
    // An unknown tool name gives an empty optional and no ToolError, so a caller can tell it from
    // a refusal.
    EXPECT_FALSE(AgentToolbox::runSaleInvoice("other_tool", JSONValue(), shop.books, AgentPermission::allow));

    const Workspace before = shop.books;
    const auto asked = AgentToolbox::runSaleInvoice(
        "invoice_from_sale", JSONValue::makeObject({{"entry_number", "JE-1054"}}), shop.books, AgentPermission::ask);
    EXPECT_EQ(asked->result["status"]->string(), "needs_approval");
    EXPECT_FALSE(asked->changed);
    EXPECT_EQ(shop.books, before);

    // Gives the refusal's words, or an empty string when the call goes through, which then fails
    // the comparison.
    const auto message = [&](const JSONValue& input) {
        try {
            (void)AgentToolbox::runSaleInvoice("invoice_from_sale", input, shop.books, AgentPermission::allow);
        } catch (const ToolError& error) {
            return error.message();
        }
        return std::string();
    };
    EXPECT_EQ(message(JSONValue::makeObject({{"entry_number", "JE-9"}})),
              "No entry JE-9 \u2014 use search_entries to find its number.");
    EXPECT_EQ(message(JSONValue::makeObject({{"entry_number", "JE-1054"}, {"contact_name", "Nobody"}})),
              "No contact called Nobody. Save it first with save_contact, or use list_contacts.");
    // The sale was posted without a contact, so the number is found and only the customer is
    // lacking.
    EXPECT_EQ(message(JSONValue::makeObject({{"entry_number", "JE-1054"}})),
              "JE-1054 has no customer. Pass contact_name with the customer to invoice. Nothing was changed.");
    EXPECT_EQ(shop.books, before);
}

TEST(AgentToolboxTest, SaleInvoiceSpecAsksOnlyForTheEntryNumber) {
    const std::vector<ToolSpec>& specs = AgentToolbox::saleInvoiceSpecs();
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_EQ(specs[0].name, "invoice_from_sale");
    // The schema is compared as text, so new wording in a description fails here too. contact_name
    // is a property but is not in required.
    EXPECT_EQ(
        specs[0].schema.text(),
        JSONValue::makeObject(
            {{"type", "object"},
             {"required", JSONValue(JSONValue::Array{JSONValue("entry_number")})},
             {"properties",
              JSONValue::makeObject(
                  {{"entry_number", JSONValue::makeObject({{"type", "string"},
                                                           {"description", "The sale's entry number, e.g. JE-1054"}})},
                   {"contact_name",
                    JSONValue::makeObject(
                        {{"type", "string"}, {"description", "The customer, when the entry doesn't name one"}})}})}})
            .text());
}

} // namespace
} // namespace kelvo
