#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/investments/RenameNameSheet.h"
#include "app/views/investments/CompanyValueSheet.h"
#include "app/views/investments/HoldingEditor.h"
#include "app/views/investments/HoldingPanel.h"
#include "app/views/investments/InvestmentsScreens.h"
#include "app/views/investments/HoldingsTable.h"
#include "app/views/investments/InvestmentSettingsSheet.h"
#include "app/views/investments/model/InvestmentSettingsForm.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/PricesSheet.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/investments/TradeImportSheet.h"
#include "app/views/investments/TypeTile.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "core/books/InvestmentError.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/tradefiles/TradeFile.h"
#include "support/ScopedLanguage.h"
#include "support/ScreenListTesting.h"
#include "support/SharedTestData.h"
#include "support/SheetInput.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_widgets_test {
namespace {

using namespace investments_test;

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// Types `text` into `field` key by key and checks what the user then sees: the text as typed,
// the focus still in the field and the caret at its end.
void typeInto(TextField* field, const QString& text) {
    ASSERT_TRUE(field);
    typeKeyByKey(field->editor(), text);
    EXPECT_EQ(field->editor()->text(), text);
    EXPECT_TRUE(field->editor()->hasFocus()) << "the field lost the focus";
    EXPECT_EQ(field->editor()->cursorPosition(), text.size());
}

// Every control of `sheet` the keyboard reaches has a name for screen readers (its label's
// text, or what the icon means).
void expectEveryControlNamed(const QWidget* sheet) {
    for (const QWidget* control : sheet->findChildren<QWidget*>()) {
        // A scroll area holds controls and is none; a button is named by its title.
        if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractScrollArea*>(control))
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        EXPECT_FALSE(control->accessibleName().isEmpty() && (!button || button->text().isEmpty()))
            << control->metaObject()->className() << " \"" << control->objectName().toStdString() << "\" has no name";
    }
}

class InvestmentsWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }
    StoreFixture fixture;
};

TEST_F(InvestmentsWidgets, ThePanelStandsBesideTheTableFrom960AndInItsPlaceBelow) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "1", "10");
    AppStore& store = fixture.over(b.books, b.today);
    for (const auto& [width, alone] : std::vector<std::pair<int, bool>>{{959, true}, {960, false}}) {
        SCOPED_TRACE(width);
        ViewContext context;
        context.setContentWidth(width);
        InvestmentsPageState state;
        state.selectedID = stock.id;
        InvestmentsView page(store, context, state);
        page.resize(width, 800);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        EXPECT_EQ(page.table()->isVisibleTo(&page), !alone);
        EXPECT_EQ(store.pageRoom()->wants, 960);
        auto* close = page.panel()->findChild<QWidget*>(QStringLiteral("holdingPanelClose"));
        ASSERT_TRUE(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        settle();
        EXPECT_FALSE(page.panel());
        EXPECT_EQ(store.pageRoom()->wants, 560);
    }
}

// The holdings table says what each line shows in the columns that fit: the header the column
// titles, a holding its name, then each figure after its column's title, the quantity and the
// last price only where the table has room for them.
TEST_F(InvestmentsWidgets, AHoldingsLineSaysTheColumnsItShows) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "4", "10");
    setPrice(b.books, Decimal(12), stock.id, b.today);
    AppStore& store = fixture.over(b.books, b.today);
    for (const int width : {1400, 420}) {
        SCOPED_TRACE(width);
        ViewContext context;
        context.setContentWidth(width);
        InvestmentsView page(store, context, {});
        page.resize(width, 800);
        page.show();
        settle();
        HoldingsTable* table = page.table();
        const HoldingsTable::Props& props = table->props();
        const bool figures = props.fit != HoldingsTableFit::valueAndGainOnly;
        EXPECT_EQ(figures, width == 1400);
        QStringList titles{"Name"};
        if (props.fit == HoldingsTableFit::full) titles << "Held at";
        if (figures)
            titles << "Quantity"
                   << "Last price";
        titles << "Value"
               << "Gain";
        bool row = false;
        for (std::size_t line = 0; line < props.items.size(); ++line) {
            const QString spoken =
                table->model()->index(static_cast<int>(line), 0).data(Qt::AccessibleTextRole).toString();
            const HoldingsTableItem& item = props.items[line];
            if (item.kind == HoldingsTableItem::Kind::header) EXPECT_EQ(spoken, titles.join(", "));
            if (!item.row) continue;
            row = true;
            EXPECT_TRUE(spoken.startsWith("Stock, ")) << spoken.toStdString();
            EXPECT_EQ(spoken.contains("Quantity " + item.row->quantity + ", Last price " + item.row->price), figures)
                << spoken.toStdString();
            EXPECT_TRUE(spoken.contains("Value " + item.row->value + ", Gain " + item.row->gain))
                << spoken.toStdString();
        }
        EXPECT_TRUE(row);
    }
}

// The value column and the chart's line say what a holding is worth, which Japanese and Chinese
// name apart from the value of a field (値, 值) that the activity log and the provider's headers
// show.
TEST_F(InvestmentsWidgets, TheValueColumnSaysWhatAHoldingIsWorth) {
    struct Case {
        AppLanguage language;
        const char* header;
    };
    for (const Case& c : {Case{AppLanguage::ja, "名前, 保管先, 数量, 直近の価格, 評価額, 損益"},
                          Case{AppLanguage::zh, "名称, 托管于, 数量, 最新价格, 价值, 盈亏"}}) {
        SCOPED_TRACE(std::string(enumName(c.language)));
        const test::ScopedLanguage inLanguage(c.language);
        Books b;
        const Holding stock = b.holding("Stock");
        b.put(TradeKind::buy, stock, "2026-01-10", "4", "10");
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        context.setContentWidth(1400);
        InvestmentsView page(store, context, {});
        page.resize(1400, 800);
        page.show();
        settle();
        HoldingsTable* table = page.table();
        ASSERT_EQ(table->props().fit, HoldingsTableFit::full);
        const auto& items = table->props().items;
        const auto header = std::find_if(items.begin(), items.end(), [](const HoldingsTableItem& item) {
            return item.kind == HoldingsTableItem::Kind::header;
        });
        ASSERT_NE(header, items.end());
        const int line = static_cast<int>(header - items.begin());
        EXPECT_EQ(table->model()->index(line, 0).data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(c.header));
        EXPECT_NE(kelvo::tr("Value"), kelvo::trc("Value", "worth")) << "a field's value keeps its own word";
    }
}

// The panel's activity shows each trade's date whole, a long Arabic month ("ديسمبر") too, in one
// column as wide in every row.
TEST_F(InvestmentsWidgets, TheActivitysDatesShowWhole) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        SCOPED_TRACE(std::string(enumName(language)));
        const test::ScopedLanguage inLanguage(language);
        Books b;
        const Holding stock = b.holding("Stock");
        b.put(TradeKind::buy, stock, "2026-01-10", "1", "10");
        b.put(TradeKind::buy, stock, "2025-12-20", "1", "10");
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        context.setContentWidth(1200);
        InvestmentsPageState state;
        state.selectedID = stock.id;
        InvestmentsView page(store, context, state);
        page.resize(1200, 800);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        const QList<TextLabel*> dates = page.panel()->findChildren<TextLabel*>(QStringLiteral("holdingTradeDate"));
        ASSERT_EQ(dates.size(), 2);
        for (const TextLabel* date : dates) {
            EXPECT_LE(date->fontMetrics().horizontalAdvance(date->text()), date->width())
                << "the date is cut: " << date->text().toStdString();
            EXPECT_EQ(date->width(), dates.front()->width());
        }
    }
}

