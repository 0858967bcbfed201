/*
 * Drives the setup tools from JSON input to the reported outcome. SetupTools::proposal is called
 * directly to test the reading of JSON; the other tests go through run and refusal with a
 * permission, which decides what happens to the input. Under ask a setup change is stored in
 * books.proposals and merged with the agent's open one, under allow it is applied to the books at
 * once, and under off it is refused. Calls within a test share the same books, so later steps rely
 * on what earlier ones left there.
 */
#include <gtest/gtest.h>

#include "core/records/Contact.h"
#include "core/setup/OpeningBalances.h"
#include "core/setup/ProposalError.h"
#include "core/setup/SetupTools.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using test::statusOf;

class SetupToolsTest : public ::testing::Test, protected test::AgentShop {
protected:
    // Returns null when no account has the code, which the tests use to show that nothing was
    // applied. The pointer leads into books.accounts, so look the account up again after each run
    // rather than keep it.
    [[nodiscard]] const Account* withCode(std::string_view code) const {
        for (const Account& each : books.accounts) {
            if (each.code == code) return &each;
        }
        return nullptr;
    }
    // Gives -1 for a missing key or a value that isn't a number, so an expected count of 0 can't
    // be met by a count that was left out.
    static double number(const ToolOutcome& outcome, std::string_view key) {
        const JSONValue* value = outcome.result[key];
        return value != nullptr ? value->number().value_or(-1) : -1;
    }
    // A missing key and an empty text both give "", so this can only prove a text that isn't
    // empty.
    static std::string textOf(const ToolOutcome& outcome, std::string_view key) {
        const JSONValue* value = outcome.result[key];
        return value != nullptr ? value->string().value_or("") : "";
    }
};

