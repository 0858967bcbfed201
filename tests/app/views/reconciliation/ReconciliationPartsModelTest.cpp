/*
 * Checks the parts that make up the reconciliation page: the card that starts a statement, the one
 * for a statement in progress, the rows and banner, the summary with its difference and finish
 * reason, the suggestions, and the history. Most tests add entries, open a statement, compute its
 * status and hand both to the function under test. The difference is the statement balance less
 * the ticked amounts, and much of the wording follows from whether it is zero and which sign it
 * has. Statements are changed as local copies, so a test puts one back with replace where the
 * books themselves must know of the change.
 */
#include <gtest/gtest.h>

#include <set>

#include "ReconciliationTestSupport.h"
#include "app/views/reconciliation/model/HistoryModel.h"
#include "app/views/reconciliation/model/ReconciliationEmpty.h"
#include "app/views/reconciliation/model/StartCards.h"
#include "app/views/reconciliation/model/StatementNotes.h"
#include "app/views/reconciliation/model/StatementRows.h"
#include "app/views/reconciliation/model/Suggestions.h"
#include "app/views/reconciliation/model/SummaryModel.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"

namespace kelvo::reconciliation_parts_model_test {
namespace {

using namespace test;

const CurrencyCode usd = CurrencyCode::usd();

TEST(ReconciliationPartsModelTest, StartCardWithoutAnyHistory) {
    ReconciliationBooks r;
    // The fifth argument is the balance as typed and the last one is the previous statement. With
    // neither, the card starts from zero, says nothing about a covered period and asks for the
    // balance.
    const StartCards::Start start =
        StartCards::start(r.books(), r.bank, usd, LocalDate(2026, 11, 30), "", std::nullopt);
    EXPECT_EQ(start.title, QString::fromUtf8("Reconcile November · Checking"));
    EXPECT_EQ(start.intro, QString::fromUtf8("Starts from $0.00. Copy two things from the November statement, then tick "
                                             "each entry on it."));
    EXPECT_FALSE(start.covers);
    EXPECT_FALSE(start.ready);
    EXPECT_EQ(start.startHint, QStringLiteral("Type the closing balance to start"));
    // "0" is a balance like any other and lets the statement start; an empty field or text that is
    // no number does not.
    EXPECT_TRUE(StartCards::start(r.books(), r.bank, usd, LocalDate(2026, 11, 30), "0", std::nullopt).ready);
    EXPECT_FALSE(StartCards::start(r.books(), r.bank, usd, LocalDate(2026, 11, 30), "abc", std::nullopt).ready);
    EXPECT_EQ(StartCards::start(r.books(), r.card, usd, LocalDate(2026, 11, 30), "", std::nullopt).balance.label,
              QStringLiteral("Owed on the statement"));
    EXPECT_EQ(start.balance.label, QStringLiteral("Closing balance on the statement"));
}

TEST(ReconciliationPartsModelTest, StartCardAfterALastStatementCountsTheCoveredEntries) {
    ReconciliationBooks r;
    r.move("2025-12-10", r.bank, r.sales, "50");
    r.move("2025-12-20", r.bank, r.sales, "30");
    Reconciliation last = r.open(r.bank, "2025-12-15", "50");
    // The status is computed first because the ticks are kept by line id, not by entry. The item
    // taken is the sale of Dec 10, whose 50 is also the closing balance.
    last.clearedLineIDs = {reconciliationStatus(r.books(), last).items[0].line.id};
    last.completedOn = LocalDate(2025, 12, 16);
    r.books().reconciliations.replace(0, last);
    const StartCards::Start start = StartCards::start(r.books(), r.bank, usd, LocalDate(2026, 1, 31), "", last);
    EXPECT_TRUE(start.intro.startsWith(QString::fromUtf8("Starts from $50.00, the closing balance of your Dec 15, 2025 st")));
    // The period begins the day after the last statement's end. Of the two entries, that of Dec 10
    // lies before it, so one is counted.
    EXPECT_EQ(start.covers, QString::fromUtf8("Covers Dec 16, 2025 – Jan 31, 2026 · 1 entry in the books"));
    // An end date on or before the last statement's: the card says at once that those days are
    // reconciled, and Start ticking waits for a later date whatever balance is typed.
    for (const LocalDate end : {LocalDate(2025, 12, 15), LocalDate(2025, 12, 1)}) {
        // Both the same end date and an earlier one are refused. The typed "80" is a good balance,
        // so nothing but the date holds the start back.
        const StartCards::Start early = StartCards::start(r.books(), r.bank, usd, end, "80", last);
        EXPECT_EQ(early.covers, QString::fromUtf8("The statement through Dec 15, 2025 is already reconciled. Start a "
                                                  "statement that ends after it, or reopen that one."));
        EXPECT_FALSE(early.ready);
        EXPECT_EQ(early.startHint, QStringLiteral("Pick an end date after Dec 15, 2025"));
    }
    // The day after the last statement is the first end date accepted, which makes a statement of
    // a single day.
    EXPECT_TRUE(StartCards::start(r.books(), r.bank, usd, LocalDate(2025, 12, 16), "80", last).ready);
}

TEST(ReconciliationPartsModelTest, InProgressCardNamesThePreparerOrThePeriod) {
    ReconciliationBooks r;
    r.move("2026-11-03", r.bank, r.sales, "10");
    Reconciliation rec = r.open(r.bank, "2026-11-30", "12");
    StartCards::InProgress card = StartCards::inProgress(r.books(), rec);
    // Nothing is ticked, so the difference is the whole statement balance: 12 − 0. The entry of 10
    // does not count until it is ticked.
    EXPECT_EQ(card.headline, QString::fromUtf8("November in progress · 0 of 1 ticked · difference +$12.00"));
    EXPECT_EQ(card.second, QString::fromUtf8("Statement ends Nov 30, 2026. Saved in your books; carry on where it stopped."));
    // The card is built from the statement passed in, so these changes show without being stored
    // in the books. The agent's name is shortened for display.
    rec.preparedBy = "Claude Code";
    rec.statementFile = "nov.pdf";
    // 33 characters are exactly the new opening sentence with its closing space.
    EXPECT_EQ(StartCards::inProgress(r.books(), rec).second.left(33), QString::fromUtf8("Prepared by Claude from nov.pdf. "));
    // A balance of zero gives a zero difference although the entry is still unticked, and zero is
    // written without a plus.
    rec.statementBalance = Decimal();
    EXPECT_EQ(StartCards::inProgress(r.books(), rec).headline,
              QString::fromUtf8("November in progress · 0 of 1 ticked · difference $0.00"));
}

TEST(ReconciliationPartsModelTest, RowsNameTheOtherSideAndTheirTags) {
    ReconciliationBooks r;
    const Contact contact(Uuid::random(), "Acme", Contact::Kind::customer);
    r.books().contacts.append(contact);
    JournalEntry sale = r.move("2026-11-03", r.bank, r.sales, "100", "Sale");
    sale.contactID = contact.id;
    // The contact is set on a copy of the entry just added. It is still the last one in the books,
    // so it can be replaced by position; a move in between would overwrite the wrong entry.
    r.books().entries.replace(r.books().entries.size() - 1, sale);
    r.move("2026-11-04", r.bank, r.savings, "50", "From savings");
    r.move("2026-11-05", r.bank, r.savings, "-20", "To savings");
    // An entry with two accounts on the other side. The bank's line is a credit of 35, which shows
    // as −35 on the statement.
    r.b.post("2026-11-06", {{r.rent, "30", "0"}, {r.fees, "5", "0"}, {r.bank, "0", "35"}});
    const Reconciliation rec = r.open(r.bank, "2026-11-30", "95");
    const ReconciliationStatus status = reconciliationStatus(r.books(), rec);
    const StatementRows::Context context = StatementRows::context(status, r.bank, LocalDate(2026, 12, 31));
    // The lines and today fall in one year, so the dates go without it and the narrow column is
    // enough.
    EXPECT_FALSE(context.showYear);
    EXPECT_EQ(context.dateWidth, 56);
    // The set at the end holds ids of entries the user added from this page. The flag before it
    // says whether the row is carried from an earlier period.
    const StatementRows::Row first = StatementRows::row(r.books(), status.items[0], usd, context, false, {sale.id});
    EXPECT_EQ(first.date, QStringLiteral("Nov 3"));
    // Entry number, contact and the account on the other side, in that order.
    EXPECT_EQ(first.details, QString::fromUtf8("1 · Acme · Sales"));
    EXPECT_EQ(first.amount, QStringLiteral("+$100.00"));
    EXPECT_EQ(first.amountColor, ColorRole::positive);
    // One tag and no more: this line of 100 is not offered as a match for the difference of 95.
    ASSERT_EQ(first.tags.size(), 1u);
    EXPECT_EQ(first.tags[0].text, QStringLiteral("Added by you"));
    // The sign of the amount picks the wording: +50 came from savings, −20 went to it. With two
    // accounts on the other side no single name fits, so the row says how many there are.
    EXPECT_EQ(StatementRows::category(r.books(), status.items[1], false), QString::fromUtf8("Transfer from 1020 · Savings"));
    EXPECT_EQ(StatementRows::category(r.books(), status.items[2], false), QString::fromUtf8("Transfer to 1020 · Savings"));
    EXPECT_EQ(StatementRows::category(r.books(), status.items[3], false), QString::fromUtf8("Split · 2 accounts"));
    // The difference of 95 = 100 + 50 − 20 − 35 is no single line; a carried row says its month.
    const StatementRows::Row carried = StatementRows::row(r.books(), status.items[2], usd, context, true, {});
    EXPECT_EQ(carried.tags[0].text, QStringLiteral("From November"));
    EXPECT_EQ(carried.amountColor, ColorRole::negative);
}

TEST(ReconciliationPartsModelTest, CardRowsSayChargeOrPaymentWithoutAPlus) {
    ReconciliationBooks r;
    r.move("2026-11-03", r.card, r.rent, "100", "Charge");
    r.move("2026-11-04", r.card, r.bank, "-60", "Paid");
    // Added last but dated a year earlier, so it comes first in the status: the items follow the
    // date, not the order of entry. It also makes the list span two years.
    r.move("2025-11-04", r.card, r.rent, "0", "Old zero");
    const Reconciliation rec = r.open(r.card, "2026-11-30", "100");
    const ReconciliationStatus status = reconciliationStatus(r.books(), rec);
    const StatementRows::Context context = StatementRows::context(status, r.card, LocalDate(2026, 12, 31));
    // One line from another year puts the year on the dates of the whole list, which needs the
    // wider column.
    EXPECT_TRUE(context.showYear);
    EXPECT_EQ(context.dateWidth, 96);
    const StatementRows::Row zero = StatementRows::row(r.books(), status.items[0], usd, context, false, {});
    // A card's line is a charge just when its amount is above zero; zero falls to the payments.
    EXPECT_EQ(zero.details.left(7), QStringLiteral("Payment"));
    EXPECT_EQ(zero.date, QStringLiteral("Nov 4, 2025"));
    const StatementRows::Row charge = StatementRows::row(r.books(), status.items[1], usd, context, false, {});
    // On a card an amount above zero is more debt, not income, so it has neither the plus nor the
    // positive colour a bank's line gets.
    EXPECT_EQ(charge.amount, QStringLiteral("$100.00"));
    EXPECT_EQ(charge.amountColor, ColorRole::textPrimary);
    EXPECT_EQ(charge.details.left(6), QStringLiteral("Charge"));
    // A minus on a card means a payment reached it, so the transfer comes from the other account.
    // The same sign on a bank's line gives "Transfer to".
    EXPECT_EQ(StatementRows::category(r.books(), status.items[2], true), QString::fromUtf8("Transfer from 1010 · Checking"));
    // The difference equals the charge: it is the suggested line.
    EXPECT_TRUE(context.suggested.contains(status.items[1].line.id));
    EXPECT_EQ(charge.tags[0].text,
              QStringLiteral("Matches the difference"));
}

// A row says every text it draws: its date, memo, details, each of its tags and its amount, for
// rows of every kind (a line added by the user, one carried from an earlier month, a card's
// charge that matches the difference).
TEST(ReconciliationPartsModelTest, EveryRowSaysAllItDraws) {
    std::vector<StatementRows::Row> rows;
    {
        // The books end with this block while the rows are read after it, so a row has to own its
        // text and must not point into the books.
        ReconciliationBooks r;
        const JournalEntry sale = r.move("2026-11-03", r.bank, r.sales, "100", "Sale");
        r.move("2026-11-05", r.bank, r.savings, "-20", "To savings");
        const ReconciliationStatus status = reconciliationStatus(r.books(), r.open(r.bank, "2026-11-30", "95"));
        const StatementRows::Context context = StatementRows::context(status, r.bank, LocalDate(2026, 12, 31));
        rows.push_back(StatementRows::row(r.books(), status.items[0], usd, context, false, {sale.id}));
        rows.push_back(StatementRows::row(r.books(), status.items[1], usd, context, true, {}));
    }
    {
        ReconciliationBooks r;
        r.move("2026-11-03", r.card, r.rent, "100", "Charge");
        const ReconciliationStatus status = reconciliationStatus(r.books(), r.open(r.card, "2026-11-30", "100"));
        const StatementRows::Context context = StatementRows::context(status, r.card, LocalDate(2026, 12, 31));
        rows.push_back(StatementRows::row(r.books(), status.items[0], usd, context, false, {}));
    }
    std::set<QString> tags;
    for (const StatementRows::Row& row : rows) {
        const QString said = StatementRows::spokenText(row);
        // The texts are checked one by one, so a failure names the text that is left out.
        for (const QString& drawn : {row.date, row.memo, row.details, row.amount})
            EXPECT_TRUE(said.contains(drawn)) << said.toStdString() << " leaves out " << drawn.toStdString();
        for (const StatementRows::Tag& tag : row.tags) {
            tags.insert(tag.text);
            EXPECT_TRUE(said.contains(tag.text)) << said.toStdString() << " leaves out " << tag.text.toStdString();
        }
    }
    // Without this the loop above would pass just as well if no row had a tag. It proves that the
    // three kinds of tag did occur.
    EXPECT_EQ(tags, (std::set<QString>{QStringLiteral("Added by you"), QStringLiteral("From November"),
                                       QStringLiteral("Matches the difference")}));
}

TEST(ReconciliationPartsModelTest, HeaderBoxTicksAllOrUnticksAll) {
    ReconciliationStatus status;
    // The items are filled in by position: entry, line, amount, ticked. Only the first is ticked,
    // which gives the mixed state.
    for (int i = 0; i < 3; ++i) status.items.push_back({JournalEntry{}, JournalLine{}, Decimal(1), i == 0});
    StatementRows::HeaderBox box = StatementRows::headerBox(status);
    EXPECT_EQ(box.symbol, QStringLiteral("minus.square.fill"));
    EXPECT_EQ(box.help, QStringLiteral("Tick all"));
    // A partly ticked list is completed, not cleared: the box unticks only once nothing is left to
    // tick.
    EXPECT_FALSE(box.untick);
    for (auto& item : status.items) item.isCleared = true;
    box = StatementRows::headerBox(status);
    EXPECT_EQ(box.symbol, QStringLiteral("checkmark.square.fill"));
    EXPECT_EQ(box.help, QStringLiteral("Untick all"));
    EXPECT_TRUE(box.untick);
    for (auto& item : status.items) item.isCleared = false;
    EXPECT_EQ(StatementRows::headerBox(status).symbol, QStringLiteral("square"));
}

TEST(ReconciliationPartsModelTest, EmptyStatesInTheirOrder) {
    ReconciliationStatus none;
    // Several reasons can hold at once and the order decides. With no entries at all the search
    // text does not matter, since clearing it would bring nothing back.
    EXPECT_EQ(StatementRows::empty(none, 0, "x", "All"), StatementRows::Empty::noEntries);
    ReconciliationStatus some;
    some.items.push_back({JournalEntry{}, JournalLine{}, Decimal(1), true});
    EXPECT_EQ(StatementRows::empty(some, 1, "", "All"), StatementRows::Empty::none);
    // A search that finds nothing is named before the tab is looked at. Without a search, an empty
    // "Not ticked" tab is good news and gets its own message, while another empty tab just has
    // nothing in it.
    EXPECT_EQ(StatementRows::empty(some, 0, "x", "Not ticked"), StatementRows::Empty::noResults);
    EXPECT_EQ(StatementRows::empty(some, 0, "", "Not ticked"), StatementRows::Empty::allTicked);
    EXPECT_EQ(StatementRows::empty(some, 0, "", "Out"), StatementRows::Empty::nothingHere);
    EXPECT_EQ(StatementRows::allTickedMessage(some), QStringLiteral("1 of 1 entry is on this statement."));
}

TEST(ReconciliationPartsModelTest, PeriodTitleIsTheMonthWhenTheStatementKeepsToOne) {
    ReconciliationBooks r;
    Reconciliation rec = r.open(r.bank, "2026-11-30", "0");
    // Without a start the period cannot be shown to lie in one month, so the title stays general.
    EXPECT_EQ(StatementRows::periodTitle(r.books(), rec), QStringLiteral("This statement"));
    r.books().profile.openingDate = LocalDate(2026, 10, 31);
    // An opening date of Oct 31 makes the period run from Nov 1 to Nov 30. One of Oct 15 starts it
    // on Oct 16, so it touches two months and the general title returns.
    EXPECT_EQ(StatementRows::periodTitle(r.books(), rec), QStringLiteral("November 2026"));
    r.books().profile.openingDate = LocalDate(2026, 10, 15);
    EXPECT_EQ(StatementRows::periodTitle(r.books(), rec), QStringLiteral("This statement"));
}

// A statement prepared by an agent over two entries, −59 and +100. They add up to the statement
// balance of 41, so the difference is zero once both are ticked; the tests then change the
// balance, a tick or the notes to move away from that.
struct Agent {
    ReconciliationBooks r;
    Reconciliation rec;
    Agent() {
        r.move("2026-11-17", r.bank, r.rent, "-59", "Mailchimp");
        r.move("2026-11-20", r.bank, r.sales, "100", "Sale");
        rec = r.open(r.bank, "2026-11-30", "41");
        rec.preparedBy = "Claude Code";
    }
    // Computed again at each call from the current statement, so ticks changed on rec show up in
    // the next status and not in one taken before.
    ReconciliationStatus status() const { return reconciliationStatus(r.b.books, rec); }
    // Ticks the lines on rec alone; the copy in the books keeps none.
    void tickAll() {
        // The loop holds on to a member of the returned status, which keeps the whole temporary
        // alive until the loop ends. The ids go into rec, not into the list being walked.
        for (const auto& item : status().items) rec.clearedLineIDs.insert(item.line.id);
    }
};

TEST(ReconciliationPartsModelTest, LinesLeftDropWhatATickAccountsFor) {
    Agent a;
    a.tickAll();
    // Two notes carry the same 100 while one sale is ticked. A tick accounts for one note, so the
    // later one stays.
    a.rec.unmatched = std::vector<StatementLineNote>{{LocalDate(2026, 11, 21), "SALE", dec("100"), std::nullopt},
                                                     {LocalDate(2026, 11, 25), "SALE", dec("100"), std::nullopt},
                                                     {LocalDate(2026, 11, 1), "MC", dec("-59"), std::string("1")},
                                                     {LocalDate(2026, 11, 20), "SALE", dec("100.01"), std::nullopt}};
    const std::vector<StatementLineNote> left = notesLeft(a.rec, a.status());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].date, LocalDate(2026, 11, 25));
    EXPECT_EQ(left[1].amount, dec("100.01"));
    a.rec.clearedLineIDs.clear();
    // What is left depends on the ticks of the moment, so taking them away brings the notes back.
    EXPECT_EQ(notesLeft(a.rec, a.status()).size(), 4u);
}

