/*
 * Builds the JSON schemas and wording that tell a model which setup tools exist and how to fill in
 * their arguments. Small helpers make the repeated pieces, one function per larger tool assembles
 * its schema, and makeSetupSpecs joins these with names and descriptions. setupSpecs keeps the
 * finished list for the life of the program. Nothing here checks or runs a call, so a rule stated
 * only in a description is not expressed by the schema. A tool added here also needs a branch in
 * runSetupFamily to be run.
 */
#include "core/agent/AgentToolbox.h"
#include "core/setup/SetupFamily.h"

// The six setup tools as the models read them: the names, descriptions and schemas are the
// exact words their handlers read arguments under, written out here once, in table order.

namespace kelvo {

namespace {

using T = AgentToolbox;

// Gives a schema a description when the helper that made it was not passed one, as with choice and
// T::list. The schema must hold a JSON object, since the result of object() is dereferenced
// without a test.
JSONValue described(JSONValue schema, std::string_view description) {
    JSONValue::Object members = *schema.object();
    // An existing description is overwritten, while the other members stay as they were copied.
    members.insert_or_assign("description", JSONValue(description));
    return JSONValue(std::move(members));
}

JSONValue choice(const std::vector<std::string>& cases) { return T::enumeration(cases); }

// Serves both as the item of "accounts" in propose_setup and as the whole input of save_account,
// so a change here alters both tools. Only "code" is required, because a call that changes an
// existing account may leave out the rest; that a new account also needs a name and type is said
// in words alone. To re-code an account, "code" holds the present code and "new_code" the next
// one: code 1000 with new_code 1010 turns 1000 into 1010.
JSONValue accountObject() {
    return T::object({{"code", T::text("Account code. An existing code changes that account; a new code adds one")},
                      {"new_code", T::text("Give an existing account a new code")},
                      {"name", T::text("Name, in the books' language. Required for new accounts")},
                      {"type", described(choice({"asset", "liability", "equity", "income", "expense"}),
                                         "Required for new accounts")},
                      {"group", T::text("Optional group shown in the chart, e.g. Current assets")},
                      {"is_bank", T::flag("Bank, cash, card or wallet account")},
                      {"currencies", described(T::list(JSONValue::makeObject({{"type", "string"}})),
                                               "ISO codes the account holds; omit for the reporting currency")},
                      {"archive", T::flag("Archive (hide) the account. History stays")}},
                     {"code"});
}

// Each section is built as its own constant first and joined at the end. Lists such as accounts
// and contacts take many items, while opening_balances, profile and settings are single objects.
JSONValue proposeSetupSchema() {
    // The sign follows the account's usual side, not debit or credit as such. A bank holding 500
    // is "500", a loan of 500 owed is also "500", and a bank overdrawn by 500 is "-500". The
    // amounts are strings, so decimals reach the reader as they were written.
    const JSONValue openingLine = T::object(
        {{"account_code", T::text("Account code (existing or added in accounts)")},
         {"balance", T::text("Balance on the account's usual side as a decimal string: assets positive as debits, "
                             "liabilities and equity positive as credits. Negative for the other side, e.g. an "
                             "overdrawn bank")},
         {"currency", T::text("ISO code for foreign-currency accounts; omit for the reporting currency")},
         {"rate", T::text("Units of that currency per 1 reporting unit on the date")}},
        {"account_code", "balance"});
    // Only the lines are required. The balancing account takes what the lines leave over: with
    // assets of 900 against liabilities of 600 and equity of 200, the remaining 100 goes there.
    const JSONValue openingBalances = T::object(
        {{"date", T::text("YYYY-MM-DD. The day before the books start, e.g. the balance sheet date")},
         {"lines", T::list(openingLine)},
         {"balancing_account_code",
          T::text("Equity account for any difference. Omit for 3900 Opening balance equity, added if missing")}},
        {"lines"});
    // The name doubles as the key, which is why it alone is required: a known name updates that
    // contact instead of adding a second one. merge matches contact names the same way, ignoring
    // case.
    const JSONValue contact =
        T::object({{"name", T::text("Name; an existing name updates that contact")},
                   {"kind", choice({"customer", "vendor", "both"})},
                   {"email", T::text("Email")},
                   {"phone", T::text("Phone")},
                   {"address", T::text("Address")},
                   {"tax_id", T::text("Tax ID")},
                   {"contact_person", T::text("Who invoices are for, printed as Attn., e.g. Ilsa Marrowin, Finance")},
                   {"currency", T::text("Default ISO currency")},
                   {"payment_terms_days", T::integer("Days to pay")},
                   {"language", T::text("Invoice language code, e.g. id or en")},
                   {"archive", T::flag("Archive the contact")}},
                  {"name"});
    // The rate is a percentage written as text, so eleven percent is "11" and not "0.11".
    const JSONValue taxCode = T::object({{"code", T::text("Short code, e.g. VAT11")},
                                         {"name", T::text("Name, e.g. PPN 11%")},
                                         {"rate_percent", T::text("Percent, e.g. 11")},
                                         {"kind", choice({"sales", "purchase", "withholding", "exempt"})},
                                         {"payable_account_code", T::text("Liability account the tax goes to")}},
                                        {"code"});
    // Nothing is required, so a call can send just the details it wants to give.
    const JSONValue profile =
        T::object({{"legal_name", T::text("Legal name")},
                   {"address", T::text("Address, one line per printed line")},
                   {"email", T::text("Email")},
                   {"phone", T::text("Phone")},
                   {"website", T::text("Website")},
                   {"tax_id", T::text("Tax ID")},
                   {"registration_number", T::text("Company registration number, e.g. NIB")},
                   {"show_tax_id",
                    T::flag("Print the tax ID and registration number on the main brand's invoices (default true)")},
                   {"invoice_language", T::text("Language code for invoices")}},
                  {});
    const JSONValue settings =
        T::object({{"fiscal_year_start_month", T::integer("1\u201312")},
                   {"income_tax_rate_percent", T::text("Percent of profit to set aside, e.g. 22")}},
                  {});
    // All three keys are required, as a rate means nothing without its currency and day. The
    // direction is foreign units per reporting unit: at 16400, an amount of 1640000 IDR comes to
    // 100 USD, and the inverse number would be wrong by far.
    const JSONValue rate =
        T::object({{"currency", T::text("ISO code")},
                   {"date", T::dateSpec()},
                   {"units_per_reporting",
                    T::text("Units of the currency per 1 reporting unit, e.g. 16400 for IDR when reporting in USD")}},
                  {"currency", "date", "units_per_reporting"});
    // No section is required at this level, so one call may carry only contacts, or only rates.
    // The keys inside each section still have their own required lists.
    return T::object({{"note", T::text("Where this came from, shown to the user, e.g. 'Balance sheet 31 Oct "
                                       "2026.xlsx'")},
                      {"accounts", T::list(accountObject())},
                      {"opening_balances", openingBalances},
                      {"contacts", T::list(contact)},
                      {"tax_codes", T::list(taxCode)},
                      {"profile", profile},
                      {"settings", settings},
                      {"rates", T::list(rate)}},
                     {});
}

// One item describes three kinds of transaction: a single category, a split over several, or a
// transfer. The properties all sit side by side, and the choice between them is explained in the
// descriptions.
JSONValue recordTransactionsSchema() {
    // Split amounts are written as positive numbers: money in of 120 can be split as 100 and 20.
    const JSONValue split =
        T::object({{"account_code", T::text("Category")}, {"amount", T::amountSpec()}}, {"account_code", "amount"});
    // Because account_code, splits and to_bank_account_code replace one another, none of them can
    // be in the required list. In a transfer the amount is negative and to_amount is what arrives:
    // "-100" from a USD account with to_amount "1640000" puts that many IDR into the other one.
    const JSONValue transaction = T::object(
        {{"date", T::dateSpec()},
         {"memo", T::text("Description")},
         {"amount", T::text("Positive for money in, negative for money out, in the bank account's currency")},
         {"bank_account_code", T::text("Bank, cash or card account")},
         {"account_code", T::text("Category: income, expense, or another balance account")},
         {"splits", described(T::list(split), "Instead of account_code: several categories whose amounts "
                                              "(positive) add up to the amount")},
         {"to_bank_account_code", T::text("Instead of a category: a transfer to this bank, cash or card account "
                                          "(amount is what leaves, negative)")},
         {"to_amount", T::text("For transfers between currencies: what arrives, in the other account's currency")},
         {"contact_name", T::text("Optional existing contact")},
         {"tax_code", T::text("Optional tax code; the amount includes the tax")},
         {"rate", T::text("For foreign bank accounts: units per 1 reporting unit; defaults to the rate entered")}},
        {"date", "amount", "bank_account_code"});
    // The "post" flag asks for posting and does not grant it; the user's permission still decides,
    // as the description tells the model.
    return T::object({{"post", T::flag("Post them now instead of leaving drafts (only if allowed)")},
                      {"transactions", T::list(transaction)},
                      {"skip_duplicates", T::flag("Default true")}},
                     {"transactions"});
}

JSONValue recordJournalEntriesSchema() {
    // One schema is shared by debit and credit, so both sides accept the same form of amount. If
    // amountSpec returns a temporary, binding it to this const reference keeps it alive to the end
    // of the function.
    const JSONValue& amount = T::amountSpec();
    // Debit and credit are both optional here because a line normally fills just one. An entry of
    // 75 would have one line with debit 75 and another with credit 75, which also meets the rule
    // that each entry must balance.
    const JSONValue line = T::object({{"account_code", T::text("Account code")},
                                      {"debit", amount},
                                      {"credit", amount},
                                      {"currency", T::text("ISO code; defaults to the reporting currency")},
                                      {"rate", T::text("Units per 1 reporting unit, for foreign lines")},
                                      {"memo", T::text("Optional line memo")}},
                                     {"account_code"});
    // Unlike a transaction, an entry must have a memo. The memo is part of what marks a duplicate,
    // together with the date and total.
    const JSONValue entry = T::object({{"date", T::dateSpec()},
                                       {"memo", T::text("Description")},
                                       {"contact_name", T::text("Optional existing contact")},
                                       {"lines", T::list(line)}},
                                      {"date", "memo", "lines"});
    return T::object({{"post", T::flag("Post them now instead of leaving drafts (only if allowed)")},
                      {"skip_duplicates", T::flag("Default true")},
                      {"entries", T::list(entry)}},
                     {"entries"});
}

// Covers both steps of an import with one schema: a preview call, then a second with commit set to
// true. The statement arrives either as text in "csv" or as a path in "file", so neither can be
// listed as required.
JSONValue importStatementSchema() {
    // Links a choice of account to a row by the number the preview gave it, so these items only
    // make sense after a preview of the same statement. A row sent here must name its account.
    const JSONValue category = T::object({{"row", T::integer("Row number from the preview")},
                                          {"account_code", T::text("Category account")},
                                          {"contact_name", T::text("Optional existing contact")}},
                                         {"row", "account_code"});
    return T::object({{"bank_account_code", T::text("Bank, cash or card account the statement is for")},
                      {"csv", T::text("The CSV text")},
                      {"file", T::text("Or a path to a .csv or Excel (.xlsx) file on this computer")},
                      {"sheet", T::text("For Excel files: the sheet name; default the first sheet with data")},
                      {"commit", T::flag("Import now. Default false: preview only")},
                      {"post", T::flag("Post the entries instead of leaving drafts (only if allowed)")},
                      {"categories", T::list(category)}},
                     {"bank_account_code"});
}

// The order of the push_back calls is the order in which the tools are listed. Wording matters as
// much as the schemas, since the descriptions tell the model when to pick each tool and in what
// order to call them.
std::vector<ToolSpec> makeSetupSpecs() {
    std::vector<ToolSpec> specs;
    // Matches the six entries below and only saves reallocations; it is no limit, so a seventh
    // would still be added.
    specs.reserve(6);
    // Accounts are to be listed first because the code decides between change and addition: an
    // unknown code asks for a new account instead of changing the one that was meant.
    specs.push_back(
        {"propose_setup",
         "Set up or reshape the books in one go, e.g. from a balance sheet, trial balance or chart of accounts the "
         "user shared: accounts (add, rename, archive), opening balances, contacts, tax codes, business details, "
         "fiscal year and income tax rate, exchange rates. Everything is checked first and applied together as one "
         "change the user can undo. If the user approves setup changes themselves (the default), it waits in Kelvo "
         "for them to review; calling it again adds to the same proposal. Call list_accounts first and reuse "
         "existing codes.",
         proposeSetupSchema()});
    // Uses the same account object as propose_setup, but as the input itself, so one call handles
    // one account.
    specs.push_back({"save_account",
                     "Add one account, or rename, re-code, change or archive an existing one. Applied straight away "
                     "if the user allows setup changes; otherwise it joins your proposal for them to review.",
                     accountObject()});
    // All three keys are required, even when removing a group: an empty new_name has to be sent on
    // purpose, so leaving it out cannot be taken for a removal. The type is needed since a group
    // is renamed only on accounts of that type. Its list of types repeats the one in accountObject
    // and has to be kept in step by hand.
    specs.push_back({"rename_account_group",
                     "Rename a group in the chart of accounts on every account of that type that uses it. A group "
                     "name already in use merges the two. An empty new_name removes the group: its accounts stay, "
                     "without a group. Entries and balances don't change.",
                     T::object({{"type", choice({"asset", "liability", "equity", "income", "expense"})},
                                {"name", T::text("The group as it is now")},
                                {"new_name", T::text("The new name; empty removes the group")}},
                               {"type", "name", "new_name"})});
    // The limit of 500 stands in this text only, as the schema passes no maximum to T::list. A
    // changed limit therefore has to be changed in the wording too; the same goes for the 1,000 of
    // the next tool.
    specs.push_back(
        {"record_transactions",
         "Record money in or out on a bank, cash or card account: one transaction or many (up to 500). This is the "
         "tool for a sale that is already paid (money in against an income account) and for an expense already paid "
         "(money out against an expense account): no invoice, bill or receivable is made. Also for lists from a "
         "spreadsheet or receipts. Each is money in (positive amount) or money out (negative) on a bank account, "
         "against one category account, several (splits), or a transfer to another bank account. Lines that look "
         "like entries already in the books are skipped. With post=true they're posted if the user allows it; "
         "otherwise they're drafts. All or nothing: one change in Activity.",
         recordTransactionsSchema()});
    specs.push_back(
        {"record_journal_entries",
         "Record many journal entries at once (up to 1,000), e.g. history moved over from earlier accounting "
         "software, payroll or depreciation runs. Each entry must balance. Entries that match one already in the "
         "books (same date, memo and total) are skipped. With post=true they're posted if the user allows it; "
         "otherwise drafts. All or nothing: one change in Activity. Entries must be after the opening balances date.",
         recordJournalEntriesSchema()});
    // Spells out the two calls because "commit" defaults to false: a model that stops after the
    // first has imported nothing.
    specs.push_back(
        {"import_statement",
         "Import a bank statement CSV into a bank account, the same way the app does: columns are detected, "
         "categories are suggested from the user's rules and past entries, and duplicates and closed periods are "
         "skipped. First call with commit=false (the default) to see every row with its suggestion. Then call with "
         "commit=true, giving categories for rows without one; rows still without a category are left out and "
         "listed. With post=true and permission they're posted; otherwise drafts. Excel (.xlsx) files can be passed "
         "as a file path; for PDF statements, read them and pass CSV.",
         importStatementSchema()});
    return specs;
}

} // namespace

const std::vector<ToolSpec>& setupSpecs() {
    // A local static is set up on the first call and, since C++11, by one thread while others
    // wait. The returned reference stays valid until the program's static objects are destroyed.
    static const std::vector<ToolSpec> specs = makeSetupSpecs();
    return specs;
}

} // namespace kelvo