TEST_F(SetupToolsTest, ReadersTakeWhatTheyCanAndRefuseWhatAPartNeeds) {
    // One input mixes clean and untidy values for each part. The last argument is the reporting
    // currency, whose decimals also apply to an opening line that names no currency.
    const AgentProposal read = SetupTools::proposal(
        JSONValue::parse(R"({"accounts": [{"code": "  1000 ", "type": "Asset", "currencies": [" usd", 978, ""]},
                                          {"code": "1001", "currencies": "usd"}],
                             "opening_balances": {"date": "2025-12-31",
                                                  "lines": [{"account_code": "1010", "balance": "1,234.50",
                                                             "currency": " eur ", "rate": ""},
                                                            {"account_code": "1100", "balance": 1234.5,
                                                             "currency": ""}]},
                             "contacts": [{"name": "Acme", "kind": "Customer", "currency": " eur"}],
                             "tax_codes": [{"code": "VAT11", "rate_percent": "11"}, {"code": "Z", "rate_percent": null}],
                             "profile": {"show_tax_id": "true"},
                             "settings": {"fiscal_year_start_month": "13", "income_tax_rate_percent": 22},
                             "rates": [{"currency": "idr", "date": "2026-01-01", "units_per_reporting": "16,400"}]})"),
        "Scribe", CurrencyCode::usd());
    ASSERT_EQ(read.accounts.size(), 2u);
    EXPECT_EQ(read.accounts[0].code, "1000");
    EXPECT_EQ(read.accounts[0].type, AccountType::asset);
    // The bare number 978 is taken as the text "978", not dropped.
    EXPECT_EQ(read.accounts[0].currencies, (std::vector<CurrencyCode>{CurrencyCode::usd(), CurrencyCode("978")}))
        << "trimmed, upper-cased, empty items dropped";
    // A plain text where a list is expected reads as no list at all, not as a list of one.
    EXPECT_EQ(read.accounts[1].currencies, std::nullopt);
    const auto& lines = read.openingBalances->lines;
    // The comma is read as a thousands separator, so the text "1,234.50" and the JSON number
    // 1234.5 on the next line both come through as the same amount.
    EXPECT_EQ(lines[0].balance, test::dec("1234.50"));
    EXPECT_EQ(lines[0].currency, CurrencyCode::eur());
    EXPECT_EQ(lines[0].rate, std::nullopt);
    EXPECT_EQ(lines[1].balance, test::dec("1234.5"));
    EXPECT_EQ(lines[1].currency, std::nullopt) << "an empty currency means the reporting one";
    // The kind "Customer" is left out without an error, whereas an account type that can't be read
    // is refused, as "assets" is below.
    EXPECT_EQ(read.contacts[0].kind, std::nullopt);
    EXPECT_EQ(read.contacts[0].currency, CurrencyCode::eur());
    // Percentages are stored as fractions: 11 becomes 0.11, and 22 below becomes 0.22.
    EXPECT_EQ(read.taxCodes[0].rate, test::dec("0.11"));
    // An explicit null means no rate was given. Other values that aren't numbers, such as true,
    // are refused.
    EXPECT_EQ(read.taxCodes[1].rate, std::nullopt);
    // The text "true" isn't a JSON boolean, so the field stays unset.
    EXPECT_EQ(read.profile->showTaxID, std::nullopt);
    // Reading doesn't check the range of the month. ProposalError::badFiscalMonth is the error
    // that covers a 13.
    EXPECT_EQ(read.settings->fiscalYearStartMonth, 13);
    EXPECT_EQ(read.settings->incomeTaxRate, test::dec("0.22"));
    EXPECT_EQ(read.rates[0].currency, CurrencyCode("IDR"));
    EXPECT_EQ(read.rates[0].unitsPerReporting, test::dec("16400"));

    // Pairs of input and exact message. A code or currency of blanks counts as missing.
    // "1,000.005" has three decimals where USD allows two, and 0.5 has one where JPY allows none.
    // "5,5" is refused because a comma isn't a decimal point. 2026-02-30 has the right shape but
    // is no real day, and gets the same message as a wrong format.
    const std::pair<const char*, const char*> refusals[] = {
        {R"({"accounts": [{"code": "  "}]})", "Each account needs a code"},
        {R"({"accounts": [{"code": "1000", "type": "assets"}]})",
         "Account 1000: type must be asset, liability, equity, income or expense"},
        {R"({"opening_balances": {"lines": [{"balance": "1"}]}})", "Each opening line needs account_code"},
        {R"({"opening_balances": {"lines": [{"account_code": "1100"}]}})", "Opening line 1100 needs a balance"},
        {R"({"opening_balances": {"lines": [{"account_code": "1100", "balance": "n/a"}]}})",
         "Opening line 1100: balance n/a doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {R"({"opening_balances": {"lines": [{"account_code": "1100", "balance": "5", "currency": "EUR", "rate": "n/a"}]}})",
         "Opening line 1100: rate n/a doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {R"({"tax_codes": [{"code": "x", "rate_percent": "5,5"}]})", "Percentages must be numbers, e.g. \"11\""},
        {R"({"opening_balances": {"lines": [{"account_code": "1100", "balance": "1,000.005"}]}})",
         "Opening line 1100: balance 1,000.005 has more decimals than USD uses (2)."},
        {R"({"opening_balances": {"lines": [{"account_code": "1100", "balance": 0.5, "currency": "jpy"}]}})",
         "Opening line 1100: balance 0.5 has more decimals than JPY uses (0)."},
        {R"({"contacts": [{"email": "x"}]})", "Each contact needs a name"},
        {R"({"tax_codes": [{"name": "x"}]})", "Each tax code needs a code"},
        {R"({"tax_codes": [{"code": "x", "rate_percent": true}]})", "Percentages must be numbers, e.g. \"11\""},
        {R"({"rates": [{"currency": "EUR", "date": "2026-01-01", "units_per_reporting": "0"}]})",
         "Each rate needs currency, date and units_per_reporting"},
        {R"({"rates": [{"currency": " ", "date": "2026-01-01", "units_per_reporting": "1"}]})",
         "Each rate needs currency, date and units_per_reporting"},
        {R"({"rates": [{"currency": "EUR", "date": "31/10/2026", "units_per_reporting": "1"}]})",
         "Dates must be YYYY-MM-DD, got 31/10/2026"},
        {R"({"rates": [{"currency": "EUR", "date": "2026-13-01", "units_per_reporting": "1"}]})",
         "Dates must be YYYY-MM-DD, got 2026-13-01"},
        {R"({"rates": [{"currency": "EUR", "date": "2026-02-30", "units_per_reporting": "1"}]})",
         "Dates must be YYYY-MM-DD, got 2026-02-30"},
    };
    for (const auto& [input, message] : refusals) {
        try {
            (void)SetupTools::proposal(JSONValue::parse(input), "Scribe", CurrencyCode::usd());
            // Reached only when the input was accepted. Without it, a refusal that stopped
            // happening would go unnoticed, since the check of the message sits in the catch
            // block.
            ADD_FAILURE() << input;
        } catch (const ToolError& error) {
            EXPECT_EQ(error.message(), message) << input;
        }
    }
}

