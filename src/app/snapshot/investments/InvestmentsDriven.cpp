/*
 * Shoots the investments pages and forms in states that take a click or typed text to reach: open
 * menus, popovers, a confirmation, half-filled forms and a filtered import review. Page shots come
 * first, each on a PageDrive with its own store and window. The form shots follow and share one
 * store, but each opens its own Drive through FormDrives, so text typed into one window isn't
 * there in the next. Controls are found by object name, and one that is missing is mostly reported
 * by name while the run goes on with the next shot.
 */
#include <QAbstractButton>
#include <QSizeF>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/controls/Toggles.h"
#include "core/tradefiles/TradeFile.h"

namespace kelvo::Snapshot {

namespace {

using namespace InvestmentsShots;

// The form store's forms, each in a drive of its own at its own size.
struct FormDrives {
    // Both members are references, so the folder and the store must outlive this object;
    // renderInvestmentsDriven keeps both for its whole run.
    const std::filesystem::path& folder;
    AppStore& store;

    [[nodiscard]] std::filesystem::path file(const std::string& name) const { return folder / (name + ".png"); }

    // Opens `view`, clicks its control `name` and shoots the popover that opens.
    void popover(const SnapshotView& view, const char* name, const std::string& shot) const {
        Drive drive(view);
        // The window is measured again once it is shown, before the control is looked up, so the
        // click lands where the control sits at its final size.
        drive.window().refit();
        if (QWidget* target = control(drive, QString::fromLatin1(name))) {
            clickControl(drive, target);
            drive.shotPopover(file(shot));
        } else {
            // Without the control no picture is written for this shot, but the drive is still
            // closed below.
            say("no control named " + std::string(name));
        }
        drive.close();
    }

    // Opens `view`, lets `act` click or type in it and shoots the form at the size it grew to.
    template <typename Act>
    void state(const SnapshotView& view, const std::string& shot, Act act) const {
        // The form is fitted twice: first so that the clicks in `act` meet the settled layout,
        // then again after a turn, because `act` may have added or removed fields. Without the
        // second fit a grown form would be shot at its old size.
        Drive drive(view);
        drive.window().refit();
        act(drive);
        drive.settle(1);
        drive.window().refit();
        drive.shot(file(shot));
        drive.close();
    }

    // The same after a click on the control `name`.
    void clicked(const SnapshotView& view, const char* name, const std::string& shot) const {
        state(view, shot, [name](Drive& drive) {
            if (QWidget* target = control(drive, QString::fromLatin1(name))) clickControl(drive, target);
            else say("no control named " + std::string(name));
        });
    }