TEST(ReconciliationPartsModelTest, BannerTitlesAndMessages) {
    Agent a;
    a.tickAll();
    // With an empty map of authors the ticks are credited to the agent, here both of them.
    StatementRows::Banner banner = StatementRows::banner(a.rec, a.status(), "Claude Code", LocalDate(2026, 12, 31), {});
    EXPECT_EQ(banner.title, QStringLiteral("Claude ticked 2 entries against the statement"));
    EXPECT_EQ(banner.message, QStringLiteral("The difference is zero. Check the ticks, then finish: finishing is yours."));
    a.rec.statementFile = "nov.pdf";
    // 23 − 41 leaves −18, which is the amount of the note added next.
    a.rec.statementBalance = dec("23");
    a.rec.unmatched = std::vector<StatementLineNote>{{LocalDate(2026, 11, 28), "FEE", dec("-18"), std::nullopt}};
    banner = StatementRows::banner(a.rec, a.status(), "Claude Code", LocalDate(2026, 12, 31), {});
    EXPECT_EQ(banner.title, QStringLiteral("Claude ticked 2 entries that match nov.pdf"));
    EXPECT_EQ(banner.message, QString::fromUtf8("1 statement line has no entry. It’s in the summary, ready to add."));
    // With two notes the amounts are listed. They add up to −48 while the difference is still −18:
    // the message counts notes and does not ask them to explain the difference.
    a.rec.unmatched->push_back({LocalDate(2025, 11, 29), "INT", dec("-30"), std::nullopt});
    banner = StatementRows::banner(a.rec, a.status(), "Claude Code", LocalDate(2026, 12, 31), {});
    EXPECT_EQ(banner.message,
              QString::fromUtf8("2 statement lines have no entry (−$18.00, −$30.00). They’re in the summary, ready to add."));
    // One line whose near match names an unticked entry.
    Agent near;
    near.tickAll();
    const ReconciliationStatus ticked = near.status();
    // The line's id comes from the status taken while both lines were ticked; the first item is
    // the entry of −59. Unticking it lets the note below point at something that can still be
    // ticked.
    near.rec.clearedLineIDs.erase(ticked.items[0].line.id);
    near.rec.unmatched = std::vector<StatementLineNote>{{LocalDate(2025, 11, 17), "MAILCHIMP", dec("-59"), std::string("1")}};
    banner = StatementRows::banner(near.rec, near.status(), "Claude Code", LocalDate(2026, 12, 31), {});
    // The year is written for the note because it lies in another year than today, and left out
    // for the entry, which does not. The "1" after "looks like" is the entry's number, not a
    // count.
    EXPECT_EQ(banner.message, QString::fromUtf8("1 statement line (Nov 17, 2025 · MAILCHIMP · −$59.00) looks like 1 on Nov 17. "
                                                "The summary offers to tick it."));
    EXPECT_EQ(StatementRows::bannerDate(LocalDate(2026, 1, 2), LocalDate(2026, 12, 31)), QStringLiteral("Jan 2"));

    // Each tick is credited to who made it: the user's apart from the agent's; a tick of no
    // known hand stays the agent's, who prepared the statement.
    Agent mixed;
    mixed.tickAll();
    const ReconciliationStatus both = mixed.status();
    mixed.rec.statementFile = "nov.pdf";
    // The authors are looked up by line id, as the ticks are, not by entry id.
    std::unordered_map<Uuid, ChangeAuthor> authors{{both.items[0].line.id, ChangeAuthor::agent("Claude Code", "mcp")},
                                                   {both.items[1].line.id, ChangeAuthor::user()}};
    EXPECT_EQ(StatementRows::banner(mixed.rec, both, "Claude Code", LocalDate(2026, 12, 31), authors).title,
              QStringLiteral("Claude ticked 1 entry that matches nov.pdf · 1 ticked by you"));
    // With its author unknown the tick still counts for the agent, so the title does not change.
    authors.erase(both.items[0].line.id);
    EXPECT_EQ(StatementRows::banner(mixed.rec, both, "Claude Code", LocalDate(2026, 12, 31), authors).title,
              QStringLiteral("Claude ticked 1 entry that matches nov.pdf · 1 ticked by you"));
}

