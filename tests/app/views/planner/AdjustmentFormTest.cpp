/*
 * Follows a planner change through its form: open turns a stored Adjustment into editable fields,
 * draft turns the fields back into an Adjustment or nothing when they don't make one, and save and
 * remove apply the result to a scenario in the books. The tests edit the form's fields directly
 * and ask for a new draft after each edit, so later steps in a test build on the fields set
 * earlier. Amounts are compared as exact decimals, in the reporting currency.
 */
#include <gtest/gtest.h>

#include "app/views/kit/model/RecordGone.h"
#include "app/views/planner/model/AdjustmentForm.h"
#include "core/records/RecurringItem.h"

namespace kelvo::adjustment_form_test {
namespace {

using Kind = Adjustment::Kind;
using Mode = AdjustmentForm::Mode;

// The parse result is used unchecked, so the text must be a valid number.
Decimal dec(std::string_view text) { return *Decimal::parse(text); }

// The start is in the middle of a month on purpose: the form works in whole months, and the first
// test expects March 14 to open as March 1.
Adjustment change(Kind kind, std::string_view value) {
    Adjustment made;
    made.id = Uuid::random();
    made.kind = kind;
    made.value = dec(value);
    made.start = LocalDate(2026, 3, 14);
    made.isOn = true;
    return made;
}

// A rate counts units of the currency for one US dollar, so an amount in euros is divided by it:
// 100 / 0.8 = 125. There is no rate for any other currency, which the draft test relies on for
// GBP.
Workspace books() {
    Workspace made;
    made.reporting = CurrencyCode::usd();
    made.rates = RateTable(CurrencyCode::usd(), {{CurrencyCode("EUR"), LocalDate(2026, 1, 1), dec("0.8")}});
    return made;
}

const LocalDate today(2026, 3, 20);

// A one-time change keeps its direction in its sign, so -300 opens as outgoing with the text
// "300.00"; for the other kinds the direction follows from the kind. Percentages are stored as
// fractions, 0.1 opening as "10", and a zero amount opens as an empty field.
TEST(AdjustmentFormTest, OpensEachKindInItsModeAndDirection) {
    const struct {
        Kind kind;
        const char* value;
        Mode mode;
        bool incoming;
        std::string text;
    } cases[] = {
        {Kind::oneTime, "-300", Mode::once, false, "300.00"},
        {Kind::oneTime, "300", Mode::once, true, "300.00"},
        {Kind::changeExpenses, "0.1", Mode::percent, false, "10"},
        {Kind::changeIncome, "0.1", Mode::percent, true, "10"},
        {Kind::removeRecurring, "0", Mode::stop, false, ""},
        {Kind::addIncome, "0", Mode::monthly, true, ""},
        {Kind::addExpense, "250", Mode::monthly, false, "250.00"},
    };
    for (const auto& row : cases) {
        const AdjustmentForm form = AdjustmentForm::open(Uuid::random(), change(row.kind, row.value), false, 2);
        EXPECT_EQ(form.mode, row.mode) << row.value;
        EXPECT_EQ(form.incoming, row.incoming) << row.value;
        EXPECT_EQ(form.valueText, row.text) << row.value;
        EXPECT_EQ(form.start, LocalDate(2026, 3, 1));
    }
}

TEST(AdjustmentFormTest, DraftFollowsModeDirectionAndCurrency) {
    AdjustmentForm form = AdjustmentForm::open(Uuid::random(), change(Kind::addExpense, "0"), true, 2);
    const Uuid account = Uuid::random();
    form.accountID = account;
    // The amount was zero, so the field is empty and there is nothing to save yet.
    EXPECT_FALSE(form.draft(books(), today).has_value());

    // In monthly mode the kind already says that money goes out, so a typed minus is dropped and
    // 250 is stored.
    form.valueText = "-250";
    std::optional<Adjustment> made = form.draft(books(), today);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->kind, Kind::addExpense);
    EXPECT_EQ(made->value, Decimal(250));
    EXPECT_EQ(made->accountID, account);
    EXPECT_TRUE(made->isOn);

