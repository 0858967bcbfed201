/*
 * Checks the pure functions behind the form that adds a transaction missing from the books during
 * a reconciliation. A request built by the local helper becomes a form, a rule may give it a
 * category, and the filled form then yields a preview of the difference, hint texts and at last a
 * transaction or a refusal. Tests that need accounts, rules or rates build a fresh set of books,
 * so no state passes between them. A bank and a card read the same direction with opposite signs,
 * which is why many calls take a card flag.
 */
#include <gtest/gtest.h>

#include "ReconciliationTestSupport.h"
#include "app/views/reconciliation/model/AddMissingForm.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/records/ImportRule.h"

namespace kelvo::add_missing_form_test {
namespace {

using namespace test;
using namespace AddMissingForm;

// The amount is optional so that a request without one stays apart from one that asks for zero.
// The agent's name is left at its default; the notice test sets it by hand afterwards.
Suggestions::MissingRequest request(TransactionKind kind, std::optional<const char*> amount, const char* date,
                                    std::string memo = {}) {
    Suggestions::MissingRequest made;
    made.reconciliationID = Uuid::random();
    made.kind = kind;
    if (amount) made.amount = dec(*amount);
    made.date = day(date);
    made.memo = std::move(memo);
    return made;
}

TEST(AddMissingFormTest, TheFormOpensFromTheRequestWithTwoDecimalsAndGrouping) {
    struct Case {
        std::optional<const char*> amount;
        std::string shown;
    };
    // 0.125 sits exactly between two cents and must go up to 0.13; rounding half to even would
    // give 0.12. No amount gives an empty field, not "0.00".
    for (const Case& c : {Case{"1234.5", "1,234.50"}, Case{"40", "40.00"}, Case{"0.125", "0.13"},
                          Case{std::nullopt, ""}}) {
        const Form form = initial(request(TransactionKind::moneyIn, c.amount, "2026-11-27", "Wire fee"), std::nullopt);
        EXPECT_EQ(form.amount, c.shown);
        EXPECT_EQ(form.kind, TransactionKind::moneyIn);
        EXPECT_EQ(form.date, day("2026-11-27"));
        EXPECT_EQ(form.memo, "Wire fee");
        // Opening the form does not look at the import rules, so the flag stays off until
        // withSuggestedCategory has run.
        EXPECT_FALSE(form.suggested);
    }
}

TEST(AddMissingFormTest, TheFirstRuleWhoseTextIsInTheMemoSuggestsTheCategory) {
    ReconciliationBooks r;
    // The empty rule stands first on purpose: a plain substring search finds "" in any memo, so
    // without a special case rent would win every time.
    r.books().importRules.append(ImportRule{Uuid::random(), "", r.rent.id, std::nullopt, 0});
    r.books().importRules.append(ImportRule{Uuid::random(), "WIRE", r.fees.id, std::nullopt, 0});
    r.books().importRules.append(ImportRule{Uuid::random(), "fee", r.sales.id, std::nullopt, 0});
    // Runs the two steps in the order they need: the form is filled from the request first,
    // because the rules are matched against the form's memo.
    const auto suggested = [&](std::string memo, std::optional<Uuid> given) {
        return withSuggestedCategory(initial(request(TransactionKind::moneyOut, "18", "2026-11-27", std::move(memo)), given),
                                     r.books());
    };
    // Case apart; the earlier rule wins; an empty rule never matches.
    const Form wire = suggested("International wire fee", std::nullopt);
    // "International wire fee" contains both "WIRE" and "fee", and the rule appended earlier
    // decides. "Monthly fee" below passes over the first two rules and lands on sales.
    EXPECT_EQ(wire.categoryID, r.fees.id);
    EXPECT_TRUE(wire.suggested);
    EXPECT_EQ(suggested("Monthly fee", std::nullopt).categoryID, r.sales.id);
    const Form none = suggested("Interest", std::nullopt);
    EXPECT_FALSE(none.categoryID);
    EXPECT_FALSE(none.suggested);
    EXPECT_FALSE(suggested("", std::nullopt).categoryID);
    // A category passed in is never replaced.
    const Form given = suggested("International wire fee", r.equity.id);
    // The flag tells a category found by a rule from one handed in, so it stays off here although
    // the memo would match a rule.
    EXPECT_EQ(given.categoryID, r.equity.id);
    EXPECT_FALSE(given.suggested);
}

TEST(AddMissingFormTest, AddingNeedsAnAmountACategoryAndAMemo) {
    Form form;
    // A typed minus is accepted and dropped by size, since the direction comes from the form's
    // kind and not from the sign.
    form.amount = "-12.50";
    form.memo = "  Fee ";
    form.categoryID = Uuid::random();
    EXPECT_TRUE(canAdd(form));
    EXPECT_EQ(size(form.amount), dec("12.50"));
    // Starts from a form that can be added and breaks one thing at a time on a copy, so a failure
    // points at one condition. A memo of blanks counts as empty, and text that is no number counts
    // as no amount.
    for (const auto& change : std::vector<std::function<void(Form&)>>{
             [](Form& f) { f.amount = "0"; }, [](Form& f) { f.amount = ""; }, [](Form& f) { f.amount = "twelve"; },
             [](Form& f) { f.memo = " \t "; }, [](Form& f) { f.categoryID.reset(); }}) {
        Form changed = form;
        change(changed);
        EXPECT_FALSE(canAdd(changed));
    }
}

TEST(AddMissingFormTest, TheDifferenceAfterAddingFollowsTheDirectionAndTheAccount) {
    struct Case {
        TransactionKind kind;
        bool card;
        const char* amount;
        std::optional<QString> after;
        bool zero;
    };
    const CurrencyCode usd = CurrencyCode::usd();
    // The difference before adding is +40. Money into a bank takes 40 off it and reaches zero;
    // money out moves it the other way, 40 + 40 = 80. On a card the directions swap, because a
    // charge raises what is owed. The "-40" case still gives 80, as the sign is dropped. An empty
    // amount gives no figure at all, and so never claims to reach zero.
    for (const Case& c : {Case{TransactionKind::moneyIn, false, "40.00", QStringLiteral("$0.00"), true},
                          Case{TransactionKind::moneyOut, false, "40.00", QStringLiteral("+$80.00"), false},
                          Case{TransactionKind::moneyOut, true, "40.00", QStringLiteral("$0.00"), true},
                          Case{TransactionKind::moneyIn, true, "-40", QStringLiteral("+$80.00"), false},
                          Case{TransactionKind::moneyIn, false, "", std::nullopt, false}}) {
        Form form;
        form.kind = c.kind;
        form.amount = c.amount;
        const Difference shown = difference(dec("40"), form, c.card, usd);
        EXPECT_EQ(shown.now, QStringLiteral("+$40.00"));
        EXPECT_EQ(shown.after, c.after);
        EXPECT_EQ(shown.reachesZero, c.zero);
    }
    EXPECT_EQ(difference(Decimal(), Form{}, false, usd).now, QStringLiteral("$0.00"));
}

TEST(AddMissingFormTest, TheTextsNameTheDirectionTheAccountAndTheAgent) {
    EXPECT_EQ(kindTitle(TransactionKind::moneyOut, false), QStringLiteral("Money out"));
    EXPECT_EQ(kindTitle(TransactionKind::moneyIn, true), QStringLiteral("Payment"));
    EXPECT_EQ(accountTitle(TransactionKind::moneyIn, false), QStringLiteral("Paid into"));
    EXPECT_EQ(accountTitle(TransactionKind::moneyOut, true), QStringLiteral("Charged to"));
    Suggestions::MissingRequest asked = request(TransactionKind::moneyOut, "18", "2026-11-27");
    // Without an agent the notice makes no promise about the difference. With one it names the
    // agent and the zero it will reach, written in the currency's own form: rupiah has no decimals
    // here.
    EXPECT_EQ(notice(asked, CurrencyCode::usd()), QStringLiteral("It’s dated in the statement period and comes back ticked."));
    asked.fromAgent = "Claude";
    EXPECT_EQ(notice(asked, CurrencyCode::idr()),
              QStringLiteral("From the statement line Claude couldn’t match. It’s dated on the statement and comes back "
                             "ticked, so the difference reaches Rp0."));
}

TEST(AddMissingFormTest, TheDateHintSaysWhereTheEntryWillBeDated) {
    ReconciliationBooks r;
    Reconciliation first = r.open(r.bank, "2025-03-31", "0");
    // Without a statement before it, the period only ends.
    EXPECT_EQ(periodText(r.books(), first), QStringLiteral("ends Mar 31, 2025"));
    // With no start to the period, a date nine months before the end still counts as inside.
    EXPECT_EQ(dateHint(r.books(), first, day("2024-06-01")), QStringLiteral("In the statement period, ends Mar 31, 2025"));
    EXPECT_EQ(dateHint(r.books(), first, day("2025-04-02")),
              QStringLiteral("Outside the statement; it will be dated Mar 31, 2025"));
    first.completedOn = day("2025-04-01");
    // The local copy has been changed, not the one in the books, so it must be put back before the
    // next period can start from it.
    r.books().reconciliations.replace(0, first);
    const Reconciliation inYear = r.open(r.bank, "2025-04-30", "0");
    // The period starts the day after the earlier statement's end, Mar 31, not after the day it
    // was finished, Apr 1. A date too early is moved up to that start, just as a late one is moved
    // back to the end.
    EXPECT_EQ(periodText(r.books(), inYear), QStringLiteral("Apr 1 – Apr 30, 2025"));
    EXPECT_EQ(dateHint(r.books(), inYear, day("2025-03-15")), QStringLiteral("Outside the statement; it will be dated Apr 1, 2025"));
}

TEST(AddMissingFormTest, TheTransactionIsTrimmedAndAForeignOneNeedsARate) {
    ReconciliationBooks r;
    const Reconciliation rec = r.open(r.bank, "2026-11-30", "0");
    Form form;
    form.kind = TransactionKind::moneyOut;
    form.date = day("2026-12-04");
    form.amount = "-18.00";
    form.memo = "  Wire fee ";
    form.categoryID = r.fees.id;
    const auto made = transaction(r.books(), rec, form);
    // The result holds either a transaction or a refusal; get_if gives null for the wrong one, so
    // the assertion must stop the test before the pointer is used.
    const auto* booked = std::get_if<SimpleTransaction>(&made);
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(booked->memo, "Wire fee");
    // The form's date is kept even though it lies after the statement's end on Nov 30; this
    // function does not move it.
    EXPECT_EQ(booked->date, day("2026-12-04"));
    EXPECT_EQ(booked->bankAccountID, r.bank.id);
    EXPECT_EQ(booked->rate, Decimal(1));
    ASSERT_EQ(booked->splits.size(), 1u);
    EXPECT_EQ(booked->splits.front().accountID, r.fees.id);
    // The split carries the size without a sign.
    EXPECT_EQ(booked->splits.front().amount, dec("18.00"));

    Reconciliation euros = rec;
    euros.currency = CurrencyCode::eur();
    const auto refused = transaction(r.books(), euros, form);
    const auto* refusal = std::get_if<Refusal>(&refused);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->title, QStringLiteral("Couldn’t add the transaction"));
    // The message names the form's own date, Dec 4.
    EXPECT_EQ(refusal->message,
              QStringLiteral("There’s no EUR rate for Dec 4. Add one in Settings → Currencies, then try again."));
    // A rate on or before the day the entry will bear (the statement's end) is used.
    r.books().rates.set(ExchangeRate{CurrencyCode::eur(), day("2026-11-01"), dec("0.9")});
    // The rate of Nov 1 is 29 days older than the statement's end and still serves; no rate for
    // the exact day is needed.
    const auto rated = transaction(r.books(), euros, form);
    ASSERT_NE(std::get_if<SimpleTransaction>(&rated), nullptr);
    EXPECT_EQ(std::get<SimpleTransaction>(rated).rate, dec("0.9"));
}

} // namespace
} // namespace kelvo::add_missing_form_test
