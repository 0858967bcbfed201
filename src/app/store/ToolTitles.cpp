/*
 * Maps the internal names of tools to titles a person can read, all from one constant table. `key`
 * is the lookup the other two build on: `title` translates what it finds or makes words out of an
 * unknown name, while `withTitles` rewrites the names inside a whole sentence and keeps the titles
 * in English to match the text around them.
 */
#include "app/store/ToolTitles.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"

namespace kelvo::ToolTitles {

namespace {

// Kept beside the tool table: a tool added there gets its title here (a test holds them equal).
constexpr std::pair<std::string_view, const char*> titles[] = {
    {"list_workspaces", textKey("List workspaces")},
    {"create_workspace", textKey("Create a workspace")},
    {"get_overview", textKey("Read the overview")},
    {"list_accounts", textKey("List accounts")},
    {"get_account_ledger", textKey("Read an account’s ledger")},
    {"search_entries", textKey("Search entries")},
    {"get_profit_and_loss", textKey("Read profit and loss")},
    {"get_balance_sheet", textKey("Read the balance sheet")},
    {"list_documents", textKey("List invoices and bills")},
    {"get_tax_summary", textKey("Read the tax summary")},
    {"list_upcoming", textKey("List what’s coming up")},
    {"get_business_metrics", textKey("Read key figures")},
    {"get_forecast", textKey("Read the forecast")},
    {"get_goals_and_budgets", textKey("Read goals and budgets")},
    {"list_contacts", textKey("List contacts")},
    {"draft_journal_entry", textKey("Draft a journal entry")},
    {"draft_document", textKey("Draft an invoice or bill")},
    {"export_pdf", textKey("Export a PDF")},
    {"get_help", textKey("Read the guide")},
    {"post_entry", textKey("Post an entry")},
    {"void_entry", textKey("Void an entry")},
    {"recategorize_entry", textKey("Recategorize an entry")},
    {"issue_document", textKey("Issue an invoice or bill")},
    {"record_payment", textKey("Record a payment")},
    {"save_contact", textKey("Save a contact")},
    {"propose_setup", textKey("Propose a setup")},
    {"save_account", textKey("Save an account")},
    {"rename_account_group", textKey("Rename an account group")},
    {"record_transactions", textKey("Record transactions")},
    {"record_journal_entries", textKey("Record journal entries")},
    {"import_statement", textKey("Import a statement")},
    {"get_setup", textKey("Read the setup")},
    {"update_setup", textKey("Update the setup")},
    {"list_activity", textKey("List recent changes")},
    {"list_proposals", textKey("List requests")},
    {"get_report", textKey("Run a report")},
    {"get_tax_returns", textKey("Read tax returns")},
    {"file_tax_return", textKey("File a tax return")},
    {"pay_tax_return", textKey("Pay a tax return")},
    {"list_recurring", textKey("List recurring items")},
    {"list_import_rules", textKey("List import rules")},
    {"get_reconciliation", textKey("Read a reconciliation")},
    {"edit_draft_entry", textKey("Edit a draft entry")},
    {"delete_draft_entry", textKey("Delete a draft entry")},
    {"edit_draft_document", textKey("Edit a draft invoice or bill")},
    {"delete_draft_document", textKey("Delete a draft invoice or bill")},
    {"update_quote", textKey("Update a quote")},
    {"attach_file", textKey("Attach a file")},
    {"credit_document", textKey("Credit an invoice or bill")},
    {"record_refund", textKey("Record a refund")},
    {"remove_payment", textKey("Remove a payment")},
    {"void_document", textKey("Void an invoice or bill")},
    {"set_exchange_rate", textKey("Set an exchange rate")},
    {"save_import_rule", textKey("Save an import rule")},
    {"reconcile_account", textKey("Reconcile an account")},
    {"save_recurring", textKey("Save a recurring item")},
    {"save_budget", textKey("Save a budget")},
    {"save_goal", textKey("Save a goal")},
    {"save_scenario", textKey("Save a scenario")},
    {"invoice_from_sale", textKey("Invoice a sale")},
    {"list_brands", textKey("List brands")},
    {"save_brand", textKey("Save a brand")},
    {"delete_brand", textKey("Delete a brand")},
    {"list_holdings", textKey("List holdings")},
    {"save_holding", textKey("Save a holding")},
    {"record_trade", textKey("Record a trade")},
    {"import_trades", textKey("Import trades")},
    {"rename_holding_name", textKey("Rename a holding")},
    {"set_prices", textKey("Set prices")},
    {"revalue_holdings", textKey("Revalue holdings")},
};

// Spelled out as ASCII ranges because `std::isalnum` depends on the locale and is undefined for
// negative `char` values, which the bytes of UTF-8 letters can be. Those bytes count as separators
// here.
bool wordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

// Compares the whole name, case included, so `Credit_document` finds nothing. The scan is linear,
// and with a duplicate name the first row would win.
const char* key(std::string_view tool) {
    const auto found = std::find_if(std::begin(titles), std::end(titles),
                                    [&](const std::pair<std::string_view, const char*>& row) { return row.first == tool; });
    return found == std::end(titles) ? nullptr : found->second;
}

QString title(std::string_view tool) {
    if (const char* english = key(tool)) return tr(english);
    // Built from pointer and length because a `string_view` need not end in a null character.
    QString words = QString::fromUtf8(tool.data(), static_cast<qsizetype>(tool.size()));
    words.replace(u'_', u' ');
    // Raises the first letter only, so `some_tool` becomes "Some tool" and `export_CSV` keeps its
    // capitals as "Export CSV". An empty name stays empty.
    if (!words.isEmpty()) words.replace(0, 1, words.left(1).toUpper());
    return words;
}

// Walks the text once, copying separators byte by byte and handling each run of word characters as
// a unit. In "Call credit_document first." the word "Call" is copied, the run from 5 to 20 is
// looked up and becomes “Credit an invoice or bill”, and the rest is copied as it stands.
std::string withTitles(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        // Bytes of multibyte characters take this path too and are copied in order, so UTF-8 text
        // such as a curly apostrophe comes out unchanged.
        if (!wordCharacter(text[at])) {
            result += text[at++];
            continue;
        }
        // A whole word with an underscore is a tool's name when the table lists it.
        std::size_t end = at;
        while (end < text.size() && wordCharacter(text[end])) ++end;
        // `text[at]` is a word character, so `end` has moved at least one past `at` and the outer
        // loop makes progress. Taking the full run keeps `credit_documents` from matching
        // `credit_document`.
        const std::string_view word = text.substr(at, end - at);
        // Plain words skip the table scan. This relies on every name in the table having an
        // underscore: a tool named by a single word would get its title from `title` but stay as
        // it is in a sentence.
        const char* english = word.find('_') != std::string_view::npos ? key(word) : nullptr;
        if (english)
            result += "\u201C" + std::string(english) + "\u201D";
        else
            result += word;
        // Continues after the word in the source text, so an inserted title is not itself searched
        // for names.
        at = end;
    }
    return result;
}

} // namespace kelvo::ToolTitles