    // A one-time change has no kind for its direction, so outgoing is stored as a negative value.
    // It also takes no account, though the form still holds one.
    form.mode = Mode::once;
    form.valueText = "1200";
    made = form.draft(books(), today);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->kind, Kind::oneTime);
    EXPECT_EQ(made->value, Decimal(-1200));
    EXPECT_FALSE(made->accountID.has_value());
    EXPECT_FALSE(made->end.has_value());

    form.incoming = true;
    form.valueText = "100";
    form.currency = CurrencyCode("EUR");
    made = form.draft(books(), today);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->value, Decimal(125));
    // The typed amount and its currency are kept beside the converted value.
    EXPECT_EQ(made->native, Decimal(100));
    EXPECT_EQ(made->currency, CurrencyCode("EUR"));
    // Without a rate the amount can't be converted, so there is no draft.
    form.currency = CurrencyCode("GBP");
    EXPECT_FALSE(form.draft(books(), today).has_value());

    form.currency.reset();
    form.mode = Mode::percent;
    form.valueText = "+10";
    made = form.draft(books(), today);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->kind, Kind::changeIncome);
    EXPECT_EQ(made->value, dec("0.1"));
    EXPECT_FALSE(made->accountID.has_value());
    // U+2212 is the typographic minus sign, which the form reads like a hyphen. Here the sign
    // counts: -5 percent becomes -0.05, costs going down. The account chosen at the start is back,
    // since the other modes only left it out of their drafts.
    form.incoming = false;
    form.valueText = "\u22125";
    made = form.draft(books(), today);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->kind, Kind::changeExpenses);
    EXPECT_EQ(made->value, dec("-0.05"));
    EXPECT_EQ(made->accountID, account);
    EXPECT_EQ(form.autoName(books()), QStringLiteral("Costs \u22125% from Mar 2026"));

    // No recurring item was chosen, so there is nothing to stop and no draft, yet a name can still
    // be proposed.
    form.mode = Mode::stop;
    EXPECT_FALSE(form.draft(books(), today).has_value());
    EXPECT_EQ(form.autoName(books()), QStringLiteral("A recurring item stops"));
}

TEST(AdjustmentFormTest, EditedChangesKeepTheirSwitchAndMonthsStartEarly) {
    Adjustment off = change(Kind::addIncome, "50");
    off.isOn = false;
    off.start = LocalDate(2025, 11, 1);
    const AdjustmentForm form = AdjustmentForm::open(Uuid::random(), off, false, 2);
    EXPECT_FALSE(form.draft(books(), today)->isOn);
    // The list reaches back to the form's own start, four months before today's month, so that an
    // older start can still be shown as chosen.
    const std::vector<LocalDate> months = form.months(today);
    ASSERT_EQ(months.size(), 27U);
    EXPECT_EQ(months.front(), LocalDate(2025, 11, 1));
    EXPECT_EQ(AdjustmentForm::open(Uuid::random(), change(Kind::addIncome, "50"), true, 2).months(today).front(),
              LocalDate(2026, 3, 1));
}

TEST(AdjustmentFormTest, AnEndBeforeANewlyChosenStartLeavesNothingToSave) {
    // Hides the file's own today, for this test only.
    const LocalDate today(2026, 2, 14);
    AdjustmentForm form = AdjustmentForm::open(Uuid::random(), change(Kind::addIncome, "50"), true, 2);
    form.start = LocalDate(2026, 4, 1);
    form.end = LocalDate(2026, 6, 1);
    ASSERT_TRUE(form.draft(books(), today));
    // The end stays at June when the start moves past it to August; the form doesn't move it
    // along. An end equal to the start is accepted, as the last lines show.
    form.start = LocalDate(2026, 8, 1);
    EXPECT_FALSE(form.draft(books(), today));
    form.end = LocalDate(2026, 8, 1);
    EXPECT_TRUE(form.draft(books(), today));
}

