/*
 * Shared tools for the investments pictures: they prepare a store, build page and sheet views over
 * it, and click or type in a live window. The still path goes from a PageShot through
 * investmentsStore and pageView to render. The driven path keeps a Drive open, finds widgets by
 * object name with control and acts on them with clickControl and typeInto. Views hold references
 * to their store, so whoever makes a view must keep the store alive until the view is closed. Two
 * made-up broker files feed the import sheet.
 */
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <set>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/InvestmentsState.h"
#include "app/views/investments/HoldingsTable.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/investments/TradeImportSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "core/books/WorkspaceCore.h"
#include "core/tradefiles/TradeFile.h"

namespace kelvo::Snapshot {

namespace InvestmentsShots {

// Each call gives a store of its own, already on the investments screen. The sidebar call flips
// the state, so it is made only when the current state differs from the wanted one.
std::unique_ptr<AppStore> investmentsStore(const Workspace& books, bool chat, bool folded) {
    std::unique_ptr<AppStore> made = store(books);
    if (made->isSidebarCollapsed() != folded) made->toggleSidebar(false);
    made->setScreen(Screen::investments);
    made->setChatOpen(chat);
    return made;
}

std::optional<Uuid> holdingID(const InvestmentsFixture& fixture, const std::string& key) {
    const auto id = fixture.h.find(key);
    return id == fixture.h.end() ? std::nullopt : std::optional<Uuid>(id->second);
}

// The page opens straight into the wanted state, with no clicks needed. A `select` the fixture
// doesn't know leaves the selection unset, the same as passing none.
SnapshotView pageView(AppStore& store, const InvestmentsFixture& fixture, const std::optional<std::string>& select,
                      const std::string& grouping, bool showClosed) {
    InvestmentsPageState state;
    state.grouping = grouping;
    state.showClosed = showClosed;
    if (select) state.selectedID = holdingID(fixture, *select);
    // The state is captured by copy, because the factory runs later, when this function's locals
    // are gone.
    const PageFactory page = [state](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
        return new InvestmentsView(books, context, state);
    };
    return rootView(store, Screen::investments, page);
}

// Returns a reduced copy and leaves the fixture as it was. No `trades` keeps the trades untouched,
// while an empty list drops them all: with holdings {"tsla", "silver"} and trades {"tsla"}, two
// holdings stay and silver has no trades.
Workspace keepingHoldings(const InvestmentsFixture& fixture, const std::vector<std::string>& holdings,
                          const std::optional<std::vector<std::string>>& trades) {
    const auto ids = [&fixture](const std::vector<std::string>& keys) {
        std::set<Uuid> found;
        // Keys the fixture lacks are passed over, so a misspelt key drops its holding without a
        // message.
        for (const std::string& key : keys)
            if (const std::optional<Uuid> id = holdingID(fixture, key)) found.insert(*id);
        return found;
    };
    Workspace books = fixture.w;
    const std::set<Uuid> kept = ids(holdings);
    std::vector<Holding> keptHoldings;
    for (const Holding& holding : books.holdings)
        if (kept.contains(holding.id)) keptHoldings.push_back(holding);
    // The lists are built aside and then replaced as a whole, so nothing is removed from a list
    // while it is being walked.
    books.holdings = RecordList<Holding>(std::move(keptHoldings));
    if (trades) {
        const std::set<Uuid> traded = ids(*trades);
        std::vector<InvestmentTrade> keptTrades;
        for (const InvestmentTrade& trade : books.trades)
            if (traded.contains(trade.holdingID)) keptTrades.push_back(trade);
        books.trades = RecordList<InvestmentTrade>(std::move(keptTrades));
    }
    return books;
}

void shoot(const PageShot& shot, const InvestmentsFixture& fixture, const std::filesystem::path& file) {
    // Other books replace the fixture's in the store, but `selected` is still looked up in the
    // fixture. It therefore works for books cut down from the fixture, whose holdings keep their
    // ids.
    const std::unique_ptr<AppStore> shotStore =
        investmentsStore(shot.books ? *shot.books : fixture.w, shot.chat, shot.folded);
    // The account filter lives in the store and not in the page's own state, so it is set before
    // the view is built.
    shotStore->editState<InvestmentsState>([&](InvestmentsState& state) { state.investmentsAccountID = shot.account; });
    const SnapshotSize window = windowSize();
    render(pageView(*shotStore, fixture, shot.selected, shot.grouping, shot.showClosed),
           shot.size.value_or(QSizeF(window.width, window.height)), file);
}

// A sheet alone at its own size, measured again once shown: its parts take their fonts, and
// with them their heights, only when they are polished on showing.
void form(const SnapshotView& view, const std::filesystem::path& file) {
    Drive drive(view);
    drive.window().refit();
    drive.shot(file);
    drive.close();
}

PageDrive::PageDrive(const InvestmentsFixture& fixture, const std::optional<std::string>& select,
                     const std::string& grouping)
    : store(investmentsStore(fixture.w, false, false)) {
    const SnapshotSize window = windowSize();
    // Made in the body, after the store is in place, because the view refers to the store.
    drive = std::make_unique<Drive>(pageView(*store, fixture, select, grouping), QSizeF(window.width, window.height));
}

// The window is closed while the store its page refers to still exists; members are destroyed only
// after this body has run.
PageDrive::~PageDrive() { drive->close(); }

// A mix of rows for the import review: purchases and sales of known symbols, one symbol the
// fixture never adds, a sale of 500 shares, and a closing line without a date. The TSLA row
// repeats the fixture's own purchase, 12 at 410 with a fee of 1 on 5 November.
TradeFile brokerFile() {
    const std::string text = "Date,Symbol,Name,Side,Quantity,Price,Fees\n"
                             "2026-12-03,VOO,Vanguard S&P 500 ETF,BUY,5,718.40,1.00\n"
                             "2026-12-09,AAPL,Apple,BUY,10,279.10,1.00\n"
                             "2026-12-14,AAPL,Apple,SELL,5,283.20,1.00\n"
                             "2026-12-15,MSFT,Microsoft,BUY,8,512.30,1.00\n"
                             "2026-11-05,TSLA,Tesla,BUY,12,410,1.00\n"
                             "2026-03-17,AAPL,Apple,BUY,40,222.80,1.00\n"
                             "2026-10-12,VOO,Vanguard S&P 500 ETF,BUY,3,716.00,1.00\n"
                             "2026-12-18,AAPL,Apple,SELL,500,284.00,1.00\n"
                             "2026-12-19,BTC,Bitcoin,SELL,2,98000,15\n"
                             ",,Total,,,,";
    // The id is random, so two calls give two different files with the same rows.
    return TradeFile{Uuid::random(), "ibkr-activity-december.csv", CSVTable::parse(text)};
}

// Two buys and a sale of the books' rupiah stock (one buy from before the month), a buy and a
// sale of stocks the books don't hold, and a total line.
TradeFile stressBrokerFile() {
    const std::string text = "Date,Symbol,Name,Side,Quantity,Price,Fees\n"
                             "2026-12-02,BRSI,Bank Rakyat Sinar Tbk. (BRSI),BUY,200000,9950,45000\n"
                             "2026-12-08,TKNU,Telekomunikasi Nusa Utama Tbk. (TKNU),BUY,500000,3250,30000\n"
                             "2026-12-10,BRSI,Bank Rakyat Sinar Tbk. (BRSI),SELL,100000,10100,25000\n"
                             "2026-12-12,OJKT,Ojek Kota Teknologi Tbk. (OJKT),SELL,100000,60,0\n"
                             "2026-09-01,BRSI,Bank Rakyat Sinar Tbk. (BRSI),BUY,50000,9800,10000\n"
                             ",,Total,,,,";
    return TradeFile{Uuid::random(), "sekuritas-mandala-jaya-aktivitas-desember.csv", CSVTable::parse(text)};
}

SnapshotView importView(AppStore& store, const TradeFile& file, bool review) {
    // The file is copied into the view, so the caller's may go away, but the store is held by
    // reference. The empty callback means that finishing the sheet does nothing more here.
    return [&store, file, review](ViewContext& context) -> QWidget* {
        return new TradeImportSheet(store, context, file, review, [] {});
    };
}

// Wraps the normal sheet view: the sheet is built first and the three texts are then put into its
// form, without any clicks or focus.
SnapshotView typedTradeView(AppStore& store, std::optional<Uuid> holding, TradeKind kind, const std::string& quantity,
                            const std::string& price, const std::string& fees) {
    const SnapshotView sheet = editorView(store, sheets::NewTrade{holding, kind});
    return [sheet, quantity, price, fees](ViewContext& context) -> QWidget* {
        QWidget* made = sheet(context);
        auto* editor = made ? qobject_cast<TradeEditor*>(made) : nullptr;
        // The editor may be the sheet itself or lie somewhere inside it, so both are tried. If
        // neither is found, the sheet is returned with nothing typed.
        if (!editor && made) editor = made->findChild<TradeEditor*>();
        if (editor)
            editor->edit([&](TradeEditorForm& typed) {
                typed.quantity = quantity;
                typed.price = price;
                typed.fees = fees;
            });
        return made;
    };
}

// Finds the visible widget called `name` at position `index`, counted from 0. Hidden ones don't
// count: with the first of three hidden, index 0 is the second. Past the last match it returns
// null, which callers use to end a loop.
QWidget* control(Drive& drive, const QString& name, int index) {
    // The open popovers lie in the window's overlay layer, after the page in the order of making.
    int seen = 0;
    for (QWidget* widget : drive.window().findChildren<QWidget*>(name)) {
        if (!widget->isVisible()) continue;
        if (seen++ == index) return widget;
    }
    return nullptr;
}

void clickControl(Drive& drive, QWidget* target, bool textField) {
    // A control below the fold is scrolled into sight first, as a person would before clicking
    // it (taller rows in some languages push controls past the window's height).
    bool scrolled = false;
    // Climbs through all the parents, since scroll areas can be nested and each may hide the
    // target. The 24 leaves some room above and below it.
    for (QWidget* up = target->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            const int before = area->verticalScrollBar()->value();
            area->ensureWidgetVisible(target, 0, 24);
            scrolled = scrolled || area->verticalScrollBar()->value() != before;
        }
    }
    // Waits only if something moved, so that the layout has caught up before the position is read.
    if (scrolled) runTurns(2, 20);
    // Worked out after the scrolling, because a point taken earlier would lie where the control
    // used to be.
    const QPoint middle = target->mapTo(target->window(), target->rect().center());
    drive.click(middle.x(), middle.y(), target, textField);
}

// Types into the control called `name` at position `index`, after a real click on it. A missing
// control is reported and nothing is typed.
void typeInto(Drive& drive, const QString& name, const QString& text, int index) {
    QWidget* field = control(drive, name, index);
    if (!field) {
        say("no control named " + name.toStdString());
        return;
    }
    clickControl(drive, field, true);
    // The click gives the field's editor the focus; typing goes where the caret is.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The focused editor counts only if it lies inside this field. A widget is not its own
    // ancestor, so a field that is itself a line edit is caught by the cast, and the line after
    // looks for an editor further down.
    if (!editor || !field->isAncestorOf(editor)) editor = qobject_cast<QLineEdit*>(field);
    if (!editor) editor = field->findChild<QLineEdit*>();
    // Inserts at the caret and replaces a selection, as typing would; text already in the field is
    // otherwise kept.
    if (editor) editor->insert(text);
    drive.settle(8);
}

// Opens the menu of the first row that has a name button and returns whether it clicked one. A
// false result has been reported already.
bool clickNameMenu(Drive& drive) {
    auto* table = drive.window().findChild<HoldingsTable*>(QStringLiteral("holdingsTable"));
    if (table && table->isVisible()) {
        const int rows = table->model()->rowCount();
        for (int row = 0; row < rows; ++row) {
            const QRect button = table->nameMenuButton(row);
            // Rows without a menu give an empty rectangle and are passed over.
            if (button.isEmpty()) continue;
            // The button's rectangle is relative to the table's viewport, while the click wants a
            // point in the window.
            const QPoint point = table->viewport()->mapTo(&drive.window(), button.center());
            drive.click(point.x(), point.y());
            return true;
        }
    }
    say("no name menu in the holdings table");
    return false;
}

} // namespace InvestmentsShots

} // namespace kelvo::Snapshot