// A sell of more than is held says under its quantity how many were held, or, before any buy,
// that there was nothing to sell.
TEST_F(InvestmentsWidgets, ASellOfMoreThanHeldSaysWhatWasHeldOrThatNothingWas) {
    for (const auto& [held, note] : {std::pair{"", "Nothing held to sell on this date"},
                                     std::pair{"2", "More than the 2 shares held"}}) {
        SCOPED_TRACE(note);
        Books b;
        const Holding stock = b.holding("Stock");
        if (*held) (void)b.put(TradeKind::buy, stock, "2026-01-10", held, "25");
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        SheetInWindow shown(new TradeEditor(store, context, std::nullopt, stock.id, TradeKind::sell, b.today, [] {}),
                            windowSizes[0].size);
        auto* quantity = shown.find<NumberField>("tradeQuantity");
        ASSERT_TRUE(quantity);
        typeKeyByKey(quantity->editor(), QStringLiteral("5"));
        letEventsRun();
        auto* line = shown.find<QLabel>("tradeOversold");
        ASSERT_TRUE(line && line->isVisible());
        EXPECT_EQ(line->text().toStdString(), note);
        // The button row asks for the fix in the negative red, Record sale off.
        auto* status = shown.find<TextLabel>("sheetStatus");
        ASSERT_TRUE(status && status->isVisible());
        EXPECT_EQ(status->text(), QStringLiteral("Fix the quantity to record the sale"));
        EXPECT_EQ(status->role(), ColorRole::negative);
        EXPECT_FALSE(shown.button("tradeSave")->isEnabled());
    }
}

// A sale's preview shows its lines whole at both window sizes, also where a language says how the
// cost was taken at more length than the card is wide (French).
TEST_F(InvestmentsWidgets, ASalesPreviewShowsItsLinesWholeInALongerLanguage) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        const test::ScopedLanguage inFrench(AppLanguage::fr);
        Books b;
        const Holding stock = b.holding("Orange SA");
        (void)b.put(TradeKind::buy, stock, "2026-01-10", "100", "10");
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        SheetInWindow shown(new TradeEditor(store, context, std::nullopt, stock.id, TradeKind::sell, b.today, [] {}),
                            size.size);
        auto* quantity = shown.find<NumberField>("tradeQuantity");
        auto* price = shown.find<NumberField>("tradePrice");
        ASSERT_TRUE(quantity && price);
        typeKeyByKey(quantity->editor(), QStringLiteral("40"));
        typeKeyByKey(price->editor(), QStringLiteral("12"));
        letEventsRun();
        auto* preview = shown.find<QWidget>("tradePreview");
        ASSERT_TRUE(preview && preview->isVisible());
        int lines = 0;
        for (const TextLabel* label : preview->findChildren<TextLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            ++lines;
            EXPECT_EQ(label->shownText(), label->text()) << "cut: " << label->shownText().toStdString();
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
        }
        EXPECT_GE(lines, 4);
    }
}

TEST_F(InvestmentsWidgets, SavingATradeRecordsItAndClosesTheEditor) {
    Books b;
    const Holding stock = b.holding("Stock");
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    bool closed = false;
    TradeEditor editor(store, context, std::nullopt, stock.id, TradeKind::buy, b.today, [&closed] { closed = true; });
    editor.show();
    settle();
    typeInto(editor.findChild<NumberField*>(QStringLiteral("tradeQuantity")), QStringLiteral("4"));
    typeInto(editor.findChild<NumberField*>(QStringLiteral("tradePrice")), QStringLiteral("25"));
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(closed);
    ASSERT_EQ(store.workspace().trades.size(), 1U);
    EXPECT_EQ(store.workspace().trades[0].quantity, dec("4"));

    bool refusedClosed = false;
    TradeEditor refused(store, context, std::nullopt, stock.id, TradeKind::buy, b.today,
                        [&refusedClosed] { refusedClosed = true; });
    EXPECT_FALSE(refused.save()) << "a buy without quantity and price is not recorded";
    EXPECT_FALSE(refusedClosed);
    EXPECT_EQ(store.workspace().trades.size(), 1U);
}

// A buy of a holding priced in euros, typed key by key in a real window: each field keeps the
// focus and shows what was typed (the rate "0.92" too, whether the books have a rate for the
// day or not), "Record buy" turns on only once a quantity, a price and a rate are there, and the trade
// recorded is what the fields showed.
TEST_F(InvestmentsWidgets, ABuyTypedKeyByKeyKeepsEachFieldAndRecordsWhatWasTyped) {
    for (const WindowSize& size : windowSizes) {
        for (const bool bookRate : {true, false}) {
            SCOPED_TRACE(std::string(size.name) + (bookRate ? ", a rate in the books" : ", no rate in the books"));
            Books b;
            if (bookRate) b.rate(CurrencyCode::eur(), "2026-01-01", "0.95");
            const Holding stock = b.holding("Airbus", InvestmentType::stocks, CurrencyCode::eur());
            AppStore& store = fixture.over(b.books, b.today);
            ViewContext context;
            int closed = 0;
            SheetInWindow shown(new TradeEditor(store, context, std::nullopt, stock.id, TradeKind::buy, b.today,
                                                [&] { ++closed; }),
                                size.size);
            auto* record = shown.button("tradeSave");
            auto* quantity = shown.find<NumberField>("tradeQuantity");
            auto* price = shown.find<NumberField>("tradePrice");
            auto* rate = shown.find<NumberField>("tradeRate");
            ASSERT_TRUE(record && quantity && price && rate);
            EXPECT_EQ(record->text(), QStringLiteral("Record buy"));
            EXPECT_FALSE(record->isEnabled()) << "nothing typed";
            typeInto(quantity, QStringLiteral("10"));
            EXPECT_FALSE(record->isEnabled()) << "no price yet";
            typeInto(price, QStringLiteral("25.5"));
            EXPECT_EQ(record->isEnabled(), bookRate) << "without a rate of the day the buy waits for one";
            if (bookRate) {
                EXPECT_FALSE(rate->isVisible()) << "the books' rate is used until Change";
                auto* change = shown.find<QWidget>("tradeRateChange");
                ASSERT_TRUE(change && change->isVisible());
                QTest::mouseClick(change, Qt::LeftButton);
                letEventsRun();
            }
            ASSERT_TRUE(rate->isVisible());
            typeKeyByKey(rate->editor(), QStringLiteral("0.92"));
            EXPECT_EQ(rate->editor()->text(), QStringLiteral("0.92"));
            EXPECT_TRUE(rate->editor()->hasFocus()) << "the rate field lost the focus";
            EXPECT_EQ(rate->editor()->cursorPosition(), 4);
            EXPECT_TRUE(record->isEnabled());
            EXPECT_TRUE(isOnScreen(record));
            QTest::mouseClick(record, Qt::LeftButton);
            letEventsRun();
            EXPECT_EQ(closed, 1);
            ASSERT_EQ(store.workspace().trades.size(), 1U);
            const InvestmentTrade& trade = store.workspace().trades[0];
            EXPECT_EQ(trade.quantity, dec("10"));
            EXPECT_EQ(trade.price, dec("25.5"));
            EXPECT_EQ(trade.rate, dec("0.92"));
        }
    }
}

// The main window over the investments screens, with a new buy of the books' first holding
// open in its sheet, as the page's "Record trade" opens it.
struct TradeInWindow {
    ShellServices services;
    std::unique_ptr<MainWindow> window;
    AppStore& store;
    TradeInWindow(AppStore& opened, QSize size) : store(opened) {
        ScreenRegistry screens = ScreenListTesting::registry(services);
        registerInvestmentsScreens(screens);
        window = std::make_unique<MainWindow>(store, services);
        window->resize(size);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        store.setSheet(EditorSheet{sheets::NewTrade{std::nullopt, TradeKind::buy}});
        letEventsRun();
    }
    // The open sheet's widget of type `T` named `name`, the sheet itself included; none while no
    // such sheet is open.
    template <typename T>
    T* find(const char* name) const {
        QWidget* sheet = OverlayLayer::of(window->root())->sheet();
        if (!sheet) return nullptr;
        if (auto* itself = qobject_cast<T*>(sheet); itself && sheet->objectName() == QLatin1String(name)) return itself;
        return sheet->findChild<T*>(QString::fromLatin1(name));
    }
    StyledButton* button(const char* name) const {
        QWidget* sheet = OverlayLayer::of(window->root())->sheet();
        auto* footer = sheet ? sheet->findChild<SheetFooter*>() : nullptr;
        return footer ? footer->button(QString::fromLatin1(name)) : nullptr;
    }
};