    // The same after typing the two texts into the fields `first` and `second`.
    void typed(const SnapshotView& view, const std::string& shot, const char* first, const char* firstText,
               const char* second, const char* secondText, int secondIndex = 0) const {
        // The texts are captured as pointers by value, which is enough for the string literals
        // passed here. `secondIndex` picks among visible controls that share a name, counted from
        // 0, and matters when `first` and `second` are the same name.
        state(view, shot, [=](Drive& drive) {
            typeInto(drive, QString::fromLatin1(first), QString::fromUtf8(firstText));
            typeInto(drive, QString::fromLatin1(second), QString::fromUtf8(secondText), secondIndex);
        });
    }
};

// Clicks the segment of the trade kinds that is `kind`.
void clickKind(Drive& drive, TradeKind kind) {
    auto* kinds = qobject_cast<ASegmented*>(control(drive, QStringLiteral("tradeKind")));
    // The position in everydayTradeKinds is used as the segment's number, so the control has to
    // show its segments in the order of that list.
    const auto index = std::find(everydayTradeKinds.begin(), everydayTradeKinds.end(), kind);
    if (!kinds || index == everydayTradeKinds.end()) {
        say("no kind to pick");
        return;
    }
    clickControl(drive, kinds->segment(static_cast<std::size_t>(index - everydayTradeKinds.begin())));
}

// Clicks the review's filter chip `title`.
void clickChip(Drive& drive, const QString& title) {
    // The chips share one object name, so they are tried by index until control() returns null,
    // which marks the end of the list. With three chips the loop asks for 0, 1, 2 and stops at 3.
    for (int index = 0;; ++index) {
        QWidget* chip = control(drive, QStringLiteral("tradeImportChip"), index);
        if (!chip) break;
        if (chip->accessibleName() == title) {
            clickControl(drive, chip);
            return;
        }
    }
    say("no filter " + title.toStdString());
}

} // namespace

void renderInvestmentsDriven(const std::filesystem::path& folder, const InvestmentsFixture& fixture) {
    const auto file = [&folder](const std::string& name) { return folder / (name + ".png"); };

    // The menu of a held-at name, then its last entry, which asks before removing the name; and
    // the menu of a group's name.
    for (const auto& [part, grouping] :
         {std::pair<const char*, const char*>{"heldat", "Where held"}, {"group", "Your groups"}}) {
        // A new page is opened for each menu, so the first menu isn't still open when the second
        // is shot. The grouping decides what the table's name rows stand for.
        const PageDrive page(fixture, std::nullopt, grouping);
        const std::string name = std::string("popover-name-menu-") + part;
        if (!clickNameMenu(*page.drive)) {
            say("no popover for " + name + ".png");
            continue;
        }
        page.drive->shotPopover(file(name));
        // The group menu ends here. The held-at menu goes on to its removal entry, provided that
        // its popover is still open after the shot.
        if (std::string_view(part) != "heldat" || !page.drive->popover()) continue;
        if (clickPopoverRow(*page.drive, 2)) page.drive->shotSheet(file("alert-remove-name"));
    }
    // The holding panel's further actions, for a fund and for a bond.
    for (const char* key : {"voo", "bond"}) {
        // The grouping is the same for both keys, so the two pictures differ by the selected
        // holding.
        const PageDrive page(fixture, std::string(key), "Type");
        if (page.drive->click("holdingPanelMore")) page.drive->shotPopover(file(std::string("popover-panel-more-") + key));
    }
    // The sold and never-traded holdings listed by the group bar's check box.
    {
        // The selected holding has no trades in the fixture, so it is among those the check box
        // brings into the list.
        const PageDrive page(fixture, std::string("silver"), "Type");
        page.drive->click("investmentsShowSold");
        page.drive->shot(file("list-show-sold"));
    }

    // One store serves the forms below. It is declared before the views, which refer to it, and so
    // outlives them.
    const std::unique_ptr<AppStore> formStore = investmentsStore(fixture.w, false, false);
    const FormDrives forms{folder, *formStore};
    // A view is a recipe that builds the sheet anew for each drive, so the same one can be passed
    // to several shots.
    const SnapshotView newHolding = editorView(*formStore, sheets::EditHolding{});
    const SnapshotView bond = editorView(*formStore, sheets::EditHolding{fixture.holding("bond")});
    forms.popover(newHolding, "holdingHeldAt", "form-holding-popover-heldat");
    forms.popover(newHolding, "holdingGroup", "form-holding-popover-group");
    forms.popover(newHolding, "holdingCurrency", "form-holding-popover-currency");
    forms.clicked(newHolding, "holdingType-bonds", "form-holding-state-bond");
    forms.clicked(newHolding, "holdingType-crypto", "form-holding-state-crypto");
    forms.clicked(newHolding, "holdingType-realEstate", "form-holding-state-realestate");
    forms.popover(bond, "holdingPays", "form-holding-popover-pays");
    forms.popover(bond, "holdingMaturity", "form-holding-popover-maturity");
    forms.popover(editorView(*formStore, sheets::EditHolding{fixture.holding("voo")}), "holdingHeldAt",
                  "form-holding-popover-heldat-selected");

    // Builds a new-trade sheet for the holding under `key`; a key the fixture lacks gives a sheet
    // with no holding chosen.
    const auto trade = [&](const char* key, TradeKind kind) {
        return editorView(*formStore, sheets::NewTrade{holdingID(fixture, key), kind});
    };
    forms.popover(trade("voo", TradeKind::sell), "tradeHolding", "form-trade-popover-holding");
    forms.popover(trade("voo", TradeKind::sell), "tradeDate", "form-trade-popover-date");
    forms.popover(trade("voo", TradeKind::sell), "tradeCash", "form-trade-popover-account");
    forms.popover(trade("aapl", TradeKind::income), "tradeIncomeKind", "form-trade-popover-income-kind");
    forms.clicked(trade("aapl", TradeKind::income), "tradeReinvested", "form-trade-state-reinvested");
    // Five at 720 come to 3,600 before fees.
    forms.typed(trade("voo", TradeKind::sell), "form-trade-state-sell-typed", "tradeQuantity", "5", "tradePrice", "720");
    forms.typed(trade("voo", TradeKind::sell), "form-trade-state-sell-too-many", "tradeQuantity", "25", "tradePrice",
                "720");
    forms.typed(trade("voo", TradeKind::buy), "form-trade-state-buy-typed", "tradeQuantity", "10", "tradePrice", "719");
    // The sheet opens as a purchase and is switched by a click, which shows the form after a
    // change of kind, not one opened as income.
    forms.state(trade("aapl", TradeKind::buy), "form-trade-state-switch-to-income",
                [](Drive& drive) { clickKind(drive, TradeKind::income); });

    const SnapshotView prices = editorView(*formStore, sheets::Prices{});
    forms.popover(prices, "pricesDate", "form-prices-popover-date");
    // Both fields are called pricesNew: 285.50 goes into the first visible one and 128, by the
    // index 1, into the second.
    forms.typed(prices, "form-prices-state-typed", "pricesNew", "285.50", "pricesNew", "128", 1);

    // Parsed once and copied into each import view, so the four shots start from the same file
    // with the same id.
    const TradeFile broker = brokerFile();
    forms.popover(importView(*formStore, broker, false), "tradeImportRole", "form-import-popover-means");
    forms.popover(importView(*formStore, broker, false), "tradeImportHeldAt", "form-import-popover-heldat");
    forms.popover(importView(*formStore, broker, false), "tradeImportType", "form-import-popover-newtype");
    // The chip is matched by its accessible name, so the title goes through the translation too;
    // the plain English text would find nothing when the pictures are made in another language.
    forms.state(importView(*formStore, broker, true), "form-import-review-needs-look",
                [](Drive& drive) { clickChip(drive, kelvo::tr("Needs a look")); });
}

} // namespace kelvo::Snapshot
