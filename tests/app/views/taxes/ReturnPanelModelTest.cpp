/*
 * Checks what ReturnPanelModel derives from a TaxReturn and a given day: status line, steps, card
 * rows, account check, explanation, footer actions, header and title block. Returns are built by
 * hand from TaxBooks, mostly one quarter owing 100, and the tests set filing, codes or amounts on
 * a copy before they call the model. Today is passed in, so the results do not depend on the
 * clock. The helpers steps and rows flatten the model's lists into one string, so a single
 * comparison covers order, labels and values.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/views/taxes/model/ReturnPanelModel.h"
#include "TaxesTestSupport.h"

namespace kelvo::return_panel_test {
namespace {

using namespace test;
namespace M = ReturnPanelModel;
using State = FilingStep::State;

const CurrencyCode usd = CurrencyCode::usd();

// Q1 2024 of the tax books, due on Apr 30, owing 100.
TaxReturn q1(const TaxBooks& t) { return handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100"); }

// The steps as "label=value(state)" joined with "|".
QString steps(const TaxReturn& r, const char* today) {
    QStringList shown;
    for (const FilingStep& step : M::steps(r, day(today), usd)) {
        // The last branch takes whatever is not done, late or next, so a further State would also
        // print as pending here.
        const char* state = step.state == State::done ? "done"
                            : step.state == State::late ? "late"
                            : step.state == State::next ? "next"
                                                        : "pending";
        shown << step.label + QLatin1Char('=') + step.value + QLatin1Char('(') + QString::fromUtf8(state) +
                     QLatin1Char(')');
    }
    return shown.join(QLatin1Char('|'));
}

// Prints a row as sign, label and value, with a closing "!" if it is bold. A row without a sign
// adds nothing in front: "+Tax collected · 10%=$100.00" has one, "Net owed=$100.00!" is unsigned
// and bold.
QString rows(const TaxReturn& r, const char* today) {
    QStringList shown;
    for (const ReturnCardRow& row : M::cardRows(r, day(today), usd))
        shown << row.sign.value_or(QString()) + row.label + QLatin1Char('=') + row.value + (row.bold ? "!" : "");
    return shown.join(QLatin1Char('|'));
}

// The deadline day itself still counts as on time: Apr 29 reads "in 1 day", Apr 30 "today", and
// May 1 is the first to read "1 day late" in the negative colour.
TEST(ReturnPanelModelTest, StatusLinesNameTheStateAndTheDeadline) {
    TaxBooks t;
    struct Case {
        const char* name;
        TaxReturn r;
        const char* today;
        const char* text;
        const char* symbol;
        ColorRole color;
    };
    // Lateness of a paid return is counted from the payment, not from today: May 3 is 3 days after
    // Apr 30, while the May 10 its case passes as today would give 10.
    TaxReturn paidLate = q1(t);
    paidLate.filing = handFiling(paidLate, "100", "2024-05-03");
    TaxReturn paidOnDay = q1(t);
    paidOnDay.filing = handFiling(paidOnDay, "100", "2024-04-30");
    // With notPaid set the filing settles nothing, so the line goes on counting from today: 20
    // days are left on Apr 10, and on May 3 it is 3 days late.
    TaxReturn filedLate = q1(t);
    filedLate.filing = handFiling(filedLate, "0", "2024-04-02", std::nullopt);
    filedLate.filing->notPaid = true;
    filedLate.filing->filedOn = day("2024-04-02");
    TaxReturn part = q1(t);
    part.filing = handFiling(part, "40", "2024-04-10");
    const Case cases[] = {
        {"collecting", q1(t), "2024-03-20", "Collecting · the period ends Mar 31 · due Apr 30", "circle.dashed",
         ColorRole::textSecondary},
        {"due", q1(t), "2024-04-29", "Ready to pay · due Apr 30 · in 1 day", "calendar.badge.clock", ColorRole::warning},
        {"due today", q1(t), "2024-04-30", "Ready to pay · due Apr 30 · today", "calendar.badge.clock",
         ColorRole::warning},
        {"overdue", q1(t), "2024-05-01", "Owed · was due Apr 30 · 1 day late", "exclamationmark.circle",
         ColorRole::negative},
        {"overdue 3", q1(t), "2024-05-03", "Owed · was due Apr 30 · 3 days late", "exclamationmark.circle",
         ColorRole::negative},
        {"paid late", paidLate, "2024-05-10", "Paid May 3 · 3 days late", "checkmark.circle", ColorRole::positive},
        {"paid on the day", paidOnDay, "2024-05-10", "Paid Apr 30 · on the day it was due", "checkmark.circle",
         ColorRole::positive},
        {"filed, late", filedLate, "2024-05-03", "Filed Apr 2 · not paid · was due Apr 30 · 3 days late",
         "exclamationmark.circle", ColorRole::negative},
        {"filed, not late", filedLate, "2024-04-10", "Filed Apr 2 · not paid · due Apr 30 · in 20 days",
         "doc.badge.checkmark", ColorRole::warning},
        {"part paid", part, "2024-04-20", "Part paid · $60.00 left · due Apr 30 · in 10 days", "calendar.badge.clock",
         ColorRole::warning},
        {"nothing", handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0"), "2024-05-03",
         "Nothing to pay · not marked filed", "minus.circle", ColorRole::textSecondary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaxStatusLine line = M::statusLine(c.r, day(c.today), usd);
        EXPECT_EQ(line.text, QString::fromUtf8(c.text));
        EXPECT_EQ(line.symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(line.color, c.color);
    }
}

// In these cases the steps run by date with the undated ones last, so the place of Due moves with
// the filing and payment days.
TEST(ReturnPanelModelTest, StepsRunFromThePeriodsEndToPayment) {
    TaxBooks t;
    // Mar 31 is still inside the period, so its step is pending and no step is next. A day later
    // it is done and Due becomes next; on May 1 Due is late.
    EXPECT_EQ(steps(q1(t), "2024-03-31"),
              "Period ends=Mar 31(pending)|Due=Apr 30(pending)|Filed=not yet(pending)|Paid=not yet(pending)");
    EXPECT_EQ(steps(q1(t), "2024-04-01"),
              "Period ended=Mar 31(done)|Due=Apr 30(next)|Filed=not yet(pending)|Paid=not yet(pending)");
    EXPECT_EQ(steps(q1(t), "2024-05-01"),
              "Period ended=Mar 31(done)|Due=Apr 30 · late(late)|Filed=not yet(pending)|Paid=not yet(pending)");

    // Due is measured against the payment on May 3, not the filing on Apr 28, and stays late even
    // after the money is in.
    TaxReturn paidLate = q1(t);
    paidLate.filing = handFiling(paidLate, "100", "2024-05-03");
    paidLate.filing->filedOn = day("2024-04-28");
    EXPECT_EQ(steps(paidLate, "2024-05-10"),
              "Period ended=Mar 31(done)|Filed=Apr 28(done)|Due=Apr 30 · late(late)|Paid=May 3(done)");

    TaxReturn early = q1(t);
    early.filing = handFiling(early, "100", "2024-04-15");
    early.filing->filedOn = day("2024-04-15");
    EXPECT_EQ(steps(early, "2024-05-10"),
              "Period ended=Mar 31(done)|Filed=Apr 15(done)|Paid=Apr 15(done)|Due=Apr 30 · met(done)");

    // A paid return without filedOn has no Filed step at all, rather than a pending one. Payment
    // on Apr 30 itself meets the deadline, and Due still goes before Paid on that shared day.
    TaxReturn unfiled = q1(t);
    unfiled.filing = handFiling(unfiled, "100", "2024-04-30");
    EXPECT_EQ(steps(unfiled, "2024-05-10"), "Period ended=Mar 31(done)|Due=Apr 30 · met(done)|Paid=Apr 30(done)");

    // With nothing owed there is no Paid step, and Due is plainly done on May 10, neither met nor
    // late. Filing is what remains.
    EXPECT_EQ(steps(handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0"), "2024-05-10"),
              "Period ended=Mar 31(done)|Due=Apr 30(done)|Filed=not yet(pending)");

    // Collected 0 and reclaimed 30 make a net of −30. The filing carries the same negative amount,
    // and its step is called Received instead of Paid.
    TaxReturn refund = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0", "30");
    refund.filing = handFiling(refund, "-30", "2024-04-20");
    EXPECT_EQ(steps(refund, "2024-05-10"), "Period ended=Mar 31(done)|Received=Apr 20(done)|Due=Apr 30 · met(done)");

    TaxReturn part = q1(t);
    part.filing = handFiling(part, "40", "2024-04-10");
    EXPECT_TRUE(steps(part, "2024-04-20").endsWith("Paid=in part(pending)"));
}

TEST(ReturnPanelModelTest, CardRowsByKindAndPayments) {
    TaxBooks t;
    EXPECT_EQ(rows(q1(t), "2024-05-01"),
              "Taxable sales=$0.00|+Tax collected · 10%=$100.00|−Tax paid on purchases=$0.00|Net owed=$100.00!");

    // With a withholding code alone, the rows for sales and purchases give way to the tax
    // withheld. The 5% comes from the code, not from the amounts, so it shows even while the tax
    // is zero.
    TaxReturn withheld = q1(t);
    withheld.codes = {TaxBooks::makeCode("WHT", TaxCode::Kind::withholding, "0.05", t.vat.id)};
    withheld.collected = dec("0");
    EXPECT_EQ(rows(withheld, "2024-05-01"), "Tax withheld · 5%=$0.00|Net owed=$0.00!");
    withheld.taxablePurchases = dec("2000");
    withheld.collected = dec("100");
    EXPECT_EQ(rows(withheld, "2024-05-01"),
              "Payments withheld on=$2,000.00|+Tax withheld · 5%=$100.00|Net owed=$100.00!");

    TaxReturn exempt = q1(t);
    exempt.codes = {t.exempt};
    EXPECT_TRUE(rows(exempt, "2024-05-01").contains("+Tax collected=$100.00"));

    // The rate names the tax collected only where the codes that tax take one rate, whatever
    // their kind; exempt codes take none.
    const TaxCode reduced = TaxBooks::makeCode("ST9", TaxCode::Kind::sales, "0.09", t.vat.id);
    const TaxCode standard = TaxBooks::makeCode("ST21", TaxCode::Kind::sales, "0.21", t.vat.id);
    const TaxCode purchase21 = TaxBooks::makeCode("IT21", TaxCode::Kind::purchase, "0.21", t.vat.id);
    // In the second case 21% occurs twice, yet 9% is there too, so no rate is named, whichever
    // code comes first.
    const struct {
        const char* name;
        std::vector<TaxCode> codes;
        const char* label;
    } rates[] = {
        {"two rates", {standard, reduced}, "+Tax collected=$100.00"},
        {"two rates, reduced first", {reduced, standard, purchase21}, "+Tax collected=$100.00"},
        {"one rate, sales and purchase", {standard, purchase21}, "+Tax collected · 21%=$100.00"},
        {"one rate beside an exempt code", {t.exempt, standard}, "+Tax collected · 21%=$100.00"},
    };
    for (const auto& c : rates) {
        TaxReturn mixed = q1(t);
        mixed.codes = c.codes;
        EXPECT_TRUE(rows(mixed, "2024-05-01").contains(QString::fromUtf8(c.label)))
            << c.name << ": " << rows(mixed, "2024-05-01").toStdString();
    }

    TaxReturn part = q1(t);
    part.filing = handFiling(part, "40", "2024-04-10");
    // A later payment of zero gets no row and changes nothing: 100 − 40 − 0 leaves 60.
    part.filing->laterPayments = std::vector<TaxPayment>{TaxPayment{Uuid::random(), dec("0"), day("2024-04-12"), {}}};
    EXPECT_EQ(rows(part, "2024-05-01"), "Taxable sales=$0.00|+Tax collected · 10%=$100.00|−Tax paid on purchases=$0.00|"
                                        "Net owed=$100.00|−Paid Apr 10=$40.00|Left to pay=$60.00!");
    TaxReturn paid = q1(t);
    paid.filing = handFiling(paid, "100", "2024-04-10");
    const std::vector<ReturnCardRow> paidRows = M::cardRows(paid, day("2024-05-01"), usd);
    EXPECT_EQ(paidRows.back().value, QStringLiteral("$0.00"));
    EXPECT_EQ(paidRows.back().valueColor, ColorRole::positive);

    // The refund is recorded as −30 but shown as 30 received, with the sign in front of the label:
    // −30 net, 30 received, 0 still owed back. The expected texts hold the minus sign "−"; a
    // hyphen would not match.
    TaxReturn refund = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0", "30");
    refund.filing = handFiling(refund, "-30", "2024-04-20");
    EXPECT_TRUE(rows(refund, "2024-05-01").endsWith("Net owed=−$30.00|−Received Apr 20=$30.00|Still owed back=$0.00!"));
    TaxReturn owedBack = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0", "30");
    EXPECT_TRUE(rows(owedBack, "2024-05-01").endsWith("Owed back to you=$30.00!"));

    // Filed at zero without notPaid while the period holds 100: the card sets the filed amount
    // beside what is owed now, and the notice tells where the difference came from.
    TaxReturn changed = q1(t);
    changed.filing = handFiling(changed, "0", "2024-04-02", std::nullopt);
    EXPECT_TRUE(rows(changed, "2024-05-01").endsWith("Filed on Apr 2=$0.00|Net owed now=$100.00!"));
    EXPECT_EQ(*M::changedNotice(changed, day("2024-05-01"), usd),
              QStringLiteral("Filed Apr 2 with nothing to pay. Entries added since put $100.00 into the period. If they "
                             "belong here, file a correction with your tax office and pay it."));
    EXPECT_FALSE(M::changedNotice(q1(t), day("2024-05-01"), usd));
}

// The first amount of the check is what the account shows. It is compared with the second to the
// cent: 100.01 − 100 = 0.01 is enough for a warning.
TEST(ReturnPanelModelTest, TheAccountCheckHasNoTolerance) {
    TaxBooks t;
    TaxReturn r = q1(t);
    EXPECT_EQ(M::checkLine(r, TaxAccountCheck{dec("100"), dec("100")}, usd).text,
              QStringLiteral("Matches 2200 · Sales Tax: $100.00 in the account."));
    r.filing = handFiling(r, "100", "2024-04-10");
    EXPECT_EQ(M::checkLine(r, TaxAccountCheck{dec("0"), dec("0")}, usd).text,
              QStringLiteral("2200 · Sales Tax is clear for Q1 2024."));
    const TaxStatusLine off = M::checkLine(r, TaxAccountCheck{dec("100.01"), dec("100")}, usd);
    EXPECT_EQ(off.text, QStringLiteral("2200 · Sales Tax shows $100.01: $0.01 was posted without a tax code"));
    EXPECT_EQ(off.color, ColorRole::warning);
}

TEST(ReturnPanelModelTest, HowItIsCalculatedCountsTheTaggedLinesOfThePeriod) {
    TaxBooks t;
    // Two of these four entries count: the draft is left out, and so is the sale on Apr 1, one day
    // past the end of the period.
    t.sale("2024-02-01", "100", "10");
    t.sale("2024-02-02", "100", "10", EntryStatus::draft);
    t.sale("2024-04-01", "100", "10");
    t.purchase("2024-03-01", "50", "5");
    TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31", "2024-04-30");
    EXPECT_EQ(M::taggedLineCount(t.books, r), 2);
    // how gets no books, so the caller has to pass the number of lines, which taggedLineCount
    // works out from them.
    const M::HowSection section = M::how(r, 2);
    EXPECT_EQ(section.counts, QStringLiteral("2 codes · 2 lines"));
    ASSERT_EQ(section.lines.size(), 3U);
    EXPECT_EQ(section.lines[0].text, QStringLiteral("From lines tagged ST, IT and everything posted to 2200 · Sales Tax."));
    EXPECT_EQ(section.lines[2].text, QStringLiteral("The payment reminder for Apr 30 is on your Calendar."));
    r.codes = {t.salesTax};
    r.period.due.reset();
    EXPECT_EQ(M::how(r, 1).counts, QStringLiteral("ST · 1 line"));
    EXPECT_EQ(M::how(r, 1).lines.size(), 2U);
}

TEST(ReturnPanelModelTest, TheFooterChoosesItsActions) {
    TaxBooks t;
    using K = M::Action::Kind;
    // Main and secondary have fixed places, with "-" for a missing one, then comes the menu in
    // order. A closing "[Export…]" stands for exportMain, as opposed to a plain "Export…" in the
    // menu.
    const auto kinds = [](const M::Footer& footer) {
        QStringList shown;
        shown << (footer.main ? footer.main->title : QStringLiteral("-"));
        shown << (footer.secondary ? footer.secondary->title : QStringLiteral("-"));
        for (const M::Action& action : footer.menu) shown << action.title;
        if (footer.exportMain) shown << QStringLiteral("[Export…]");
        return shown.join(QLatin1Char('|'));
    };
    EXPECT_EQ(kinds(M::footer(q1(t), day("2024-05-01"), false)), "Record payment|Mark as filed…|Export…");
    EXPECT_EQ(kinds(M::footer(q1(t), day("2024-03-15"), false)), "Record payment|-|Export…");
    TaxReturn paid = q1(t);
    paid.filing = handFiling(paid, "100", "2024-04-10");
    // A settled return has nothing left to record, so the export leaves the menu and is flagged as
    // exportMain.
    EXPECT_EQ(kinds(M::footer(paid, day("2024-05-01"), false)), "-|-|Open payment entry|[Export…]");
    const TaxReturn nothing = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0");
    EXPECT_EQ(kinds(M::footer(nothing, day("2024-05-01"), false)), "Mark as filed…|-|Export…");
    TaxReturn refund = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0", "30");
    EXPECT_EQ(kinds(M::footer(refund, day("2024-05-01"), false)), "Record refund|Mark as filed…|Export…");
    EXPECT_EQ(kinds(M::footer(refund, day("2024-03-15"), false)), "-|-|[Export…]") << "no refund while collecting";
    // A part payment does not mark the return as filed, so that action stays until filedOn is set
    // below. The payment's entry can be opened in both states.
    TaxReturn filedPart = q1(t);
    filedPart.filing = handFiling(filedPart, "40", "2024-04-10");
    EXPECT_EQ(kinds(M::footer(filedPart, day("2024-05-01"), false)),
              "Record payment|Mark as filed…|Export…|Open payment entry");
    filedPart.filing->filedOn = day("2024-04-11");
    EXPECT_EQ(kinds(M::footer(filedPart, day("2024-05-01"), false)), "Record payment|-|Export…|Open payment entry");
    TaxReturn changed = q1(t);
    changed.filing = handFiling(changed, "0", "2024-04-02", std::nullopt);
    changed.filing->filedOn = day("2024-04-02");
    EXPECT_EQ(kinds(M::footer(changed, day("2024-05-01"), true)),
              "Record payment|Mark correction filed…|Export…|Undo filing");
    // The net becomes 0 − 20 = −20: the changed return is now owed money, and no secondary action
    // is offered.
    changed.collected = dec("0");
    changed.reclaimed = dec("20");
    EXPECT_EQ(M::footer(changed, day("2024-05-01"), true).secondary, std::nullopt);
    // Only the last payment decides "Open payment entry".
    TaxReturn outsideLast = q1(t);
    // The payment of Apr 10 alone has an entry to open, as paid shows above, but the later one of
    // 30 comes without one and takes its place.
    outsideLast.filing = handFiling(outsideLast, "100", "2024-04-10");
    outsideLast.filing->laterPayments = std::vector<TaxPayment>{TaxPayment{std::nullopt, dec("30"), day("2024-04-12"), {}}};
    EXPECT_FALSE(M::footer(outsideLast, day("2024-05-01"), false).paymentEntry);
    EXPECT_EQ(M::footer(paid, day("2024-05-01"), false).menu.front().kind, K::openPaymentEntry);
}

TEST(ReturnPanelModelTest, PreviousAndNextNeverWrapAround) {
    // "b" stands at positions 1 and 3. The first decides, so its neighbours are "a" and "c"; from
    // position 3 they would be "c" and nothing.
    const std::vector<std::string> order{"a", "b", "c", "b"};
    EXPECT_FALSE(neighbours(order, "a").previous);
    EXPECT_EQ(neighbours(order, "a").next, "b");
    EXPECT_EQ(neighbours(order, "b").previous, "a");
    EXPECT_EQ(neighbours(order, "b").next, "c") << "the first equal entry decides";
    EXPECT_FALSE(neighbours({"a"}, "a").next);
    EXPECT_FALSE(neighbours(order, "z").previous);
    EXPECT_FALSE(neighbours(order, "z").next);
}

TEST(ReturnPanelModelTest, HeaderAndTitleBlock) {
    TaxBooks t;
    EXPECT_EQ(M::headerText(q1(t), usd), QStringLiteral("2200 · ST · IT · Sales · USD"));
    const M::TitleBlock collecting = M::titleBlock(q1(t), day("2024-02-10"), usd);
    EXPECT_EQ(collecting.title, QStringLiteral("ST tax · Q1 2024"));
    EXPECT_TRUE(collecting.period.endsWith(QStringLiteral(" · so far")));
    EXPECT_EQ(collecting.amount, QStringLiteral("$100.00"));
    // The title's amount is what is left to pay, 100 − 40 = 60, not the net of the return.
    TaxReturn part = q1(t);
    part.filing = handFiling(part, "40", "2024-04-10");
    EXPECT_EQ(M::titleBlock(part, day("2024-05-01"), usd).amount, QStringLiteral("$60.00"));
}

} // namespace
} // namespace kelvo::return_panel_test