TEST(ReconciliationPartsModelTest, DifferenceSentencesAndTheFinishReason) {
    ReconciliationStatus status;
    // Reads the status by reference, so each call sees the ticks and the balance as they are at
    // that point. The block has to be worked out again after every change.
    const auto block = [&](bool confirmed) { return status.finishBlock(confirmed); };
    // No items, zero difference.
    SummaryModel::Difference d = SummaryModel::difference(status, block(false), false, false, usd);
    // Zero less zero is no proof when there is nothing to compare. The finish stays shut until the
    // user confirms that the statement is empty too.
    EXPECT_EQ(d.sentence, QString::fromUtf8("Nothing is ticked, so a zero difference doesn’t prove anything yet."));
    EXPECT_FALSE(d.ready);
    EXPECT_EQ(d.color, ColorRole::textPrimary);
    EXPECT_EQ(SummaryModel::reason(status, block(false), usd),
              QStringLiteral("With nothing to tick, Finish needs your word that the statement is empty too."));
    EXPECT_FALSE(SummaryModel::meter(status, false));
    d = SummaryModel::difference(status, block(true), true, false, usd);
    EXPECT_EQ(d.sentence, QStringLiteral("The statement and the books both show no activity."));
    EXPECT_TRUE(d.ready);
    EXPECT_EQ(d.color, ColorRole::positive);
    EXPECT_EQ(SummaryModel::reason(status, block(true), usd),
              QStringLiteral("Ready. Finishing records an empty statement; nothing is ticked."));
    // The confirmation is offered where it can help: with a zero difference and nothing ticked.
    // Further down, with a difference of 12.50, it is gone.
    EXPECT_TRUE(SummaryModel::footer(status, block(false), false, usd).confirmation);
    // Three unticked items.
    for (int i = 0; i < 3; ++i) status.items.push_back({JournalEntry{}, JournalLine{}, Decimal(i - 1), false});
    // The three amounts are −1, 0 and 1. They cancel out, but that has no bearing here: unticked
    // lines are not added up.
    EXPECT_EQ(SummaryModel::difference(status, block(false), false, false, usd).sentence,
              QStringLiteral("Nothing ticked: 3 entries are dated in the period but none is marked as on the statement."));
    // Confirming leaves the entries alone; they stay unticked and are not recorded as part of the
    // statement.
    EXPECT_EQ(SummaryModel::difference(status, block(true), true, false, usd).sentence,
              QStringLiteral("You confirmed the statement shows no transactions; the entries in the period stay unticked."));
    EXPECT_EQ(SummaryModel::reason(status, block(false), usd).left(40),
              QStringLiteral("A zero difference with nothing ticked ca"));
    // Ticks.
    status.items[1].isCleared = true;
    // The ticked item has an amount of zero, so the difference has not moved. A single tick is
    // enough to make a zero difference count, without any confirmation.
    EXPECT_EQ(SummaryModel::difference(status, block(false), false, false, usd).sentence,
              QStringLiteral("Everything matches the statement."));
    EXPECT_EQ(SummaryModel::reason(status, block(false), usd), QStringLiteral("Ready. Finishing locks this tick."));
    EXPECT_EQ(SummaryModel::meter(status, true)->left, QStringLiteral("2 left"));
    status.items[0].isCleared = true;
    // Ticked are now −1 and 0, so a balance of −1 brings the difference back to zero: −1 − (−1) =
    // 0.
    status.statementBalance = Decimal(-1);
    EXPECT_EQ(SummaryModel::reason(status, block(false), usd), QStringLiteral("Ready. Finishing locks these 2 ticks."));
    status.items[2].isCleared = true;
    // The meter counts lines and takes no notice of the amounts. With the third line ticked it
    // shows none left although the difference is no longer zero.
    EXPECT_EQ(SummaryModel::meter(status, false)->left, QStringLiteral("0 left"));
    status.items[2].isCleared = false;
    EXPECT_EQ(SummaryModel::meter(status, false)->left, QStringLiteral("1 left"));
    // Differences, bank and card.
    status.statementBalance = dec("11.5");
    d = SummaryModel::difference(status, block(false), false, false, usd);
    // 11.50 − (−1) = 12.50: taking away a negative ticked sum makes the difference larger than the
    // balance itself.
    EXPECT_EQ(d.figure, QStringLiteral("+$12.50"));
    EXPECT_EQ(d.color, ColorRole::warning);
    EXPECT_EQ(d.sentence, QString::fromUtf8("The statement is $12.50 above what you’ve ticked."));
    EXPECT_EQ(SummaryModel::reason(status, block(false), usd),
              QStringLiteral("Finish unlocks when the difference is $0.00. $12.50 to go."));
    // The same difference on a card is put in terms of debt, since "above" would not tell the user
    // whether more or less is owed.
    EXPECT_EQ(SummaryModel::difference(status, block(false), false, true, usd).sentence,
              QString::fromUtf8("The statement shows $12.50 more owed than you’ve ticked."));
    EXPECT_FALSE(SummaryModel::footer(status, block(false), false, usd).confirmation);
    // −13.50 − (−1) = −12.50. The sentence turns the sign into "below" or "less owed" and shows
    // the size alone.
    status.statementBalance = dec("-13.5");
    EXPECT_EQ(SummaryModel::difference(status, block(false), false, false, usd).sentence,
              QString::fromUtf8("The statement is $12.50 below what you’ve ticked."));
    EXPECT_EQ(SummaryModel::difference(status, block(false), false, true, usd).sentence,
              QString::fromUtf8("The statement shows $12.50 less owed than you’ve ticked."));
}