TEST(AdjustmentFormTest, SavingEditsTheChangeAsItIsNowAndRefusesOneThatIsGone) {
    Workspace made = books();
    Scenario scenario;
    scenario.id = Uuid::random();
    Adjustment first = change(Kind::addIncome, "10");
    first.isOn = true;
    scenario.adjustments = {first};
    made.scenarios.append(scenario);
    // Meanwhile the change was switched off from the scenario's list and an agent renamed it
    // and moved its end.
    Scenario switched = made.scenarios[0];
    switched.adjustments[0].isOn = false;
    switched.adjustments[0].title = "Agent's name";
    switched.adjustments[0].end = LocalDate(2027, 6, 30);
    made.scenarios.replace(0, switched);
    // The edited copy comes from the change as it was when opened, so it still carries the old
    // switch, title and end. Only the value differs from that opened state, and only that may be
    // written over the stored change.
    Adjustment edited = first;
    edited.value = Decimal(20);
    AdjustmentForm::save(made, scenario.id, first, edited, false);
    EXPECT_FALSE(made.scenarios[0].adjustments[0].isOn);
    EXPECT_EQ(made.scenarios[0].adjustments[0].title, "Agent's name");
    EXPECT_EQ(made.scenarios[0].adjustments[0].end, LocalDate(2027, 6, 30));
    const Adjustment second = change(Kind::addExpense, "5");
    // The last argument tells a new change from an edit: true appends it, false looks for a stored
    // change with the same id.
    AdjustmentForm::save(made, scenario.id, second, second, true);
    ASSERT_EQ(made.scenarios[0].adjustments.size(), 2U);
    EXPECT_EQ(made.scenarios[0].adjustments[0].value, Decimal(20));
    EXPECT_EQ(made.scenarios[0].adjustments[1].id, second.id);
    AdjustmentForm::remove(made, scenario.id, first.id);
    ASSERT_EQ(made.scenarios[0].adjustments.size(), 1U);
    EXPECT_EQ(made.scenarios[0].adjustments[0].id, second.id);
    // A change removed meanwhile is not appended again; a scenario gone refuses the save.
    EXPECT_THROW(AdjustmentForm::save(made, scenario.id, first, first, false), RecordGone);
    EXPECT_THROW(AdjustmentForm::save(made, Uuid::random(), first, first, true), RecordGone);
    // The refused saves left the list as it was.
    EXPECT_EQ(made.scenarios[0].adjustments.size(), 1U);
}

TEST(AdjustmentFormTest, CurrencyChoicesAndFrequencyWords) {
    Workspace made = books();
    made.rates.set({CurrencyCode("GBP"), LocalDate(2026, 1, 1), dec("0.7")});
    // A second euro rate on a later date must not list the euro twice. The reporting currency
    // comes first.
    made.rates.set({CurrencyCode("EUR"), LocalDate(2026, 2, 1), dec("0.81")});
    const std::vector<CurrencyCode> choices = AdjustmentForm::currencies(made);
    ASSERT_EQ(choices.size(), 3U);
    EXPECT_EQ(choices[0], CurrencyCode::usd());
    EXPECT_EQ(choices[1], CurrencyCode("EUR"));
    EXPECT_EQ(choices[2], CurrencyCode("GBP"));

    RecurringItem item;
    // The interval is named only in some cases: every 2 weeks and every 6 months are, while 3
    // weeks and 2 quarters give just the unit.
    const struct {
        Frequency frequency;
        std::optional<std::int64_t> interval;
        QString text;
    } cases[] = {
        {frequency::Weekly{}, 2, QStringLiteral("2 wk")}, {frequency::Weekly{}, 3, QStringLiteral("wk")},
        {frequency::Monthly{}, std::nullopt, QStringLiteral("mo")}, {frequency::Monthly{}, 6, QStringLiteral("6 mo")},
        {frequency::Quarterly{}, 2, QStringLiteral("qtr")}, {frequency::Daily{}, std::nullopt, QStringLiteral("day")},
    };
    for (const auto& row : cases) {
        // One item serves all rows, so both fields are set each time; a row without an interval
        // clears the one before it.
        item.frequency = row.frequency;
        item.interval = row.interval;
        EXPECT_EQ(frequencyShort(item), row.text);
    }
}

} // namespace
} // namespace kelvo::adjustment_form_test