// "+ New holding…" in the middle of a trade: the holding editor takes the sheet's place, and
// once the holding is added the trade is back with it chosen and every figure as typed, at
// both sizes; left without adding (Cancel or Escape) the trade is back as it was.
TEST_F(InvestmentsWidgets, ANewHoldingAddedFromATradeGivesTheTradeBackWithItChosen) {
    enum class Leave { add, cancel, escape };
    for (const WindowSize& size : windowSizes) {
        for (const Leave leave : {Leave::add, Leave::cancel, Leave::escape}) {
            SCOPED_TRACE(std::string(size.name) + (leave == Leave::add ? ", added" : leave == Leave::cancel ? ", cancelled" : ", escaped"));
            Books b;
            const Holding first = b.holding("Airbus", InvestmentType::stocks);
            AppStore& store = fixture.over(b.books, b.today);
            TradeInWindow w(store, size.size);
            ASSERT_TRUE(w.find<TradeEditor>("tradeEditor"));
            EXPECT_TRUE(typesAndKeeps(w.find<NumberField>("tradeQuantity"), QStringLiteral("12")));
            EXPECT_TRUE(typesAndKeeps(w.find<NumberField>("tradePrice"), QStringLiteral("41.5")));
            auto* add = w.find<QWidget>("tradeNewHolding");
            ASSERT_TRUE(add);
            bringIntoView(add);
            QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
            letEventsRun();
            ASSERT_TRUE(w.find<HoldingEditor>("holdingEditor")) << "the holding editor took the sheet's place";
            EXPECT_FALSE(w.find<TradeEditor>("tradeEditor"));
            EXPECT_TRUE(typesAndKeeps(w.find<TextField>("holdingName"), QStringLiteral("Vanguard S&P 500")));
            if (leave == Leave::add) {
                auto* save = w.button("holdingSave");
                ASSERT_TRUE(save && save->isEnabled() && isOnScreen(save));
                QTest::mouseClick(save, Qt::LeftButton);
            } else if (leave == Leave::cancel) {
                auto* cancel = w.button("holdingCancel");
                ASSERT_TRUE(cancel && isOnScreen(cancel));
                QTest::mouseClick(cancel, Qt::LeftButton);
            } else {
                pressKey(w.find<TextField>("holdingName")->editor(), Qt::Key_Escape);
            }
            letEventsRun();
            ASSERT_TRUE(w.find<TradeEditor>("tradeEditor")) << "the trade is back";
            auto* quantity = w.find<NumberField>("tradeQuantity");
            auto* price = w.find<NumberField>("tradePrice");
            auto* holding = w.find<ASelect>("tradeHolding");
            ASSERT_TRUE(quantity && price && holding);
            EXPECT_EQ(quantity->editor()->text(), QStringLiteral("12"));
            EXPECT_EQ(price->editor()->text(), QStringLiteral("41.5"));
            const auto& holdings = store.workspace().holdings;
            ASSERT_EQ(holdings.size(), leave == Leave::add ? 2U : 1U);
            const Holding& chosen = leave == Leave::add ? holdings[1] : first;
            EXPECT_EQ(holding->props().selection, QVariant(QString::fromStdString(chosen.id.toString())));
            EXPECT_EQ(holding->shownText(), QString::fromStdString(chosen.name));
            // And it records as typed, for the holding shown.
            auto* record = w.button("tradeSave");
            ASSERT_TRUE(record && record->isEnabled() && isOnScreen(record));
            QTest::mouseClick(record, Qt::LeftButton);
            letEventsRun();
            ASSERT_EQ(store.workspace().trades.size(), 1U);
            EXPECT_EQ(store.workspace().trades[0].holdingID, chosen.id);
            EXPECT_EQ(store.workspace().trades[0].quantity, dec("12"));
            EXPECT_EQ(store.workspace().trades[0].price, dec("41.5"));
            EXPECT_FALSE(store.sheet());
        }
    }
}

// The holding list opened again on the holding just chosen closes on Return keeping it, and the
// click after it lands where the user clicks: the figures typed next stay in their fields.
TEST_F(InvestmentsWidgets, TheHoldingListOpenedAgainClosesOnReturnAndTheFiguresTypedNextStay) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        b.holding("Airbus", InvestmentType::stocks);
        const Holding voo = b.holding("VOO", InvestmentType::funds);
        b.holding("Bitcoin", InvestmentType::crypto);
        AppStore& store = fixture.over(b.books, b.today);
        TradeInWindow w(store, size.size);
        auto* holding = w.find<ASelect>("tradeHolding");
        ASSERT_TRUE(holding);
        ASSERT_TRUE(chooseOptionLabelled(holding, "VOO"));
        EXPECT_FALSE(holding->isOpen());
        QTest::mouseClick(holding, Qt::LeftButton);
        letEventsRun();
        ASSERT_TRUE(holding->isOpen());
        pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : holding, Qt::Key_Return);
        letEventsRun();
        EXPECT_FALSE(holding->isOpen()) << "Return keeps the holding shown and closes the list";
        EXPECT_EQ(holding->props().selection, QVariant(QString::fromStdString(voo.id.toString())));
        EXPECT_TRUE(store.workspace().trades.empty()) << "Return in the list records nothing";
        EXPECT_TRUE(typesAndKeeps(w.find<NumberField>("tradeQuantity"), QStringLiteral("5")));
        EXPECT_TRUE(typesAndKeeps(w.find<NumberField>("tradePrice"), QStringLiteral("402.10")));
        EXPECT_EQ(holding->props().selection, QVariant(QString::fromStdString(voo.id.toString())));
    }
}

// A rate of 0 typed for a trade in euros keeps "Record buy" off, and the footer says why in the
// sentence the engine refuses such a trade with; a rate above zero lets it record.
TEST_F(InvestmentsWidgets, ARateOfZeroSaysWhatTheRateNeedsInTheEnginesWords) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        const Holding stock = b.holding("Airbus", InvestmentType::stocks, CurrencyCode::eur());
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        SheetInWindow shown(new TradeEditor(store, context, std::nullopt, stock.id, TradeKind::buy, b.today, [] {}),
                            size.size);
        auto* record = shown.button("tradeSave");
        auto* status = shown.find<TextLabel>("sheetStatus");
        ASSERT_TRUE(record && status);
        typeInto(shown.find<NumberField>("tradeQuantity"), QStringLiteral("10"));
        typeInto(shown.find<NumberField>("tradePrice"), QStringLiteral("25.5"));
        auto* rate = shown.find<NumberField>("tradeRate");
        ASSERT_TRUE(rate && rate->isVisible());
        typeKeyByKey(rate->editor(), QStringLiteral("0"));
        EXPECT_FALSE(record->isEnabled());
        EXPECT_EQ(status->text().toStdString(), InvestmentError::noRate().what());
        EXPECT_TRUE(isOnScreen(status));
        typeKeyByKey(rate->editor(), QStringLiteral(".9"));
        EXPECT_TRUE(record->isEnabled());
        EXPECT_NE(status->text().toStdString(), InvestmentError::noRate().what());
    }
}