TEST(ReconciliationPartsModelTest, BalanceCardStartLabelsAndWorth) {
    ReconciliationBooks r;
    r.books().profile.openingDate = LocalDate(2026, 1, 1);
    const Reconciliation bankRec = r.open(r.bank, "2026-11-30", "0");
    ReconciliationStatus status = reconciliationStatus(r.books(), bankRec);
    SummaryModel::Balance balance = SummaryModel::balance(r.books(), bankRec, status, r.bank, LocalDate(2026, 12, 31));
    EXPECT_EQ(balance.rows.front().label, QStringLiteral("Start · opening balance"));
    // Two rows, the start and the ticked balance. A statement in the books' main currency needs no
    // line about its worth.
    EXPECT_EQ(balance.rows.size(), 2u);
    EXPECT_FALSE(balance.worth);
    const Reconciliation cardRec = r.open(r.card, "2026-11-30", "0");
    balance = SummaryModel::balance(r.books(), cardRec, reconciliationStatus(r.books(), cardRec), r.card, LocalDate(2026, 12, 31));
    EXPECT_EQ(balance.rows.front().label, QStringLiteral("Owed at the start · Jan 1, 2026"));
    EXPECT_EQ(balance.rows.back().label, QStringLiteral("Ticked, owed"));
    EXPECT_TRUE(balance.cardHint);
    // Without an opening date the label drops the day and keeps the rest, rather than showing an
    // empty date.
    r.books().profile.openingDate.reset();
    balance = SummaryModel::balance(r.books(), cardRec, reconciliationStatus(r.books(), cardRec), r.card, LocalDate(2026, 12, 31));
    EXPECT_EQ(balance.rows.front().label, QStringLiteral("Owed at the start"));
    // A foreign currency with a rate shows what the statement is worth.
    Reconciliation sgd = bankRec;
    sgd.currency = CurrencyCode::sgd();
    // The currency is changed on a copy that is passed in directly and never stored in the books.
    sgd.statementBalance = dec("135");
    r.books().rates.set(ExchangeRate{CurrencyCode::sgd(), LocalDate(2026, 1, 1), dec("1.35")});
    status = reconciliationStatus(r.books(), sgd);
    balance = SummaryModel::balance(r.books(), sgd, status, r.bank, LocalDate(2026, 12, 31));
    ASSERT_TRUE(balance.worth);
    // The rate says how many Singapore dollars make one US dollar, so the balance is divided by
    // it: 135 / 1.35 = 100. The rate dates from January and still serves for a day in December.
    EXPECT_EQ(*balance.worth, QString::fromUtf8("Worth $100.00 at today’s rate (S$1.3500 = $1)"));
}

