#include <QClipboard>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/money/NumberInput.h"
#include "support/AmountWritings.h"
#include "support/ScopedNumberLocale.h"

#include "SheetSweepCases.h"

// Every number field of every editor sheet (amounts, prices, rates, quantities, discounts), in
// every number style the settings offer, typed into key by key and pasted with amounts written
// every way people write them: what the field holds is the figure the number reader reads from
// the writing, or the writing stays as typed, marked and told, and the sheet's save does nothing.
// Where a row says how to save its sheet, the save is made in each style with the amount written
// each style's way, and the books hold the figure the reader reads, or nothing was booked.
namespace kelvo::sheet_sweep_test {
namespace {

// The writings each field of each sheet is tried with: both marks each way round, one mark of
// either kind, a blank and an apostrophe between thousands, a currency's sign and code, an
// exponent, a minus, marks out of place. The amount field's own test tries every writing of
// `test::amountWritings` through the field.
constexpr std::array<const char*, 15> writings{{"1,234.56", "1.234,56", "1 234,56", "1'234.56", "1234,5", "1.5",
                                                "1,234", "1.234", "$1,234.56", "USD 1,234.56", "1 234,56 \u20AC",
                                                "1e3", "-45", "1.2.3", "12.345"}};

// Puts `text` into `field` as the user does: key by key, or pasted over what it held.
void enter(QWidget* window, TextField* field, const QString& text, bool keyByKey) {
    bringIntoView(field);
    QLineEdit* editor = field->editor();
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, editor->rect().center());
    if (!editor->hasFocus()) editor->setFocus(Qt::MouseFocusReason);
    editor->selectAll();
    letEventsRun();
    if (keyByKey) {
        // A key each, signs and letters of other scripts too.
        typeText(window, text);
        return;
    }
    QApplication::clipboard()->setText(text);
    pressKey(window, Qt::Key_V, Qt::ControlModifier);
}

// Empties `field` or gives it back `text`, key by key.
void putBack(QWidget* window, TextField* field, const QString& text) {
    enter(window, field, text, true);
    if (text.isEmpty()) pressKey(window, Qt::Key_Backspace);
}

// The sheet's number fields the user can type into now, one of each kind: the fields of a
// journal's or an invoice's further lines are those of its first again.
std::vector<QPointer<TextField>> numberFields(QWidget* sheet) {
    std::vector<QPointer<TextField>> found;
    std::set<std::string> kinds;
    for (const QPointer<TextField>& field : shownIn<TextField>(sheet)) {
        if (!field->numberTakes() || field->editor()->isReadOnly() || !field->editor()->isEnabled()) continue;
        std::string kind = described(field);
        std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
        if (kinds.insert(kind).second) found.push_back(field);
    }
    return found;
}

// The writing only holds more decimals than the field keeps, and the keys past them were refused
// as they were typed: the field holds the amount before them (or nothing, where that had no
// whole digit), which the user saw.
bool onlyTooManyDecimals(const NumberTakes& takes, const std::string& writing, const Locale& locale) {
    NumberTakes anyDecimals = takes;
    anyDecimals.decimals.reset();
    return !takes.held(writing, locale) && anyDecimals.held(writing, locale);
}

// The status line of the sheet's footer; empty where the sheet has a footer of its own.
QString footerStatus(QWidget* sheet) {
    auto* footer = sheet ? sheet->findChild<SheetFooter*>() : nullptr;
    auto* status = footer ? footer->findChild<TextLabel*>(QStringLiteral("sheetStatus")) : nullptr;
    return status ? status->text() : QString();
}

// Types every writing into `field` both ways and holds it to what the reader reads; a writing
// refused is saved with the sheet's key, which must leave the sheet open and the books as they
// were.
void walkField(Sweep& sweep, QWidget* sheet, const QPointer<TextField>& field, const SheetCase& row) {
    const Locale locale = Format::state().locale;
    const QString original = field->editor()->text();
    const std::size_t changes = sweep.store.workspace().history.size();
    for (const char* writing : writings) {
        for (const bool keyByKey : {true, false}) {
            if (!field || sweep.sheet() != sheet) return;
            SCOPED_TRACE(std::string("\"") + writing + "\" " + (keyByKey ? "typed key by key" : "pasted"));
            const QString text = QString::fromUtf8(writing);
            enter(&sweep.window, field, text, keyByKey);
            if (!field) return;
            const NumberTakes takes = *field->numberTakes();
            if (const std::optional<Decimal> read = takes.held(writing, locale)) {
                field->settle();
                letEventsRun();
                if (!field) return;
                EXPECT_FALSE(field->refuses()) << "it refuses \"" << field->editor()->text().toStdString() << '"';
                EXPECT_EQ(takes.held(field->editor()->text().toStdString(), locale), read)
                    << "it shows \"" << field->editor()->text().toStdString() << '"';
            } else if (keyByKey && onlyTooManyDecimals(takes, writing, locale)) {
                EXPECT_FALSE(field->refuses()) << "it refuses \"" << field->editor()->text().toStdString() << '"';
            } else {
                EXPECT_EQ(field->editor()->text(), text) << "it was tidied into another text";
                EXPECT_TRUE(field->refuses());
                EXPECT_FALSE(field->refusal().isEmpty()) << "it says nothing of the writing it refuses";
                EXPECT_EQ(field->editor()->accessibleDescription(), SpokenText::plain(field->refusal()));
                if (sheet->findChild<SheetFooter*>())
                    EXPECT_EQ(footerStatus(sheet), field->refusal()) << "the footer does not say why it saves nothing";
                // The save key, where the keys are.
                pressKey(&sweep.window, Qt::Key_Return, row.saveModifiers);
                pressKey(&sweep.window, Qt::Key_Return);
                EXPECT_EQ(sweep.sheet(), sheet) << "the sheet went on a save with a number its field refuses";
                EXPECT_EQ(sweep.store.workspace().history.size(), changes) << "something was booked";
                if (sweep.sheet() != sheet) return;
            }
        }
    }
    if (field) putBack(&sweep.window, field, original);
}

class AmountSweepTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(AmountSweepTest, EveryNumberFieldHoldsWhatTheReaderReadsOrStaysAsTypedAndSavesNothing) {
    const SheetCase& row = GetParam();
    if (row.skip) GTEST_SKIP() << row.skip;
    for (const test::NumberStyle& style : test::numberStyles) {
        SCOPED_TRACE(style.name);
        const test::ScopedNumberLocale numbers(Locale(style.locale), true);
        Sweep sweep(windowSizes[0]);
        const std::string before = sweep.store.workspace().encoded();
        row.open(sweep);
        letEventsRun();
        const QPointer<QWidget> sheet(sweep.sheet());
        ASSERT_TRUE(sheet) << "no sheet opened";
        grow(sheet);
        for (const QPointer<TextField>& field : numberFields(sheet)) {
            if (!field || !field->isVisible() || sweep.sheet() != sheet) continue;
            SCOPED_TRACE(described(field));
            walkField(sweep, sheet, field, row);
        }
        EXPECT_EQ(sweep.store.workspace().encoded(), before) << "the walk booked something";
        while (sweep.sheet()) OverlayLayer::of(&sweep.window)->closeSheet(sweep.sheet());
        letEventsRun();
    }
}

// `figure` ("1234.56") written as the number style of `locale` writes it.
std::string writtenIn(const char* figure, const Locale& locale) {
    const std::optional<Decimal> value = Decimal::parse(figure);
    const int decimals = static_cast<int>(std::string_view(figure).size() - std::string_view(figure).find('.') - 1);
    return NumberInput::grouped(NumberInput::exact(*value, locale, decimals), decimals, locale, false);
}

// Whether the books hold `value` as a figure: as it is, or as a fraction of it where the field
// takes a percentage (a tax rate of 7.25 is held as 0.0725).
bool holdsFigure(const std::string& books, const Decimal& value) {
    for (const Decimal& stored : {value, value / Decimal(100)}) {
        const std::string text = ": " + stored.toString();
        for (std::size_t at = books.find(text); at != std::string::npos; at = books.find(text, at + 1)) {
            const char after = at + text.size() < books.size() ? books[at + text.size()] : ',';
            if (after < '0' || after > '9') return true;
        }
    }
    return false;
}

class AmountBooksTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(AmountBooksTest, TheBooksHoldTheFigureTheReaderReadsOrNothingIsBooked) {
    const SheetCase& row = GetParam();
    if (row.skip) GTEST_SKIP() << row.skip;
    const AmountSave& save = *row.amount;
    for (const test::NumberStyle& style : test::numberStyles) {
        SCOPED_TRACE(style.name);
        const test::ScopedNumberLocale numbers(Locale(style.locale), true);
        const Locale locale = Format::state().locale;
        // The figure as each style writes it, with a sign, and with a minus.
        std::vector<std::string> tried;
        for (const test::NumberStyle& other : test::numberStyles) tried.push_back(writtenIn(save.figure, Locale(other.locale)));
        tried.push_back("$" + writtenIn(save.figure, Locale("en_US")));
        tried.push_back("-" + writtenIn(save.figure, locale));
        for (const std::string& writing : tried) {
            SCOPED_TRACE('"' + writing + '"');
            Sweep sweep(windowSizes[0]);
            const std::string before = sweep.store.workspace().encoded();
            row.open(sweep);
            letEventsRun();
            const QPointer<QWidget> sheet(sweep.sheet());
            ASSERT_TRUE(sheet);
            for (const Typed& typed : save.also) {
                auto* control = sheet->findChild<QWidget*>(QString::fromLatin1(typed.field));
                ASSERT_NE(control, nullptr) << typed.field;
                if (auto* line = qobject_cast<TextField*>(control)) {
                    EXPECT_TRUE(typesAndKeeps(line, QString::fromUtf8(typed.text))) << typed.field;
                } else {
                    auto* plain = control->findChild<QPlainTextEdit*>();
                    ASSERT_NE(plain, nullptr) << typed.field << " is no field";
                    typeKeyByKey(plain, QString::fromUtf8(typed.text));
                }
            }
            for (std::size_t n = 0; n < save.picks.size(); ++n) {
                auto* select = sheet->findChild<ASelect*>(QString::fromLatin1(save.picks[n]));
                ASSERT_NE(select, nullptr) << save.picks[n];
                const QVariant chosen = select->props().selection;
                std::size_t passed = 0;
                EXPECT_TRUE(chooseOptionWhere(select, [&](const AnyOption& option) {
                    return option.value != chosen && !option.label.empty() && passed++ == n;
                })) << save.picks[n];
            }
            auto* field = sheet->findChild<TextField*>(QString::fromLatin1(save.field));
            ASSERT_TRUE(field && field->numberTakes()) << save.field << " is no number field";
            const std::optional<Decimal> read = field->numberTakes()->held(writing, locale);
            enter(&sweep.window, field, QString::fromUtf8(writing), true);
            pressKey(&sweep.window, Qt::Key_Return, save.saveModifiers);
            const std::string books = sweep.store.workspace().encoded();
            const bool saved = !sheet || sweep.sheet() != sheet;
            // The figure written the field's own style's way is saved; another writing the
            // reader reads is saved too, or the form itself refuses the number it reads (a tax
            // rate below zero) and books nothing.
            if (read && (saved || writing == writtenIn(save.figure, locale))) {
                EXPECT_TRUE(saved) << "the sheet did not save; its footer says \"" << footerStatus(sheet).toStdString()
                                   << "\", the field holds \"" << (field ? field->editor()->text().toStdString() : "")
                                   << "\""
                                   << (sweep.store.alert() ? ", alert: " + sweep.store.alert()->message.toStdString() : "");
                EXPECT_FALSE(holdsFigure(before, *read)) << "the books held the figure before";
                EXPECT_TRUE(holdsFigure(books, *read)) << "the books do not hold " << read->toString();
            } else if (read) {
                EXPECT_EQ(books, before) << "something was booked";
            } else {
                EXPECT_EQ(sweep.sheet(), sheet) << "the sheet went on a save with a number its field refuses";
                EXPECT_EQ(books, before) << "something was booked";
            }
            while (sweep.sheet()) OverlayLayer::of(&sweep.window)->closeSheet(sweep.sheet());
            letEventsRun();
        }
    }
}

// The holding `type` of the demo books.
const Holding& holdingOf(const Workspace& books, const char* type) {
    for (const Holding& holding : books.holdings)
        if (std::string(enumName(holding.type)) == type) return holding;
    return books.holdings.front();
}

// The sweep's sheets, and those whose number fields show only for one kind of record: each kind
// of trade, and a bond's and a deposit's coupon rate.
std::vector<SheetCase> amountSheets() {
    std::vector<SheetCase> cases = sheetCases();
    const auto trade = [](const char* name, const char* type, TradeKind kind) {
        return SheetCase{name, [type, kind](Sweep& s) {
                             s.edit(sheets::NewTrade{holdingOf(s.store.workspace(), type).id, kind});
                         }};
    };
    cases.push_back(trade("TradeSell", "stocks", TradeKind::sell));
    cases.push_back(trade("TradeIncome", "stocks", TradeKind::income));
    cases.push_back(trade("TradeFee", "stocks", TradeKind::fee));
    cases.push_back(trade("TradeOpening", "stocks", TradeKind::opening));
    cases.push_back(trade("TradeSplit", "stocks", TradeKind::split));
    cases.push_back(trade("TradeBondBuy", "bonds", TradeKind::buy));
    cases.push_back(trade("TradeDepositIncome", "deposits", TradeKind::income));
    for (const char* type : {"bonds", "deposits"})
        cases.push_back(SheetCase{type == std::string("bonds") ? "HoldingBond" : "HoldingDeposit", [type](Sweep& s) {
                                      s.edit(sheets::EditHolding{holdingOf(s.store.workspace(), type)});
                                  }});
    return cases;
}

// The sheets whose row says how to save them with an amount.
std::vector<SheetCase> savedWithAnAmount() {
    std::vector<SheetCase> cases = sheetCases();
    std::erase_if(cases, [](const SheetCase& row) { return !row.amount; });
    return cases;
}

const auto caseName = [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(EverySheet, AmountSweepTest, ::testing::ValuesIn(amountSheets()), caseName);
INSTANTIATE_TEST_SUITE_P(EverySheetSaved, AmountBooksTest, ::testing::ValuesIn(savedWithAnAmount()), caseName);

} // namespace
} // namespace kelvo::sheet_sweep_test
