#pragma once

// Books on which every tool of the table has something to work, and for each tool one call that
// succeeds on them under allow: the tests that walk the whole table (every text argument, every
// change that can wait for the user) start from these calls and change one thing.

#include <filesystem>
#include <map>
#include <string>

#include "core/platform/FileIO.h"
#include "core/records/PendingChange.h"
#include "support/TempFolder.h"
#include "support/WorkToolBooks.h"

namespace kelvo::test {

/// The work shop with an issued invoice paid 120 and credited 10 (a refund of 12 due), an issued
/// unpaid bill, a numberless draft invoice, an open quote Q-0001, a euro rate, a brand "Fit", an
/// Apple holding in the group Treasury bought and priced, a receipt file beside the books file,
/// and the books file's location bound while a call runs (attachments are stored beside it).
struct EveryToolBooks : WorkShop {
    TempFolder folder;
    std::filesystem::path booksFile = folder.path() / "Shop.kelvo";
    std::filesystem::path receipt = folder.path() / "receipt.pdf";
    std::string invoice;  ///< the issued, paid and credited invoice's number
    std::string bill;     ///< the issued, unpaid bill's number
    Uuid draftInvoice;    ///< the draft invoice, which has no number yet
    std::string quote = "Q-0001";

    EveryToolBooks() {
        const BusinessDocument& sale = issued(draft({{"Design", "1", "100", std::nullopt, vat.id}}));
        invoice = sale.number;
        (void)paid(sale.id, "2026-03-02", "120");
        (void)run("credit_document",
                  args(R"({"number":")" + invoice +
                       R"(","issue":true,"lines":[{"description":"Off","unit_price":"10","account_code":"4000",)"
                       R"("tax_code":"VAT"}]})"),
                  AgentPermission::allow);
        BusinessDocument offer = draft({{"Design", "1", "50"}});
        offer.number = quote;
        offer.quoteStatus = QuoteStatus::open;
        saveDocument(books, offer);
        bill = issued(draft({{"Hosting", "1", "30"}}, "2026-03-01", DocumentKind::bill)).number;
        BusinessDocument open = draft({{"Design", "2", "1800"}}, "2026-03-06");
        draftInvoice = open.id;
        saveDocument(books, std::move(open));
        books.rates.set(ExchangeRate{CurrencyCode("EUR"), day("2026-03-01"), dec("0.9")});
        for (const auto& [tool, input] : std::vector<std::pair<const char*, const char*>>{
                 {"save_brand", R"({"name": "Fit"})"},
                 {"save_holding", R"({"name": "Apple", "type": "stocks", "group": "Treasury"})"},
                 {"record_trade",
                  R"({"holding": "Apple", "kind": "buy", "quantity": 2, "price": 10, "date": "2026-03-01"})"},
                 {"set_prices", R"({"date": "2026-03-01", "prices": [{"holding": "Apple", "price": 15}]})"}}) {
            (void)run(tool, args(input), AgentPermission::allow);
        }
        writeFileAtomically(receipt, "receipt");
    }

    /// Runs the tool through the gate with the books file bound.
    ToolOutcome call(std::string_view name, const JSONValue& input, AgentPermission permission,
                     std::string_view agent = "Claude Code") {
        const AgentToolbox::BooksURLBinding binding(booksFile);
        return run(name, input, permission, agent);
    }
    /// The refusal of a call through the gate with the books file bound; "" when it did not fail.
    std::string callRefusal(std::string_view name, const JSONValue& input, AgentPermission permission) {
        const AgentToolbox::BooksURLBinding binding(booksFile);
        return refusal(name, input, permission);
    }