TEST(ReconciliationPartsModelTest, TheBalanceFieldSavesOnlyANewNumber) {
    Reconciliation rec;
    rec.currency = usd;
    rec.statementBalance = dec("1234.5");
    // The field is filled with the text a user would see, grouped and with two decimals.
    EXPECT_EQ(SummaryModel::balanceText(rec), QStringLiteral("1,234.50"));
    EXPECT_FALSE(SummaryModel::committed("abc", rec));
    // The text is compared as a number: leaving the field untouched gives back "1,234.50", which
    // equals 1234.5 and must not count as a change. Text that is no number is dropped in the same
    // way, so the old balance stays.
    EXPECT_FALSE(SummaryModel::committed("1,234.50", rec));
    EXPECT_EQ(SummaryModel::committed("1,300", rec), dec("1300"));
}

TEST(ReconciliationPartsModelTest, SuggestionCardsInTheirOrder) {
    Agent a;
    a.tickAll();
    // Zero difference: no card, even with an agent line open.
    a.rec.unmatched = std::vector<StatementLineNote>{{LocalDate(2026, 11, 28), "FEE", dec("-18"), std::nullopt}};
    // The zero difference is looked at before the notes: 41 − 41 leaves nothing to explain.
    EXPECT_FALSE(Suggestions::card(a.r.books(), a.rec, a.r.bank, a.status()));
    // Agent lines.
    a.rec.statementBalance = dec("23");
    std::optional<Suggestions::Card> card = Suggestions::card(a.r.books(), a.rec, a.r.bank, a.status());
    ASSERT_TRUE(card);
    // The difference is now 23 − 41 = −18. The agent's notes come before a search of the entries.
    EXPECT_EQ(card->kind, Suggestions::Kind::agentLines);
    EXPECT_EQ(card->title, QStringLiteral("1 statement line has no entry"));
    EXPECT_EQ(card->text, QStringLiteral("Add it and it comes back dated Nov 28, ticked."));
    EXPECT_EQ(card->actionTitle, QString::fromUtf8("Add this line…"));
    ASSERT_TRUE(card->adds);
    // Near match: one line naming an unticked entry.
    Agent near;
    near.tickAll();
    // Takes the tick off the −59 entry, which leaves 100 ticked against 41 and so a difference of
    // −59.
    near.rec.clearedLineIDs.erase(near.status().items[0].line.id);
    near.rec.unmatched = std::vector<StatementLineNote>{{LocalDate(2026, 12, 1), "MAILCHIMP", dec("-59"), std::string("1")}};
    card = Suggestions::card(near.r.books(), near.rec, near.r.bank, near.status());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->kind, Suggestions::Kind::nearMatch);
    EXPECT_EQ(card->title, QStringLiteral("1 statement line looks like 1"));
    // The "1" in the button is the entry's number. The card acts by line id, so the entry does not
    // have to be looked up by that number again.
    EXPECT_EQ(card->actionTitle, QStringLiteral("Tick 1"));
    EXPECT_EQ(card->ticks, (std::vector<Uuid>{near.status().items[0].line.id}));
    EXPECT_EQ(card->rows[0].amount, QString::fromUtf8("−$59.00"));
    // A match without agent lines.
    near.rec.unmatched.reset();
    card = Suggestions::card(near.r.books(), near.rec, near.r.bank, near.status());
    // With the notes gone, the unticked −59 is found by its amount alone, since it equals the
    // difference. Adding a missing transaction remains on offer in case the match is a
    // coincidence.
    EXPECT_EQ(card->kind, Suggestions::Kind::match);
    EXPECT_EQ(card->title, QStringLiteral("One entry matches the difference"));
    EXPECT_EQ(card->actionTitle, QStringLiteral("Tick it"));
    EXPECT_TRUE(card->addMissing);
    // Nothing explains it: the fallback with the size of the difference.
    near.rec.statementBalance = dec("87.5");
    card = Suggestions::card(near.r.books(), near.rec, near.r.bank, near.status());
    EXPECT_EQ(card->kind, Suggestions::Kind::fallback);
    EXPECT_EQ(card->title, QStringLiteral("Nothing in the list adds up to $12.50"));
    near.rec.statementBalance = dec("112.5");
    EXPECT_EQ(Suggestions::card(near.r.books(), near.rec, near.r.bank, near.status())->title,
              QStringLiteral("Nothing in the list adds up to $12.50"));
}

