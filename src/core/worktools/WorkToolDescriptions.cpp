/*
 * Builds the table that tells an agent which bookkeeping tools it can call: each row holds a
 * tool's name, the prose the agent reads to choose and use it, and a JSON schema of its arguments.
 * The schemas are put together from the AgentToolbox builders and two local builders for arrays
 * that carry a description. Nothing here reads or changes the books; the rows are constant data,
 * built once and then shared by reference. The names are the link to the dispatcher, which
 * compares a call's name with the same strings, so a name changed here has to change there too.
 */
#include "core/agent/AgentToolbox.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

/// {"type": "array", "items": {"type": "string"}, "description": description}.
JSONValue textList(std::string_view description) {
    // The element type sits in a nested object because JSON Schema describes an array's elements
    // under "items", apart from the array itself. With "Entry numbers to tick" as the description,
    // an argument such as ["JE-0131", "JE-0132"] fits, while [131] doesn't, as its element is a
    // number. No minimum or maximum length is set, so an empty array fits too. The
    // reconcile_account row uses this for tick and untick, where entries are named by their text
    // numbers.
    return JSONValue::makeObject({{"type", "array"},
                                  {"items", JSONValue::makeObject({{"type", "string"}})},
                                  {"description", JSONValue(description)}});
}

/// An array argument of objects: {"type": "array", "description": description, "items": item}.
JSONValue objectList(std::string_view description, JSONValue item) {
    // The item schema is taken by value and moved into the result, so a schema built in the call's
    // argument list, as in the table below, isn't copied on its way through the parameter; item
    // must not be read after this line. The description given here speaks of the array as a whole,
    // while each field inside item carries its own. In edit_draft_entry, for example, "Replaces
    // every line" belongs to the array, and the list {"account_code"} inside the item makes that
    // field required in each line, leaving debit, credit and the rest optional.
    return JSONValue::makeObject(
        {{"type", "array"}, {"description", JSONValue(description)}, {"items", std::move(item)}});
}

} // namespace