    /// For every tool of the table but "export_pdf" (which only the window program answers), a
    /// call that succeeds on these books under allow.
    [[nodiscard]] std::map<std::string, JSONValue> calls() const {
        const std::string draftID = draftInvoice.toString();
        const std::string twoLines = R"([{"account_code":"1010","debit":"5"},{"account_code":"4000","credit":"5"}])";
        const std::map<std::string, std::string> written{
            {"get_overview", "{}"},
            {"list_accounts", "{}"},
            {"get_account_ledger", R"({"account_code":"1010"})"},
            {"search_entries", "{}"},
            {"get_profit_and_loss", "{}"},
            {"get_balance_sheet", "{}"},
            {"list_documents", R"({"kind":"invoice"})"},
            {"get_tax_summary", "{}"},
            {"list_upcoming", "{}"},
            {"get_business_metrics", "{}"},
            {"get_forecast", "{}"},
            {"get_goals_and_budgets", "{}"},
            {"list_contacts", "{}"},
            {"draft_journal_entry", R"({"memo":"Fix","lines":)" + twoLines + "}"},
            {"draft_document", R"({"kind":"invoice","contact_name":"Acme","lines":[{"account_code":"4000",)"
                               R"("description":"Design","unit_price":"5"}]})"},
            {"get_help", "{}"},
            {"post_entry", R"({"number":"JE-1050"})"},
            {"void_entry", R"({"number":"JE-1051"})"},
            {"recategorize_entry", R"({"number":"JE-1051","from_account_code":"4000","to_account_code":"6100"})"},
            {"issue_document", R"({"number":")" + draftID + R"("})"},
            {"record_payment", R"({"number":")" + bill + R"(","bank_account_code":"1010"})"},
            {"save_contact", R"({"name":"Beta"})"},
            {"propose_setup", R"({"profile":{"email":"owner@shop.test"}})"},
            {"save_account", R"({"code":"1020","name":"Savings","type":"asset"})"},
            {"rename_account_group", R"({"type":"asset","name":"Current assets","new_name":"Now"})"},
            {"record_transactions", R"({"post":true,"transactions":[{"date":"2026-03-08","amount":"-4",)"
                                    R"("bank_account_code":"1010","account_code":"6100"}]})"},
            {"record_journal_entries",
             R"({"post":true,"entries":[{"date":"2026-03-08","memo":"Fix","lines":)" + twoLines + "}]}"},
            {"import_statement", R"({"post":true,"commit":true,"bank_account_code":"1010",)"
                                 R"("csv":"Date,Description,Amount\n2026-03-08,Coffee,-4\n",)"
                                 R"("categories":[{"row":2,"account_code":"6100"}]})"},
            {"get_setup", "{}"},
            {"update_setup", R"({"progress":"Read your files"})"},
            {"list_activity", "{}"},
            {"list_proposals", "{}"},
            {"get_report", R"({"kind":"trial_balance"})"},
            {"get_tax_returns", "{}"},
            {"file_tax_return", R"({"account_code":"2100","period_start":"2026-01-01","payment":"not_paid"})"},
            {"pay_tax_return", R"({"account_code":"2100","period_start":"2026-01-01","from_account_code":"1010"})"},
            {"list_recurring", "{}"},
            {"list_import_rules", "{}"},
            {"get_reconciliation", "{}"},
            {"edit_draft_entry", R"({"number":"JE-1050","memo":"Fixed"})"},
            {"delete_draft_entry", R"({"number":"JE-1050"})"},
            {"edit_draft_document", R"({"number":")" + draftID + R"(","memo":"March work"})"},
            {"delete_draft_document", R"({"number":")" + draftID + R"("})"},
            {"update_quote", R"({"number":")" + quote + R"(","status":"declined"})"},
            {"attach_file", R"({"number":"JE-1051","path":")" + receipt.string() + R"("})"},
            {"credit_document", R"({"number":")" + invoice +
                                    R"(","lines":[{"description":"Discount","unit_price":"10","account_code":"4000"}]})"},
            {"record_refund", R"({"number":")" + invoice + R"(","bank_account_code":"1010"})"},
            {"remove_payment", R"({"number":")" + invoice + R"("})"},
            {"void_document", R"({"number":")" + bill + R"("})"},
            {"set_exchange_rate", R"({"currency":"EUR","units_per_reporting":"0.92"})"},
            {"save_import_rule", R"({"text":"LINEAR","account_code":"6100"})"},
            {"reconcile_account", R"({"bank_account_code":"1010","statement_date":"2026-03-05",)"
                                  R"("statement_balance":"100"})"},
            {"save_recurring", R"({"name":"Rent","frequency":"monthly","amount":"900","debit_account_code":"6200",)"
                               R"("credit_account_code":"1010"})"},
            {"save_budget", R"({"account_code":"6100","monthly":"100"})"},
            {"save_goal", R"({"name":"Cash","metric":"cash","kind":"guardrail","target":"1000"})"},
            {"save_scenario", R"({"name":"Hire","adjustments":[{"kind":"add_expense","value":"3000",)"
                              R"("start":"2026-04-01"}]})"},
            {"invoice_from_sale", R"({"entry_number":"JE-1051","contact_name":"Acme"})"},
            {"list_brands", "{}"},
            {"save_brand", R"({"name":"Gym"})"},
            {"delete_brand", R"({"name":"Fit"})"},
            {"list_holdings", "{}"},
            {"save_holding", R"({"name":"Gold","type":"metals"})"},
            {"record_trade", R"({"holding":"Apple","kind":"buy","quantity":1,"price":11})"},
            {"import_trades", R"({"commit":true,"cash_account_code":"1010",)"
                              R"("csv":"Date,Symbol,Quantity,Price\n2026-03-08,AAPL,1,12\n"})"},
            {"rename_holding_name", R"({"kind":"group","name":"Treasury","new_name":"Reserve"})"},
            {"set_prices", R"({"prices":[{"holding":"Apple","price":12}]})"},
            {"revalue_holdings", R"({"date":"2026-03-02"})"},
        };
        std::map<std::string, JSONValue> made;
        for (const auto& [tool, text] : written) made.emplace(tool, JSONValue::parse(text));
        return made;
    }
};

} // namespace kelvo::test