TEST(ReconciliationPartsModelTest, TheMissingRequestByCardKindAndLine) {
    Agent a;
    a.tickAll();
    a.rec.statementBalance = dec("81");
    // Without a note the request is built from the difference, 81 − 41 = 40, and dated on the
    // statement's end. The agent's name is ignored, because no line of the agent's stands behind
    // it.
    Suggestions::MissingRequest request = Suggestions::missing(a.r.books(), a.rec, a.r.bank, a.status(), std::nullopt, "X");
    EXPECT_EQ(request.kind, TransactionKind::moneyIn);
    EXPECT_EQ(request.amount, dec("40"));
    EXPECT_EQ(request.date, LocalDate(2026, 11, 30));
    EXPECT_FALSE(request.fromAgent);
    // The same +40 means money out on a card: more owed on the statement points to a charge that
    // is missing. The account passed in decides this, not the statement.
    request = Suggestions::missing(a.r.books(), a.rec, a.r.card, a.status(), std::nullopt, std::nullopt);
    EXPECT_EQ(request.kind, TransactionKind::moneyOut);
    const StatementLineNote late{LocalDate(2026, 12, 3), "Wire fee", dec("-18"), std::nullopt};
    // With a note, the amount, the direction and the memo come from it, so 18 is asked for and not
    // the 40 of the difference. Its date of Dec 3 is past the statement's end and is moved back to
    // Nov 30. The agent's name is passed on in full.
    request = Suggestions::missing(a.r.books(), a.rec, a.r.bank, a.status(), late, std::string("Claude Code"));
    EXPECT_EQ(request.kind, TransactionKind::moneyOut);
    EXPECT_EQ(request.amount, dec("18"));
    EXPECT_EQ(request.date, LocalDate(2026, 11, 30));
    EXPECT_EQ(request.memo, "Wire fee");
    EXPECT_EQ(request.fromAgent, "Claude Code");
    a.rec.statementBalance = dec("41");
    // A zero difference leaves the amount empty rather than zero, so the form opens with a blank
    // field.
    EXPECT_FALSE(Suggestions::missing(a.r.books(), a.rec, a.r.bank, a.status(), std::nullopt, std::nullopt).amount);
}

