// The words the store's group for agents' requests gives the user, the titles of the changes
// agents leave waiting, the store's discard of a proposal and its new quote, and the shared
// setup proposal fixture.
#include <algorithm>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/services/AgentAreaText.h"
#include "app/services/BooksLanguage.h"
#include "app/snapshot/SnapshotData.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/Brand.h"
#include "core/records/PendingChange.h"
#include "core/setup/ProposalError.h"
#include "core/setup/Proposals.h"
#include "support/AgentBooks.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo::agent_texts_test {
namespace {

using test::day;

// The title of the change `tool` would leave waiting for `input`, as the pending cards, the
// pending sheet and the attention list show it.
QString waitingTitle(std::string_view tool, const JSONValue& input, const Workspace& books) {
    // The summary is a template with %@ marks and the arguments are the values for them. The title
    // is made from these two fields and the books alone.
    auto [summary, arguments] = AgentToolbox::describe(tool, input, books);
    PendingChange change;
    change.summary = std::move(summary);
    change.arguments = std::move(arguments);
    return pendingTitle(change, books);
}

// Each value is written as what its summary says it is: a day, an amount of money, a number of
// units or a text that stands as it is, digits or not.
TEST(AgentTextsTest, PendingArgumentsAreWrittenAsWhatTheyAre) {
    using V = DescribedValue;
    struct Case {
        std::string text;
        V kind;
        std::string shown;
    };
    // An amount is grouped by thousands and padded to two decimals, so 1234.5 gives 1,234.50, but
    // a whole one loses its cents, so 1500.00 gives 1,500. A number is grouped too but never
    // padded: 40.00 gives 40. Text that doesn't parse as its kind, such as month 13, an exponent
    // or a second point, comes back unchanged.
    const std::vector<Case> cases = {
        {"2025-03-01", V::date, "Mar 1, 2025"},
        {"2025-13-01", V::date, "2025-13-01"},
        {"today", V::date, "today"},
        {"1500", V::amount, "1,500"},
        {"1234.5", V::amount, "1,234.50"},
        {"1234.567", V::amount, "1,234.567"}, // a price in tenths of a cent stays whole
        {"1500.00", V::amount, "1,500"},
        {"-20", V::amount, "\u221220"},
        {"0012345678", V::amount, "12,345,678"},
        {"40", V::number, "40"},
        {"40.00", V::number, "40"},
        {"2.5", V::number, "2.5"},
        {"0.0001234", V::number, "0.0001234"},
        {"1250", V::number, "1,250"},
        {"ACME", V::amount, "ACME"},
        {"1e3", V::amount, "1e3"},
        {"1.2.3", V::number, "1.2.3"},
        {".", V::amount, "."},
        {"", V::amount, ""},
        {"12-5", V::number, "12-5"},
        // Tickers, codes, record numbers and names are texts, whatever their look.
        {"7203", V::text, "7203"},
        {"600519", V::text, "600519"},
        {"2025-03-01", V::text, "2025-03-01"},
        {"1042", V::text, "1042"},
    };
    for (const Case& c : cases) EXPECT_EQ(pendingArgument(c.text, c.kind), c.shown) << c.text;

    PendingChange change;
    // The change carries strings and no kinds, so the kind of a value has to follow from the
    // summary: 1500 is grouped as an amount and INV-2025 stands as written.
    change.summary = "Record a payment of %@ on %@";
    change.arguments = {"1500", "INV-2025"};
    EXPECT_EQ(pendingTitle(change, Workspace{}), QStringLiteral("Record a payment of 1,500 on INV-2025"));
}

// A trade on a holding named by its code reads with the code as it is and the language's word
// for shares, as the books keep it waiting now and as older books keep it: the summary and its
// values are all a waiting change stores.
TEST(AgentTextsTest, ATradeNamesItsHoldingAsWrittenAndCountsShares) {
    test::AgentShop shop;
    const auto trade = [&](const char* kind, const char* holding, const char* quantity, const char* price) {
        return waitingTitle("record_trade",
                            JSONValue::makeObject(
                                {{"kind", kind}, {"holding", holding}, {"quantity", quantity}, {"price", price}}),
                            shop.books);
    };
    struct Case {
        AppLanguage language;
        QString buy;
        QString sell;
        QString holding;
    };
    // The languages order the values differently: English gives quantity, holding, price; Japanese
    // holding, price, quantity; Chinese price, quantity, holding. Values must therefore be placed
    // by their number in the summary, not by the order of the marks in a translation.
    const std::vector<Case> cases = {
        {AppLanguage::en, QStringLiteral("Buy 100 7203 at 2,800"), QStringLiteral("Sell 40 600519 at 1,500.50"),
         QStringLiteral("Add the holding “9984”")},
        {AppLanguage::ja, QStringLiteral("7203 を 2,800 で 100 株購入"), QStringLiteral("600519 を 1,500.50 で 40 株売却"),
         QStringLiteral("保有資産「9984」を追加")},
        {AppLanguage::zh, QStringLiteral("以 2,800 的价格买入 100 股 7203"),
         QStringLiteral("以 1,500.50 的价格卖出 40 股 600519"), QStringLiteral("添加持仓“9984”")},
    };
    for (const Case& c : cases) {
        const test::ScopedLanguage inLanguage(c.language);
        EXPECT_EQ(trade("buy", "7203", "100", "2800"), c.buy);
        EXPECT_EQ(trade("sell", "600519", "40.00", "1500.5"), c.sell);
        EXPECT_EQ(waitingTitle("save_holding", JSONValue::makeObject({{"name", "9984"}}), shop.books), c.holding);
        PendingChange kept;
        // This stored summary has no word for shares and is filled from an empty workspace, yet it
        // must read the same as the title made from the tool's input above.
        kept.summary = "Buy %@ %@ at %@";
        kept.arguments = {"100", "7203", "2800"};
        EXPECT_EQ(pendingTitle(kept, Workspace{}), c.buy);
    }
}


// A summary that counts reads in the form its count asks for, in English as in the tables'
// languages, as the books keep it waiting now and as older books keep it.
TEST(AgentTextsTest, ACountingSummaryAgreesWithItsCount) {
    const test::AgentShop shop;
    // The same holding repeats in the array, so the number in the title is the number of prices
    // sent, not of different holdings: five ACME items read as 5 holdings.
    const auto prices = [&](int count) {
        JSONValue::Array items;
        for (int i = 0; i < count; ++i) items.push_back(JSONValue::makeObject({{"holding", "ACME"}, {"price", 1}}));
        return waitingTitle("set_prices", JSONValue::makeObject({{"prices", JSONValue(std::move(items))}}), shop.books);
    };
    struct Case {
        AppLanguage language;
        int count;
        QString title;
    };
    // The rows pick the forms that differ: zero takes the plural in English, one the singular in
    // German and French, and two in Arabic becomes a dual word with no digit in it.
    const std::vector<Case> cases = {
        {AppLanguage::en, 1, QStringLiteral("Set prices for 1 holding")},
        {AppLanguage::en, 5, QStringLiteral("Set prices for 5 holdings")},
        {AppLanguage::en, 0, QStringLiteral("Set prices for 0 holdings")},
        {AppLanguage::de, 1, QStringLiteral("Kurs für 1 Position festlegen")},
        {AppLanguage::de, 1250, QStringLiteral("Kurse für 1,250 Positionen festlegen")},
        {AppLanguage::fr, 1, QStringLiteral("Définir le cours de 1 position")},
        {AppLanguage::ar, 2, QStringLiteral("تعيين أسعار حيازتين")},
        {AppLanguage::ja, 3, QStringLiteral("保有資産 3 件の価格を設定")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)) + " " + std::to_string(c.count));
        // Only the texts change language here and the numbers keep their format, which is why the
        // German row expects 1,250 with a comma and not 1.250.
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(prices(c.count), c.title);
        PendingChange kept;
        // The stored English is the plural even for a count of one, and the count is a string. The
        // form has to be chosen from that value when the title is made.
        kept.summary = "Set prices for %@ holdings";
        kept.arguments = {std::to_string(c.count)};
        EXPECT_EQ(pendingTitle(kept, Workspace{}), c.title);
    }
}

