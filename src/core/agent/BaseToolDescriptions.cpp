/*
 * Builds the list of tool specs, each a name, a description and an argument schema, that tells a
 * model what it can call and with which arguments. Small schema pieces from AgentToolbox are put
 * together in one builder function, and baseSpecs() runs that builder once and hands out the same
 * list from then on. The list only describes: calls are matched by name in runBaseFamily, so a
 * renamed tool must be renamed there too. Defaults, ranges and rules between arguments stand in
 * the description texts, which must therefore stay in step with what the handlers do.
 */
#include "core/agent/AgentToolbox.h"

// The 23 base tools as the models read them: these names, descriptions and schemas are the
// exact words the handlers read arguments under, so they are written out here once, in table
// order, and never built from other texts.

namespace kelvo {

namespace {

using T = AgentToolbox;

// Both lists are empty: no properties and no required names. A tool without arguments thus still
// carries an object schema like the others.
JSONValue noArguments() { return T::object({}, {}); }

// Takes its parts by value and moves them on, so the long texts and nested schemas passed as
// temporaries are not copied again here.
ToolSpec spec(std::string name, std::string description, JSONValue schema) {
    return ToolSpec{std::move(name), std::move(description), std::move(schema)};
}

// In each T::object call the first list holds the properties and the second the names a call must
// supply. A name in the second list has to match a property in the first letter for letter, as
// both are plain strings.
std::vector<ToolSpec> makeBaseSpecs() {
    // Two period schemas are kept apart by use: this one goes to the tools that list entries, the
    // next to the profit and loss report and the PDF export. Swapping them would describe the
    // presets of the other use.
    const JSONValue listPeriod = T::periodSpec(DatePreset::Use::list);
    const JSONValue reportPeriod = T::periodSpec(DatePreset::Use::periodReport);
    // The shared date and amount schemas are bound once and copied into each property that needs
    // them, so every such field reads the same to the model. A field that needs its own wording,
    // such as due_date, uses T::text instead.
    const JSONValue& date = T::dateSpec();
    const JSONValue& amount = T::amountSpec();

    std::vector<ToolSpec> specs;
    // Matches the number of push_back calls below, so the vector never regrows while it is filled.
    // It is only a capacity: one tool more would still be added correctly, at the cost of a
    // reallocation.
    specs.reserve(23);
    specs.push_back(spec(
        "get_overview",
        "Snapshot of the business today: cash, this month's revenue and net income, net worth, receivables, overdue "
        "invoices, bills due soon, and drafts waiting for approval, plus fiscal_year_start_month (1\u201312), which "
        "every \"year\" and \"quarter\" period follows. Call this first for any general question about how the "
        "business is doing.",
        noArguments()));
    // The empty second list makes type optional, so a call without it is valid and asks for no
    // particular account type.
    specs.push_back(
        spec("list_accounts",
             "The chart of accounts with codes, types and current balances in the reporting currency. Call "
             "this to find the right account code before drafting entries.",
             T::object({{"type", T::enumeration({"asset", "liability", "equity", "income", "expense"})}}, {})));
    // Only the account is required. The schema accepts period together with from and to; that they
    // are alternatives, and that This month applies when none is given, is told in the description
    // alone.
    specs.push_back(spec(
        "get_account_ledger",
        "Every posted line for one account in a period, with a running balance. Use for questions like 'what did we "
        "spend on software in October'. Pass period (\"Last month\", \"This year\"\u2026) or from/to; default This "
        "month, as the app opens.",
        T::object({{"account_code", T::text("Account code, e.g. 6100")},
                   {"from", date},
                   {"to", date},
                   {"period", listPeriod}},
                  {"account_code"})));
    // Unlike the account ledger, a search without dates is not narrowed to the current month, and
    // the text says so because the two tools share the same date arguments. The default limit of
    // 25 is likewise only words here, so a new default in the handler needs a new text.
    specs.push_back(spec(
        "search_entries",
        "Find journal entries by text (memo or contact), date range (from/to or period), account or status. Returns "
        "lines with original currencies. Without dates it looks through every date.",
        T::object({{"text", T::text("Words to match in the memo or contact name")},
                   {"from", date},
                   {"to", date},
                   {"period", listPeriod},
                   {"account_code", T::text("Only entries touching this account")},
                   {"status", T::enumeration({"posted", "draft", "all"})},
                   {"limit", T::integer("Maximum results, default 25")}},
                  {})));
    specs.push_back(spec(
        "get_profit_and_loss",
        "Income, expenses and net income for a period, by account, in the reporting currency. Pass period (\"This "
        "month\", \"Last quarter\", \"Year to date\", \"Last 12 months\"\u2026) or from/to; default This month, as the "
        "app opens. basis cash counts invoices and bills only when paid (default accrual).",
        T::object({{"from", date}, {"to", date}, {"period", reportPeriod}, {"basis", T::basisSpec()}}, {})));
    // A balance sheet is taken at one date, so it has as_of in place of from, to and period. Its
    // schema is separate from the plain date because it also admits presets.
    specs.push_back(spec(
        "get_balance_sheet",
        "Assets, liabilities and equity as of a date, and whether they balance. as_of takes a date or a preset (\"End "
        "of last month\"\u2026); default today. basis cash leaves out unpaid invoices and bills (default accrual).",
        T::object({{"as_of", T::asOfSpec()}, {"basis", T::basisSpec()}}, {})));
    // Quotes and credit notes are reached through filter, not kind, which has just two values. To
    // list quotes a call sends kind "invoice" or "bill", since kind is required, along with filter
    // "quotes".
    specs.push_back(spec(
        "list_documents",
        "Invoices (money owed to the business) or bills (money the business owes), with status, due date and balance.",
        T::object({{"kind", T::enumeration({"invoice", "bill"})},
                   {"filter", T::enumeration({"unpaid", "overdue", "draft", "paid", "quotes", "credit_notes",
                                              "refund_due", "all"})},
                   {"brand", T::text("Only invoices under this brand")}},
                  {"kind"})));
    specs.push_back(spec("get_tax_summary",
                         "Tax codes with amounts owed now, this month's collected and paid tax, and the income tax "
                         "reserve to set aside. Estimates only, not tax advice.",
                         noArguments()));
    // The product's own text names the other platform's notification centre; on this desktop
    // they are this computer's notifications.
    specs.push_back(spec(
        "list_upcoming",
        "What has a date in the next N days: recurring items, invoice and bill due dates (each payment-plan term), "
        "quotes about to expire, and tax deadlines with what's owed so far. The user gets notifications on this "
        "computer for these as set in Settings \u2192 Notifications.",
        T::object({{"days", T::integer("Days ahead, default 14")}}, {})));
    specs.push_back(spec(
        "get_business_metrics",
        "Health metrics: monthly recurring revenue (MRR), ARR, monthly spend (operating cost), burn, runway, cash, net "
        "worth, all-time revenue, revenue and profit over the last 12 months, revenue growth (vs the 12 months before "
        "and vs the same month last year), and the last few months of revenue, costs and net cash flow.",
        noArguments()));
    // The range 1 to 24 is in the text passed to T::integer and not given as separate bounds, so a
    // number outside it can still reach the handler.
    specs.push_back(spec(
        "get_forecast",
        "Month-by-month cash forecast from recurring items, open invoices and bills, and recent averages. Optionally "
        "apply one of the saved planner scenarios (what-if plans) and compare it with the baseline.",
        T::object({{"months", T::integer("How many months ahead, 1\u201324, default 6")},
                   {"scenario", T::text("Name of a saved scenario to apply, or omit for the baseline")}},
                  {})));
    specs.push_back(spec("get_goals_and_budgets",
                         "Goals (targets with deadlines and guardrails that must stay healthy) with current values and "
                         "status, plus this month's budget per account against actual spending.",
                         noArguments()));
    specs.push_back(spec("list_contacts", "Customers and vendors.", noArguments()));

    // Schema of one element of lines. Neither debit nor credit is required, because a line
    // normally carries one of them: 120 as debit on one account and 120 as credit on another make
    // a balanced pair. The rate counts foreign units per reporting unit, so at 1.25 a line of 250
    // is worth 250 / 1.25 = 200.
    const JSONValue journalLine =
        T::object({{"account_code", T::text("Account code")},
                   {"debit", amount},
                   {"credit", amount},
                   {"currency", T::text("ISO code; defaults to the reporting currency")},
                   {"rate", T::text("Units of this currency per 1 reporting-currency unit, for foreign lines")},
                   {"memo", T::text("Optional line memo")}},
                  {"account_code"});
    // The call reaches its handler before runBaseFamily checks the permission, which is why a
    // draft can be offered even where posting is not allowed. The post flag asks for more than a
    // draft, and its text ties that to the user's permission.
    specs.push_back(spec(
        "draft_journal_entry",
        "Create a journal entry. With post=true it is recorded straight away if the user allows that; otherwise it is "
        "saved as a draft for them to post. Debits must equal credits in the reporting currency. Use list_accounts "
        "for codes. Say plainly whether it was posted or is a draft waiting for approval.",
        T::object({{"date", date},
                   {"memo", T::text("Short description")},
                   {"contact_name", T::text("Optional existing contact")},
                   {"post", T::flag("Record it now instead of leaving a draft (only if allowed)")},
                   {"lines", T::list(journalLine)}},
                  {"memo", "lines"})));

    // Schema of one document line. The two discounts differ in their base: on 4 units at 25, a
    // discount_percent of 10 takes 10 off the 100, and a discount_amount of 10 also leaves 90,
    // because it applies to the whole line and not to each unit.
    const JSONValue documentLine =
        T::object({{"description", T::text("What it's for")},
                   {"quantity", amount},
                   {"unit", T::text("Optional unit printed after the quantity, e.g. pcs, kg, hours")},
                   {"unit_price", amount},
                   {"discount_percent", T::text("Optional percent off the line, e.g. 10")},
                   {"discount_amount", T::text("Optional amount off the whole line, in the document's currency")},
                   {"account_code", T::text("Income account for invoices, expense account for bills")},
                   {"tax_code", T::text("Optional tax code, e.g. SALES")}},
                  {"description", "unit_price", "account_code"});
    // Here quote is a kind of its own, unlike in list_documents. The fields due_date, currency and
    // brand each spell out a chain of fallbacks, so leaving them out is meaningful: the contact's
    // own setting comes first, then the general one.
    specs.push_back(spec(
        "draft_document",
        "Create an invoice, bill or quote: for money that is owed and paid later. Not for a sale or cost that is "
        "already paid; record those with record_transactions unless the user asks for an invoice or bill. With "
        "issue=true an invoice or bill is issued (posted) straight away if the user allows that; otherwise it is a "
        "draft for them to issue. A quote is never posted: due_date is how long it's valid, and update_quote turns it "
        "into an invoice when the customer accepts. Creates the contact if it doesn't exist.",
        T::object(
            {{"kind", T::enumeration({"invoice", "bill", "quote"})},
             {"contact_name", T::text("Customer or vendor name")},
             {"issue", T::flag("Issue it now instead of leaving a draft (only if allowed)")},
             {"issue_date", date},
             {"due_date", T::text("Date as YYYY-MM-DD; defaults to the contact's payment terms, else 30 days")},
             {"currency", T::text("ISO code; defaults to the contact's currency, else the reporting currency")},
             {"rate", T::text("Units per 1 reporting-currency unit, for foreign currency")},
             {"memo", T::text("Note shown on the document")},
             {"brand", T::text("Invoices and quotes: the brand it's under (see get_overview brands). Omit for the "
                               "customer's usual brand, else the main one")},
             {"reference", T::text("The customer's reference or purchase order number, printed on the invoice")},
             {"lines", T::list(documentLine)},
             {"payment_plan", T::paymentPlanSchema()}},
            {"kind", "contact_name", "lines"})));

    // One tool covers many outputs, so only kind can be required; the other arguments matter for
    // some kinds and not for others, as their texts say. Since kind is free text, its accepted
    // values are listed in both the description and the property, and both need editing when one
    // is added. The spec is listed even in a process without an exporter, where the call ends in a
    // ToolError.
    specs.push_back(spec(
        "export_pdf",
        "Save a branded PDF and return its file path, e.g. to attach to an email. kind: invoice, bill or quote (with "
        "number), statement (with contact_name: a customer's invoices, payments and what's open, from\u2013to), "
        "profit_and_loss, balance_sheet, cash_flow, trial_balance, aging, month_end_pack, analytics or forecast. "
        "Reports cover from\u2013to, a period (\"Last quarter\", \"Year to date\"\u2026) or a month; balance sheet, "
        "trial balance and aging are as of `to`. A statement defaults to This quarter up to today. The same PDF the user gets "
        "from Export in the app.",
        T::object(
            {{"kind", T::text("invoice, bill, quote, statement, profit_and_loss, balance_sheet, cash_flow, "
                              "trial_balance, aging, month_end_pack, analytics or forecast")},
             {"contact_name", T::text("For statement: the customer")},
             {"currency", T::text("For statement: which currency, if the customer has several")},
             {"number", T::text("Invoice or bill number, e.g. INV-0214")},
             {"term", T::integer("For an invoice with a payment plan: make the payment request for this term "
                                 "(1-based) instead of the full invoice")},
             {"month", T::text("Any date in the month, YYYY-MM-DD, for monthly reports and the month-end pack. "
                               "Default: this month")},
             {"from", date},
             {"to", date},
             {"period", reportPeriod},
             {"password", T::text("Optional: the PDF opens only with this password (6+ characters). Tell the user to "
                                  "send it to the recipient separately, never in the same email")}},
            {"kind"})));
    // Leaving out topic is the way to get the list of ids, so it must stay optional.
    specs.push_back(spec(
        "get_help",
        "Kelvo's own help pages. Call with no topic for the list; read \"for-agents\" before changing anything.",
        T::object({{"topic", T::text("Topic id from the list, e.g. for-agents, reconciliation, closing")},
                   {"language", T::text("Optional language code for quoting the page to the user: id, es, fr, de, pt, "
                                        "ja, zh-Hans, ar. English if omitted")}},
                  {})));
    specs.push_back(spec("post_entry", "Post a draft journal entry, by number.",
                         T::object({{"number", T::text("e.g. JE-1050")}}, {"number"})));
    // The limits given here also serve recategorize_entry, whose text refers to them by this
    // tool's name. A change to them changes what that description promises.
    specs.push_back(spec(
        "void_entry",
        "Void a posted journal entry: it stays in Transactions, crossed out, and stops counting. Not for entries in "
        "closed periods, matched in a finished reconciliation, or made by an invoice, bill, payment, trade or tax "
        "return (change those there). The user can restore it.",
        T::object({{"number", T::text("e.g. JE-1044")},
                   {"reason", T::text("Optional: why, shown with the entry, e.g. \"Charged twice\"")}},
                  {"number"})));
    // All three are required because an entry has several lines and the from account selects which
    // ones move. With one line on 6100 and one on a bank account, moving from 6100 leaves the bank
    // line where it is.
    specs.push_back(spec(
        "recategorize_entry",
        "Move the lines of an entry from one account to another, e.g. from an uncategorised or wrong expense account "
        "to the right one. Edits the entry in place; the user sees the change in its History and can undo it. Same "
        "limits as void_entry, except that a reconciled entry can move between non-bank accounts.",
        T::object({{"number", T::text("Entry number")},
                   {"from_account_code", T::text("Account the lines are on now")},
                   {"to_account_code", T::text("Account to move them to")}},
                  {"number", "from_account_code", "to_account_code"})));
    // The number field doubles as an id field, since a draft invoice may have no number until it
    // is issued.
    specs.push_back(spec("issue_document",
                         "Issue a draft invoice or bill, by number or (for an unnumbered draft) its id. An invoice "
                         "gets its number on issue; the result says which.",
                         T::object({{"number", T::text("e.g. INV-0219, or the draft's id")}}, {"number"})));
    // The bank account is required because the document alone does not say where the money went.
    // The rate is that of the payment date, not of the document: at 1.25, a payment of 500 counts
    // as 400 in the reporting currency.
    specs.push_back(spec(
        "record_payment",
        "Record money received for an invoice or paid for a bill. Kelvo never moves money; this only records it.",
        T::object({{"number", T::text("Invoice or bill number")},
                   {"amount", amount},
                   {"date", date},
                   {"bank_account_code", T::text("Bank account the money went in or out of")},
                   {"rate", T::text("For foreign documents: units per 1 reporting-currency unit on the payment date")}},
                  {"number", "bank_account_code"})));
    // The name is both the one required field and the key that finds an existing contact, so
    // sending a different name adds a contact and does not rename one. The archive flag has three
    // states: true archives, false restores, and absent asks for neither.
    specs.push_back(spec(
        "save_contact", "Add a customer or vendor, or update one with the same name.",
        T::object({{"name", T::text("Name")},
                   {"kind", T::enumeration({"customer", "vendor", "both"})},
                   {"email", T::text("Email")},
                   {"phone", T::text("Phone")},
                   {"address", T::text("Postal address")},
                   {"tax_id", T::text("Tax ID")},
                   {"contact_person", T::text("Who invoices are for, printed as Attn., e.g. Dana Whitfield, Finance")},
                   {"currency", T::text("Default ISO currency")},
                   {"language", T::text("Invoice language code, e.g. id or en")},
                   {"payment_terms_days", T::integer("Days to pay")},
                   {"archive", T::flag("Archive (true) or restore (false) the contact")}},
                  {"name"})));
    return specs;
}

} // namespace

// The static local is built on the first call, and C++ guarantees that concurrent first calls
// build it only once. Later calls return a reference to the same vector, valid until the program
// ends, so the period and date schemas stay as they were at that first call.
const std::vector<ToolSpec>& AgentToolbox::baseSpecs() {
    static const std::vector<ToolSpec> specs = makeBaseSpecs();
    return specs;
}

} // namespace kelvo