TEST(ReconciliationPartsModelTest, SuccessCardAndHistoryRows) {
    ReconciliationBooks r;
    Reconciliation done = r.open(r.card, "2026-11-30", "120");
    done.completedOn = LocalDate(2026, 12, 2);
    done.preparedBy = "Claude Code";
    r.books().reconciliations.replace(0, done);
    HistoryModel::Success success = HistoryModel::success(r.books(), done, LocalDate(2026, 12, 31));
    EXPECT_EQ(success.headline, QString::fromUtf8("November is reconciled · no transactions · closing balance $120.00"));
    EXPECT_EQ(success.second, QString::fromUtf8("Finished Dec 2, 2026. These ticks are locked; to change one, reopen November "
                                                "below. The books aren’t closed yet."));
    EXPECT_EQ(success.closeTitle, QString::fromUtf8("Close the books through Nov 30, 2026…"));
    // Today is the day before the statement's end, and books cannot be closed through a day still
    // to come, so closing is not offered.
    EXPECT_FALSE(HistoryModel::success(r.books(), done, LocalDate(2026, 11, 29)).closeTitle);
    r.books().closedThrough = LocalDate(2026, 11, 30);
    success = HistoryModel::success(r.books(), done, LocalDate(2026, 12, 31));
    EXPECT_FALSE(success.closeTitle);
    EXPECT_TRUE(success.second.endsWith(QStringLiteral("The books are closed through Nov 30, 2026.")));
    // Closed through the statement date, the period has no start: the month's first day.
    EXPECT_EQ(HistoryModel::ledgerRange(r.books(), done), (DateRange{LocalDate(2026, 11, 1), LocalDate(2026, 11, 30)}));
    // Closed through Nov 9, the open days begin on Nov 10, and the range in the ledger starts
    // there.
    r.books().closedThrough = LocalDate(2026, 11, 9);
    EXPECT_EQ(HistoryModel::ledgerRange(r.books(), done), (DateRange{LocalDate(2026, 11, 10), LocalDate(2026, 11, 30)}));
    r.books().closedThrough.reset();
    const std::vector<HistoryModel::Row> rows = HistoryModel::rows(r.books(), {done}, r.card, done, std::nullopt);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].details, QString::fromUtf8("no transactions · finished Dec 2, 2026 · prepared by Claude"));
    EXPECT_EQ(rows[0].caption, QStringLiteral("owed"));
    EXPECT_TRUE(rows[0].reopen);
    // The last argument is the statement in progress. While there is one, the finished statement
    // cannot be reopened, which keeps a second from being open beside it.
    EXPECT_FALSE(HistoryModel::rows(r.books(), {done}, r.card, done, done)[0].reopen);
    EXPECT_EQ(HistoryModel::header(r.card, 1).count, QStringLiteral("1 statement"));
    EXPECT_EQ(HistoryModel::header(r.card, 2).count, QStringLiteral("2 statements"));
}

