#include <QClipboard>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/ai/AIProviderStore.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/documents/DocumentIssuing.h"
#include "core/json/JsonCoding.h"
#include "core/money/NumberInput.h"
#include "support/ProgramPaths.h"
#include "support/AmountWritings.h"
#include "support/ScopedNumberLocale.h"

#include "AmountFieldSites.h"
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
// as an amount field refuses them as they are typed: the field holds the amount before them (or
// nothing, where that had no whole digit), which the user saw. A number field keeps them.
bool onlyTooManyDecimals(const NumberTakes& takes, const std::string& writing, const Locale& locale) {
    NumberTakes anyDecimals = takes;
    anyDecimals.decimals.reset();
    return !takes.held(writing, locale) && anyDecimals.held(writing, locale);
}

// The status line of the sheet's footer; empty where the sheet has a footer of its own.
// What the sheet's footer shows: its status and the status's tone.
SheetFooter::Props footerProps(QWidget* sheet) {
    auto* footer = sheet ? sheet->findChild<SheetFooter*>() : nullptr;
    return footer ? footer->props() : SheetFooter::Props{};
}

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
    std::vector<const char*> tried(writings.begin(), writings.end());
    if (field->numberTakes()->count) tried.insert(tried.end(), test::countWritings.begin(), test::countWritings.end());
    for (const char* writing : tried) {
        for (const bool keyByKey : {true, false}) {
            if (!field || sweep.sheet() != sheet) return;
            SCOPED_TRACE(std::string("\"") + writing + "\" " + (keyByKey ? "typed key by key" : "pasted"));
            const QString text = QString::fromUtf8(writing);
            const SheetFooter::Props footerBefore = footerProps(sheet);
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
                // A field that takes a minus its form then refuses leaves the minus unmarked.
                if (writing[0] == '-') {
                    const SheetFooter::Props after = footerProps(sheet);
                    bool turnedOff = false;
                    for (std::size_t at = 0; at < after.buttons.size() && at < footerBefore.buttons.size(); ++at)
                        turnedOff |= after.buttons[at].look == SheetFooter::Look::primary &&
                                     footerBefore.buttons[at].enabled && !after.buttons[at].enabled;
                    const bool objects = turnedOff || after.tone == SheetFooter::Tone::negative ||
                                         after.tone == SheetFooter::Tone::warning;
                    EXPECT_FALSE(objects && after.status != footerBefore.status)
                        << "the field reads the minus and the form refuses it: \"" << after.status.toStdString() << '"';
                }
            } else if (keyByKey && qobject_cast<MoneyField*>(field.data()) && onlyTooManyDecimals(takes, writing, locale)) {
                EXPECT_FALSE(field->refuses()) << "it refuses \"" << field->editor()->text().toStdString() << '"';
            } else {
                EXPECT_EQ(field->editor()->text(), text) << "it was tidied into another text";
                EXPECT_TRUE(field->refuses());
                // A writing more keys could still mend ("1.5" in German, which "00" makes 1.500)
                // is marked once the field is left, as the user goes on: left with Tab, and
                // clicked again for the save.
                const bool mendable = field->refusal().isEmpty() && takes.completes(writing, locale);
                if (mendable) {
                    pressKey(&sweep.window, Qt::Key_Tab);
                    if (!field || sweep.sheet() != sheet) return;
                }
                EXPECT_FALSE(field->refusal().isEmpty()) << "it says nothing of the writing it refuses";
                EXPECT_EQ(field->editor()->accessibleDescription(), SpokenText::plain(field->refusal()));
                if (sheet->findChild<SheetFooter*>())
                    EXPECT_EQ(footerStatus(sheet), field->refusal()) << "the footer does not say why it saves nothing";
                if (mendable) {
                    QTest::mouseClick(field->editor(), Qt::LeftButton, Qt::NoModifier, field->editor()->rect().center());
                    letEventsRun();
                    EXPECT_EQ(field->editor()->text(), text) << "the text it refuses changed once left";
                }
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

// A sheet's walk: in every number style, or in one for the sheets whose walk takes longest.
struct StyleWalk {
    SheetCase row;
    std::optional<std::size_t> style;
};

inline std::ostream& operator<<(std::ostream& out, const StyleWalk& walk) { return out << walk.row.name; }

class AmountSweepTest : public ::testing::TestWithParam<StyleWalk> {};

// Opens the number fields a sheet shows only once asked: a discount on its lines, and a rate
// typed over the books' own.
void openNumberFields(QWidget* sheet) {
    static const std::set<QString> openers{QStringLiteral("editorAddDiscount"), QStringLiteral("recurringAddDiscount"),
                                           QStringLiteral("editRate"),          QStringLiteral("changeRate"),
                                           QStringLiteral("tradeRateChange"),   QStringLiteral("recurringRateChange")};
    std::vector<QPointer<QWidget>> found;
    for (QWidget* widget : sheet->findChildren<QWidget*>())
        if (openers.contains(widget->objectName()) && widget->isVisible()) found.emplace_back(widget);
    for (const QPointer<QWidget>& opener : found) {
        if (!opener || !opener->isVisible()) continue;
        bringIntoView(opener);
        click(opener);
    }
}

TEST_P(AmountSweepTest, EveryNumberFieldHoldsWhatTheReaderReadsOrStaysAsTypedAndSavesNothing) {
    const SheetCase& row = GetParam().row;
    if (row.skip) GTEST_SKIP() << row.skip;
    for (std::size_t at = 0; at < test::numberStyles.size(); ++at) {
        if (GetParam().style && *GetParam().style != at) continue;
        const test::NumberStyle& style = test::numberStyles[at];
        SCOPED_TRACE(style.name);
        const test::ScopedNumberLocale numbers(Locale(style.locale), true);
        Sweep sweep(windowSizes[0]);
        row.open(sweep);
        letEventsRun();
        const std::string before = sweep.store.workspace().encoded();
        const QPointer<QWidget> sheet(sweep.sheet());
        ASSERT_TRUE(sheet) << "no sheet opened";
        grow(sheet);
        openNumberFields(sheet);
        std::set<std::string> walked;
        for (const QPointer<TextField>& field : numberFields(sheet)) {
            if (!field || !field->isVisible() || sweep.sheet() != sheet) continue;
            SCOPED_TRACE(described(field));
            EXPECT_FALSE(field->objectName().isEmpty()) << "a number field without a name";
            walked.insert(test::numberFieldKind(field->objectName()));
            walkField(sweep, sheet, field, row);
        }
        // The fields the census says this sheet's walk reaches.
        for (const std::string& kind : test::fieldsWalkedBy(row.name))
            EXPECT_TRUE(walked.contains(kind)) << "no " << kind << " was walked";
        EXPECT_TRUE(sweep.store.workspace().encoded() == before) << "the walk booked something";
        while (sweep.sheet()) OverlayLayer::of(&sweep.window)->closeSheet(sweep.sheet());
        letEventsRun();
    }
}

// `figure` ("1234.56") written as the number style of `locale` writes it.
std::string writtenIn(const char* figure, const Locale& locale) {
    const std::optional<Decimal> value = Decimal::parse(figure);
    const std::string_view written(figure);
    const int decimals = written.find('.') == std::string_view::npos
                             ? 0
                             : static_cast<int>(written.size() - written.find('.') - 1);
    return NumberInput::grouped(NumberInput::exact(*value, locale, decimals), decimals, locale, false);
}

// The digits of `figure` ("1234") written as Arabic-Indic digits ("١٢٣٤").
std::string arabicIndic(const char* figure) {
    QString written;
    for (const char* at = figure; *at; ++at)
        written += *at >= '0' && *at <= '9' ? QChar(0x0660 + (*at - '0')) : QChar::fromLatin1(*at);
    return written.toStdString();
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
        // A count in Arabic-Indic digits, which its field reads as the same number.
        if (save.count) tried.push_back(arabicIndic(save.figure));
        for (const std::string& writing : tried) {
            SCOPED_TRACE('"' + writing + '"');
            Sweep sweep(windowSizes[0]);
            const auto storedText = [&] { return save.stored ? save.stored(sweep) : sweep.store.workspace().encoded(); };
            row.open(sweep);
            letEventsRun();
            const std::string before = storedText();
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
            std::optional<Decimal> read = field->numberTakes()->held(writing, locale);
            if (read && save.size) read = read->magnitude();
            enter(&sweep.window, field, QString::fromUtf8(writing), true);
            pressKey(&sweep.window, Qt::Key_Return, save.saveModifiers);
            letEventsRun();
            const std::string books = storedText();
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
                EXPECT_TRUE(books == before) << "something was booked";
            } else {
                EXPECT_EQ(sweep.sheet(), sheet) << "the sheet went on a save with a number its field refuses";
                EXPECT_TRUE(books == before) << "something was booked";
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

// A currency of the books other than their own.
CurrencyCode otherCurrency(const Workspace& books) {
    return books.reporting == CurrencyCode::eur() ? CurrencyCode::usd() : CurrencyCode::eur();
}

// A holding kept in another currency than the books': the books' own, else a copy of their first
// added in euros.
Uuid foreignHolding(Sweep& s) {
    for (const Holding& holding : s.store.workspace().holdings)
        if (holding.currency != s.store.workspace().reporting) return holding.id;
    Holding copy = holdingOf(s.store.workspace(), "stocks");
    copy.id = Uuid::random();
    copy.currency = otherCurrency(s.store.workspace());
    s.store.update([copy](Workspace& books) { books.holdings.append(copy); });
    return copy.id;
}

// A customer billed in another currency than the books'.
Uuid foreignCustomer(const Workspace& books) {
    for (const Contact& contact : books.contacts)
        if (contact.kind != Contact::Kind::vendor && contact.currency && *contact.currency != books.reporting)
            return contact.id;
    ADD_FAILURE() << "no customer is billed in another currency";
    return Uuid();
}

// An invoice to a customer in another currency with more than a thousand left to pay: the
// books' first draft of one issued, as the demo books have paid every one they issued.
Uuid owingForeignInvoice(Sweep& s) {
    const Workspace& books = s.store.workspace();
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.status != DocumentStatus::draft || document.isQuote() ||
            document.isCreditNote() || document.hasPlan() || document.currency == books.reporting)
            continue;
        const Uuid id = document.id;
        EXPECT_TRUE(s.store.perform(QStringLiteral("Issue"), [id](Workspace& changed) { issue(changed, id); }));
        break;
    }
    return owing(s.store.workspace(), DocumentKind::invoice, true);
}

// The demo books' first goal of `metric`.
std::optional<Goal> goalOf(const Workspace& books, GoalMetricKind metric) {
    for (const Goal& goal : books.goals)
        if (goal.metric.kind() == metric) return goal;
    ADD_FAILURE() << "no goal follows " << enumName(metric);
    return std::nullopt;
}

// The first change of the first scenario, made a change of `kind` by `value`.
sheets::EditAdjustment adjustmentOf(const Workspace& books, Adjustment::Kind kind, const char* value) {
    const Scenario& scenario = books.scenarios.front();
    Adjustment change = scenario.adjustments.front();
    change.kind = kind;
    change.value = *Decimal::parse(value);
    return sheets::EditAdjustment{scenario.id, change};
}

// A provider of the user's own with one priced model and a limit, stored where the window's
// provider sheet finds it: the same provider each time, as each walk left it replaced.
Uuid walkedProvider() {
    static const Uuid id = Uuid::random();
    const AIModel model{"walk-model", "Walk model", std::nullopt, 3.0,          15.0,
                        std::nullopt, false,        std::nullopt, std::nullopt, std::nullopt};
    AIProviderStore::shared().save(AIProvider(id, AIProviderKind::openai, "Walk provider", std::nullopt, {model}, 20.0, "abcd"),
                                   std::nullopt, nullptr, {});
    return id;
}

// What the preferences hold of the providers, as the provider store writes it.
std::string storedProviders(Sweep&) { return encodeJson(AIProviderStore::shared().providers(), JsonWriteOptions{true}); }

// `item` making an invoice of its first line alone.
RecurringItem oneLine(RecurringItem item) {
    if (item.invoice) item.invoice->lines.resize(1);
    return item;
}

// A recurring item not yet in the books that ends after five runs, starting tomorrow: the books'
// first made again under a new id and name.
RecurringItem newItemEndingAfter(Sweep& s) {
    RecurringItem item = s.store.workspace().recurring.front();
    item.id = Uuid::random();
    item.name = "Sweep times";
    item.start = s.store.today().addingDays(1);
    item.generatedThrough.reset();
    item.end.reset();
    item.times = 5;
    return item;
}

// The new-workspace sheet with `style` of tax on sales chosen, its save panel naming a file.
std::function<void(Sweep&)> newWorkspace(TaxStyle style) {
    return [style](Sweep& s) {
        s.answerSavePanels();
        s.own([&](const std::function<void()>& close) {
            auto* sheet = new NewWorkspaceSheet(s.store);
            sheet->onClose = close;
            NewWorkspaceForm form = sheet->form();
            form.tax = style;
            sheet->setForm(form);
            return sheet;
        });
    };
}

// The sweep's sheets, and those whose number fields show only for one kind of record or one
// state of the sheet: each kind of trade and a trade in another currency, a bond's and a
// deposit's coupon rate, a provider's prices and limit, a percentage goal, a one-time and a
// percentage change of a scenario, a value typed as an amount, tax on sales chosen for new
// books, and an invoice, a payment and recurring items in another currency than the books'.
std::vector<SheetCase> amountSheets() {
    std::vector<SheetCase> cases = sheetCases();
    // The long invoice and recurring invoice are long for the sweep of the sheets' layout; here
    // each kind of field is walked once, so a line each keeps the keys quick.
    for (SheetCase& row : cases) {
        if (row.name == std::string("InvoiceLong"))
            row.open = [](Sweep& s) {
                BusinessDocument document = *s.records.longInvoice;
                document.lines.resize(1);
                s.edit(sheets::Document{DocumentKind::invoice, document});
            };
        if (row.name == std::string("RecurringInvoiceLines"))
            row.open = [](Sweep& s) { s.edit(sheets::Recurring{oneLine(*s.records.recurringInvoice)}); };
    }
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
    cases.push_back({"TradeForeign", [](Sweep& s) { s.edit(sheets::NewTrade{foreignHolding(s), TradeKind::buy}); }});
    for (const char* type : {"bonds", "deposits"})
        cases.push_back(SheetCase{.name = type == std::string("bonds") ? "HoldingBond" : "HoldingDeposit",
                                  .open = [type](Sweep& s) {
                                      s.edit(sheets::EditHolding{holdingOf(s.store.workspace(), type)});
                                  },
                                  .amount = AmountSave{.field = "holdingRate", .figure = "4.375"}});
    cases.push_back({.name = "AIProviderModels",
                     .open = [](Sweep& s) { s.edit(sheets::AIProvider{AIProviderKind::openai, walkedProvider(), 3}); },
                     .saveModifiers = Qt::ControlModifier,
                     .amount = AmountSave{.field = "monthlyLimit", .saveModifiers = Qt::ControlModifier, .stored = storedProviders}});
    cases.push_back({.name = "GoalPercent",
                     .open = [](Sweep& s) {
                         s.edit(sheets::EditGoal{goalOf(s.store.workspace(), GoalMetricKind::overdueShare)});
                     },
                     .amount = AmountSave{.field = "goalAmountPlain", .figure = "12.5"}});
    cases.push_back({.name = "AdjustmentOnce",
                     .open = [](Sweep& s) { s.edit(adjustmentOf(s.store.workspace(), Adjustment::Kind::oneTime, "500")); },
                     .amount = AmountSave{.field = "adjustmentOnceAmount"}});
    cases.push_back({.name = "AdjustmentPercent",
                     .open = [](Sweep& s) {
                         s.edit(adjustmentOf(s.store.workspace(), Adjustment::Kind::changeIncome, "0.1"));
                     },
                     .amount = AmountSave{.field = "adjustmentPercent", .figure = "12.5"}});
    cases.push_back({.name = "CompanyValueFixed", .open = [](Sweep& s) {
                         s.store.update([](Workspace& books) {
                             CompanyValuation valuation = books.valuation.value_or(CompanyValuation{});
                             valuation.basis = CompanyValuation::Basis::fixed;
                             books.valuation = valuation;
                         });
                         s.edit(sheets::CompanyValue{});
                     },
                     .amount = AmountSave{.field = "companyValueAmount"}});
    cases.push_back({.name = "NewWorkspaceVAT",
                     .open = newWorkspace(TaxStyle::vat),
                     .opensOn = "businessName",
                     .amount = AmountSave{.field = "taxRate", .figure = "7.25", .also = {{"businessName", "Sweep Books"}}}});
    // The counts: how often and how many times a new recurring item runs, and a new contact's
    // payment terms, each saved with the count typed every way.
    cases.push_back({.name = "RecurringEvery",
                     .open = [](Sweep& s) { s.edit(sheets::Recurring{}); },
                     .saveModifiers = Qt::ControlModifier,
                     .amount = AmountSave{.field = "recurringEvery",
                                          .figure = "293",
                                          .also = {{"recurringName", "Sweep retainer"}, {"recurringAmount", "12"}},
                                          .picks = {"recurringDebit", "recurringCredit"},
                                          .saveModifiers = Qt::ControlModifier,
                                          .count = true}});
    cases.push_back({.name = "RecurringTimes",
                     .open = [](Sweep& s) { s.edit(sheets::Recurring{newItemEndingAfter(s)}); },
                     .saveModifiers = Qt::ControlModifier,
                     .amount = AmountSave{.field = "recurringTimes",
                                          .figure = "4321",
                                          .saveModifiers = Qt::ControlModifier,
                                          .count = true}});
    cases.push_back({.name = "ContactTerms",
                     .open = [](Sweep& s) { s.edit(sheets::EditContact{}); },
                     .amount = AmountSave{.field = "contactEditorTerms",
                                          .figure = "2345",
                                          .also = {{"contactEditorName", "Sweep Studio"}},
                                          .count = true}});
    cases.push_back({.name = "NewWorkspaceSalesTax", .open = newWorkspace(TaxStyle::salesTax), .opensOn = "businessName"});
    cases.push_back({.name = "InvoiceForeign",
                     .open = [](Sweep& s) {
                         s.edit(sheets::NewDocument{DocumentKind::invoice, foreignCustomer(s.store.workspace())});
                     },
                     .saveModifiers = Qt::ControlModifier});
    cases.push_back({.name = "PaymentForeign",
                     .open = [](Sweep& s) {
                         s.edit(sheets::Payment{owingForeignInvoice(s)});
                     },
                     // In rupiah, which has no decimals.
                     .amount = AmountSave{.field = "amountText", .figure = "1234567", .picks = {"paymentAccount"}}});
    cases.push_back({.name = "RecurringForeign",
                     .open = [](Sweep& s) { s.edit(sheets::Recurring{s.records.foreignRecurring}); },
                     .saveModifiers = Qt::ControlModifier});
    cases.push_back({.name = "RecurringForeignInvoice",
                     .open =
                         [](Sweep& s) {
                             RecurringItem item = oneLine(*s.records.recurringInvoice);
                             item.amount.currency = otherCurrency(s.store.workspace());
                             s.edit(sheets::Recurring{item});
                         },
                     .saveModifiers = Qt::ControlModifier});
    return cases;
}

// The sheets whose row says how to save them with an amount, and a provider's price saved.
std::vector<SheetCase> savedWithAnAmount() {
    std::vector<SheetCase> cases = amountSheets();
    std::erase_if(cases, [](const SheetCase& row) { return !row.amount; });
    cases.push_back({.name = "AIProviderPrice",
                     .open = [](Sweep& s) { s.edit(sheets::AIProvider{AIProviderKind::openai, walkedProvider(), 3}); },
                     .amount = AmountSave{.field = "price-walk-model|in",
                                          .saveModifiers = Qt::ControlModifier,
                                          .stored = storedProviders}});
    return cases;
}

// The census: every place under src/app that makes a number field (the kit's number field, its
// amount field, or a field made on either) is counted per file, and each file's fields are named
// with the walks that reach them. A new field, a new file making one or a new kind of number
// field fails here until it is named with a walk, and each walk fails while it misses one of
// its fields; so no field is left out of the walks, whatever state of its sheet shows it.
TEST(AmountFieldCensus, EveryNumberFieldTheProgramMakesIsReachedByAWalk) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(test::sourceFolder()) / "src" / "app";
    std::map<std::string, std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        sources[entry.path().lexically_relative(root).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(sources.empty()) << root;
    // The kinds of number field: the kit's two and every class made on one of them.
    std::set<std::string> kinds{"NumberField", "MoneyField"};
    const std::regex derived(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
    for (std::size_t before = 0; before != kinds.size();) {
        before = kinds.size();
        for (const auto& [file, text] : sources)
            for (std::size_t at = text.find(": public "); at != std::string::npos; at = text.find(": public ", at + 1)) {
                const std::size_t line = text.rfind('\n', at) + 1;
                const std::string declared = text.substr(line, text.find('\n', at) - line);
                std::smatch match;
                if (std::regex_search(declared, match, derived) && kinds.contains(match[2].str()))
                    kinds.insert(match[1].str());
            }
    }
    // A place that makes one: `new` of a kind, or a maker of fields given the kind (`make<Kind>(`).
    const auto count = [&kinds](const std::string& text) {
        const auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        int found = 0;
        for (const std::string& kind : kinds) {
            for (const std::string& made : {"new " + kind, "<" + kind + ">("})
                for (std::size_t at = text.find(made); at != std::string::npos; at = text.find(made, at + 1)) {
                    const std::size_t after = at + made.size();
                    if (made.back() == '(' || after == text.size() || !identifier(text[after])) ++found;
                }
        }
        return found;
    };
    std::map<std::string, int> places;
    for (const auto& [file, text] : sources) {
        if (file.starts_with("views/kit/controls/Fields.")) continue; // the kit's own
        if (const int made = count(text); made > 0) places[file] = made;
    }
    std::set<std::string> walks{test::screensWalk};
    for (const SheetCase& row : amountSheets()) walks.insert(row.name);
    std::set<std::string> listed;
    for (const test::NumberFieldMaker& maker : test::numberFieldMakers()) {
        SCOPED_TRACE(maker.file);
        listed.insert(maker.file);
        EXPECT_EQ(places[maker.file], maker.places) << "its number fields changed: name each with the walk that reaches it";
        for (const test::NumberFieldSite& site : maker.fields) {
            EXPECT_NE(sources[maker.file].find(std::string("\"") + site.field), std::string::npos)
                << "it names no field " << site.field;
            EXPECT_FALSE(site.walks.empty()) << site.field << " is walked by nothing";
            for (const char* walk : site.walks) EXPECT_TRUE(walks.contains(walk)) << "no walk " << walk;
        }
    }
    for (const auto& [file, count] : places)
        EXPECT_TRUE(listed.contains(file)) << file << " makes " << count << " number fields no walk is told of";
}

// The walks: a sheet each, and a sheet and a number style each for those whose fields take the
// longest to type into (a form of many parts made again at each key), so each test is short
// on busy cores.
std::vector<StyleWalk> styleWalks() {
    static const std::set<std::string> longest{"InvoiceLong", "RecurringInvoiceLines", "RecurringForeignInvoice",
                                               "EntryPostedJournalLong", "RecurringForeign", "InvoiceForeign",
                                               "RecurringTimes"};
    std::vector<StyleWalk> walks;
    for (const SheetCase& row : amountSheets()) {
        if (!longest.contains(row.name)) {
            walks.push_back({row, std::nullopt});
            continue;
        }
        for (std::size_t style = 0; style < test::numberStyles.size(); ++style) walks.push_back({row, style});
    }
    return walks;
}

const auto walkName = [](const ::testing::TestParamInfo<StyleWalk>& info) {
    const std::optional<std::size_t>& style = info.param.style;
    return std::string(info.param.row.name) + (style ? "_" + std::string(test::numberStyles[*style].locale) : "");
};
const auto caseName = [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(EverySheet, AmountSweepTest, ::testing::ValuesIn(styleWalks()), walkName);
INSTANTIATE_TEST_SUITE_P(EverySheetSaved, AmountBooksTest, ::testing::ValuesIn(savedWithAnAmount()), caseName);

} // namespace
} // namespace kelvo::sheet_sweep_test