// A stored trade's Save waits for a change, and a trade removed while its sheet is open is not
// recorded again: the sheet says so and closes.
TEST_F(InvestmentsWidgets, EditingATradeSavesOnlyAChangeAndRefusesATradeRemovedMeanwhile) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        const Holding stock = b.holding("Stock");
        const InvestmentTrade stored = b.put(TradeKind::buy, stock, "2026-01-10", "4", "25");
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(new TradeEditor(store, context, stored, stock.id, TradeKind::buy, b.today, [&] { ++closed; }),
                            size.size);
        auto* save = shown.button("tradeSave");
        auto* quantity = shown.find<NumberField>("tradeQuantity");
        ASSERT_TRUE(save && quantity);
        EXPECT_EQ(save->text(), QStringLiteral("Save"));
        EXPECT_FALSE(save->isEnabled()) << "nothing changed yet";
        typeKeyByKey(quantity->editor(), QStringLiteral("6"));
        EXPECT_EQ(quantity->editor()->text(), QStringLiteral("6"));
        ASSERT_TRUE(save->isEnabled());
        const Uuid id = stored.id;
        ASSERT_TRUE(store.perform(QStringLiteral("agent"), [id](Workspace& books) { deleteTrade(books, id); }));
        QTest::mouseClick(save, Qt::LeftButton);
        letEventsRun();
        ASSERT_TRUE(store.alert());
        EXPECT_EQ(store.alert()->message, QStringLiteral("That record is no longer in the books, so its editor was closed."));
        EXPECT_TRUE(store.workspace().trades.empty());
        EXPECT_EQ(closed, 1);
    }
}

// A holding selected while its row lies below the fold is scrolled into sight; a later change
// of the books keeps where the user scrolled to.
// A held-at name typed key by key shows as typed, Rename waits for a new name, and the rename
// reaches every holding that bore the name.
TEST_F(InvestmentsWidgets, ANameTypedKeyByKeyRenamesEveryHoldingThatBoreIt) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        b.placed("Airbus", "Broker A");
        b.placed("Siemens", "Broker A");
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(new RenameNameSheet(store, context, HoldingNameKind::heldAt, "Broker A", [&] { ++closed; }),
                            size.size);
        auto* field = shown.find<TextField>("renameName");
        auto* save = shown.button("renameSave");
        ASSERT_TRUE(field && save);
        EXPECT_FALSE(save->isEnabled()) << "the name as it is";
        typeKeyByKey(field->editor(), QStringLiteral("Broker B"));
        EXPECT_EQ(field->editor()->text(), QStringLiteral("Broker B"));
        EXPECT_TRUE(field->editor()->hasFocus());
        EXPECT_EQ(field->editor()->cursorPosition(), 8);
        EXPECT_TRUE(save->isEnabled());
        EXPECT_TRUE(isOnScreen(save));
        QTest::mouseClick(save, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        for (const Holding& holding : store.workspace().holdings) EXPECT_EQ(holding.heldAt, "Broker B") << holding.name;
    }
}

TEST_F(InvestmentsWidgets, ANewlySelectedHoldingIsScrolledIntoSight) {
    Books b;
    std::vector<Holding> held;
    for (int index = 0; index < 30; ++index) {
        const std::string name = "Stock " + std::to_string(index);
        held.push_back(b.holding(name.c_str()));
        b.put(TradeKind::buy, held.back(), "2026-01-10", "1", "10");
    }
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    context.setContentWidth(1200);
    InvestmentsView page(store, context, {});
    page.resize(1200, 700);
    page.show();
    settle();
    HoldingsTable* table = page.table();
    ASSERT_EQ(table->verticalScrollBar()->value(), 0);
    const Uuid last = held.back().id;
    page.edit([&](InvestmentsPageState& s) { s.selectedID = last; });
    settle();
    table = page.table();
    int line = -1;
    for (std::size_t index = 0; index < table->props().items.size(); ++index)
        if (table->props().items[index].row && table->props().items[index].row->id() == last) line = static_cast<int>(index);
    ASSERT_GE(line, 0);
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(table->model()->index(line, 0))));

    const int scrolled = table->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    table->verticalScrollBar()->setValue(scrolled / 2);
    const Uuid first = held.front().id;
    ASSERT_TRUE(store.perform(QStringLiteral("Couldn’t save"), [first](Workspace& books) {
        setPrice(books, Decimal(11), first, LocalDate(2026, 6, 1));
    }));
    settle();
    EXPECT_EQ(page.table()->verticalScrollBar()->value(), scrolled / 2);
}

// A stored holding's long name reads from its start in the editor.
TEST_F(InvestmentsWidgets, AStoredLongNameReadsFromItsStart) {
    Books b;
    const Holding bond = b.holding("Obligasi Negara Republik Indonesia Seri FR0098 · Kupon 7,125% Jatuh Tempo 2038",
                                   InvestmentType::bonds);
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    HoldingEditor editor(store, context, bond, b.today, std::nullopt, std::nullopt, {});
    editor.resize(560, 700);
    editor.show();
    settle();
    auto* name = editor.findChild<TextField*>(QStringLiteral("holdingName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->editor()->text().toStdString(), bond.name);
    EXPECT_EQ(name->editor()->cursorPosition(), 0);
}

// Whether `lines`, the lines `text` was broken into, break it inside a word of a language that
// spaces its words: a letter ends one line and the next line goes on with a letter of the
// same word. Chinese and Japanese text breaks between any two of its characters.
bool breaksInsideAWord(const QString& text, const QStringList& lines) {
    const auto spaced = [](QChar c) {
        const QChar::Script script = c.script();
        return c.isLetterOrNumber() && script != QChar::Script_Han && script != QChar::Script_Hiragana &&
               script != QChar::Script_Katakana;
    };
    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        at = text.indexOf(lines[i], at) + lines[i].size();
        if (i + 1 < lines.size() && at > 0 && at < text.size() && spaced(text[at - 1]) && spaced(text[at])) return true;
    }
    return false;
}

// A holding's facts read whole words in every language: a label wider than its column wraps
// between its words, never inside one ("Durchschnittskost-en"), in the window's widest and
// narrowest panel.
TEST_F(InvestmentsWidgets, TheFactsOfAHoldingWrapBetweenWords) {
    Books b;
    const Holding stock = b.holding("Stock", InvestmentType::stocks, std::nullopt, "STK");
    b.put(TradeKind::buy, stock, "2026-01-10", "3", "10");
    b.put(TradeKind::sell, stock, "2026-02-10", "1", "12");
    const Holding bond = [&b] {
        Holding made = b.holding("Bond", InvestmentType::bonds);
        made.maturity = day("2030-01-01");
        made.rate = dec("0.04");
        save(b.books, made);
        return made;
    }();
    b.put(TradeKind::buy, bond, "2026-01-10", "1000", "1");
    const Holding deposit = b.holding("Deposit", InvestmentType::deposits);
    b.put(TradeKind::buy, deposit, "2026-01-10", "1000", "1");
    AppStore& store = fixture.over(b.books, b.today);
    for (const auto& language : enumCases(AppLanguage{})) {
        if (language.value == AppLanguage::system) continue;
        const test::ScopedLanguage inLanguage(language.value, test::ScopedLanguage::textsOnly);
        for (const int width : {1200, 820})
            for (const Holding* held : {&stock, &bond, &deposit}) {
                SCOPED_TRACE(std::string(language.name) + " " + std::to_string(width) + " " + held->name);
                ViewContext context;
                context.setContentWidth(width);
                InvestmentsPageState state;
                state.selectedID = held->id;
                InvestmentsView page(store, context, state);
                page.resize(width, 800);
                page.show();
                settle();
                ASSERT_TRUE(page.panel());
                const QList<PanelFact*> facts = page.panel()->findChildren<PanelFact*>();
                ASSERT_FALSE(facts.empty());
                for (const PanelFact* fact : facts)
                    EXPECT_FALSE(breaksInsideAWord(fact->accessibleName(), fact->labelLines()))
                        << fact->labelLines().join(u'|').toStdString();
            }
    }
}

// The longest type title, Arabic "Stocks & ETFs", fits its tile whole: drawn smaller, not cut.
TEST_F(InvestmentsWidgets, ATypeTitleFitsItsTileInArabic) {
    Books b;
    AppStore& store = fixture.over(b.books, b.today);
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    {
        ViewContext context;
        HoldingEditor editor(store, context, std::nullopt, b.today, std::nullopt, std::nullopt, {});
        editor.setLayoutDirection(Qt::RightToLeft);
        editor.resize(560, 900);
        editor.show();
        settle();
        for (TypeTile* tile : editor.findChildren<TypeTile*>()) {
            SCOPED_TRACE(tile->objectName().toStdString());
            const QString title = InvestmentTexts::typeTitle(tile->type());
            EXPECT_LE(QFontMetricsF(tile->titleFont()).horizontalAdvance(title), tile->width() - 20);
            EXPECT_GE(tile->titleFont().pixelSize(), 9);
        }
        auto* stocks = editor.findChild<TypeTile*>(QStringLiteral("holdingType-stocks"));
        ASSERT_TRUE(stocks);
        EXPECT_LT(stocks->titleFont().pixelSize(), Theme::uiSmall().pixelSize());
    }
}

// The value card stands inside the sheet beside the form, however long the check boxes' labels.
TEST_F(InvestmentsWidgets, TheCompanyValueCardStaysInsideTheSheet) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "1", "10");
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    CompanyValueSheet sheet(store, context, std::nullopt, {});
    sheet.resize(sheet.sizeHint());
    sheet.show();
    settle();
    auto* card = sheet.findChild<QWidget*>(QStringLiteral("companyValueCard"));
    auto* save = sheet.findChild<QWidget*>(QStringLiteral("companyValueSave"));
    ASSERT_TRUE(card && save);
    const QRect cardBox(card->mapTo(&sheet, QPoint(0, 0)), card->size());
    const QRect saveBox(save->mapTo(&sheet, QPoint(0, 0)), save->size());
    EXPECT_LE(cardBox.right(), saveBox.right()) << "the card keeps the sheet's margin, as the buttons do";
    for (const char* name : {"companyValueCash", "companyValueInvestments"}) {
        auto* check = sheet.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(check) << name;
        EXPECT_LT(check->mapTo(&sheet, QPoint(check->width(), 0)).x(), cardBox.left()) << name;
    }
}