// The Arabic and Japanese titles are made inside lambdas that hold a language guard, so the
// language is back to English before the checks run. The last two checks depend on that, as they
// make their titles without a guard.
TEST(AgentTextsTest, WaitingChangesReadInTheInterfaceLanguageWithTheirValues) {
    const test::AgentShop shop;
    const Account& software = shop.account("Software");
    // The input names the account by its code while the title shows its display name, so the code
    // has to be looked up in these books.
    const JSONValue budget = JSONValue::makeObject({{"monthly", "1500"}, {"account_code", software.code}});
    const JSONValue payment = JSONValue::makeObject({{"number", "INV-1001"}, {"amount", "250.5"}});
    const std::string account = software.displayName();

    const auto [arabicBudget, arabicPayment] = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return std::pair<QString, QString>{waitingTitle("save_budget", budget, shop.books),
                                           waitingTitle("record_payment", payment, shop.books)};
    }();
    // Japanese puts the account before the amount: the table numbers the placeholders.
    const QString japaneseBudget = [&] {
        const test::ScopedLanguage inJapanese(AppLanguage::ja);
        return waitingTitle("save_budget", budget, shop.books);
    }();

    EXPECT_EQ(japaneseBudget, QString::fromStdString(account + " の予算を月 1,500 に設定"));
    // Right to left, each value sits in an isolate of its own.
    EXPECT_EQ(arabicBudget, QString::fromStdString("تخصيص ميزانية \u20681,500\u2069 شهريًا لـ \u2068" + account + "\u2069"));
    // U+2068 opens an isolate that takes its direction from its first strong letter and U+2069
    // closes it. Without them the hyphen and digits of INV-1001 could be reordered by the Arabic
    // text around it.
    EXPECT_EQ(arabicPayment, QStringLiteral("تسجيل دفعة بقيمة \u2068250.50\u2069 على \u2068INV-1001\u2069"));
    EXPECT_EQ(waitingTitle("save_budget", budget, shop.books),
              QString::fromStdString("Budget 1,500 a month for " + account));
    EXPECT_EQ(waitingTitle("record_payment", payment, shop.books),
              QStringLiteral("Record a payment of 250.50 on INV-1001"));
}

