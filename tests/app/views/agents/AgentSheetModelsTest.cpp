// What the pending changes sheet and the proposal review show, without a display.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <set>

#include "app/l10n/L10n.h"
#include "app/services/BooksLanguage.h"
#include "app/snapshot/activity/ActivityFixture.h"
#include "app/snapshot/agents/AgentsStates.h"
#include "app/views/agents/model/PendingSheet.h"
#include "app/views/agents/model/ProposalParts.h"
#include "app/views/agents/model/ProposalReview.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/PendingChange.h"
#include "core/setup/ProposalError.h"
#include "support/EveryToolCalls.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/Values.h"

namespace kelvo::agent_sheet_models_test {
namespace {

using test::dec;
using test::day;

// Builds a waiting change with a fresh random id. The summary is a template whose “%@” is filled
// from arguments, so the title reads Save the contact “Acme” whatever tool is passed; tests that
// pass another tool check the detail line rather than the title.
PendingChange change(std::string agent, std::string tool, std::optional<std::string> reason = std::nullopt) {
    PendingChange made;
    made.id = Uuid::random();
    made.agent = std::move(agent);
    made.tool = std::move(tool);
    made.summary = "Save the contact “%@”";
    made.arguments = {"Acme"};
    made.reason = std::move(reason);
    return made;
}

// The match is unanchored, so an id buried in a longer sentence is found too. Only the hyphenated
// 8-4-4-4-12 hexadecimal form counts, in either letter case.
bool holdsAnId(const QString& text) {
    // Static, so the pattern is built once although the function runs twice for every tool in the
    // loop below.
    static const QRegularExpression id(
        QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"));
    return id.match(text).hasMatch();
}

// Every kind of change that can wait for the user, as the sheet lists it (and the attention list,
// the chat's card and the announcement title it as the sheet does): the title names its record as
// the user knows it, never by an id, and the line under it says which document or entry it is,
// with its contact or memo and its amount, so approving is checking what is shown. A change whose
// title names its subject (a contact, a rate, a brand, a holding) has no record line.
TEST(PendingSheetTest, EveryWaitingChangeNamesItsRecordAsTheUserKnowsIt) {
    const test::ScopedLanguage english(AppLanguage::en);
    // Supplies the invoice and bill numbers for the expected texts. The loop builds its own shops,
    // so the comparisons hold only while each EveryToolBooks numbers its documents the same way.
    const test::EveryToolBooks reference;
    const QString draftEntry = QStringLiteral("Draft entry JE-1050 · Consulting · $100.00");
    const QString postedEntry = QStringLiteral("Entry JE-1051 · Consulting · $100.00");
    const QString draftInvoice = QStringLiteral("Draft invoice · Acme · $3,600.00");
    const QString invoice = QString::fromStdString("Invoice " + reference.invoice + " · Acme · $120.00");
    const QString bill = QString::fromStdString("Bill " + reference.bill + " · Acme · $30.00");
    // Tools listed here are compared word for word, title first and record line second. Other
    // tools go through the general checks only: no id, no leftover placeholder, and a record line
    // present or absent as onRecords says.
    const std::map<std::string, std::pair<QString, QString>> expected{
        {"post_entry", {QStringLiteral("Post JE-1050"), draftEntry}},
        {"void_entry", {QStringLiteral("Void JE-1051"), postedEntry}},
        {"edit_draft_entry", {QStringLiteral("Change draft JE-1050"), draftEntry}},
        {"invoice_from_sale", {QStringLiteral("Make a paid invoice for JE-1051 and void the sale"), postedEntry}},
        {"issue_document", {QStringLiteral("Issue invoice for Acme"), draftInvoice}},
        {"edit_draft_document", {QStringLiteral("Change draft invoice for Acme"), draftInvoice}},
        {"delete_draft_document", {QStringLiteral("Delete draft invoice for Acme"), draftInvoice}},
        {"record_payment", {QString::fromStdString("Record the payment of " + reference.bill + " in full"), bill}},
        {"record_refund", {QString::fromStdString("Record the refund due on " + reference.invoice), invoice}},
        {"update_quote", {QStringLiteral("Mark quote Q-0001 declined"), QStringLiteral("Quote Q-0001 · Acme · $50.00")}},
    };
    // The tools whose change works on a document or an entry.
    const std::set<std::string> onRecords{"post_entry",          "void_entry",          "recategorize_entry",
                                          "edit_draft_entry",    "delete_draft_entry",  "invoice_from_sale",
                                          "issue_document",      "record_payment",      "void_document",
                                          "record_refund",       "remove_payment",      "edit_draft_document",
                                          "delete_draft_document", "update_quote"};
    // Runs over the toolbox's own list, so a tool that becomes queueable is covered at once. It
    // then needs arguments in calls(), and a place in onRecords if its change works on a document
    // or an entry.
    for (const std::string& tool : AgentToolbox::queueable()) {
        SCOPED_TRACE(tool);
        // A new shop for each tool keeps exactly one change pending, which the size check and the
        // reads of lines[0] and pending[0] depend on.
        test::EveryToolBooks shop;
        // The ask permission makes the call queue its change instead of making it. A failed ASSERT
        // leaves the whole test, so the tools after the first failing one are not tried.
        ASSERT_EQ(test::statusOf(shop.call(tool, shop.calls().at(tool), AgentPermission::ask)), "waiting_for_approval");
        const PendingSheet::Model model = PendingSheet::build(shop.books);
        ASSERT_EQ(model.lines.size(), 1U);
        const PendingSheet::Line& line = model.lines[0];
        EXPECT_FALSE(holdsAnId(line.title)) << line.title.toStdString();
        EXPECT_FALSE(holdsAnId(line.record)) << line.record.toStdString();
        EXPECT_FALSE(line.title.contains(QStringLiteral("%@")));
        // Checks both directions at once: void_entry is in the set and must have a record line,
        // while save_contact is not and must have none.
        EXPECT_EQ(line.record.isEmpty(), !onRecords.contains(tool)) << line.record.toStdString();
        if (const auto known = expected.find(tool); known != expected.end()) {
            EXPECT_EQ(line.title, known->second.first);
            EXPECT_EQ(line.record, known->second.second);
        }
        // The free function and the sheet must give identical text for the same change, so a
        // rewording in one alone fails here.
        EXPECT_EQ(pendingTitle(shop.books.pending[0], shop.books), line.title);
    }

    // In the interface language, the amount in the number style in use.
    const test::ScopedLanguage german(AppLanguage::de);
    // Built after the switch to German, because the texts are worded when the model is built. This
    // is the same draft that reads $3,600.00 in English above.
    test::EveryToolBooks shop;
    (void)shop.call("issue_document", shop.calls().at("issue_document"), AgentPermission::ask);
    const PendingSheet::Model model = PendingSheet::build(shop.books);
    EXPECT_EQ(model.lines[0].title, QStringLiteral("Rechnung für Acme ausstellen"));
    EXPECT_EQ(model.lines[0].record,
              QString::fromStdString("Rechnungsentwurf · Acme · " + Format::money(dec("3600"), CurrencyCode::usd())));
}

TEST(PendingSheetTest, OneAgentIsNamedInTheTitleAndInNoLine) {
    Workspace books;
    // The three changes differ only in their ids. The count of three lines below shows that
    // changes with equal text are not merged.
    for (int i = 0; i < 3; ++i) books.pending.append(change("Scribe", "save_contact"));
    const PendingSheet::Model model = PendingSheet::build(books);
    EXPECT_EQ(model.title, QStringLiteral("Scribe is waiting for you"));
    ASSERT_EQ(model.lines.size(), 3U);
    EXPECT_EQ(model.lines[0].title, QStringLiteral("Save the contact “Acme”"));
    // Only the area is left: the single agent is already in the title, and these changes carry no
    // reason.
    EXPECT_EQ(model.lines[0].detail, QStringLiteral("Contacts"));
    EXPECT_EQ(model.approveAll, QStringLiteral("Approve all (3)"));
}

TEST(PendingSheetTest, SeveralAgentsKeepTheStoredOrderAndEachLineNamesItsAgent) {
    Workspace books;
    // Stored as b-agent, then A-agent, the reverse of sorted order, so the test can tell the
    // lines, which keep the stored order, from agents(), which sorts.
    books.pending.append(change("b-agent", "save_goal", "Quarterly close"));
    books.pending.append(change("A-agent", "rename_account_group"));
    const PendingSheet::Model model = PendingSheet::build(books);
    EXPECT_EQ(model.title, QStringLiteral("Agents are waiting for you"));
    EXPECT_EQ(PendingSheet::agents(books), (std::vector<std::string>{"A-agent", "b-agent"}));
    ASSERT_EQ(model.lines.size(), 2U);
    // Agent, area and quoted reason, in that order. The second change has no reason, and its
    // detail ends after the area with no trailing separator.
    EXPECT_EQ(model.lines[0].detail, QStringLiteral("b-agent · Planning · “Quarterly close”"));
    EXPECT_EQ(model.lines[1].detail, QStringLiteral("A-agent · Accounts & settings"));
    // ids() runs parallel to the lines and to books.pending, so an id can be matched to its row by
    // position.
    EXPECT_EQ(model.ids(), (std::vector<Uuid>{books.pending[0].id, books.pending[1].id}));
}

TEST(PendingSheetTest, InArabicALineLedByALatinNameStartsRightToLeft) {
    Workspace books;
    books.pending.append(change("Claude Code", "save_goal", "Two visits"));
    books.pending.append(change("Codex", "save_contact"));
    // The lambda is called on the spot so that Arabic is in force only while the model is built.
    // The strings keep the wording they were built with after the language is restored.
    const PendingSheet::Model model = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return PendingSheet::build(books);
    }();
    ASSERT_EQ(model.lines.size(), 2U);
    const QString detail = model.lines[0].detail;
    // A right-to-left mark first, then the name and the reason each in an isolate of its own; the
    // reason in the Arabic quotation marks, its words isolated inside them.
    EXPECT_EQ(detail.front(), QChar(0x200F));
    // The agent stored as “Claude Code” is shown as “Claude”. U+2068 and U+2069 open and close the
    // isolate, and the separator here has en spaces (U+2002) around its dot.
    EXPECT_TRUE(detail.contains(QStringLiteral("\u2068Claude\u2069\u2002·\u2002"))) << detail.toStdString();
    // An isolate opened with U+2068 takes its direction from its first strong character. The
    // quotation marks have none, so without the U+200F in front the Latin “Two” would turn the
    // whole quotation left to right.
    EXPECT_TRUE(detail.endsWith(QStringLiteral("\u2002·\u2002\u2068\u200F«\u2068Two visits\u2069»\u2069"))) << detail.toStdString();
}

TEST(PendingSheetTest, InArabicEachArgumentOfATitleIsIsolatedAndEnglishStaysPlain) {
    struct Case {
        const char* summary;
        std::vector<std::string> arguments;
        QString english;
        QString arabic;
    };
    // The second case has two placeholders, filled in order: “Uber”, then “Travel · 6400”. In
    // Arabic each gets its own isolate, and the separator inside the second argument stays as it
    // was given, with plain spaces.
    const std::vector<Case> cases = {
        {"Save the contact “%@”", {"Northwind Traders 1"}, QStringLiteral("Save the contact “Northwind Traders 1”"),
         QStringLiteral("حفظ جهة الاتصال «\u2068Northwind Traders 1\u2069»")},
        {"Import rule: “%@” goes to %@", {"Uber", "Travel · 6400"},
         QStringLiteral("Import rule: “Uber” goes to Travel · 6400"),
         QStringLiteral("قاعدة استيراد: «\u2068Uber\u2069» يُسجَّل في \u2068Travel · 6400\u2069")},
    };
    // The English title has to be taken before inArabic is declared. That object ends with each
    // pass, so the next case starts in English again.
    for (const Case& c : cases) {
        PendingChange made = change("Codex", "save_contact");
        made.summary = c.summary;
        made.arguments = c.arguments;
        Workspace books;
        EXPECT_EQ(pendingTitle(made, books), c.english) << c.summary;
        books.pending.append(made);
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const QString arabic = pendingTitle(made, books);
        const PendingSheet::Model model = PendingSheet::build(books);
        EXPECT_EQ(arabic, c.arabic) << c.summary;
        ASSERT_EQ(model.lines.size(), 1U);
        EXPECT_EQ(model.lines[0].title, c.arabic) << c.summary;
    }
}

// With nothing waiting the title claims no one waits above "Nothing is waiting.".
TEST(PendingSheetTest, NothingWaitingGivesTheSheetsOwnTitleAndNoApproveAll) {
    const PendingSheet::Model model = PendingSheet::build(Workspace{});
    EXPECT_EQ(model.title, QStringLiteral("Pending changes"));
    EXPECT_TRUE(model.lines.empty());
    // With no changes the text is empty rather than “Approve all (0)”.
    EXPECT_TRUE(model.approveAll.isEmpty());
    // Takes only a count and no workspace, so its number is whatever the caller passes, here 4
    // although nothing is pending.
    const PendingSheet::DeclineAll ask = PendingSheet::declineAll(4);
    EXPECT_EQ(ask.title, QStringLiteral("Decline 4 changes?"));
    EXPECT_EQ(ask.message, QStringLiteral("Nothing in them is made. The agents are told they were declined."));
}

TEST(PendingSheetTest, SymbolsFollowTheTool) {
    // The last pair fixes that tool names are matched by case: “Save_Goal” does not get the
    // “target” of “save_goal” but the same check mark as “post_entry”.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"void_entry", "slash.circle"},       {"void_document", "slash.circle"},
        {"set_exchange_rate", "arrow.left.arrow.right"}, {"save_budget", "gauge.with.dots.needle.67percent"},
        {"save_goal", "target"},              {"save_scenario", "calendar.badge.clock"},
        {"save_recurring", "repeat"},         {"save_import_rule", "line.3.horizontal.decrease"},
        {"remove_payment", "trash"},          {"delete_draft_entry", "trash"},
        {"delete_draft_document", "trash"},   {"record_payment", "banknote"},
        {"record_refund", "banknote"},        {"save_contact", "person"},
        {"post_entry", "checkmark.circle"},   {"Save_Goal", "checkmark.circle"},
    };
    for (const auto& [tool, symbol] : cases) EXPECT_EQ(PendingSheet::symbol(tool), QString::fromUtf8(symbol)) << tool;
}

// A preview with only what a test sets.
ProposalPreview bare() { return ProposalPreview{}; }

TEST(ProposalReviewTest, TabsFollowTheRowsAndTheStoredTabFallsBack) {
    namespace R = ProposalReview;
    // The same preview is changed step by step below, so the order of the steps matters: each
    // expectation covers everything set so far.
    ProposalPreview preview = bare();
    EXPECT_TRUE(R::tabs(preview).empty());
    // With no tabs at all, a stored choice gives an empty string instead of the stored name.
    EXPECT_EQ(R::selectedTab("Contacts", R::tabs(preview)), "");

    // A single exchange rate is enough to bring up “Tax & settings”, with no tax code or setting
    // present.
    preview.rates.push_back(ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.9")});
    EXPECT_EQ(R::tabs(preview), (std::vector<std::string>{"Tax & settings"}));

    // An empty entry and a default contact row are enough: a tab depends on its part being there,
    // not on what the part holds.
    preview.opening = JournalEntry{};
    preview.contacts.push_back(ProposalPreview::Row<Contact>{});
    // The tabs are worked out from the preview at each call, so removing the only rate makes “Tax
    // & settings” disappear again.
    preview.rates.clear();
    const std::vector<std::string> two = R::tabs(preview);
    EXPECT_EQ(two, (std::vector<std::string>{"Opening balances", "Contacts"}));
    // An empty choice and an unavailable one, “Profile” two lines down, both fall back to the
    // first tab; an available one is kept.
    EXPECT_EQ(R::selectedTab("", two), "Opening balances");
    EXPECT_EQ(R::selectedTab("Contacts", two), "Contacts");
    EXPECT_EQ(R::selectedTab("Profile", two), "Opening balances");
    // A profile row with an empty value still counts as a row. The stored “Profile”, which fell
    // back a moment ago, is now honoured.
    preview.profile.emplace_back("Email", "");
    EXPECT_EQ(R::selectedTab("Profile", R::tabs(preview)), "Profile");
}

TEST(ProposalReviewTest, TheHeaderQuotesANoteAndListsTheParts) {
    Workspace books;
    books.name = "Kopi Nusantara";
    AgentProposal proposal;
    proposal.agent = "Claude Code";
    proposal.note = "From the sheet.";
    // Default accounts suffice because the chip only counts them. Three gives the plural and the
    // one rate below the singular, while parts with nothing in them get no chip.
    proposal.accounts.resize(3);
    proposal.rates.push_back(ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.9")});
    const ProposalReview::Header header = ProposalReview::header(proposal, books);
    EXPECT_EQ(header.title, QStringLiteral("Claude proposes a setup for Kopi Nusantara"));
    EXPECT_EQ(header.note, QStringLiteral("“From the sheet.”"));
    EXPECT_EQ(header.chips, (QStringList{QStringLiteral("3 accounts"), QStringLiteral("1 exchange rate")}));
    // A note that is present but empty is treated as no note, so the header never shows a pair of
    // quotation marks around nothing.
    proposal.note = "";
    EXPECT_FALSE(ProposalReview::header(proposal, books).note);
}

TEST(ProposalReviewTest, AProblemIsWordedForTheUserAndAnotherFailureAsksToSendAgain) {
    ProposalPreview preview = bare();
    // A preview without an error has no problem to report, so the result is unset.
    EXPECT_FALSE(ProposalReview::problem(preview, "Scribe"));
    preview.error = "No account with code 9999, and the proposal doesn't add one.";
    // The typed problem, not the error string, leads to the full wording. The expected text has a
    // curly apostrophe in “doesn’t” where the error has a straight one, so the raw string is not
    // what is shown.
    preview.problem = ProposalError::unknownAccount("9999");
    const auto worded = ProposalReview::problem(preview, "Scribe");
    ASSERT_TRUE(worded);
    EXPECT_EQ(worded->text, QStringLiteral("This can’t be applied as it is: No account with code 9999, and the proposal "
                                           "doesn’t add one. Ask Scribe to fix it, or discard it."));
    // The text already gives the reason, so there is no separate help.
    EXPECT_FALSE(worded->help);
    // With the typed problem gone and only an error string left, the text becomes general and the
    // raw error moves to help, where the detail can still be read.
    preview.problem.reset();
    preview.error = "Account code 1200 is already used.";
    const auto other = ProposalReview::problem(preview, "Scribe");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->text, QStringLiteral("The proposal couldn’t be checked: ask Scribe to send it again."));
    EXPECT_EQ(other->help, QStringLiteral("Account code 1200 is already used."));
}

TEST(ProposalReviewTest, DiscardAsksWithTheAgentsName) {
    const ProposalReview::Discard ask = ProposalReview::discard("Scribe");
    EXPECT_EQ(ask.title, QStringLiteral("Discard the setup from Scribe?"));
    EXPECT_EQ(ask.message, QStringLiteral("Nothing in it is applied. Scribe is told it was discarded. Your files stay; "
                                          "you can hand them over again."));
}

// Each call makes a new random id, so two accounts with the same code are still different ones. To
// refer to an account from a line or a tax code, keep the returned value and append that same
// value to the books.
Account account(const char* code, const char* name, AccountType type = AccountType::asset) {
    Account made;
    made.id = Uuid::random();
    made.code = code;
    made.name = name;
    made.type = type;
    return made;
}

TEST(ProposalPartsTest, AnAccountsSecondLineSaysWhatItWasAndWhatMoneyItHolds) {
    const CurrencyCode usd = CurrencyCode::usd();
    ProposalPreview::AccountRow row;
    row.account = account("1200", "Receivables");
    // A new account that holds no bank money has nothing to say here, and the line is unset rather
    // than empty.
    EXPECT_FALSE(ProposalParts::accountDetail(row, usd));

    // The earlier state starts as a copy, so only what is changed next differs. With the code
    // equal, just the old name is given; once the code is 1100 as well, both appear.
    row.before = row.account;
    row.before->name = "Debtors";
    EXPECT_EQ(ProposalParts::accountDetail(row, usd), QStringLiteral("Was Debtors"));
    row.before->code = "1100";
    EXPECT_EQ(ProposalParts::accountDetail(row, usd), QStringLiteral("Was 1100 · Debtors"));

    // Clears the earlier state first, so that the next lines show the bank part alone.
    row.before.reset();
    row.account.isBank = true;
    // The account lists no currencies of its own, so the one passed in, USD, stands for it.
    EXPECT_EQ(ProposalParts::accountDetail(row, usd), QStringLiteral("Bank · USD"));
    // The account's own list now replaces the passed currency, in list order. USD is in both and
    // still appears once.
    row.account.currencies = {usd, CurrencyCode::eur()};
    EXPECT_EQ(ProposalParts::accountDetail(row, usd), QStringLiteral("Bank · USD · EUR"));
}

TEST(ProposalPartsTest, TheAccountsTableShowsStatusNameAndArchiving) {
    ProposalPreview preview = bare();
    Account archived = account("6800", "Bank fees", AccountType::expense);
    archived.isArchived = true;
    preview.accounts.push_back({account("1020", "Savings"), ProposalPreview::Status::new_, std::nullopt, std::nullopt});
    preview.accounts.push_back({archived, ProposalPreview::Status::archived, std::nullopt, std::nullopt});
    preview.accounts.push_back({account("3000", "Equity", AccountType::equity), ProposalPreview::Status::unchanged,
                                std::nullopt, std::nullopt});
    // Rows keep the order of the preview. The cells are code, name, type, group and status; the
    // status column has no heading and shows its value as a pill.
    const PartTableModel table = ProposalParts::accounts(preview, CurrencyCode::usd());
    ASSERT_EQ(table.columns.size(), 5U);
    EXPECT_EQ(table.columns[0].title, QStringLiteral("CODE"));
    EXPECT_EQ(table.columns[4].title, QString());
    ASSERT_EQ(table.rows.size(), 3U);
    EXPECT_EQ(table.rows[0].cells[3].text, QString()); // no group
    EXPECT_TRUE(table.rows[0].cells[1].second.isEmpty());
    EXPECT_EQ(table.rows[0].cells[4].pill->text, QStringLiteral("New"));
    // Only the name cell is checked for the strike; the pill in the last cell gives the status in
    // words.
    EXPECT_TRUE(table.rows[1].cells[1].struck);
    EXPECT_EQ(table.rows[1].cells[2].text, QStringLiteral("Expense"));
    EXPECT_EQ(table.rows[1].cells[4].pill->text, QStringLiteral("Archived"));
    // The unchanged status is worded “Kept”.
    EXPECT_EQ(table.rows[2].cells[4].pill->text, QStringLiteral("Kept"));

    // The count starts at zero, which gives no note at all. Accounts counted here have no row in
    // the table.
    EXPECT_FALSE(ProposalParts::untouchedNote(preview));
    preview.untouchedAccounts = 12;
    EXPECT_EQ(ProposalParts::untouchedNote(preview),
              QStringLiteral("Other accounts already in the books stay as they are: 12."));
}

TEST(ProposalPartsTest, TaxCodesShowTheirRateAndPayableAccount) {
    Workspace books;
    const Account payable = account("2100", "VAT payable", AccountType::liability);
    // The tax code holds only the account's id. Its code and name come from the workspace passed
    // to taxCodes, so the account must be in there for the cell to have text.
    books.accounts.append(payable);
    ProposalPreview preview = bare();
    TaxCode vat;
    vat.id = Uuid::random();
    vat.code = "VAT11";
    vat.name = "PPN 11%";
    vat.rate = dec("0.11");
    vat.payableAccountID = payable.id;
    // Copies everything from the first code, then changes id, rate and payable account, so the two
    // rows differ only where the test looks.
    TaxCode exempt = vat;
    exempt.id = Uuid::random();
    exempt.rate = dec("0");
    exempt.payableAccountID.reset();
    preview.taxCodes = {{vat, ProposalPreview::Status::new_}, {exempt, ProposalPreview::Status::changed}};
    const PartTableModel table = ProposalParts::taxCodes(preview, books);
    ASSERT_EQ(table.rows.size(), 2U);
    // The rate is stored as a fraction: 0.11 is shown as 11.00%. A rate of zero is written out as
    // 0.00%, while a missing payable account leaves its cell empty.
    EXPECT_EQ(table.rows[0].cells[2].text, QStringLiteral("11.00%"));
    EXPECT_EQ(table.rows[0].cells[3].text, QStringLiteral("2100 · VAT payable"));
    EXPECT_EQ(table.rows[1].cells[2].text, QStringLiteral("0.00%"));
    EXPECT_EQ(table.rows[1].cells[3].text, QString());
}

TEST(ProposalPartsTest, SettingsValuesAreShownAsMonthsAndDates) {
    ProposalPreview preview = bare();
    // The label decides how a value is read. As a fiscal year start, “4” becomes April and “+7”
    // July, while “13” is no month and “April” no number, so both stay as written. Repeated labels
    // are kept, giving six rows.
    preview.settings = {{"Fiscal year starts", "4"},         {"Fiscal year starts", "13"},
                        {"Fiscal year starts", "April"},     {"Fiscal year starts", "+7"},
                        {"Opening balances are dated", "2025-12-31"}, {"Income tax rate", "12.35%"}};
    const std::vector<ProposalParts::Field> shown = ProposalParts::settings(preview);
    ASSERT_EQ(shown.size(), 6U);
    EXPECT_EQ(shown[0].second, "April");
    EXPECT_EQ(shown[1].second, "13");
    EXPECT_EQ(shown[2].second, "April");
    EXPECT_EQ(shown[3].second, "July");
    EXPECT_EQ(shown[4].second, "Dec 31, 2025");
    EXPECT_EQ(shown[5].second, "12.35%");

    Workspace books;
    books.reporting = CurrencyCode::usd();
    // The rate counts units of the foreign currency for one unit of the reporting currency: 0.9215
    // EUR per 1 USD. The books' reporting currency must be set, as the text names it.
    preview.rates = {ExchangeRate{CurrencyCode::eur(), day("2026-03-05"), dec("0.9215")}};
    const std::vector<ProposalParts::Field> rates = ProposalParts::rates(preview, books);
    ASSERT_EQ(rates.size(), 1U);
    EXPECT_EQ(rates[0].first, "EUR rate on Mar 5");
    EXPECT_EQ(rates[0].second, "0.9215 per 1 USD");
    const PartTableModel table = ProposalParts::fields(rates, false);
    EXPECT_EQ(table.columns[0].title, QStringLiteral("SETTING"));
    EXPECT_EQ(table.rows[0].cells[0].text, QStringLiteral("EUR rate on Mar 5"));
    EXPECT_TRUE(table.rows[0].topAligned);
}

TEST(ProposalPartsTest, APhoneNumberIsOneLeftToRightPiece) {
    const std::vector<ProposalParts::Field> profile = {{"Phone", "+62 361 555 0123"}, {"Tax ID", "03.456.789.0-123.000"}};
    const QString phone = QStringLiteral("+62 361 555 0123");
    // Arabic is the case that wraps the number; Japanese shows that being other than English is
    // not enough. In right-to-left text the groups of digits parted by spaces could otherwise
    // appear in reverse order, and U+2066 with U+2069 holds them together.
    const struct {
        const char* language;
        QString phone;
    } cases[] = {{"ar", QChar(0x2066) + phone + QChar(0x2069)}, {"en", phone}, {"ja", phone}};
    for (const auto& c : cases) {
        // Switches the language of formats, not the interface language the other tests set, and
        // puts it back at the end of each pass.
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        const PartTableModel table = ProposalParts::fields(profile);
        EXPECT_EQ(table.rows[0].cells[1].text, c.phone) << c.language;
        // The tax number stays unwrapped in Arabic too, so the isolate belongs to the phone field
        // and not to every value made of digits.
        EXPECT_EQ(table.rows[1].cells[1].text, QStringLiteral("03.456.789.0-123.000")) << c.language;
    }
}

// An opening entry of `lines` (account, debit, credit, currency, rate) in `books`.
JournalEntry openingOf(const std::vector<std::tuple<Account, const char*, const char*, CurrencyCode, const char*>>& lines) {
    // A line refers to its account by id alone and nothing is added to a workspace, so an entry
    // can name an account that the books do not hold. Lines keep the order they are given in.
    JournalEntry entry;
    entry.id = Uuid::random();
    for (const auto& [on, debit, credit, currency, rate] : lines) {
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = on.id;
        line.debit = dec(debit);
        line.credit = dec(credit);
        line.currency = currency;
        line.rate = dec(rate);
        entry.lines.push_back(line);
    }
    return entry;
}

TEST(ProposalPartsTest, OpeningLinesShowReportingAmountsTheirOwnCurrencyAndTheDifference) {
    Workspace books;
    books.reporting = CurrencyCode::usd();
    const Account bank = account("1010", "Bank");
    const Account euros = account("1030", "Euro account");
    const Account equity = account("3900", "Opening balance equity", AccountType::equity);
    for (const Account& each : {bank, euros, equity}) books.accounts.append(each);
    // Never appended to the books, so its opening line has an id that cannot be looked up.
    const Account gone = account("9999", "Gone");
    ProposalPreview preview = bare();
    // Amounts are in each line's own currency and the rate is per reporting unit: 50 EUR at 2 is
    // 25 USD. With the bank's 1,000 the debits come to 1,025, which the equity line credits.
    preview.opening = openingOf({{bank, "1000", "0", CurrencyCode::usd(), "1"},
                                 {euros, "50", "0", CurrencyCode::eur(), "2"},
                                 {gone, "0", "0", CurrencyCode::usd(), "1"},
                                 {equity, "0", "1025", CurrencyCode::usd(), "1"}});
    // A copy of the last line, id included. That row is the one that gets the “Difference” pill
    // and the warning background.
    preview.balancingLine = preview.opening->lines.back();
    preview.openingDate = day("2025-12-31");
    const PartTableModel table = ProposalParts::opening(preview, books);
    ASSERT_EQ(table.rows.size(), 4U);
    EXPECT_EQ(table.rows[0].cells[0].text, QStringLiteral("1010 · Bank"));
    EXPECT_TRUE(table.rows[0].cells[0].aside.isEmpty());
    EXPECT_EQ(table.rows[0].cells[1].text, QStringLiteral("1,000.00"));
    // A side with no amount is left blank rather than shown as 0.00.
    EXPECT_TRUE(table.rows[0].cells[2].text.isEmpty());
    // The line's own currency appears beside the account only when it differs from the reporting
    // currency; the amount columns hold the converted 25.00.
    EXPECT_EQ(table.rows[1].cells[0].aside, QStringLiteral("€50.00"));
    EXPECT_EQ(table.rows[1].cells[1].text, QStringLiteral("25.00"));
    // The row stays, with a blank account cell, so row positions still match the lines of the
    // entry.
    EXPECT_TRUE(table.rows[2].cells[0].text.isEmpty()); // not in the books
    EXPECT_TRUE(table.rows[2].cells[1].text.isEmpty());
    EXPECT_TRUE(table.rows[2].cells[2].text.isEmpty());
    EXPECT_EQ(table.rows[3].cells[0].pill->text, QStringLiteral("Difference"));
    EXPECT_EQ(table.rows[3].cells[2].text, QStringLiteral("1,025.00"));
    EXPECT_EQ(table.rows[3].background, ColorRole::warningSubtle);
    EXPECT_FALSE(table.rows[0].background);
    EXPECT_EQ(ProposalParts::openingHeading(preview),
              QStringLiteral("Balances on Dec 31, 2025 · the books start Jan 1, 2026"));

    // With an error there is no confirmation; the banner names the credit side.
    preview.error = "No.";
    const ProposalParts::OpeningTotals totals = ProposalParts::openingTotals(preview, *preview.opening, books);
    EXPECT_EQ(totals.label, QStringLiteral("Total · USD"));
    EXPECT_EQ(totals.total, QStringLiteral("1,025.00"));
    ASSERT_TRUE(totals.banner);
    // The side is that of the balancing line: without its credit of 1,025 the entry has 1,025 in
    // debits and nothing in credits. Only the start of the banner is compared.
    EXPECT_TRUE(totals.banner->startsWith(QStringLiteral("The balances were 1,025.00 short on the credit side, so the "
                                                         "difference goes to 3900 · Opening balance equity.")));
    EXPECT_FALSE(totals.confirmation);

    // In Arabic the account is one piece inside the sentence, code first as in the table above:
    // a Latin label in one isolate with the interface's separator, an Arabic one likewise.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const std::optional<QString> latin = ProposalParts::openingTotals(preview, *preview.opening, books).banner;
    Workspace arabicBooks;
    arabicBooks.reporting = books.reporting;
    // The copy keeps equity's id and changes only the name, so the same opening entry finds its
    // account in either workspace.
    Account arabicEquity = equity;
    arabicEquity.name = "حقوق الملكية الافتتاحية";
    for (const Account& each : {bank, euros, arabicEquity}) arabicBooks.accounts.append(each);
    const std::optional<QString> arabic = ProposalParts::openingTotals(preview, *preview.opening, arabicBooks).banner;
    ASSERT_TRUE(latin && arabic);
    // The space before the isolate shows that the label sits inside the sentence; code, separator
    // and name share one isolate instead of having one each.
    EXPECT_TRUE(latin->contains(QStringLiteral(" \u20683900\u2002·\u2002Opening balance equity\u2069")))
        << latin->toStdString();
    EXPECT_TRUE(arabic->contains(QStringLiteral(" \u20683900\u2002·\u2002حقوق الملكية الافتتاحية\u2069")))
        << arabic->toStdString();
}

TEST(ProposalPartsTest, TotalsOfBalancedLinesConfirmTheEntryInTheCurrencysDecimals) {
    Workspace books;
    books.reporting = CurrencyCode("JPY");
    const Account bank = account("1010", "Bank");
    const Account equity = account("3000", "Equity", AccountType::equity);
    books.accounts.append(bank);
    books.accounts.append(equity);
    ProposalPreview preview = bare();
    // The bank is credited and equity debited, so the last line is a debit. That lets the end of
    // the test use it as a debit-side difference.
    preview.opening = openingOf({{bank, "0", "5000", CurrencyCode("JPY"), "1"},
                                 {equity, "5000", "0", CurrencyCode("JPY"), "1"}});
    preview.openingDate = day("2025-12-31");
    preview.after = books;
    const ProposalParts::OpeningTotals totals = ProposalParts::openingTotals(preview, *preview.opening, books);
    // The yen has no minor unit, so the total carries no decimals, unlike the 1,025.00 in dollars
    // above.
    EXPECT_EQ(totals.total, QStringLiteral("5,000"));
    // Without a balancing line there is no difference to explain, so the confirmation stands
    // alone.
    EXPECT_FALSE(totals.banner);
    EXPECT_EQ(totals.confirmation, QStringLiteral("Balanced · Apply will post one opening entry dated Dec 31, 2025"));
    // A debit-side difference says so, the amount never negative.
    preview.balancingLine = preview.opening->lines.back();
    // Taking away the 5,000 debit leaves 5,000 in credits, so the debit side is the short one.
    EXPECT_TRUE(ProposalParts::openingTotals(preview, *preview.opening, books)
                    .banner->startsWith(QStringLiteral("The balances were 5,000 short on the debit side")));
}

TEST(ProposalPartsTest, TheCoffeeCompanysProposalShowsEveryPart) {
    const Workspace books = Snapshot::kopiBooks();
    const AgentProposal proposal = Snapshot::largeProposalBooks(0, 0).proposals[0];
    // The qualifier is needed: inside its own initializer the plain name preview already means the
    // variable being declared, which hides the function.
    const ProposalPreview preview = kelvo::preview(books, proposal);
    // Stops the test before the lines below dereference the preview's after and opening.
    ASSERT_TRUE(preview.canApply()) << preview.error.value_or("");
    EXPECT_EQ(ProposalReview::tabs(preview),
              (std::vector<std::string>{"Accounts", "Opening balances", "Contacts", "Tax & settings", "Profile"}));
    // Looks accounts up in the workspace with the proposal applied rather than in books, since a
    // line whose account is not in the workspace passed gets a blank cell.
    EXPECT_EQ(ProposalParts::opening(preview, *preview.after).rows.size(), 9U); // eight lines and the difference
    EXPECT_TRUE(ProposalParts::openingTotals(preview, *preview.opening, *preview.after).banner);
}

// The activity books' proposal for the day they opened on, in the period closed since: the chip
// names the day its refusal names.
TEST(ProposalReviewTest, TheClosedPeriodProposalsChipAndRefusalNameOneDay) {
    const Snapshot::ActivityFixture fixture = Snapshot::activityBooks();
    const AgentProposal* proposal = nullptr;
    // The loop variable must be a reference: the pointer kept from it then points into the
    // fixture, which lives to the end of the test, and not at a copy gone after each pass.
    for (const AgentProposal& made : fixture.w.proposals)
        if (made.id == fixture.ids.at("kopi")) proposal = &made;
    ASSERT_NE(proposal, nullptr);
    // Two optionals, one inside the other. The outer one is tested first, and the date is
    // dereferenced only after both hold.
    ASSERT_TRUE(proposal->openingBalances && proposal->openingBalances->date);
    const ProposalPreview preview = kelvo::preview(fixture.w, *proposal);
    ASSERT_TRUE(preview.problem);
    EXPECT_EQ(preview.problem->errorCase(), ProposalError::Case::openingInClosedPeriod);
    EXPECT_EQ(preview.problem->date(), *proposal->openingBalances->date);
    // Worked out from the proposal's own date, so the test follows the fixture if its day moves.
    // The local name hides the day() helper from here on.
    const QString day = QString::fromStdString(Format::date(*proposal->openingBalances->date, "yMMMd"));
    // On the list of chips, contains needs a whole chip equal to this text; on the problem's text
    // in the next line it only looks for the day somewhere in the sentence.
    EXPECT_TRUE(ProposalReview::header(*proposal, fixture.w).chips.contains(QStringLiteral("Opening balances · ") + day));
    EXPECT_TRUE(ProposalReview::problem(preview, proposal->agent)->text.contains(day));
}

} // namespace
} // namespace kelvo::agent_sheet_models_test