// The other cost method's sentence stands under a sale's preview while it differs, and goes when
// the sale asks for more than was held.
TEST_F(InvestmentsWidgets, ASaleShowsTheOtherCostMethodUnderItsPreviewUnlessOversold) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    b.put(TradeKind::buy, stock, "2026-02-10", "10", "20");
    b.books.investmentSettings.costMethod = CostMethod::fifo;
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    TradeEditor editor(store, context, std::nullopt, stock.id, TradeKind::sell, b.today, [] {});
    editor.show();
    auto* row = editor.findChild<QWidget*>(QStringLiteral("tradeOtherMethod"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isVisibleTo(&editor)) << "no figures typed yet";
    auto* quantity = editor.findChild<NumberField*>(QStringLiteral("tradeQuantity"));
    typeInto(quantity, QStringLiteral("10"));
    typeInto(editor.findChild<NumberField*>(QStringLiteral("tradePrice")), QStringLiteral("25"));
    EXPECT_TRUE(row->isVisibleTo(&editor));
    bool said = false;
    for (QLabel* label : row->findChildren<QLabel*>())
        said = said || label->text().startsWith(QStringLiteral("Cost method: Oldest first"));
    EXPECT_TRUE(said);
    typeInto(quantity, QStringLiteral("25"));
    EXPECT_FALSE(row->isVisibleTo(&editor));
}

// The example's line of the chosen cost method stands out, and the emphasis moves with the
// choice; each title shows whole beside its figures.
TEST_F(InvestmentsWidgets, TheCostExampleEmphasisesTheChosenMethod) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    b.put(TradeKind::buy, stock, "2026-02-10", "10", "20");
    Holding priced = *holding(b.books, stock.id);
    priced.prices.push_back({b.today, dec("25"), std::nullopt});
    save(b.books, priced);
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    InvestmentSettingsSheet sheet(store, context, b.books.investmentSettings, {});
    sheet.resize(sheet.sizeHint());
    sheet.show();
    settle();
    auto* example = sheet.findChild<QWidget*>(QStringLiteral("costExample"));
    ASSERT_TRUE(example && example->isVisibleTo(&sheet));
    auto* average = sheet.findChild<TextLabel*>(QStringLiteral("costExampleAverage"));
    auto* fifo = sheet.findChild<TextLabel*>(QStringLiteral("costExampleFifo"));
    auto* method = sheet.findChild<ASegmented*>(QStringLiteral("costMethod"));
    ASSERT_TRUE(average && fifo && method);
    const auto stands = [](TextLabel* title, bool chosen) {
        EXPECT_EQ(title->font(), chosen ? Theme::uiMedium() : Theme::uiSmall()) << title->text().toStdString();
        EXPECT_EQ(title->role(), chosen ? ColorRole::textPrimary : ColorRole::textTertiary);
        // The whole title shows, on as many lines as it needs.
        EXPECT_GE(title->height(), title->heightForWidth(title->width())) << title->text().toStdString();
    };
    stands(average, true);
    stands(fifo, false);
    method->onPick(1);
    settle();
    stands(average, false);
    stands(fifo, true);
}

// The holding editor in a real window: the typed name goes into the holding as it is now (the
// place an agent set meanwhile stays), and a holding removed meanwhile is refused, not made again.
TEST_F(InvestmentsWidgets, TheHoldingEditorSavesIntoTheHoldingAsItIsNowAndNeverBringsOneBack) {
    for (const WindowSize& size : windowSizes) {
        for (const bool removed : {false, true}) {
            SCOPED_TRACE(std::string(size.name) + (removed ? ", removed meanwhile" : ", changed meanwhile"));
            Books b;
            const Holding stored = b.holding("Apple", InvestmentType::stocks, std::nullopt, "AAPL");
            AppStore& store = fixture.over(b.books, b.today);
            ViewContext context;
            int closed = 0;
            SheetInWindow shown(new HoldingEditor(store, context, stored, b.today, std::nullopt, std::nullopt,
                                                  [&] { ++closed; }),
                                size.size);
            ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) {
                if (removed) {
                    books.holdings.eraseIf([&](const Holding& h) { return h.id == stored.id; });
                } else {
                    Holding moved = *holding(books, stored.id);
                    moved.heldAt = "Agent Bank";
                    save(books, moved);
                }
            }));
            letEventsRun();
            auto* name = shown.find<TextField>("holdingName");
            auto* saveButton = shown.find<QAbstractButton>("holdingSave");
            ASSERT_TRUE(name && saveButton);
            EXPECT_FALSE(saveButton->isEnabled()) << "nothing changed yet";
            typeInto(name, QStringLiteral("Apple Inc"));
            EXPECT_TRUE(saveButton->isEnabled());
            EXPECT_TRUE(isOnScreen(saveButton));
            const std::size_t count = store.workspace().holdings.size();
            QTest::mouseClick(saveButton, Qt::LeftButton);
            letEventsRun();
            EXPECT_EQ(store.workspace().holdings.size(), count);
            if (removed) {
                EXPECT_EQ(closed, 0);
                EXPECT_FALSE(holding(store.workspace(), stored.id));
                ASSERT_TRUE(store.alert());
            } else {
                EXPECT_EQ(closed, 1);
                ASSERT_TRUE(holding(store.workspace(), stored.id));
                EXPECT_EQ(holding(store.workspace(), stored.id)->name, "Apple Inc");
                EXPECT_EQ(holding(store.workspace(), stored.id)->heldAt, "Agent Bank");
            }
        }
    }
}