// Every summary a waiting change can have, reached by asking for each queueable tool with the
// inputs that pick its other wordings, has its own translation in every table: a summary the
// tables lack would show in English in every other language.
TEST(AgentTextsTest, EveryWaitingChangeSummaryIsTranslatedInEveryTable) {
    test::AgentShop shop;
    // The brand and the holding are both called Studio to match the last input below, so that this
    // input names records the books already hold and can reach the wordings for an existing one.
    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Studio";
    shop.books.brands.append(brand);
    Holding holding;
    holding.id = Uuid::random();
    holding.name = "Studio";
    shop.books.holdings.append(holding);
    // These are crossed with the tools, so a tool also gets fields that mean nothing to it, and
    // describe has to give a summary even for an empty object.
    const std::vector<JSONValue> inputs = {
        JSONValue::makeObject({}),
        JSONValue::makeObject({{"amount", "1"}}),
        JSONValue::makeObject({{"remove", true}}),
        JSONValue::makeObject({{"payment", "entry"}}),
        JSONValue::makeObject({{"payment", "not_paid"}}),
        JSONValue::makeObject({{"kind", "buy"}}),
        JSONValue::makeObject({{"kind", "sell"}}),
        JSONValue::makeObject({{"kind", "fee"}}),
        JSONValue::makeObject({{"new_name", "New"}}),
        JSONValue::makeObject({{"date", "2026-03-01"}}),
        JSONValue::makeObject({{"file", "trades.csv"}}),
        JSONValue::makeObject({{"status", "accepted"}}),
        JSONValue::makeObject({{"status", "declined"}}),
        JSONValue::makeObject({{"name", "Studio"}}),
    };
    // A set keeps one copy of a template however many pairs of tool and input lead to it. Only the
    // first part of the result goes in, because the values differ with the input and would spoil
    // the count.
    std::set<std::string> summaries;
    for (const std::string& tool : AgentToolbox::queueable()) {
        for (const JSONValue& input : inputs) summaries.insert(AgentToolbox::describe(tool, input, shop.books).first);
    }
    // Each wording of the summaries once: a new one needs the input that reaches it above.
    EXPECT_EQ(summaries.size(), 46U);
    // English is left out because the summaries are themselves the English texts and serve as the
    // keys of the tables. A language missing from this list goes unchecked here.
    for (const AppLanguage language : {AppLanguage::ar, AppLanguage::de, AppLanguage::es, AppLanguage::fr,
                                       AppLanguage::id, AppLanguage::ja, AppLanguage::pt, AppLanguage::zh}) {
        for (const std::string& summary : summaries) {
            // A lookup that finds nothing gives the key back, so equality means a missing row. For
            // the same reason a translation spelled exactly like the English would fail.
            EXPECT_NE(L10n::string(summary, language), summary) << enumName(language) << ": " << summary;
        }
    }
}