// Hands out the table by reference, building it on the first call; C++ makes that first build
// happen once even when several threads arrive together. The function's address goes into the
// ToolFamily, so its signature has to keep fitting that member. A new tool needs a row here and a
// branch in runWorkTool, or a call to it comes back as none. If it may run only under `allow`, its
// name also belongs in isAllowOnly, and without a branch of its own it then ends in smallChange.
const std::vector<ToolSpec>& workToolSpecs() {
    // Shared by edit_draft_document and delete_draft_document, so an agent is told the same way to
    // name a draft in both. The id matters because numberOrNull turns an empty document number
    // into null: a draft invoice listed with a null number can be named only by its id. The tools
    // for issued documents, such as void_document, ask for the number alone. The view points at a
    // string literal, which lives as long as the program, so it holds no danger of outliving its
    // text.
    constexpr std::string_view draftDocumentNumber =
        "Draft invoice or bill number, or its id (draft invoices have no number until issued)";
    using T = AgentToolbox;
    // In each T::object the first list holds the arguments and the second the names of the
    // required ones, each of which must also stand in the first. An argument that matters only
    // beside another stays optional and says so in its text: entry_number goes with payment
    // "entry", so file_tax_return doesn't require it. Tools that add or change by name require
    // little more than the name, so a change can send a few fields. "Only if allowed" on issue and
    // finish marks tools that the dispatcher lets through under any permission, leaving that step
    // to the handler.
    static const std::vector<ToolSpec> specs{
        {"list_activity",
         "Recent changes to the books, newest first: who made them (the user or an AI app), what changed, and "
         "whether the user reviewed or undid them. Check this before redoing work, and to see what the user changed "
         "or rejected.",
         T::object({{"limit", T::integer("Default 20, at most 100")},
                    {"agent", T::text("Only changes by this app, e.g. your own name")},
                    {"unreviewed", T::flag("Only agent changes the user hasn't reviewed yet")}},
                   {})},
        {"list_proposals",
         "What's waiting for the user: setup proposals and changes kept for approval, and what became of recent ones "
         "(applied or declined).",
         T::object({}, {})},
        {"get_report",
         "A report as data: cash_flow (from\u2013to or period), trial_balance (as of as_of or `to`), aging_receivables "
         "or aging_payables (as of as_of or `to`), realized_gains (from\u2013to or period: each sale's proceeds, cost "
         "and gain, then investment income with tax withheld, under the columns its section row names). Period "
         "reports default to This month and as-of reports to today, as the app opens. Rows keep the report's order "
         "with a style (section, item, subtotal, total).",
         T::object({{"kind", T::enumeration({"cash_flow", "trial_balance", "aging_receivables", "aging_payables",
                                             "realized_gains"})},
                    {"from", T::dateSpec()},
                    {"to", T::dateSpec()},
                    {"period", T::periodSpec(DatePreset::Use::periodReport)},
                    {"as_of", T::asOfSpec()}},
                   {"kind"})},
        {"get_tax_returns",
         "Tax returns by period for each tax account: collected, reclaimed, net owed, due date, status (collecting, "
         "due, overdue, paid, filed, nothing_to_pay, changed) and how it was filed or paid. For a return still owed, "
         "possible_payments lists entries already in the books that went to its tax account (e.g. an imported bank "
         "line): link one with file_tax_return instead of paying again. Estimates, not tax advice.",
         T::object({}, {})},
        {"file_tax_return",
         "Mark a tax return filed, as the user filed it with the tax office. payment: nothing_owed for a period with "
         "no tax (a nil return); not_paid when filed but not paid yet (it stays owed); entry when an entry already in "
         "the books paid it (entry_number, from possible_payments in get_tax_returns): that entry becomes the "
         "return's payment, so it isn't paid twice. Nothing is posted.",
         T::object({{"account_code", T::text("The tax account, e.g. 2150")},
                    {"period_start", T::dateSpec()},
                    {"payment", T::enumeration({"nothing_owed", "not_paid", "entry"})},
                    {"entry_number", T::text("For payment entry: e.g. JE-0131")},
                    {"filed_on", T::dateSpec()}},
                   {"account_code", "period_start", "payment"})},
        {"pay_tax_return",
         "Record a tax return's payment: posts it from a bank account (or an owner's equity account, for tax paid "
         "personally) to the tax account and marks the return paid. Check possible_payments in get_tax_returns "
         "first: if the payment is already in the books, use file_tax_return with payment entry instead. Kelvo never "
         "moves money.",
         T::object({{"account_code", T::text("The tax account, e.g. 2150")},
                    {"period_start", T::dateSpec()},
                    {"from_account_code", T::text("Bank account it was paid from, e.g. 1010")},
                    {"amount", JSONValue::makeObject({{"type", "number"}, {"description", "Default: the net owed"}})},
                    {"date", T::dateSpec()}},
                   {"account_code", "period_start", "from_account_code"})},
        {"list_recurring",
         "Recurring items (retainers, subscriptions, rent, payroll): schedule, next date, amount, accounts and what "
         "happens when due.",
         T::object({}, {})},
        {"list_import_rules", "The user's bank import rules: text in a statement description \u2192 category account.",
         T::object({}, {})},
        {"get_reconciliation",
         "Reconciliation state of bank accounts: last reconciled statement, the one in progress with its difference, "
         "and entries not yet cleared.",
         T::object({{"bank_account_code", T::text("One account; omit for all bank accounts")}}, {})},
        {"edit_draft_entry",
         "Change a draft journal entry: date, memo, contact or all its lines. For a posted entry, use "
         "recategorize_entry to move it to another account, or void_entry and record it again; the user can also edit "
         "it in Transactions. If the user asks to approve journal entries, you can only edit drafts you made.",
         T::object(
             {{"number", T::text("Draft entry number")},
              {"date", T::dateSpec()},
              {"memo", T::text("Description")},
              {"contact_name", T::text("Existing contact")},
              {"lines", objectList("Replaces every line", T::object({{"account_code", T::text("Account code")},
                                                                     {"debit", T::amountSpec()},
                                                                     {"credit", T::amountSpec()},
                                                                     {"currency", T::text("ISO code")},
                                                                     {"rate", T::text("Units per 1 reporting unit")},
                                                                     {"memo", T::text("Line memo")}},
                                                                    {"account_code"}))}},
             {"number"})},
        {"delete_draft_entry", "Delete a draft journal entry. Posted entries can't be deleted; void them instead.",
         T::object({{"number", T::text("Draft entry number")}}, {"number"})},
        {"edit_draft_document",
         "Change a draft invoice or bill: contact, dates, currency, memo, all its lines, or its payment plan (null "
         "removes it).",
         T::object({{"number", T::text(draftDocumentNumber)},
                    {"contact_name", T::text("Customer or vendor")},
                    {"issue_date", T::dateSpec()},
                    {"due_date", T::dateSpec()},
                    {"currency", T::text("ISO code")},
                    {"rate", T::text("Units per 1 reporting unit")},
                    {"memo", T::text("Note on the document")},
                    {"brand", T::text("Invoices: move it to this brand; a draft takes that brand's next number")},
                    {"reference", T::text("The customer's reference or PO number; empty clears it")},
                    {"lines", objectList("Replaces every line",
                                         T::object({{"description", T::text("What it's for")},
                                                    {"quantity", T::amountSpec()},
                                                    {"unit", T::text("Optional unit, e.g. pcs")},
                                                    {"unit_price", T::amountSpec()},
                                                    {"discount_percent", T::text("Optional percent off the line")},
                                                    {"discount_amount", T::text("Optional amount off the line")},
                                                    {"account_code", T::text("Income or expense account")},
                                                    {"tax_code", T::text("Optional tax code")}},
                                                   {"description", "unit_price", "account_code"}))},
                    {"payment_plan", T::paymentPlanSchema()}},
                   {"number"})},
        {"delete_draft_document", "Delete a draft invoice or bill.",
         T::object({{"number", T::text(draftDocumentNumber)}}, {"number"})},
        {"update_quote",
         "Record the customer's answer to a quote. accepted makes a draft invoice with the quote's lines (returned "
         "as invoice_number); declined closes it; open reopens it.",
         T::object({{"number", T::text("Quote number, e.g. Q-0007")},
                    {"status", T::enumeration({"accepted", "declined", "open"})}},
                   {"number", "status"})},
        {"attach_file",
         "Attach a file on this computer (a receipt, a bill PDF from an email, a contract) to a journal entry, invoice "
         "or bill, so it's kept with the books. The file is copied; the original stays where it is.",
         T::object({{"number", T::text("Entry, invoice or bill number, e.g. JE-1051 or BILL-0108")},
                    {"path", T::text("Full path of the file, e.g. ~/Downloads/receipt.pdf")}},
                   {"number", "path"})},
        {"credit_document",
         "Credit an issued invoice (a credit note) or bill (a vendor credit): for a discount, a return or work not "
         "delivered, including on paid invoices and in later months. It takes money off what's owed; if more was paid "
         "than is left, a refund becomes due (record it with record_refund). Without lines it credits the whole "
         "document. With issue=true it's issued if allowed; otherwise it's a draft for the user.",
         T::object({{"number", T::text("Invoice or bill number to credit")},
                    {"date", T::dateSpec()},
                    {"memo", T::text("Reason, shown on the credit note")},
                    {"issue", T::flag("Issue it now (only if allowed)")},
                    {"lines", objectList("What to credit; default every line of the original",
                                         T::object({{"description", T::text("What's credited")},
                                                    {"quantity", T::amountSpec()},
                                                    {"unit_price", T::amountSpec()},
                                                    {"account_code",
                                                     T::text("Usually the original line's income or expense account")},
                                                    {"tax_code", T::text("Optional tax code")}},
                                                   {"description", "unit_price", "account_code"}))}},
                   {"number"})},
        {"record_refund",
         "Record a refund on an invoice or bill whose credits leave it overpaid: money paid back to the customer, or "
         "received back from the vendor. Kelvo never moves money; this only records it.",
         T::object({{"number", T::text("Invoice or bill number")},
                    {"amount", T::amountSpec()},
                    {"date", T::dateSpec()},
                    {"bank_account_code", T::text("Bank account the money left or arrived in")},
                    {"rate", T::text("For foreign documents: units per 1 reporting unit on the refund date")}},
                   {"number", "bank_account_code"})},
        {"remove_payment",
         "Remove a payment or refund recorded on the wrong invoice or bill, or by mistake. Its bank entry is voided. "
         "Not in closed periods or finished reconciliations. See the payments in list_documents.",
         T::object(
             {{"number", T::text("Invoice or bill number")}, {"date", T::dateSpec()}, {"amount", T::amountSpec()}},
             {"number"})},
        {"void_document",
         "Void an issued invoice or bill that has no payments: it stays in the books, crossed out, and its entry is "
         "voided. Not in closed periods.",
         T::object({{"number", T::text("Invoice or bill number")}}, {"number"})},
        {"set_exchange_rate",
         "Enter an exchange rate: units of a currency per 1 reporting-currency unit on a date (e.g. 16400 IDR per "
         "USD). Use the rate the user's bank or a public source gives for that day and say where it came from.",
         T::object(
             {{"currency", T::text("ISO code")}, {"date", T::dateSpec()}, {"units_per_reporting", T::amountSpec()}},
             {"currency", "units_per_reporting"})},
        {"save_import_rule",
         "Add, change or remove a bank import rule: statement descriptions containing `text` get this category.",
         T::object({{"text", T::text("Words in the description, e.g. LINEAR")},
                    {"account_code", T::text("Category account")},
                    {"contact_name", T::text("Optional contact")},
                    {"remove", T::flag("Remove the rule with this text")}},
                   {"text"})},
        {"reconcile_account",
         "Reconcile a bank account against a statement: tick the entries that match its lines (pass the statement CSV "
         "and they're matched by amount within 4 days), or tick and untick by entry number. Returns the difference, "
         "statement lines with no entry (record them with record_transactions, then call again) and entries not on "
         "the statement. Finishing locks the ticks: only with finish=true when the difference is zero, at least one "
         "entry is ticked and the user allows it; otherwise the user finishes it in Kelvo. A statement with no "
         "transactions for the period (nothing to tick) also needs no_transactions=true, and only when the statement "
         "really shows none.",
         T::object({{"bank_account_code", T::text("Bank, cash or card account")},
                    {"currency", T::text("For multi-currency accounts; default its first currency")},
                    {"statement_date", T::dateSpec()},
                    {"statement_balance", T::text("Ending balance on the statement, in the account's currency. Read "
                                                  "from the CSV's balance column if omitted")},
                    {"csv", T::text("Statement CSV text")},
                    {"file", T::text("Or a path to a .csv or Excel (.xlsx) file on this computer")},
                    {"sheet", T::text("For Excel files: the sheet name")},
                    {"tick", textList("Entry numbers to tick")},
                    {"untick", textList("Entry numbers to untick")},
                    {"finish", T::flag("Finish when the difference is zero (only if allowed)")},
                    {"no_transactions", T::flag("The statement shows no transactions for this period: lets a "
                                                "statement with nothing ticked finish")}},
                   {"bank_account_code"})},
        {"save_recurring",
         "Add or change a recurring item by name: a retainer, subscription, rent or payroll. It feeds the calendar and "
         "forecast, and when due creates a draft, posts it, or only reminds. A cost from a supplier is best as a "
         "repeating bill (bill_from), so it shows in what's owed; a plain entry suits payroll, fees and transfers. "
         "Pause or end it instead of deleting.",
         T::object(
             {{"name", T::text("Name; an existing name changes that item")},
              {"frequency", T::enumeration({"daily", "weekly", "monthly", "quarterly", "yearly"})},
              {"interval", T::integer("Every how many: 30 with daily is every 30 days from start, 2 with weekly is "
                                      "fortnightly, 6 with monthly is twice a year (default 1)")},
              {"times", T::integer("Stop after this many times; 0 clears it")},
              {"amount_varies", T::flag("The amount changes each time (a utility bill): each waits as a draft with "
                                        "the last amount")},
              {"day", T::integer("Day of the month (1–31), or weekday for weekly (1 = Sunday … 7 = "
                                 "Saturday)")},
              {"month", T::integer("Month for yearly, or first month for quarterly (1–12)")},
              {"start", T::dateSpec()},
              {"end", T::dateSpec()},
              {"amount", T::amountSpec()},
              {"currency", T::text("ISO code; default reporting")},
              {"rate", T::text("Units per 1 reporting unit for foreign items")},
              {"debit_account_code", T::text("Account debited, e.g. the expense, or the bank for income")},
              {"credit_account_code", T::text("Account credited, e.g. the bank, or the income account")},
              {"when_due", T::enumeration({"create_draft", "post", "remind"})},
              {"weekend", T::enumeration({"none", "previous_business_day", "next_business_day"})},
              {"paused", T::flag("Pause it")},
              {"invoice_from", T::text("Make it a repeating invoice copied from this invoice number: same customer, "
                                       "lines and terms. when_due create_draft makes a draft invoice each time; post "
                                       "issues it")},
              {"bill_from", T::text("Make it a repeating bill copied from this bill number: same supplier, lines and "
                                    "terms. when_due create_draft makes a draft bill each time; post enters it")}},
             {"name"})},
        {"save_budget",
         "Set the monthly budget for an expense account in the reporting currency; 0 removes it. Overview warns at "
         "80% and 100%.",
         T::object({{"account_code", T::text("Expense account")}, {"monthly", T::amountSpec()}},
                   {"account_code", "monthly"})},
        {"save_goal",
         "Add or change a goal by name. A target has a deadline (e.g. MRR 50,000 by 2027-06-30); a guardrail must "
         "stay healthy (e.g. overdue share at most 15%). Percent metrics take percents.",
         T::object(
             {{"name", T::text("Name; an existing name changes that goal")},
              {"kind", T::enumeration({"target", "guardrail"})},
              {"metric", T::enumeration({"cash", "net_worth", "mrr", "revenue_this_month", "net_income_this_month",
                                         "spending_this_month", "overdue_share", "cash_cover_months", "gross_margin",
                                         "average_days_to_pay", "net_cash_flow_average", "investments_value",
                                         "investment_income_this_year", "unrealized_gain"})},
              {"account_code", T::text("For spending_this_month: the expense account")},
              {"direction", T::enumeration({"at_least", "at_most"})},
              {"target", T::amountSpec()},
              {"deadline", T::dateSpec()},
              {"remove", T::flag("Delete the goal (the user can undo it in Activity)")}},
             {"name"})},
        {"save_scenario",
         "Add or replace a what-if plan for the forecast by name. Its adjustments replace the old ones. Kinds: "
         "add_income or add_expense (monthly amount), one_time (signed amount, − = out), change_income or "
         "change_expenses (percent, e.g. -10), remove_recurring (recurring_name). See the result with get_forecast "
         "and the scenario name. A scenario never changes the forecast or goals: the user sees it in Planner → "
         "Scenarios, or under Compare with on the Forecast tab.",
         T::object(
             {{"name", T::text("Scenario name")},
              {"adjustments",
               T::list(T::object({{"kind", T::enumeration({"add_income", "add_expense", "one_time", "change_income",
                                                           "change_expenses", "remove_recurring"})},
                                  {"title", T::text("Short label, e.g. Hire a designer")},
                                  {"value", T::amountSpec()},
                                  {"start", T::dateSpec()},
                                  {"end", T::dateSpec()},
                                  {"account_code", T::text("For change_expenses: one expense account (omit for "
                                                           "all)")},
                                  {"recurring_name", T::text("For remove_recurring")}},
                                 {"kind", "start"}))}},
             {"name", "adjustments"})},
    };
    // The reference stays valid until the program's static objects are destroyed, so a caller may
    // keep it, or pointers to its rows, without copying. The table is const and isn't rebuilt, so
    // rows keep their place and order between calls.
    return specs;
}

} // namespace kelvo