// A new bond made in a real window as a user makes it: a click on its tile shows the terms, the
// name, symbol and coupon typed key by key show what was typed and keep the focus, the payments
// are picked in their list, "Add holding" turns on with the name and stays in sight, and the
// holding saved is what the sheet showed.
TEST_F(InvestmentsWidgets, ABondTypedKeyByKeyIsAddedAsShown) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(new HoldingEditor(store, context, std::nullopt, b.today, std::nullopt, std::nullopt,
                                              [&] { ++closed; }),
                            size.size);
        auto* add = shown.button("holdingSave");
        auto* bonds = shown.find<TypeTile>("holdingType-bonds");
        auto* rate = shown.find<NumberField>("holdingRate");
        auto* pays = shown.find<ASelect>("holdingPays");
        ASSERT_TRUE(add && bonds && rate && pays);
        EXPECT_EQ(add->text(), QStringLiteral("Add holding"));
        EXPECT_FALSE(add->isEnabled()) << "no name yet";
        EXPECT_FALSE(rate->isVisible()) << "a stock has no coupon";
        click(bonds);
        EXPECT_TRUE(bonds->isChecked());
        ASSERT_TRUE(rate->isVisible());
        expectEveryControlNamed(shown.sheet);
        const struct {
            const char* field;
            const char* typed;
        } fields[] = {{"holdingName", "Treasury 2030"}, {"holdingSymbol", "T30"}};
        for (const auto& field : fields) {
            SCOPED_TRACE(field.field);
            typeInto(shown.find<TextField>(field.field), QString::fromLatin1(field.typed));
        }
        typeInto(rate, QStringLiteral("4.125"));
        ASSERT_TRUE(chooseOptionLabelled(pays, "Quarterly"));
        EXPECT_EQ(pays->props().selection, QVariant(3));
        EXPECT_TRUE(add->isEnabled());
        EXPECT_TRUE(isOnScreen(add));
        QTest::mouseClick(add, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        ASSERT_EQ(store.workspace().holdings.size(), 1U);
        const Holding& made = store.workspace().holdings[0];
        EXPECT_EQ(made.type, InvestmentType::bonds);
        EXPECT_EQ(made.name, "Treasury 2030");
        EXPECT_EQ(made.symbol, std::optional<std::string>("T30"));
        EXPECT_EQ(made.rate, std::optional<Decimal>(dec("4.125")));
        EXPECT_EQ(made.paymentEveryMonths, std::optional<std::int64_t>(3));
    }
}

// The company value rule in a real window: Save waits for a change; a chip's click shows its
// multiple in the field and a multiple typed key by key replaces it as typed, the card working
// it out; saving writes the change into the rule as it is now (the cash an agent added meanwhile
// stays), and a rule removed meanwhile is refused, not made again.
TEST_F(InvestmentsWidgets, ACompanyValueMultipleTypedKeyByKeySavesIntoTheRuleAsItIsNow) {
    for (const WindowSize& size : windowSizes) {
        for (const bool removed : {false, true}) {
            SCOPED_TRACE(std::string(size.name) + (removed ? ", removed meanwhile" : ", changed meanwhile"));
            Books b;
            CompanyValuation rule;
            rule.basis = CompanyValuation::Basis::revenueTTM;
            rule.multiple = dec("3");
            b.books.valuation = rule;
            AppStore& store = fixture.over(b.books, b.today);
            ViewContext context;
            int closed = 0;
            SheetInWindow shown(new CompanyValueSheet(store, context, store.workspace().valuation, [&] { ++closed; }),
                                size.size);
            auto* save = shown.button("companyValueSave");
            auto* multiple = shown.find<NumberField>("companyValueMultiple");
            ASSERT_TRUE(save && multiple);
            EXPECT_FALSE(save->isEnabled()) << "nothing changed yet";
            expectEveryControlNamed(shown.sheet);
            QWidget* eight = nullptr;
            for (QWidget* chip : shown.sheet->findChildren<QWidget*>(QStringLiteral("companyValueChip")))
                if (chip->accessibleName() == CompanyValueForm::chipText("8")) eight = chip;
            ASSERT_TRUE(eight);
            click(eight);
            EXPECT_EQ(multiple->editor()->text(), QStringLiteral("8"));
            EXPECT_TRUE(save->isEnabled());
            typeInto(multiple, QStringLiteral("4.5"));
            bool worked = false;
            for (QLabel* label : shown.sheet->findChildren<QLabel*>())
                worked = worked || (label->isVisible() && label->text().contains(QStringLiteral("× 4.5")));
            EXPECT_TRUE(worked) << "the card works the typed multiple out";
            ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) {
                if (removed)
                    books.valuation.reset();
                else
                    books.valuation->cashLessOwed = true;
            }));
            letEventsRun();
            EXPECT_EQ(multiple->editor()->text(), QStringLiteral("4.5"));
            ASSERT_TRUE(isOnScreen(save));
            QTest::mouseClick(save, Qt::LeftButton);
            letEventsRun();
            if (removed) {
                EXPECT_EQ(closed, 0);
                ASSERT_TRUE(store.alert());
                EXPECT_FALSE(store.workspace().valuation) << "a removed rule came back";
            } else {
                EXPECT_EQ(closed, 1);
                ASSERT_TRUE(store.workspace().valuation);
                EXPECT_EQ(store.workspace().valuation->multiple, dec("4.5"));
                EXPECT_TRUE(store.workspace().valuation->cashLessOwed) << "the agent's change was written over";
            }
        }
    }
}

// The settings sheet in a real window: Save is on from the start, and Return with nothing
// changed closes the sheet and records no change; a click on a segment shows the choice, and
// saving writes it into the settings as they are now, so the cost method an agent switched
// while the sheet was open stays.
TEST_F(InvestmentsWidgets, SettingsSaveWhatWasClickedIntoTheSettingsAsTheyAreNow) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(new InvestmentSettingsSheet(store, context, store.workspace().investmentSettings,
                                                        [&] { ++closed; }),
                            size.size);
        {
            int unchanged = 0;
            SheetInWindow untouched(new InvestmentSettingsSheet(store, context, store.workspace().investmentSettings,
                                                                [&] { ++unchanged; }),
                                    size.size);
            auto* save = untouched.button("sheetSave");
            ASSERT_TRUE(save);
            EXPECT_TRUE(save->isEnabled()) << "Save is off before a change";
            EXPECT_TRUE(isOnScreen(save));
            const std::size_t changes = store.workspace().history.size();
            pressKey(&untouched.window, Qt::Key_Return);
            EXPECT_EQ(unchanged, 1) << "Return with nothing changed left the sheet open";
            EXPECT_EQ(store.workspace().history.size(), changes) << "saving nothing recorded a change";
        }
        auto* save = shown.button("sheetSave");
        auto* crypto = shown.find<ASegmented>("valuation-crypto");
        ASSERT_TRUE(save && crypto);
        EXPECT_TRUE(save->isEnabled());
        const CostMethod before = store.workspace().investmentSettings.costMethod;
        const CostMethod agents = before == CostMethod::fifo ? CostMethod::average : CostMethod::fifo;
        ASSERT_TRUE(store.perform(QStringLiteral("agent"),
                                  [&](Workspace& books) { books.investmentSettings.costMethod = agents; }));
        letEventsRun();
        const InvestmentValuation was = InvestmentSettingsForm::shown(store.workspace().investmentSettings,
                                                                     InvestmentType::crypto);
        // The other segment of the crypto line: "Cost" when it was at market value, else "Market value".
        const bool toCost = was == InvestmentValuation::market;
        QAbstractButton* wanted = crypto->segment(toCost ? 1 : 0);
        QTest::mouseClick(wanted, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(InvestmentSettingsForm::shown(static_cast<InvestmentSettingsSheet*>(shown.sheet)->settings(),
                                                InvestmentType::crypto),
                  toCost ? InvestmentValuation::cost : InvestmentValuation::market);
        ASSERT_TRUE(save->isEnabled());
        EXPECT_TRUE(isOnScreen(save));
        QTest::mouseClick(save, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        const InvestmentSettings& now = store.workspace().investmentSettings;
        EXPECT_EQ(InvestmentSettingsForm::shown(now, InvestmentType::crypto),
                  toCost ? InvestmentValuation::cost : InvestmentValuation::market);
        EXPECT_EQ(now.costMethod, agents) << "the agent's cost method was written over";
    }
}