TEST_F(SetupToolsTest, UnderAskProposalsAreStoredAndMergedPerAgent) {
    // A note alone doesn't make a proposal, so there is nothing to store.
    EXPECT_EQ(refusal("propose_setup", JSONValue::parse(R"({"note": "only a note"})"), AgentPermission::ask),
              "The proposal is empty.");
    ToolOutcome first = run("save_account", JSONValue::parse(R"({"code": "1020", "name": "Savings", "type": "asset"})"),
                            AgentPermission::ask);
    ToolOutcome second = run("save_account", JSONValue::parse(R"({"code": "1030", "name": "Till", "type": "asset"})"),
                             AgentPermission::ask);
    EXPECT_EQ(statusOf(second), "needs_approval");
    EXPECT_TRUE(second.changed);
    // The second call brings one account, 1030. The count is 2 because it was merged with 1020
    // from the first.
    EXPECT_EQ(number(second, "accounts_added"), 2) << "the counts describe the whole open proposal";
    ASSERT_EQ(books.proposals.size(), 1u);
    EXPECT_EQ(books.proposals[0].accounts.size(), 2u);
    EXPECT_EQ(withCode("1020"), nullptr) << "nothing applied";

    // An incomplete new account fails the preview under every permission and stores nothing.
    for (const AgentPermission permission : {AgentPermission::ask, AgentPermission::allow}) {
        EXPECT_EQ(refusal("save_account", JSONValue::parse(R"({"code": "1040"})"), permission),
                  ProposalError::incompleteAccount("1040").what());
    }
    // Still 1020 and 1030: the failed 1040 wasn't merged into the open proposal.
    EXPECT_EQ(books.proposals[0].accounts.size(), 2u);
}

TEST_F(SetupToolsTest, UnderOffTheGateRefusesAndNothingIsStored) {
    // A full copy of the workspace, so the comparison catches a change anywhere in it and not only
    // in the proposals.
    const Workspace before = books;
    // Only asks for some message; the wording of the refusal isn't pinned here.
    EXPECT_NE(refusal("propose_setup", JSONValue::parse(R"({"profile": {}})"), AgentPermission::off), "");
    EXPECT_EQ(books, before);
}

