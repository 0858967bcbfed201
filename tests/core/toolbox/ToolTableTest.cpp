#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/agent/AgentToolbox.h"

namespace kelvo {
namespace {

std::vector<std::string> namesOf(const std::vector<ToolSpec>& specs) {
    std::vector<std::string> names;
    for (const ToolSpec& spec : specs) names.push_back(spec.name);
    return names;
}

const ToolSpec& specNamed(std::string_view name) {
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        if (spec.name == name) return spec;
    }
    throw std::runtime_error("no tool named " + std::string(name));
}

// Every tool of the full table, in its order, once all families are in.
const std::vector<std::string> allNames{"get_overview",
                                        "list_accounts",
                                        "get_account_ledger",
                                        "search_entries",
                                        "get_profit_and_loss",
                                        "get_balance_sheet",
                                        "list_documents",
                                        "get_tax_summary",
                                        "list_upcoming",
                                        "get_business_metrics",
                                        "get_forecast",
                                        "get_goals_and_budgets",
                                        "list_contacts",
                                        "draft_journal_entry",
                                        "draft_document",
                                        "export_pdf",
                                        "get_help",
                                        "post_entry",
                                        "void_entry",
                                        "recategorize_entry",
                                        "issue_document",
                                        "record_payment",
                                        "save_contact",
                                        "propose_setup",
                                        "save_account",
                                        "rename_account_group",
                                        "record_transactions",
                                        "record_journal_entries",
                                        "import_statement",
                                        "get_setup",
                                        "update_setup",
                                        "list_activity",
                                        "list_proposals",
                                        "get_report",
                                        "get_tax_returns",
                                        "file_tax_return",
                                        "pay_tax_return",
                                        "list_recurring",
                                        "list_import_rules",
                                        "get_reconciliation",
                                        "edit_draft_entry",
                                        "delete_draft_entry",
                                        "edit_draft_document",
                                        "delete_draft_document",
                                        "update_quote",
                                        "attach_file",
                                        "credit_document",
                                        "record_refund",
                                        "remove_payment",
                                        "void_document",
                                        "set_exchange_rate",
                                        "save_import_rule",
                                        "reconcile_account",
                                        "save_recurring",
                                        "save_budget",
                                        "save_goal",
                                        "save_scenario",
                                        "invoice_from_sale",
                                        "list_brands",
                                        "save_brand",
                                        "delete_brand",
                                        "list_holdings",
                                        "save_holding",
                                        "record_trade",
                                        "import_trades",
                                        "rename_holding_name",
                                        "set_prices",
                                        "revalue_holdings"};

TEST(ToolTableTest, NameListsHaveTheirFixedSizes) {
    ASSERT_EQ(allNames.size(), 68u);
    EXPECT_EQ(AgentToolbox::essential().size(), 35u);
    EXPECT_EQ(AgentToolbox::queueable().size(), 32u);
    for (const std::string& name : AgentToolbox::essential()) {
        EXPECT_NE(std::find(allNames.begin(), allNames.end(), name), allNames.end()) << name;
    }
    const auto withReason = std::count_if(allNames.begin(), allNames.end(), [](const std::string& name) {
        return AgentToolbox::isQueueable(name) || name == "propose_setup";
    });
    EXPECT_EQ(withReason, 33);
}

TEST(ToolTableTest, TableFollowsTheFamiliesInOrder) {
    const std::vector<std::string> table = namesOf(AgentToolbox::specs());
    // The families built so far appear in the full table's order.
    std::vector<std::string> expected;
    std::copy_if(allNames.begin(), allNames.end(), std::back_inserter(expected),
                 [&](const std::string& name) { return std::find(table.begin(), table.end(), name) != table.end(); });
    EXPECT_EQ(table, expected);
    EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), table.size()) << "names are unique";
    EXPECT_EQ(std::vector<std::string>(table.begin(), table.begin() + 23), namesOf(AgentToolbox::baseSpecs()));

    const std::vector<std::string> essential = namesOf(AgentToolbox::specs(AgentToolbox::ToolSet::essential));
    EXPECT_EQ(essential.front(), "get_overview");
    for (const std::string& name : essential) {
        const auto& names = AgentToolbox::essential();
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_EQ(AgentToolbox::specs(AgentToolbox::ToolSet::all).size(), table.size());
}