// Preview lines made again on each change are gone from sight at once, not only once deleted:
// two changes before the deletions are done leave one set of lines showing.
TEST_F(InvestmentsWidgets, APreviewShowsOnlyItsLatestLines) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    TradeEditor editor(store, context, std::nullopt, stock.id, TradeKind::sell, b.today, [] {});
    editor.show();
    settle();
    // Keys sent at once, as a fast typist's arrive: every change comes before the event loop
    // runs the deletions of the lines it replaced.
    auto* quantity = editor.findChild<NumberField*>(QStringLiteral("tradeQuantity"));
    auto* price = editor.findChild<NumberField*>(QStringLiteral("tradePrice"));
    ASSERT_TRUE(quantity && price);
    QTest::keyClicks(quantity->editor(), QStringLiteral("4"));
    QTest::keyClicks(price->editor(), QStringLiteral("25"));
    QTest::keyClick(price->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(price->editor(), QStringLiteral("30"));
    ASSERT_EQ(editor.form().price, "30");
    // One turn for the posted shows and layouts; the deletions wait for the event loop.
    QApplication::processEvents();
    int proceeds = 0;
    for (QLabel* label : editor.findChildren<QLabel*>())
        if (label->isVisibleTo(&editor) && label->text().startsWith(QStringLiteral("Proceeds"))) ++proceeds;
    EXPECT_EQ(proceeds, 1);
}

// A broker's real file through both steps in a real window: the columns step's pickers show
// what was picked, Review opens the review with every row's status and the Import button whole
// in sight, a click on a row's box unticks it and the count follows, and the import records the
// ticked rows. The rows' right part and the buttons are never cut, in either window.
TEST_F(InvestmentsWidgets, ATradesFileIsReviewedAndImportedWithEveryPartInSight) {
    const std::optional<std::filesystem::path> path = sharedTestFile("trades", "us-fidelity-bom-blank-lines.csv");
    if (!path) GTEST_SKIP() << "no shared test data";
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        b.account("1010", "Brokerage cash", AccountType::asset, true);
        AppStore& store = fixture.over(b.books, b.today);
        std::optional<TradeFile> file = readTradeFile(*path);
        ASSERT_TRUE(file);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(new TradeImportSheet(store, context, std::move(*file), false, [&] { ++closed; }), size.size);
        auto* sheet = static_cast<TradeImportSheet*>(shown.sheet);
        auto* primary = shown.button("tradeImportSave");
        auto* type = shown.find<ASelect>("tradeImportType");
        ASSERT_TRUE(primary && type);
        expectEveryControlNamed(shown.sheet);
        // Each column's picker is called by the file's column it says the meaning of, not by the
        // row around them all.
        std::set<QString> columns;
        for (ASelect* means : sheet->findChildren<ASelect*>(QStringLiteral("tradeImportRole")))
            columns.insert(QAccessible::queryAccessibleInterface(means)->text(QAccessible::Name));
        EXPECT_EQ(columns.size(), sheet->findChildren<ASelect*>(QStringLiteral("tradeImportRole")).size());
        EXPECT_FALSE(columns.contains(QStringLiteral("What each column means")));
        ASSERT_TRUE(chooseOption(type, QVariant(static_cast<int>(InvestmentType::funds))));
        EXPECT_EQ(type->props().selection, QVariant(static_cast<int>(InvestmentType::funds)));
        ASSERT_TRUE(primary->isEnabled()) << primary->text().toStdString();
        EXPECT_TRUE(isOnScreen(primary));
        click(primary);
        ASSERT_TRUE(sheet->form().reviewing);
        primary = shown.button("tradeImportSave");
        ASSERT_TRUE(primary);
        EXPECT_TRUE(primary->text().startsWith(QStringLiteral("Import"))) << primary->text().toStdString();
        EXPECT_TRUE(isOnScreen(primary)) << "the Import button is cut";
        EXPECT_GE(primary->width(), primary->sizeHint().width()) << "the Import button is squeezed";
        EXPECT_TRUE(isOnScreen(shown.button("tradeImportBack")));
        expectEveryControlNamed(shown.sheet);
        const QList<Toggle*> ticks = sheet->findChildren<Toggle*>(QStringLiteral("tradeImportTick"));
        ASSERT_FALSE(ticks.empty());
        for (QWidget* status : sheet->findChildren<QWidget*>(QStringLiteral("tradeImportStatus"))) {
            if (!status->isVisible()) continue;
            // Seen whole within the sheet's width: the scroll area scrolls down, never sideways.
            const QRect box(status->mapTo(sheet, QPoint()), status->size());
            EXPECT_LE(box.right(), sheet->width()) << "a row's status is cut at the sheet's edge";
        }
        const std::size_t before = sheet->form().chosen().size();
        ASSERT_GT(before, 1U);
        Toggle* first = nullptr;
        for (Toggle* tick : ticks)
            if (tick->isEnabled() && tick->isChecked()) {
                first = tick;
                break;
            }
        ASSERT_TRUE(first);
        click(first);
        EXPECT_FALSE(first->isChecked()) << "the box shows the click";
        EXPECT_EQ(sheet->form().chosen().size(), before - 1);
        EXPECT_EQ(primary->text(), kelvo::trn("Import %ld trades", "Import 1 trade", static_cast<std::int64_t>(before - 1)));
        click(primary);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(store.workspace().trades.size(), before - 1);
    }
}

// A broker file with rows that do not read as trades (a kind the books do not know, income
// below zero): the columns step says which rows are left out, under the pickers where the step
// scrolls to, at both sizes of the window, where it once offered "Review 2 rows" of a file of
// four and no word.
TEST_F(InvestmentsWidgets, TheColumnsStepSaysWhichRowsDoNotReadAsTrades) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books b;
        b.account("1010", "Brokerage cash", AccountType::asset, true);
        AppStore& store = fixture.over(b.books, b.today);
        TradeFile file{Uuid::random(), "broker.csv",
                       CSVTable::parse("Date,Symbol,Name,Type,Quantity,Price,Amount\n"
                                       "2024-01-05,VOO,Vanguard,Purchased,5,718.40,-3592\n"
                                       "2024-01-06,VOO,Vanguard,Divs,,,3.00\n"
                                       "2024-01-07,VOO,Vanguard,Dividends,,,-3.00\n"
                                       "2024-01-08,VOO,Vanguard,Sales,1,720,720\n")};
        ViewContext context;
        SheetInWindow shown(new TradeImportSheet(store, context, std::move(file), false, [] {}), size.size);
        auto* primary = shown.button("tradeImportSave");
        ASSERT_TRUE(primary);
        EXPECT_EQ(primary->text(), QStringLiteral("Review 2 rows"));
        const QString said = QStringLiteral("2 rows can’t be read as trades and are left out: rows 3, 4.");
        QLabel* told = nullptr;
        for (QLabel* label : shown.sheet->findChildren<QLabel*>())
            if (label->isVisible() && label->text().endsWith(said)) told = label;
        ASSERT_TRUE(told) << "the rows left out are not named";
        for (QWidget* up = told->parentWidget(); up != nullptr; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(told);
        letEventsRun();
        EXPECT_TRUE(isOnScreen(told));
    }
}

