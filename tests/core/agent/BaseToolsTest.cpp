/*
 * Drives the agent toolbox by tool name against small books in memory: reading tools, help and
 * export, writing tools, entry search, journal drafts and document lists. A call takes the books,
 * the shop's today, an agent's name and a permission, and gives a ToolOutcome with a JSON result
 * and a flag for whether the books changed; a refusal comes as a ToolError. Tests that expect no
 * change copy the books first and compare them afterwards. The shop's state carries over from call
 * to call within a test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/documents/DocumentIssuing.h"
#include "core/help/HelpLibrary.h"
#include "core/records/Contact.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Runs one tool on the shop's own books and date under a constant agent name. The permission
// defaults to allow, so a test of the approval path has to pass ask.
ToolOutcome perform(AgentShop& shop, std::string_view name, const JSONValue& input,
                    AgentPermission permission = AgentPermission::allow) {
    return AgentToolbox::perform(name, input, shop.books, shop.today, "Claude Code", permission);
}

TEST(LedgerReadingToolsTest, ListAccountsSkipsArchivedAndReadsTypesInAnyCase) {
    AgentShop shop;
    Account archived = shop.account("Software");
    archived.isArchived = true;
    for (std::size_t at = 0; at < shop.books.accounts.size(); ++at) {
        // The account was changed in a copy, so it counts as archived only once replace puts that
        // copy back at its index.
        if (shop.books.accounts[at].id == archived.id) shop.books.accounts.replace(at, archived);
    }
    const JSONValue all = perform(shop, "list_accounts", JSONValue::makeObject({})).result;
    const JSONValue assets = perform(shop, "list_accounts", JSONValue::makeObject({{"type", "asset"}})).result;
    // One row fewer than the books hold: the account archived above is the only one left out.
    EXPECT_EQ(all.array()->size() + 1, shop.books.accounts.size());
    EXPECT_LT(assets.array()->size(), all.array()->size());
    // Padding and capitals make no difference, and the whole answer must equal the one for plain
    // "asset".
    EXPECT_EQ(perform(shop, "list_accounts", JSONValue::makeObject({{"type", " Asset "}})).result, assets);
    // A type that is none is refused, where it listed every account as though they were of it.
    EXPECT_EQ(shop.refusal("list_accounts", JSONValue::makeObject({{"type", "assets"}}), AgentPermission::allow),
              "type takes asset, liability, equity, income or expense, not \"assets\", so nothing was done.");
    for (const JSONValue& row : *all.array()) EXPECT_NE(row["name"]->string(), "Software");
    for (const JSONValue& row : *assets.array()) {
        EXPECT_EQ(row["type"]->string(), "asset");
        if (row["name"]->string() == "Bank account") {
            EXPECT_EQ(row["balance"]->string(), "100");
            EXPECT_EQ(row["is_bank"]->flag(), true);
        }
    }
}

TEST(LedgerReadingToolsTest, AccountLedgerDefaultsToThisMonthAndHidesPrivateAccounts) {
    AgentShop shop;
    const std::string bank = shop.code("Bank account");
    const JSONValue ledger =
        perform(shop, "get_account_ledger", JSONValue::makeObject({{"account_code", bank}})).result;
    // With neither from nor to, the ledger covers the whole calendar month, through the 31st.
    EXPECT_EQ(ledger["from"]->string(), "2026-03-01");
    EXPECT_EQ(ledger["to"]->string(), "2026-03-31");
    ASSERT_EQ(ledger["rows"]->array()->size(), 1u);
    EXPECT_EQ((*ledger["rows"]->array())[0]["number"]->string(), "JE-1051");
    EXPECT_EQ(ledger["closing_balance"]->string(), "100");

    const JSONValue oneDay =
        perform(shop, "get_account_ledger", JSONValue::makeObject({{"account_code", bank}, {"from", "2026-04-02"}}))
            .result;
    // The from of 2026-04-02 lies past the default end of 2026-03-31, and the range then ends on
    // from itself, so it covers one day and does not run backwards.
    EXPECT_EQ(oneDay["to"]->string(), "2026-04-02");

    shop.books.agentSettings.hiddenAccountIDs.push_back(shop.account("Bank account").id);
    const JSONValue hidden =
        perform(shop, "get_account_ledger", JSONValue::makeObject({{"account_code", bank}})).result;
    // For a hidden account the key is absent, so the look-up gives a null pointer; it is neither
    // an empty list nor a JSON null. The totals are still told.
    EXPECT_EQ(hidden["rows"], nullptr);
    EXPECT_EQ(hidden["total_debits"]->string(), "100");
    EXPECT_EQ(hidden["note"]->string(), "The user keeps this account's details private: only totals are shared.");
}

TEST(LedgerReadingToolsTest, StatementsAndTheirRefusals) {
    AgentShop shop;
    const JSONValue pnl = perform(shop, "get_profit_and_loss", JSONValue::makeObject({{"to", "2026-02-10"}})).result;
    // A to on its own takes its from as the first of the same month: 2026-02-10 gives 2026-02-01.
    EXPECT_EQ(pnl["from"]->string(), "2026-02-01");
    const JSONValue march = perform(shop, "get_profit_and_loss", JSONValue::makeObject({})).result;
    EXPECT_EQ(march["net_income"]->string(), "100");
    EXPECT_EQ(march["currency"]->string(), "USD");
    EXPECT_THROW((void)perform(shop, "get_profit_and_loss", JSONValue::makeObject({{"period", "All time"}})),
                 ToolError);
    // A range from 5 March back to 1 March is refused; its ends are not swapped, nor is it
    // answered as empty.
    EXPECT_THROW((void)perform(shop, "get_profit_and_loss",
                               JSONValue::makeObject({{"from", "2026-03-05"}, {"to", "2026-03-01"}})),
                 ToolError);
    const JSONValue sheet = perform(shop, "get_balance_sheet", JSONValue::makeObject({})).result;
    EXPECT_EQ(sheet["balanced"]->flag(), true);
    EXPECT_EQ(sheet["total_assets"]->string(), "100");
    // The year's earnings of 100 match the assets of 100, so the sheet balances without a closing
    // entry having been made.
    EXPECT_EQ(sheet["current_year_earnings"]->string(), "100");
}

TEST(LedgerReadingToolsTest, ContactsIncludeArchivedOnes) {
    AgentShop shop;
    Contact gone(Uuid::random(), "Gone", Contact::Kind::vendor, std::nullopt, CurrencyCode::eur());
    gone.isArchived = true;
    shop.books.contacts.append(gone);
    // This tool needs no arguments, so a null input does as well as an empty object. Archived
    // contacts are listed, unlike archived accounts in list_accounts.
    const JSONValue contacts = perform(shop, "list_contacts", JSONValue()).result;
    ASSERT_EQ(contacts.array()->size(), 2u);
    // A contact without a currency keeps the key with a JSON null, so readers can count on its
    // being there.
    EXPECT_TRUE((*contacts.array())[0]["currency"]->isNull());
    EXPECT_EQ((*contacts.array())[1]["kind"]->string(), "vendor");
    EXPECT_EQ((*contacts.array())[1]["currency"]->string(), "EUR");
}

TEST(DispatchTest, HooksAndHelp) {
    AgentShop shop;
    try {
        (void)perform(shop, "export_pdf", JSONValue::makeObject({{"kind", "invoice"}}));
        // ADD_FAILURE records a failure and does not throw, so a call that goes through is
        // reported here and the test does not pass by merely skipping the catch.
        ADD_FAILURE() << "export_pdf went ahead without an exporter";
    } catch (const ToolError& error) {
        EXPECT_STREQ(error.what(), "PDFs can only be made when the Kelvo app runs this server (Kelvo --mcp).");
    }
    AgentToolbox::setPDFExporter([](const JSONValue&, const Workspace&, LocalDate) {
        return JSONValue::makeObject({{"path", "/tmp/x.pdf"}});
    });
    EXPECT_EQ(perform(shop, "export_pdf", JSONValue()).result["path"]->string(), "/tmp/x.pdf");
    // The exporter belongs to the toolbox and not to this shop, so it would outlast the test if it
    // were left set.
    AgentToolbox::setPDFExporter(nullptr);

    EXPECT_FALSE(AgentToolbox::booksURL());
    {
        // The braces end the binding's life. Its destructor takes the path away again, which the
        // check after them relies on.
        const AgentToolbox::BooksURLBinding binding("/books/a.kelvo");
        EXPECT_EQ(AgentToolbox::booksURL(), std::filesystem::path("/books/a.kelvo"));
    }
    EXPECT_FALSE(AgentToolbox::booksURL());

    const JSONValue list = perform(shop, "get_help", JSONValue::makeObject({{"language", "en"}})).result;
    ASSERT_NE(list.array(), nullptr);
    // Counted against the library itself, so adding a help topic needs no change here.
    EXPECT_EQ(list.array()->size(), HelpLibrary::shared().topics().size());
    const JSONValue page = perform(shop, "get_help", JSONValue::makeObject({{"topic", "for-agents"}})).result;
    EXPECT_EQ(page["id"]->string(), "for-agents");
    try {
        (void)perform(shop, "get_help", JSONValue::makeObject({{"topic", "zzqqxx"}}));
        ADD_FAILURE();
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(), "No help topic zzqqxx. Call get_help with no topic for the list.");
    }
}

TEST(BaseWritingToolsTest, NeedApprovalWithoutAllow) {
    AgentShop shop;
    const Workspace before = shop.books;
    const ToolOutcome asked =
        perform(shop, "post_entry", JSONValue::makeObject({{"number", "JE-1050"}}), AgentPermission::ask);
    // Under ask the tool answers with a status and does not throw, so the agent gets a message it
    // can pass on to the user.
    EXPECT_EQ(statusOf(asked), "needs_approval");
    EXPECT_FALSE(asked.changed);
    EXPECT_EQ(asked.result["message"]->string(),
              "The user asked to approve this kind of change themselves. Tell them what to do in Kelvo instead.");
    EXPECT_EQ(shop.books, before);
}

TEST(BaseWritingToolsTest, SaveContactUpdatesByNameIgnoringCase) {
    AgentShop shop;
    // The name matches Acme in spite of padding and capitals, the currency is trimmed and read in
    // any case, and the days come as text but are stored as the number 14.
    const JSONValue input = JSONValue::makeObject({{"name", " ACME "},
                                                   {"phone", ""},
                                                   {"email", ""},
                                                   {"currency", " eur "},
                                                   {"payment_terms_days", "14"}});
    const ToolOutcome saved = perform(shop, "save_contact", input);
    // The given name only finds the contact: the stored spelling "Acme" stays, and no second
    // contact is made.
    EXPECT_EQ(saved.result["name"]->string(), "Acme");
    ASSERT_EQ(shop.books.contacts.size(), 1u);
    // A reference into the list of contacts, so it is read before the next save appends to that
    // list; the later check indexes the list afresh.
    const Contact& acme = shop.books.contacts[0];
    EXPECT_EQ(acme.email, "");
    EXPECT_EQ(acme.currency, CurrencyCode::eur());
    EXPECT_EQ(acme.paymentTermsDays, 14);
    EXPECT_EQ(acme.kind, Contact::Kind::customer);

    (void)perform(shop, "save_contact", JSONValue::makeObject({{"name", "Newco"}, {"kind", "vendor"}}));
    EXPECT_EQ(shop.books.contacts[1].kind, Contact::Kind::vendor);
    // A name of nothing but white space counts as no name, so it is refused and no blank contact
    // is stored.
    EXPECT_THROW((void)perform(shop, "save_contact", JSONValue::makeObject({{"name", " \t"}})), ToolError);
}

// Walks one shop through the writing tools in turn, with steps that lean on each other: JE-1050
// has left Sales by the time the move is tried again, and the draft has to be issued before there
// is an INV-0001 to pay.
TEST(BaseWritingToolsTest, PostVoidRecategorizeIssueAndPay) {
    AgentShop shop;
    EXPECT_EQ(statusOf(perform(shop, "post_entry", JSONValue::makeObject({{"number", "je-1050"}}))), "posted");
    const ToolOutcome moved = perform(shop, "recategorize_entry",
                                      JSONValue::makeObject({{"number", "JE-1050"},
                                                             {"from_account_code", shop.code("Sales")},
                                                             {"to_account_code", shop.code("Software")}}));
    EXPECT_EQ(moved.result["to"]->string(), shop.account("Software").displayName());
    // The same move a second time finds no line on Sales, which shows that the first one changed
    // the entry itself and not just the answer.
    try {
        (void)perform(shop, "recategorize_entry",
                      JSONValue::makeObject({{"number", "JE-1050"},
                                             {"from_account_code", shop.code("Sales")},
                                             {"to_account_code", shop.code("Software")}}));
        ADD_FAILURE();
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(), "JE-1050 has no lines on " + shop.account("Sales").displayName() + ".");
    }
    EXPECT_EQ(statusOf(perform(shop, "void_entry", JSONValue::makeObject({{"number", "JE-1051"}}))), "void");

    const BusinessDocument draft = shop.draft({{"Design", "2", "30"}}, "2026-03-06");
    saveDocument(shop.books, draft);
    // A draft has no number yet, so it is named by its id. The number comes with issuing, while
    // the id stays the same.
    const ToolOutcome issued =
        perform(shop, "issue_document", JSONValue::makeObject({{"number", draft.id.toString()}}));
    EXPECT_EQ(issued.result["number"]->string(), "INV-0001");
    EXPECT_EQ(issued.result["id"]->string(), draft.id.toString());

    // Sales is not a bank account, so it cannot receive the payment. Nothing is recorded, which
    // leaves the full balance for the next call.
    EXPECT_THROW(
        (void)perform(shop, "record_payment",
                      JSONValue::makeObject({{"number", "INV-0001"}, {"bank_account_code", shop.code("Sales")}})),
        ToolError);
    // With no amount given, the whole balance is paid: 2 x 30 = 60. The rate of 7 does not alter
    // that amount, and the number is found in lower case.
    const ToolOutcome paid =
        perform(shop, "record_payment",
                JSONValue::makeObject(
                    {{"number", "inv-0001"}, {"bank_account_code", shop.code("Bank account")}, {"rate", "7"}}));
    EXPECT_EQ(paid.result["amount"]->string(), "60");
    // Asked again without an amount, it is told the invoice is paid, not to enter an amount.
    const Workspace before = shop.books;
    try {
        (void)perform(shop, "record_payment",
                      JSONValue::makeObject({{"number", "INV-0001"}, {"bank_account_code", shop.code("Bank account")}}));
        ADD_FAILURE() << "paid twice";
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(), "INV-0001 is paid in full: nothing is left to pay.");
    }
    EXPECT_EQ(shop.books, before);
}

// A rate of none or less is refused in the words of the rate: the payment's own refusal spoke
// of the amount, which was right, and an agent went on to change it.
// Moving the lines onto the account they are on changes nothing, so no rule of the books
// refuses it (a posted entry in a closed period included) and nothing in the books differs.
TEST(BaseWritingToolsTest, RecategorizingOntoTheSameAccountChangesNothing) {
    AgentShop shop;
    // Set before the copy is taken, so that the closing date is the same on both sides of the
    // comparison.
    shop.books.closedThrough = day("2026-03-05");
    const Workspace before = shop.books;
    const std::string sales = shop.account("Sales").displayName();
    for (const char* number : {"JE-1050", "JE-1051"}) {
        // Adds the entry's number to the message of any check that fails in this round.
        SCOPED_TRACE(number);
        const ToolOutcome outcome = perform(shop, "recategorize_entry",
                                            JSONValue::makeObject({{"number", number},
                                                                   {"from_account_code", shop.code("Sales")},
                                                                   {"to_account_code", shop.code("Sales")}}));
        EXPECT_EQ(statusOf(outcome), "unchanged");
        EXPECT_FALSE(outcome.changed);
        EXPECT_EQ(outcome.result["number"]->string(), number);
        EXPECT_EQ(outcome.result["to"]->string(), sales);
        EXPECT_EQ(outcome.result["message"]->string(),
                  "The lines of " + std::string(number) + " are already on " + sales + ", so nothing changed.");
        EXPECT_EQ(shop.books, before);
    }
    // An account the entry has no line on is still refused as such.
    EXPECT_THROW((void)perform(shop, "recategorize_entry",
                               JSONValue::makeObject({{"number", "JE-1050"},
                                                      {"from_account_code", shop.code("Software")},
                                                      {"to_account_code", shop.code("Software")}})),
                 ToolError);
}

TEST(BaseWritingToolsTest, APaymentRateOfZeroOrLessIsRefusedAsTheRate) {
    AgentShop shop;
    // An issued invoice for EUR 200 at 2 EUR for 1 USD. Its currency is not the reporting one, so
    // a payment on it has a use for a rate.
    BusinessDocument euro =
        shop.draft({{"Design", "1", "200"}}, "2026-01-05", DocumentKind::invoice, CurrencyCode::eur(), "2");
    saveDocument(shop.books, euro);
    issue(shop.books, euro.id);
    const Workspace before = shop.books;
    // Both "0" and "0.00" are tried: the value decides the refusal, while the message repeats the
    // rate as it was written.
    for (const char* rate : {"0", "-1", "0.00"}) {
        try {
            (void)AgentToolbox::run("record_payment",
                                    JSONValue::makeObject({{"number", euro.id.toString()},
                                                           {"bank_account_code", shop.code("Bank account")},
                                                           {"amount", "10"},
                                                           {"rate", rate}}),
                                    shop.books, shop.today, "A", AgentPermission::allow);
            ADD_FAILURE() << rate;
        } catch (const ToolError& error) {
            EXPECT_EQ(error.message(), "rate " + std::string(rate) +
                                           " isn't an exchange rate: pass the EUR for 1 USD, greater than zero.");
        }
        // Checked in each round, so a rate that did alter the books is named in the failure.
        EXPECT_EQ(shop.books, before) << rate;
    }
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

using namespace test;

// Gives the entry numbers in the order of the answer. The answer must be an array, because the
// pointer from array() is used at once; a number that is not text reads as empty.
std::vector<std::string> numbersOf(const JSONValue& answer) {
    std::vector<std::string> numbers;
    for (const JSONValue& entry : *answer.array()) numbers.push_back(entry["number"]->string().value_or(""));
    return numbers;
}

// An AgentShop with 120 more posted entries, JE-0000 to JE-0119, behind its own. They share one
// date, so only their numbers order them, and there are more of them than the 100 rows an answer
// can hold, so the limits can be seen to cut.
struct SearchShop : AgentShop {
    SearchShop() {
        for (int i = 0; i < 120; ++i) {
            // Pads the number to four digits: 7 gives JE-0007, 42 gives JE-0042 and 119 gives
            // JE-0119. Compared as text without the zeros, JE-99 would rank above JE-119.
            JournalEntry made = entry("JE-" +
                                          std::string(i < 10    ? "000"
                                                      : i < 100 ? "00"
                                                                : "0") +
                                          std::to_string(i),
                                      EntryStatus::posted);
            made.date = day("2026-01-01");
            made.memo = "Filler";
            books.entries.append(made);
        }
    }
    // Searches with ask and still gets rows, since reading needs no approval.
    JSONValue search(const JSONValue& input) {
        return AgentToolbox::perform("search_entries", input, books, today, "A", AgentPermission::ask).result;
    }
};

TEST(EntrySearchTest, LimitsAndOrder) {
    SearchShop shop;
    const JSONValue newest = shop.search(JSONValue::makeObject({}));
    // Without a limit the answer stops at 25.
    ASSERT_EQ(newest.array()->size(), 25u);
    const std::vector<std::string> first = numbersOf(newest);
    // The shop's own two entries lead. Behind them the fillers, all of one date, run down by
    // number from JE-0119.
    EXPECT_EQ((std::vector<std::string>(first.begin(), first.begin() + 4)),
              (std::vector<std::string>{"JE-1051", "JE-1050", "JE-0119", "JE-0118"}));
    // A limit of 500 is cut to 100 and not refused, though the fillers alone number 120.
    EXPECT_EQ(shop.search(JSONValue::makeObject({{"limit", 500}})).array()->size(), 100u);
    EXPECT_EQ(shop.search(JSONValue::makeObject({{"limit", "10"}})).array()->size(), 10u);
    // Zero or less gives an empty list; it is neither an error nor a return to the default of 25.
    EXPECT_TRUE(shop.search(JSONValue::makeObject({{"limit", 0}})).array()->empty());
    EXPECT_TRUE(shop.search(JSONValue::makeObject({{"limit", -3}})).array()->empty());
    // A hundred rows are the shop's two entries and the fillers JE-0119 down to JE-0022, so both
    // numbers looked up next are in the answer.
    const std::vector<std::string> numbers = numbersOf(shop.search(JSONValue::makeObject({{"limit", 100}})));
    EXPECT_LT(std::find(numbers.begin(), numbers.end(), "JE-0100"),
              std::find(numbers.begin(), numbers.end(), "JE-0099"));
}

// Over random books full of ties of date and number, the answer is the first `limit` of the
// matches in the order a stable sort gives them: newest date, then highest number, then the
// order they are stored in.
TEST(EntrySearchTest, AnswerOverRandomBooksIsTheStableSortOfTheMatches) {
    // A fixed seed, so the same build makes the same books on every run and a failing round can be
    // repeated.
    std::mt19937 random(29);
    for (int round = 0; round < 12; ++round) {
        AgentShop shop;
        const EntryStatus statuses[] = {EntryStatus::posted, EntryStatus::draft, EntryStatus::void_};
        const int count = 20 + static_cast<int>(random() % 300);
        for (int i = 0; i < count; ++i) {
            // Six numbers and, below, five dates give only 30 pairs for 20 to 319 entries, so ties
            // on both are common and the storage order has to settle them.
            JournalEntry made = shop.entry("JE-" + std::to_string(random() % 6), statuses[random() % 3]);
            made.date = day("2026-01-01").addingDays(static_cast<int>(random() % 5));
            // The index makes each memo unique within its round, so entries tied on date and
            // number can still be told apart in the answer.
            made.memo = (random() % 2 == 0 ? "Sale " : "Rent ") + std::to_string(i);
            shop.books.entries.append(made);
        }
        // These point into the books' entries, so no entry may be added until the expected rows
        // have been built from them.
        std::vector<const JournalEntry*> matches;
        for (const JournalEntry& entry : shop.books.entries) {
            // Repeats by hand the query made below. Entries from entry() have a line on Sales, so
            // a search for "sale" that also read account names would bring in the "Rent" ones and
            // fail.
            if (entry.status == EntryStatus::posted && entry.memo.starts_with("Sale")) matches.push_back(&entry);
        }
        std::stable_sort(matches.begin(), matches.end(), [](const JournalEntry* a, const JournalEntry* b) {
            if (a->date != b->date) return a->date > b->date;
            return a->number > b->number;
        });
        // From 0 to 100, so the empty answer is covered and the cap of 100 is not exceeded: the
        // answer has to hold exactly limit rows, or all the matches if there are fewer.
        const std::int64_t limit = static_cast<std::int64_t>(random() % 101);
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < matches.size() && i < static_cast<std::size_t>(limit); ++i) {
            expected.push_back(matches[i]->number + " " + matches[i]->date.toString() + " " + matches[i]->memo);
        }
        const JSONValue answer =
            AgentToolbox::perform("search_entries",
                                  JSONValue::makeObject({{"text", "sale"}, {"status", "posted"}, {"limit", limit}}),
                                  shop.books, shop.today, "A", AgentPermission::ask)
                .result;
        std::vector<std::string> answered;
        for (const JSONValue& entry : *answer.array()) {
            answered.push_back(entry["number"]->string().value_or("") + " " + entry["date"]->string().value_or("") +
                               " " + entry["memo"]->string().value_or(""));
        }
        // Memos are part of the rows compared, so two tied entries in the wrong order fail. ASSERT
        // stops at the first such round, whose number and limit are in the message.
        ASSERT_EQ(answered, expected) << "round " << round << " with limit " << limit;
    }
}

TEST(EntrySearchTest, Filters) {
    SearchShop shop;
    // The only void entry in the books, and the only one that the customer's name finds, so the
    // filters below can expect JE-2000 alone.
    JournalEntry voided = shop.entry("JE-2000", EntryStatus::void_);
    voided.memo = "Refund";
    voided.contactID = shop.customer.id;
    shop.books.entries.append(voided);
    EXPECT_EQ(numbersOf(shop.search(JSONValue::makeObject({{"status", "void"}}))), std::vector<std::string>{"JE-2000"});
    // The status is read in any case, and both spellings must give the same answer.
    EXPECT_EQ(shop.search(JSONValue::makeObject({{"status", "Posted"}})),
              shop.search(JSONValue::makeObject({{"status", "posted"}})));
    // A status that is none is refused, where it answered that no entry had it.
    EXPECT_EQ(shop.refusal("search_entries", JSONValue::makeObject({{"status", "voided"}}), AgentPermission::allow),
              "status takes posted, draft, void or all, not \"voided\", so nothing was done.");
    EXPECT_EQ(numbersOf(shop.search(JSONValue::makeObject({{"text", "ACM"}}))), std::vector<std::string>{"JE-2000"})
        << "found through the contact's name";
    EXPECT_EQ(numbersOf(shop.search(JSONValue::makeObject({{"text", "consult"}}))),
              (std::vector<std::string>{"JE-1051", "JE-1050"}));
    // An empty text matches no entry, while leaving text out puts no filter on the search.
    EXPECT_TRUE(shop.search(JSONValue::makeObject({{"text", ""}})).array()->empty());
    const JSONValue found = shop.search(JSONValue::makeObject({{"text", "refund"}}));
    EXPECT_EQ((*found.array())[0]["contact"]->string(), "Acme");
    // Pins the form of a line: amounts are text, the unused side is "0" and not left out, and
    // original is null for a line in the reporting currency.
    EXPECT_EQ((*found.array())[0]["lines"]->text(),
              JSONValue::makeArray({JSONValue::makeObject({{"account", shop.account("Bank account").displayName()},
                                                           {"debit", "100"},
                                                           {"credit", "0"},
                                                           {"original", nullptr}}),
                                    JSONValue::makeObject({{"account", shop.account("Sales").displayName()},
                                                           {"debit", "0"},
                                                           {"credit", "100"},
                                                           {"original", nullptr}})})
                  .text());
    // The fillers are dated 2026-01-01 and JE-2000 is void, so JE-1051 is the one entry left.
    EXPECT_EQ(shop.search(JSONValue::makeObject({{"from", "2026-03-01"}, {"status", "posted"}})).array()->size(), 1u);
    // A code of the wrong type is refused; ignoring it would answer as though no account had been
    // asked for.
    EXPECT_THROW((void)shop.search(JSONValue::makeObject({{"account_code", true}})), ToolError);

    // JE-2000 also has a line on the bank account, which stays visible, yet one line on a hidden
    // account is enough to keep the entry out of the answer.
    shop.books.agentSettings.hiddenAccountIDs.push_back(shop.account("Sales").id);
    EXPECT_TRUE(shop.search(JSONValue::makeObject({{"text", "refund"}})).array()->empty());
}

TEST(EntrySearchTest, ForeignLinesAndMissingAccounts) {
    AgentShop shop;
    JournalEntry foreign = shop.entry("JE-3000", EntryStatus::posted);
    // Later than the shop's own entries, so that a limit of 1 returns this one.
    foreign.date = day("2026-03-09");
    foreign.lines[0].currency = CurrencyCode::eur();
    // EUR 92.00 at 0.92 EUR for 1 USD is 92 / 0.92 = 100 USD. The answer's debit is that 100, and
    // original keeps the amount as entered, without its trailing zeros.
    foreign.lines[0].debit = dec("92.00");
    foreign.lines[0].rate = dec("0.92");
    // A fresh random id that no account has. The line is still listed, with "?" for the account,
    // and the search does not fail on it.
    foreign.lines[1].accountID = Uuid::random();
    shop.books.entries.append(foreign);
    const JSONValue answer = AgentToolbox::perform("search_entries", JSONValue::makeObject({{"limit", 1}}), shop.books,
                                                   shop.today, "A", AgentPermission::allow)
                                 .result;
    const JSONValue& lines = *(*answer.array())[0]["lines"];
    EXPECT_EQ((*lines.array())[0]["original"]->string(), "92 EUR @ 0.92");
    EXPECT_EQ((*lines.array())[0]["debit"]->string(), "100");
    EXPECT_EQ((*lines.array())[1]["account"]->string(), "?");
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

using namespace test;

// Builds one line of a draft_journal_entry input from an account code and any further members.
// With insert_or_assign the last value for a key wins, so a case may even replace account_code.
JSONValue journalLine(const std::string& code, std::initializer_list<JSONValue::Member> more) {
    JSONValue::Object members{{"account_code", JSONValue(code)}};
    for (const auto& [key, value] : more) members.insert_or_assign(key, value);
    return JSONValue(std::move(members));
}

TEST(DraftEntryTest, DraftsUnlessPostingIsAllowed) {
    AgentShop shop;
    // The amounts balance only if the text "1,000" and the number 1000 read as the same value. The
    // currency is given in lower case to show that it is accepted too.
    const JSONValue lines =
        JSONValue::makeArray({journalLine(shop.code("Bank account"), {{"debit", "1,000"}}),
                              journalLine(shop.code("Sales"), {{"credit", 1000}, {"currency", "usd"}})});
    const JSONValue input = JSONValue::makeObject({{"lines", lines}, {"post", true}, {"contact_name", " acme "}});
    const ToolOutcome asked =
        AgentToolbox::perform("draft_journal_entry", input, shop.books, shop.today, "Claude", AgentPermission::ask);
    // Under ask the request to post is set aside but the entry is still saved as a draft, where
    // post_entry would stop at needs_approval and change nothing.
    EXPECT_EQ(statusOf(asked), "draft");
    EXPECT_EQ(asked.result["total"]->string(), "1000");
    EXPECT_EQ(asked.result["message"]->string(),
              "Saved as a draft. The user must review and post it in the app before it counts.");
    // A reference into the entries, so its checks come before the next call adds another. No memo
    // was passed, hence the default one naming the agent.
    const JournalEntry& draft = shop.books.entries.back();
    EXPECT_EQ(draft.status, EntryStatus::draft);
    EXPECT_EQ(draft.memo, "Drafted by Claude");
    EXPECT_EQ(draft.contactID, shop.customer.id);
    // A line in the reporting currency gets a rate of 1 without one being passed.
    EXPECT_EQ(draft.lines[1].rate, dec("1"));

    const ToolOutcome allowed =
        AgentToolbox::perform("draft_journal_entry", input, shop.books, shop.today, "Claude", AgentPermission::allow);
    EXPECT_EQ(statusOf(allowed), "posted");
    EXPECT_EQ(allowed.result["message"]->string(),
              "Posted. It is marked as made by Claude and the user can undo it in Activity.");
    // The text "true" is not the flag true, so the entry stays a draft even under allow. The empty
    // memo is kept, as the default is only for a memo left out.
    const ToolOutcome stringPost = AgentToolbox::perform(
        "draft_journal_entry", JSONValue::makeObject({{"lines", lines}, {"post", "true"}, {"memo", ""}}), shop.books,
        shop.today, "Claude", AgentPermission::allow);
    EXPECT_EQ(statusOf(stringPost), "draft");
    EXPECT_EQ(shop.books.entries.back().memo, "");
}

TEST(DraftEntryTest, Refusals) {
    AgentShop shop;
    const std::string bank = shop.code("Bank account");
    const std::string sales = shop.code("Sales");
    // One refused input: name labels it in a failure message, and refusal is the full wording
    // expected, so a change to a message has to be made here as well.
    struct Case {
        const char* name;
        JSONValue input;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"one line", JSONValue::makeObject({{"lines", JSONValue::makeArray({journalLine(bank, {})})}}),
         "An entry needs at least two lines."},
        {"no lines", JSONValue::makeObject({}), "An entry needs at least two lines."},
        {"no line in the list", JSONValue::makeObject({{"lines", JSONValue::makeArray({})}}),
         "An entry needs at least two lines."},
        {"no rate",
         JSONValue::makeObject(
             {{"lines", JSONValue::makeArray({journalLine(bank, {{"debit", "5"}, {"currency", "eur"}}),
                                              journalLine(sales, {{"credit", "5"}})})}}),
         "No EUR rate is entered. Pass rate or ask the user for one."},
        {"a rate that does not read",
         JSONValue::makeObject(
             {{"lines", JSONValue::makeArray({journalLine(bank, {{"debit", "5"}, {"currency", "eur"}, {"rate", true}}),
                                              journalLine(sales, {{"credit", "5"}})})}}),
         "lines[0].rate takes text, not true, so nothing was done."},
        {"a debit that does not read",
         JSONValue::makeObject(
             {{"lines", JSONValue::makeArray({journalLine(bank, {{"debit", "x"}}), journalLine(sales, {})})}}),
         "debit x doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {"unbalanced",
         JSONValue::makeObject({{"lines", JSONValue::makeArray({journalLine(bank, {{"debit", "5"}}),
                                                                journalLine(sales, {{"credit", "4"}})})}}),
         "Debits (5) and credits (4) must be equal."},
        {"closed",
         JSONValue::makeObject({{"date", "2026-01-31"},
                                {"lines", JSONValue::makeArray({journalLine(bank, {{"debit", "5"}}),
                                                                journalLine(sales, {{"credit", "5"}})})}}),
         "2026-01-31 is in a closed period; pick a later date."},
    };
    // Closed through the very date used in the "closed" case, which shows that the last closed day
    // is itself refused. The other cases give no date and so do not meet this rule. It is set
    // before the copy, so the comparison at the end includes it.
    shop.books.closedThrough = day("2026-01-31");
    const Workspace before = shop.books;
    for (const Case& each : cases)
        EXPECT_EQ(shop.refusal("draft_journal_entry", each.input, AgentPermission::allow), each.refusal) << each.name;
    const std::string empty = shop.refusal(
        "draft_journal_entry",
        JSONValue::makeObject({{"lines", JSONValue::makeArray({journalLine(bank, {}), journalLine(sales, {})})}}),
        AgentPermission::allow);
    // The line is named as the agent wrote it, by its place, with what it lacks; never by an id.
    const std::string both = shop.refusal(
        "draft_journal_entry",
        JSONValue::makeObject({{"lines", JSONValue::makeArray({journalLine(bank, {{"debit", "5"}}),
                                                               journalLine(sales, {{"debit", "5"}, {"credit", "10"}})})}}),
        AgentPermission::allow);
    // Both lines lack an amount, and the first is the one named. These messages count lines from
    // 1, while lines[0].rate in the table above counts from 0.
    EXPECT_EQ(empty, "Line 1: Every line needs a debit or a credit amount.");
    EXPECT_EQ(both, "Line 2: A line can have a debit or a credit, not both.");
    EXPECT_EQ(shop.books, before);
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

using namespace test;

TEST(DocumentListTest, FiltersStatusesAndRows) {
    AgentShop shop;
    // Holds the shop by reference, so each call sees the documents saved since the last one.
    const auto list = [&](std::initializer_list<JSONValue::Member> input) {
        return AgentToolbox::perform("list_documents", JSONValue::makeObject(input), shop.books, shop.today, "A",
                                     AgentPermission::allow)
            .result;
    };
    EXPECT_TRUE(list({{"kind", "invoice"}}).array()->empty());
    // The kind has to match exactly, unlike the type of an account or the status of an entry,
    // which are read in any case.
    EXPECT_THROW((void)list({{"kind", "Invoice"}}), ToolError);

    const BusinessDocument draft = shop.draft({{"Design", "1", "10"}}, "2026-03-08");
    saveDocument(shop.books, draft);
    // EUR 200 at 2 EUR for 1 USD, which makes the balance 200 in its own currency and 200 / 2 =
    // 100 in the reporting one.
    BusinessDocument foreign =
        shop.draft({{"Design", "1", "200"}}, "2026-01-05", DocumentKind::invoice, CurrencyCode::eur(), "2");
    saveDocument(shop.books, foreign);
    issue(shop.books, foreign.id);
    // A quote is a document of the invoice kind with a quoteStatus. It is stored as open, but its
    // due date of 2026-02-01 has passed, so the listing tells it as quote_expired.
    BusinessDocument quote = shop.draft({{"Design", "1", "5"}}, "2026-01-01");
    quote.quoteStatus = QuoteStatus::open;
    quote.dueDate = day("2026-02-01");
    saveDocument(shop.books, quote);

    // With no filter only issued invoices that are still owed are listed, so the draft and the
    // quote are left out.
    const JSONValue unpaid = list({{"kind", "invoice"}});
    ASSERT_EQ(unpaid.array()->size(), 1u);
    const JSONValue& row = (*unpaid.array())[0];
    EXPECT_EQ(row["status"]->string(), "overdue");
    EXPECT_EQ(row["balance_due"]->string(), "200");
    EXPECT_EQ(row["balance_due_reporting"]->string(), "100");
    EXPECT_EQ(row["contact"]->string(), "Acme");
    EXPECT_EQ(row["brand"]->string(), "Shop");
    // row["next_due"] is a pointer to the member, hence the arrow and the operator written out.
    // Without a payment plan the next amount due is the whole balance, and it has no term.
    EXPECT_EQ(row["next_due"]->operator[]("amount")->string(), "200");
    EXPECT_TRUE(row["next_due"]->operator[]("term")->isNull());
    EXPECT_TRUE(row["payment_plan"]->isNull());
    // Pins the number of members, so a field added to or taken from the rows means changing this
    // count.
    EXPECT_EQ(row.object()->size(), 19u);

    const JSONValue drafts = list({{"kind", "invoice"}, {"filter", "draft"}});
    // The quote is not among the drafts, although it has not been issued either.
    ASSERT_EQ(drafts.array()->size(), 1u);
    EXPECT_TRUE((*drafts.array())[0]["number"]->isNull());
    EXPECT_EQ((*drafts.array())[0]["id"]->string(), draft.id.toString());
    const JSONValue quotes = list({{"kind", "invoice"}, {"filter", "quotes"}});
    EXPECT_EQ((*quotes.array())[0]["status"]->string(), "quote_expired");
    // A filter that is none is refused, where it listed every document.
    EXPECT_THROW((void)list({{"kind", "invoice"}, {"filter", "everything"}}), ToolError);
    const JSONValue all = list({{"kind", "invoice"}, {"filter", "all"}});
    ASSERT_EQ(all.array()->size(), 3u);
    // The quote was saved last and comes first, so the rows are not simply in the order the
    // documents are kept.
    EXPECT_EQ((*all.array())[0]["due_date"]->string(), "2026-02-01") << "by due date";
    EXPECT_THROW((void)list({{"kind", "invoice"}, {"brand", "Nobody"}}), ToolError);
    // A brand is matched in any case, whereas one that does not exist is refused and not answered
    // with an empty list.
    EXPECT_EQ(list({{"kind", "invoice"}, {"brand", "shop"}, {"filter", "all"}}).array()->size(), 3u);
}

// The rows are made in the order the documents are kept and then ordered by due date: the
// answer is the one made in due-date order, ties in the order the documents are kept.
TEST(DocumentListTest, RowsComeByDueDateWithTiesInTheOrderTheDocumentsAreKept) {
    AgentShop shop;
    // Sorted by date, the indices run 3 (1 January), 1 and 4 (5 January), then 0, 2 and 5 (20
    // January), which is the order expected below. The repeated dates are there to test the ties.
    const char* issued[] = {"2026-01-20", "2026-01-05", "2026-01-20", "2026-01-01", "2026-01-05", "2026-01-20"};
    std::vector<std::string> numbers;
    for (const char* date : issued) {
        BusinessDocument invoice = shop.draft({{"Design", "1", "10"}}, date);
        saveDocument(shop.books, invoice);
        issue(shop.books, invoice.id);
    }
    // Read from the books after issuing, because the local drafts are separate copies made before
    // a number was given.
    for (const BusinessDocument& each : shop.books.documents) numbers.push_back(each.number);
    const JSONValue all =
        AgentToolbox::perform("list_documents", JSONValue::makeObject({{"kind", "invoice"}, {"filter", "all"}}),
                              shop.books, shop.today, "A", AgentPermission::allow)
            .result;
    ASSERT_EQ(all.array()->size(), 6u);
    std::vector<std::string> listed;
    for (const JSONValue& row : *all.array()) listed.push_back(*row["number"]->string());
    EXPECT_EQ(listed,
              (std::vector<std::string>{numbers[3], numbers[1], numbers[4], numbers[0], numbers[2], numbers[5]}));
    // Each row is the one the document gives alone, in the same bytes.
    for (const JSONValue& row : *all.array()) {
        // Safe to dereference because each listed row comes from one of these documents; the
        // numbers differ, so the match is the right one.
        const BusinessDocument& document =
            *std::find_if(shop.books.documents.begin(), shop.books.documents.end(),
                          [&](const auto& each) { return each.number == *row["number"]->string(); });
        // The same books with this one document left, so a row that depended on its neighbours in
        // the list would come out differently here.
        Workspace alone = shop.books;
        alone.documents = RecordList<BusinessDocument>(std::vector<BusinessDocument>{document});
        const JSONValue one =
            AgentToolbox::perform("list_documents", JSONValue::makeObject({{"kind", "invoice"}, {"filter", "all"}}),
                                  alone, shop.today, "A", AgentPermission::allow)
                .result;
        EXPECT_EQ(JSONValue::makeArray({row}).data(true), one.data(true));
    }
}

TEST(DocumentListTest, CreditNotesNameTheFirstDocumentStoredWithTheirID) {
    AgentShop shop;
    BusinessDocument sold = shop.draft({{"Design", "1", "100"}}, "2026-01-05");
    saveDocument(shop.books, sold);
    issue(shop.books, sold.id);
    // Books merged by hand may hold a second document under the same id; the first one counts.
    BusinessDocument again = *std::find_if(shop.books.documents.begin(), shop.books.documents.end(),
                                           [&](const BusinessDocument& each) { return each.id == sold.id; });
    const std::string number = again.number;
    // The original number is kept above before this one replaces it. With different numbers under
    // one id, the answer shows which of the two documents was found.
    again.number = "INV-AGAIN";
    shop.books.documents.append(again);
    // Two notes for it: the first look-up scans, the second builds the documents' id index.
    const struct {
        // A creditFor with the id of a stored document must be named by that document's number;
        // the random id in the last case belongs to none and must read as null.
        std::optional<Uuid> creditFor;
        std::optional<std::string> named;
    } cases[] = {{sold.id, number}, {sold.id, number}, {Uuid::random(), std::nullopt}};
    std::vector<Uuid> credits;
    for (const auto& each : cases) {
        BusinessDocument credit = shop.draft({{"Refund", "1", "10"}}, "2026-01-10");
        credit.creditFor = each.creditFor;
        // Appended without being issued, so the credits have no number and are known by their ids,
        // which are collected for the look-up below.
        shop.books.documents.append(credit);
        credits.push_back(credit.id);
    }
    const JSONValue all =
        AgentToolbox::perform("list_documents", JSONValue::makeObject({{"kind", "invoice"}, {"filter", "all"}}),
                              shop.books, shop.today, "A", AgentPermission::allow)
            .result;
    for (std::size_t i = 0; i < credits.size(); ++i) {
        // Rows come by due date and include the two sales as well, so each credit is found by its
        // id and not by its position.
        const auto row = std::find_if(all.array()->begin(), all.array()->end(), [&](const JSONValue& each) {
            return each["id"]->string() == credits[i].toString();
        });
        ASSERT_NE(row, all.array()->end()) << i;
        if (cases[i].named) {
            EXPECT_EQ((*row)["credit_note_for"]->string(), cases[i].named) << i;
        } else {
            EXPECT_TRUE((*row)["credit_note_for"]->isNull()) << i;
        }
    }
}

} // namespace
} // namespace kelvo