TEST(ToolTableTest, ToolSetReadsOnlyItsTwoRawTexts) {
    EXPECT_EQ(enumFromName<AgentToolbox::ToolSet>("all"), AgentToolbox::ToolSet::all);
    EXPECT_EQ(enumFromName<AgentToolbox::ToolSet>("essential"), AgentToolbox::ToolSet::essential);
    EXPECT_EQ(enumFromName<AgentToolbox::ToolSet>("Essential"), std::nullopt);
}

TEST(ToolTableTest, ReasonIsAddedToQueueableToolsOnly) {
    const JSONValue reason =
        AgentToolbox::text("Why, in a few words; shown to the user if they approve changes themselves");
    // The table shows one description of the reason, also where the tool declares its own.
    const JSONValue* voided = specNamed("void_entry").schema["properties"]->operator[]("reason");
    ASSERT_NE(voided, nullptr);
    EXPECT_EQ(*voided, reason);
    const auto& base = AgentToolbox::baseSpecs();
    const auto own = std::find_if(base.begin(), base.end(), [](const ToolSpec& spec) { return spec.name == "void_entry"; });
    ASSERT_NE(own, base.end());
    const JSONValue* declared = own->schema["properties"]->operator[]("reason");
    ASSERT_NE(declared, nullptr);
    EXPECT_NE(*declared, reason);
    EXPECT_EQ(specNamed("void_entry").schema["required"]->text(), "[\"number\"]");
    EXPECT_EQ(*specNamed("void_document").schema["properties"]->operator[]("reason"), reason);
    EXPECT_NE(specNamed("invoice_from_sale").schema["properties"]->operator[]("reason"), nullptr);
    for (const char* name : {"list_accounts", "draft_document", "get_help"}) {
        EXPECT_EQ(specNamed(name).schema["properties"]->operator[]("reason"), nullptr) << name;
    }
    const ToolSpec setup{"propose_setup", "", AgentToolbox::object({}, {})};
    EXPECT_NE(AgentToolbox::withReason(setup).schema["properties"]->operator[]("reason"), nullptr);
    const ToolSpec account{"save_account", "", AgentToolbox::object({}, {})};
    EXPECT_EQ(AgentToolbox::withReason(account).schema, account.schema);
    const ToolSpec flat{"post_entry", "", AgentToolbox::text("not an object schema")};
    EXPECT_EQ(AgentToolbox::withReason(flat).schema, flat.schema);
}

TEST(ToolTableTest, SchemaForms) {
    EXPECT_EQ(AgentToolbox::object({}, {}).text(), "{\"properties\":{},\"required\":[],\"type\":\"object\"}");
    EXPECT_EQ(specNamed("get_overview").schema.text(), "{\"properties\":{},\"required\":[],\"type\":\"object\"}");
    EXPECT_EQ(specNamed("list_accounts").schema["required"]->text(), "[]");

    const auto typeOf = [](std::string_view tool, std::string_view argument) {
        return specNamed(tool).schema["properties"]->operator[](argument)->operator[]("type")->string().value_or("");
    };
    for (const auto& [tool, argument] :
         std::vector<std::pair<const char*, const char*>>{{"search_entries", "limit"},
                                                          {"list_upcoming", "days"},
                                                          {"get_forecast", "months"},
                                                          {"export_pdf", "term"},
                                                          {"save_contact", "payment_terms_days"}}) {
        EXPECT_EQ(typeOf(tool, argument), "integer") << tool << " " << argument;
    }
    EXPECT_EQ(typeOf("record_payment", "amount"), "string");
    EXPECT_EQ(typeOf("export_pdf", "kind"), "string");

    const JSONValue* lines = specNamed("draft_journal_entry").schema["properties"]->operator[]("lines");
    EXPECT_EQ((*lines)["type"]->string(), "array");
    EXPECT_EQ((*lines)["items"]->operator[]("required")->text(), "[\"account_code\"]");
    EXPECT_EQ((*(*lines)["items"]->operator[]("properties")->operator[]("debit")), AgentToolbox::amountSpec());
    const JSONValue* items = specNamed("draft_document").schema["properties"]->operator[]("lines")->operator[]("items");
    EXPECT_EQ((*items)["required"]->text(), "[\"description\",\"unit_price\",\"account_code\"]");
    EXPECT_EQ(specNamed("draft_document").schema["required"]->text(), "[\"kind\",\"contact_name\",\"lines\"]");
}