TEST(AgentTextsTest, ProposalErrorsAreWordedForTheUser) {
    const LocalDate opening = day("2024-12-31");
    // The entries before the opening are listed by number up to five: of JE-1 to JE-7 the message
    // names the first five and leaves out the last two.
    const std::vector<std::pair<ProposalError, QString>> cases = {
        {ProposalError::unknownAccount("9999"),
         QStringLiteral("No account with code 9999, and the proposal doesn’t add one.")},
        {ProposalError::incompleteAccount("4100"),
         QStringLiteral("New account 4100 needs a name and a type (asset, liability, equity, income or expense).")},
        {ProposalError::unknownTaxAccount("VAT"),
         QStringLiteral("Tax code VAT needs a liability account for the tax (payable_account_code).")},
        {ProposalError::openingInClosedPeriod(opening, day("2025-03-31")),
         QStringLiteral("Opening balances on Dec 31, 2024 are in a closed period (closed through Mar 31, 2025).")},
        {ProposalError::entriesBeforeOpening(opening, {"JE-1"}),
         QStringLiteral("Opening balances on Dec 31, 2024 must come before every other entry, but JE-1 is dated on or "
                        "before it.")},
        {ProposalError::entriesBeforeOpening(opening, {"JE-1", "JE-2", "JE-3", "JE-4", "JE-5", "JE-6", "JE-7"}),
         QStringLiteral("Opening balances on Dec 31, 2024 must come before every other entry, but JE-1, JE-2, JE-3, "
                        "JE-4, JE-5 are dated on or before it.")},
        {ProposalError::noRate(CurrencyCode::eur(), opening),
         QStringLiteral("No EUR rate for Dec 31, 2024. Add one to rates or give the line a rate.")},
        {ProposalError::badFiscalMonth(13), QStringLiteral("The fiscal year can’t start in month 13; use 1–12.")},
        {ProposalError::noOpeningDate(), QStringLiteral("Opening balances need a date: the day before the books start.")},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(proposalErrorText(error), text) << error.what();
    // No error gives no text at all, an empty optional rather than an empty string.
    EXPECT_FALSE(proposalErrorText(std::nullopt));

    // In Arabic the month and the allowed range are written in the same digits, the number style's.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const QString latin = proposalErrorText(ProposalError::badFiscalMonth(13)).value_or(QString());
    EXPECT_TRUE(latin.contains(QStringLiteral("13")) && latin.contains(QStringLiteral("1–12"))) << latin.toStdString();
    // This guard sits inside the Arabic one and changes the number style alone: the words stay
    // Arabic while the digits of the month and of the range turn to the Arabic ones.
    const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
    const QString month = proposalErrorText(ProposalError::badFiscalMonth(13)).value_or(QString());
    EXPECT_TRUE(month.contains(QString::fromUtf8("١٣")) && month.contains(QString::fromUtf8("١–١٢")))
        << month.toStdString();
    // Finding the Arabic digits is not enough, as a number could still be written in Latin digits
    // beside them; this scan rules out a mix.
    EXPECT_TRUE(std::none_of(month.begin(), month.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        << month.toStdString();
}

// The index of a row is the enum value of its area, so a new area needs its row at that same
// place, and the count here has to grow with it.
TEST(AgentTextsTest, EveryAreaHasATitleAndADetailInItsOrder) {
    ASSERT_EQ(AgentAreaText::rows().size(), 10U);
    for (std::size_t i = 0; i < AgentAreaText::rows().size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(AgentAreaText::rows()[i].area), i);
    // The texts are C strings, so EXPECT_STREQ is needed to compare the characters; EXPECT_EQ
    // would compare the addresses.
    EXPECT_STREQ(AgentAreaText::title(AgentArea::settings), "Accounts & settings");
    EXPECT_STREQ(AgentAreaText::detail(AgentArea::reconciliation),
                 "Tick statement lines against the books; finishing needs Allow");
}

// A store over `books` in memory.
struct StoreOn {
    // The order of the members matters, as they are destroyed from the last to the first: the
    // store goes while the preferences it points to still exist, and the preferences go before the
    // folder that holds their file.
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    // The books are taken by value, so a test's own Workspace doesn't see what the store does;
    // results have to be read through workspace().
    explicit StoreOn(Workspace books) {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
    }
};

TEST(AgentTextsTest, DiscardingAProposalNotesItOnceAndRecordsNoChange) {
    Workspace books;
    AgentProposal first = SnapshotData::kopiProposal();
    AgentProposal second = SnapshotData::kopiProposal();
    second.agent = "Codex";
    AgentProposal third = SnapshotData::kopiProposal();
    third.agent = "Cursor";
    for (const AgentProposal& each : {first, second, third}) (void)propose(books, each);
    StoreOn s(books);
    s.store->discardProposal(second.id);
    // The second call names an id that is already gone. It must do nothing, or the checks below
    // would find two outcomes.
    s.store->discardProposal(second.id);
    const Workspace& after = s.store->workspace();
    ASSERT_EQ(after.proposals.size(), 2U);
    EXPECT_EQ(after.proposals[0].id, first.id);
    EXPECT_EQ(after.proposals[1].id, third.id);
    ASSERT_EQ(after.proposalOutcomes.size(), 1U);
    // The proposal itself is gone by now, so the outcome has to carry its id, agent and note.
    EXPECT_EQ(after.proposalOutcomes[0].id, second.id);
    EXPECT_EQ(after.proposalOutcomes[0].agent, "Codex");
    EXPECT_EQ(after.proposalOutcomes[0].note, second.note);
    EXPECT_EQ(after.proposalOutcomes[0].result, ProposalOutcome::Result::discarded);
    // A discard changes nothing in the books, so it leaves no entry in the history and shows no
    // toast.
    EXPECT_TRUE(after.history.empty());
    EXPECT_FALSE(s.store->toast());
}

// The day is fixed through setToday, so the result doesn't depend on the clock. From January 31,
// 2025, 28 days reach February 28 and two more reach March 2; adding a calendar month instead
// would stop at the end of February.
TEST(AgentTextsTest, ANewQuoteIsValidForThirtyDays) {
    Workspace books;
    books.reporting = CurrencyCode::eur();
    StoreOn s(books);
    s.store->setToday(day("2025-01-31"));
    const BusinessDocument quote = s.store->newQuote();
    EXPECT_EQ(quote.issueDate, day("2025-01-31"));
    EXPECT_EQ(quote.dueDate, day("2025-03-02"));
    EXPECT_EQ(quote.currency, CurrencyCode::eur());
    EXPECT_EQ(quote.quoteStatus, QuoteStatus::open);
    EXPECT_EQ(quote.status, DocumentStatus::draft);
    EXPECT_FALSE(quote.contactID);
    EXPECT_TRUE(quote.lines.empty());
    EXPECT_FALSE(quote.number.empty());
    // newQuote returns a draft that already has a number, but the books don't hold it: the
    // document list stays empty.
    EXPECT_TRUE(s.store->workspace().documents.empty());
}

TEST(AgentTextsTest, TheCoffeeProposalIsTheSameAtEveryReadButItsIdAndTime) {
    const AgentProposal a = SnapshotData::kopiProposal();
    AgentProposal b = SnapshotData::kopiProposal();
    EXPECT_NE(a.id, b.id);
    // Both fields are copied over from the first proposal so that comparing the two as a whole
    // covers everything else in them.
    b.id = a.id;
    b.created = a.created;
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.isEmpty());
    ASSERT_EQ(a.accounts.size(), 9U);
    EXPECT_EQ(a.accounts[0].code, "1010");
    // Texts are checked by their length, so a change to the wording of the fixture needs these
    // numbers changed as well.
    EXPECT_EQ(a.accounts[0].name->size(), 13U);
    EXPECT_FALSE(a.accounts[0].type || a.accounts[0].group || a.accounts[0].isBank || a.accounts[0].currencies ||
                 a.accounts[0].archive || a.accounts[0].newCode);
    EXPECT_EQ(a.accounts[1].name->size(), 15U);
    EXPECT_EQ(a.accounts[8].code, "6800");
    EXPECT_FALSE(a.accounts[8].name || a.accounts[8].type);
    EXPECT_EQ(a.accounts[8].archive, true);
    ASSERT_TRUE(a.openingBalances);
    EXPECT_EQ(a.openingBalances->date, day("2025-12-31"));
    EXPECT_FALSE(a.openingBalances->balancingAccountCode);
    ASSERT_EQ(a.openingBalances->lines.size(), 8U);
    EXPECT_EQ(a.openingBalances->lines[7].accountCode, "3000");
    ASSERT_EQ(a.contacts.size(), 4U);
    EXPECT_EQ(a.contacts[0].name.size(), 15U);
    EXPECT_EQ(a.contacts[0].email->size(), 16U);
    EXPECT_EQ(a.contacts[1].email->size(), 19U);
    EXPECT_EQ(a.contacts[2].email->size(), 23U);
    EXPECT_FALSE(a.contacts[3].email || a.contacts[3].taxID);
    ASSERT_EQ(a.taxCodes.size(), 1U);
    EXPECT_EQ(a.taxCodes[0].rate, *Decimal::parse("0.11"));
    EXPECT_EQ(a.profile->legalName->size(), 24U);
    EXPECT_FALSE(a.profile->address || a.profile->showTaxID);
    EXPECT_EQ(a.settings->incomeTaxRate, *Decimal::parse("0.22"));
    EXPECT_FALSE(a.settings->fiscalYearStartMonth);
    EXPECT_TRUE(a.rates.empty());
}

} // namespace
} // namespace kelvo::agent_texts_test