TEST(ReconciliationPartsModelTest, AccountsThatCouldBeReconciled) {
    WorkspaceBooks b;
    // An asset is proposed when its name or its group speaks of cash or a bank, in any case of
    // letters: "Petty cash" by its name, "Holdings" by its group. The archived account, the
    // expense, the liability and the account already marked are here to be left out, though their
    // names would fit.
    const Account petty = b.account("1200", "Petty cash", AccountType::asset);
    b.account("120", "Cashflow reserve", AccountType::asset, false, std::string("Other"));
    b.account("1010", "Holdings", AccountType::asset, false, std::string("BANK ACCOUNTS"));
    b.account("1300", "Cash archived", AccountType::asset, false, std::nullopt, true);
    b.account("6000", "Bank fees", AccountType::expense);
    b.account("2200", "Bank card", AccountType::liability);
    b.account("1400", "Bank marked", AccountType::asset, true);
    const Account equity = b.account("3000", "Capital", AccountType::equity);
    b.post("2026-01-01", {{petty, "10", "0"}, {equity, "0", "10"}});
    // A void entry, which must not be counted: the subtitle below still says one entry.
    b.post("2026-01-02", {{petty, "5", "0"}, {petty, "5", "0"}, {equity, "0", "10"}}, EntryStatus::void_);
    const std::vector<ReconciliationEmpty::Candidate> list = ReconciliationEmpty::candidates(b.books);
    ASSERT_EQ(list.size(), 3u);
    // Codes are compared as text here too: "1010", "120", "1200".
    EXPECT_EQ(list[0].account.code, "1010");
    EXPECT_EQ(list[0].subtitle, QString::fromUtf8("Asset · BANK ACCOUNTS · no entries"));
    EXPECT_EQ(list[1].account.code, "120");
    EXPECT_EQ(list[2].subtitle, QString::fromUtf8("Asset · 1 entry"));
    // A share outside the range from 0 to 1 is cut to the nearer end, so a bar can be neither
    // negative nor overfull.
    EXPECT_EQ(ReconciliationEmpty::filled(-0.2), 0);
    EXPECT_EQ(ReconciliationEmpty::filled(1.7), 1);
    EXPECT_EQ(ReconciliationEmpty::filled(0.5), 0.5);
}

} // namespace
} // namespace kelvo::reconciliation_parts_model_test