TEST(ToolTableTest, DescriptionsKeepTheirTypographicCharacters) {
    EXPECT_NE(specNamed("get_overview").description.find("(1\u201312)"), std::string::npos);
    EXPECT_NE(specNamed("list_upcoming").description.find("Settings \u2192 Notifications"), std::string::npos);
    EXPECT_NE(specNamed("get_account_ledger").description.find("\"This year\"\u2026"), std::string::npos);
    const JSONValue* months = specNamed("get_forecast").schema["properties"]->operator[]("months");
    EXPECT_EQ((*months)["description"]->string(), "How many months ahead, 1\u201324, default 6");
}

TEST(ToolTableTest, ArgumentSchemas) {
    EXPECT_EQ(AgentToolbox::asOfSpec()["description"]->string(),
              "Date as YYYY-MM-DD, or a preset: Today, End of last month, End of last quarter, End of last year, End "
              "of this year (years follow the fiscal year). Default: today.");
    const JSONValue list = AgentToolbox::periodSpec(DatePreset::Use::list);
    EXPECT_EQ(list["enum"]->text(),
              "[\"Today\",\"This week\",\"Last week\",\"This month\",\"Last month\",\"This quarter\",\"Last "
              "quarter\",\"This year\",\"Last year\",\"Last 12 months\",\"All time\"]");
    EXPECT_EQ(list["description"]->string(),
              "A preset instead of from/to, as the app names them: years and quarters follow the fiscal year "
              "(fiscal_year_start_month in get_overview), \"This \u2026\" is the whole period, Last 12 months rolls "
              "to today. Default: This month.");
    const JSONValue report = AgentToolbox::periodSpec(DatePreset::Use::periodReport);
    EXPECT_EQ(report["enum"]->text(),
              "[\"This month\",\"Last month\",\"This quarter\",\"Last quarter\",\"This year\",\"Year to date\",\"Last "
              "year\",\"Last 12 months\"]");
    EXPECT_NE(report["description"]->string()->find("Last 12 months is the 12 whole months to the end of last month"),
              std::string::npos);
    EXPECT_EQ(AgentToolbox::paymentPlanSchema()["required"], nullptr);
}

TEST(ToolTableTest, OnlyReadingToolsTakeTheReadArea) {
    const std::set<std::string> reading{
        "get_overview", "list_accounts", "get_account_ledger", "search_entries", "get_profit_and_loss",
        "get_balance_sheet", "list_documents", "get_tax_summary", "list_upcoming", "get_business_metrics",
        "get_forecast", "get_goals_and_budgets", "list_contacts", "export_pdf", "get_help",
        // Reading tools of the other families, and the setup answers, which sit in read.
        "list_activity", "list_proposals", "get_report", "get_tax_returns", "list_recurring", "list_import_rules",
        "get_reconciliation", "list_brands", "list_holdings", "get_setup", "update_setup"};
    for (const std::string& name : allNames) {
        EXPECT_EQ(AgentToolbox::area(name) == AgentArea::read, reading.contains(name)) << name;
        EXPECT_EQ(AgentToolbox::changesBooks(name), !reading.contains(name) || name == "update_setup") << name;
    }
    EXPECT_EQ(AgentToolbox::area("no_such_tool"), AgentArea::read);
    EXPECT_FALSE(AgentToolbox::changesBooks("no_such_tool"));
    EXPECT_EQ(AgentToolbox::area("draft_document"), AgentArea::documents);
    EXPECT_EQ(AgentToolbox::area("reconcile_account"), AgentArea::reconciliation);
    EXPECT_EQ(AgentToolbox::area("revalue_holdings"), AgentArea::investments);
}

} // namespace
} // namespace kelvo