// The review's column titles stand over their columns: the date title where the dates begin,
// and the date shown whole in every language, a long month name too (August in Arabic).
TEST_F(InvestmentsWidgets, TheReviewsTitlesStandOverTheirColumns) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        SCOPED_TRACE(std::string(enumName(language)));
        const test::ScopedLanguage inLanguage(language);
        Books b;
        const Holding apple = b.holding("Apple", InvestmentType::stocks, std::nullopt, "AAPL");
        AppStore& store = fixture.over(b.books, b.today);
        ViewContext context;
        TradeFile file{Uuid::random(), "broker.csv",
                       CSVTable::parse("Date,Symbol,Name,Side,Quantity,Price,Fees\n2026-08-14,AAPL,Apple,BUY,2,110,1\n")};
        TradeImportSheet sheet(store, context, std::move(file), true, [] {});
        sheet.resize(900, 800);
        sheet.show();
        settle();
        ASSERT_TRUE(sheet.form().reviewing);
        auto* title = sheet.findChild<QWidget*>(QStringLiteral("tradeImportDateTitle"));
        auto* date = sheet.findChild<TextLabel*>(QStringLiteral("tradeImportDate"));
        ASSERT_TRUE(title && date);
        EXPECT_EQ(title->mapTo(&sheet, QPoint()).x(), date->mapTo(&sheet, QPoint()).x());
        EXPECT_EQ(title->width(), date->width());
        EXPECT_LE(date->fontMetrics().horizontalAdvance(date->text()), date->width())
            << "the date is cut: " << date->text().toStdString();
    }
}

// A file whose trades span years shows each row's year in the review, whole in its column, at
// both sizes; a file within one year shows the day and month alone.
TEST_F(InvestmentsWidgets, TheReviewShowsEachRowsYearWhenTheRowsSpanYears) {
    const struct {
        const char* name;
        const char* rows;
        std::vector<QString> dates;
    } files[] = {
        {"2019 to 2025",
         "2019-04-04,AAPL,Apple,BUY,2,110,1\n2023-09-19,AAPL,Apple,BUY,1,150,1\n2025-01-13,AAPL,Apple,SELL,1,200,1\n",
         {QStringLiteral("Apr 4, 2019"), QStringLiteral("Sep 19, 2023"), QStringLiteral("Jan 13, 2025")}},
        {"one year", "2025-01-13,AAPL,Apple,BUY,2,110,1\n2025-04-04,AAPL,Apple,BUY,1,150,1\n",
         {QStringLiteral("Jan 13"), QStringLiteral("Apr 4")}},
    };
    for (const WindowSize& size : windowSizes) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(size.name) + ", " + file.name);
            Books b;
            b.holding("Apple", InvestmentType::stocks, std::nullopt, "AAPL");
            AppStore& store = fixture.over(b.books, b.today);
            ViewContext context;
            TradeFile trades{Uuid::random(), "broker.csv",
                             CSVTable::parse(std::string("Date,Symbol,Name,Side,Quantity,Price,Fees\n") + file.rows)};
            SheetInWindow shown(new TradeImportSheet(store, context, std::move(trades), true, [] {}), size.size);
            std::vector<QString> dates;
            for (TextLabel* date : shown.sheet->findChildren<TextLabel*>(QStringLiteral("tradeImportDate"))) {
                if (!date->isVisible()) continue;
                dates.push_back(date->text());
                EXPECT_LE(date->fontMetrics().horizontalAdvance(date->text()), date->width())
                    << "the date is cut: " << date->text().toStdString();
            }
            EXPECT_EQ(dates, file.dates);
        }
    }
}

// Prices typed key by key in a real window: each field keeps the focus and shows what was typed,
// the change and the count follow, Save names how many prices it saves and saves them into the
// holdings as they are now (a name an agent changed meanwhile stays); a price typed for a
// holding removed meanwhile is refused with a sentence and nothing is saved.
TEST_F(InvestmentsWidgets, PricesTypedKeyByKeySaveIntoTheHoldingsAsTheyAreNow) {
    for (const WindowSize& size : windowSizes) {
        for (const bool removed : {false, true}) {
            SCOPED_TRACE(std::string(size.name) + (removed ? ", removed meanwhile" : ", renamed meanwhile"));
            Books b;
            const Holding alpha = b.holding("Alpha");
            const Holding beta = b.holding("Beta");
            b.put(TradeKind::buy, alpha, "2026-01-10", "1", "40");
            b.put(TradeKind::buy, beta, "2026-01-10", "1", "50");
            setPrice(b.books, dec("40"), alpha.id, day("2026-06-29"));
            AppStore& store = fixture.over(b.books, b.today);
            ViewContext context;
            int closed = 0;
            SheetInWindow shown(new PricesSheet(store, context, b.today, std::nullopt, [&] { ++closed; }), size.size);
            auto* save = shown.button("pricesSave");
            const auto field = [&](const char* name) -> NumberField* {
                for (NumberField* each : shown.sheet->findChildren<NumberField*>(QStringLiteral("pricesNew")))
                    if (each->accessibleName() == QString::fromLatin1(name)) return each;
                return nullptr;
            };
            NumberField* alphaPrice = field("Alpha");
            NumberField* betaPrice = field("Beta");
            ASSERT_TRUE(save && alphaPrice && betaPrice);
            EXPECT_FALSE(save->isEnabled()) << "nothing typed";
            EXPECT_EQ(save->text(), QStringLiteral("Save prices"));
            expectEveryControlNamed(shown.sheet);
            typeInto(alphaPrice, QStringLiteral("42"));
            bool changeShown = false;
            for (QLabel* label : shown.sheet->findChildren<QLabel*>())
                changeShown = changeShown || (label->isVisible() && label->text() == QStringLiteral("+5.0%"));
            EXPECT_TRUE(changeShown) << "the change of the typed price";
            EXPECT_EQ(save->text(), QStringLiteral("Save 1 price"));
            auto* status = shown.sheet->findChild<QLabel*>(QStringLiteral("sheetStatus"));
            ASSERT_TRUE(status);
            EXPECT_EQ(status->text(), QStringLiteral("1 of 2 changed"));
            typeInto(betaPrice, QStringLiteral("51.5"));
            EXPECT_EQ(alphaPrice->editor()->text(), QStringLiteral("42"));
            EXPECT_EQ(save->text(), QStringLiteral("Save 2 prices"));
            ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) {
                if (removed) {
                    books.holdings.eraseIf([&](const Holding& h) { return h.id == alpha.id; });
                } else {
                    Holding renamed = *holding(books, beta.id);
                    renamed.name = "Beta Corp";
                    kelvo::save(books, renamed);
                }
            }));
            letEventsRun();
            EXPECT_EQ(betaPrice->editor()->text(), QStringLiteral("51.5")) << "the books' change kept what was typed";
            ASSERT_TRUE(isOnScreen(save));
            ASSERT_TRUE(save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
            letEventsRun();
            const Holding* betaNow = holding(store.workspace(), beta.id);
            ASSERT_TRUE(betaNow);
            if (removed) {
                EXPECT_EQ(closed, 0);
                ASSERT_TRUE(store.alert());
                EXPECT_EQ(store.alert()->message, QStringLiteral("It was deleted while this editor was open, so nothing was saved."));
                EXPECT_TRUE(betaNow->prices.empty()) << "the other price was saved without the one refused";
                EXPECT_FALSE(holding(store.workspace(), alpha.id));
            } else {
                EXPECT_EQ(closed, 1);
                EXPECT_EQ(holding(store.workspace(), alpha.id)->prices.back().price, dec("42"));
                ASSERT_EQ(betaNow->prices.size(), 1U);
                EXPECT_EQ(betaNow->prices.back().price, dec("51.5"));
                EXPECT_EQ(betaNow->name, "Beta Corp");
            }
        }
    }
}

} // namespace
} // namespace kelvo::investments_widgets_test