TEST_F(SetupToolsTest, UnderAllowOnlyTheCallsProposalIsAppliedAndReported) {
    (void)run("save_account", JSONValue::parse(R"({"code": "1020", "name": "Savings", "type": "asset"})"),
              AgentPermission::ask);
    // A copy, not a reference, so that it still shows the state before the next call.
    const AgentProposal open = books.proposals[0];

    // The balances are 1000 on 1010 and 400 on 2000, which leaves 600 to balance. That goes to
    // 3900, reported as -600, and the entry totals 1000. Account 3900 is the one account added,
    // and 1500 is sent with the name it already has, so it counts as neither added nor changed.
    const ToolOutcome applied = run("propose_setup", JSONValue::parse(R"({
        "accounts": [{"code": "1500", "name": "Equipment"}],
        "opening_balances": {"date": "2025-12-31", "lines": [{"account_code": "1010", "balance": "1000"},
                                                             {"account_code": "2000", "balance": "400"}]}})"),
                                    AgentPermission::allow);
    EXPECT_EQ(statusOf(applied), "applied");
    EXPECT_EQ(number(applied, "accounts_added"), 1) << "the balancing account";
    EXPECT_EQ(number(applied, "accounts_changed"), 0) << "an unchanged account counts in neither";
    // Null when the books have no opening entry, so the assertion must come before its number is
    // used.
    const JournalEntry* opening = openingEntry(books);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(textOf(applied, "opening_entry"), opening->number + " on 2025-12-31, total 1000 USD");
    EXPECT_EQ(textOf(applied, "difference_to"),
              "-600 on 3900 \u00B7 Opening balance equity. If that isn't expected, check the balances.");
    EXPECT_EQ(textOf(applied, "message"),
              "Applied as one change marked as made by Claude Code. The user can undo it in Activity.");
    ASSERT_EQ(books.proposals.size(), 1u);
    EXPECT_EQ(books.proposals[0], open) << "the open proposal stays as it was";
    // Account 1020 exists only in the open proposal, and applying this call didn't bring it along.
    EXPECT_EQ(withCode("1020"), nullptr);
}

TEST_F(SetupToolsTest, RenameAccountGroupRenamesMergesAndRemoves) {
    // Under ask the rename isn't carried out: the next call still finds the group by its old name.
    EXPECT_EQ(statusOf(run("rename_account_group",
                           JSONValue::parse(R"({"type": "asset", "name": "fixed  assets", "new_name": "Long-term"})"),
                           AgentPermission::ask)),
              "waiting_for_approval");
    // The new name loses its outer spaces and the doubled one inside, so " Long  term " is stored
    // as "Long term". The type is accepted as "Asset" too.
    ToolOutcome renamed =
        run("rename_account_group",
            JSONValue::parse(R"({"type": "Asset", "name": "fixed  assets", "new_name": " Long  term "})"),
            AgentPermission::allow);
    EXPECT_EQ(statusOf(renamed), "renamed");
    EXPECT_EQ(textOf(renamed, "message"), "2 accounts renamed.");
    EXPECT_EQ(withCode("1500")->group, "Long term");
    // The new name belongs to another group, so the two become one. Case is ignored in finding it,
    // and the spelling already in use wins over the one passed in.
    ToolOutcome merged =
        run("rename_account_group",
            JSONValue::parse(R"({"type": "asset", "name": "Long term", "new_name": "current ASSETS"})"),
            AgentPermission::allow);
    EXPECT_EQ(statusOf(merged), "merged");
    EXPECT_EQ(textOf(merged, "name"), "Current assets");
    // A group is removed by an empty new name, never by one left out.
    EXPECT_EQ(refusal("rename_account_group", JSONValue::parse(R"({"type": "asset", "name": "Current assets"})"),
                      AgentPermission::allow),
              "new_name is required: the new name, or an empty text to remove the name.");
    // The refused call left the group alone. If a missing new_name were read as empty, a forgotten
    // argument would wipe the name.
    EXPECT_EQ(withCode("1010")->group, "Current assets");
    ToolOutcome removed =
        run("rename_account_group", JSONValue::parse(R"({"type": "asset", "name": "Current assets", "new_name": ""})"),
            AgentPermission::allow);
    EXPECT_EQ(statusOf(removed), "removed");
    // The group is unset, not left as an empty text.
    EXPECT_EQ(withCode("1010")->group, std::nullopt);
    // By now the asset groups have been merged into one and that one removed, so the list of names
    // in use is empty and the message says none.
    EXPECT_EQ(refusal("rename_account_group", JSONValue::parse(R"({"type": "asset", "name": "Nope", "new_name": "x"})"),
                      AgentPermission::allow),
              "No such name. In use: none.");
}

} // namespace
} // namespace kelvo
