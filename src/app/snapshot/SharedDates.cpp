/*
 * Shoots the shared date menus on four screens, each state into a PNG named "shared-" and the
 * state. The entry point builds one set of books and hands it to four stages in turn; each shot
 * gets a fresh store over those books, so a period picked for one shot cannot show in the next.
 * Still pictures go through `render`. Menus go through a `Drive`: `openMenu` brings up the
 * popover, `pickInMenu` chooses inside it where a state needs that, and the popover is shot before
 * the drive closes.
 */
#include "app/snapshot/SharedDates.h"

#include <QString>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/contacts/StatementSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace SharedDatesPoints {

std::optional<QPointF> parse(std::string_view text) {
    const std::optional<std::pair<double, double>> pair = parseNumberPair(text, ',');
    if (!pair) return std::nullopt;
    // A click lands inside a window of some thousand points: anything else is a typing slip.
    constexpr double farthest = 10000;
    // The finite test is needed for NaN, which compares false with the limit and would otherwise
    // pass. The limit itself is allowed, on both sides of zero: 10000 and -10000 pass, 10000.5
    // gives no point.
    for (const double value : {pair->first, pair->second})
        if (!std::isfinite(value) || std::fabs(value) > farthest) return std::nullopt;
    return QPointF(pair->first, pair->second);
}

// An unset variable gives none in silence. One that is set but gives no point also goes through
// `fail`, so the sweep carries on with the named control while the run counts as failed.
std::optional<QPointF> point(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    const std::optional<QPointF> parsed = parse(value);
    if (!parsed) fail(std::string(name) + "=" + value + " is no click point (two numbers around a comma, within 10000 points); the control is clicked instead.");
    return parsed;
}

} // namespace SharedDatesPoints

namespace {

namespace fs = std::filesystem;

// A store over a copy of the sweep's books showing `screen`, no entry selected.
std::unique_ptr<AppStore> screenStore(const Workspace& books, Screen screen) {
    std::unique_ptr<AppStore> made = store(books);
    made->setScreen(screen);
    made->setSelectedEntryID(std::nullopt);
    return made;
}

void showPeriod(AppStore& shown, const PeriodChoice& period) {
    shown.editState<LedgerState>([&period](LedgerState& state) { state.ledgerPeriod = period; });
}

// Opens a menu by clicking the control `name`, once more when no popover came up; or, when the
// run moved the click with `variable`, at that point of the drive window.
void openMenu(Drive& drive, std::string_view name, const char* variable = nullptr) {
    // Read once, ahead of the clicks, so that both tries land on the same spot and a bad value is
    // reported once per menu.
    const std::optional<QPointF> moved = variable ? SharedDatesPoints::point(variable) : std::nullopt;
    const auto click = [&] {
        if (moved)
            drive.click(moved->x(), moved->y());
        else
            drive.click(name);
    };
    click();
    // Without the test a second click could shut the menu the first one opened.
    if (!drive.popover()) click();
}

// Picks inside the open popover: at the point `variable` gives, measured from the popover's
// top left, or else the middle of its control `name`; in the drive window when no popover is
// open. Then settles.
void pickInMenu(Drive& drive, std::string_view name, const char* variable) {
    PopoverSurface* surface = drive.popover();
    QWidget* target = surface ? static_cast<QWidget*>(surface) : &drive.window();
    QPoint at;
    if (const std::optional<QPointF> moved = SharedDatesPoints::point(variable)) {
        // The point is rounded to whole points and carried from the target's corner to its window:
        // with a popover at 100,60 in its window, "20,30" clicks at 120,90.
        at = target->mapTo(target->window(), moved->toPoint());
    } else {
        const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // The search stays below the popover, so a control of the same name on the page behind is
        // not picked. With no popover a pick by name finds nothing.
        QWidget* control = surface ? surface->findChild<QWidget*>(objectName) : nullptr;
        if (!control) {
            // A report line, not a `fail`: the run's failure count stays as it was, and the caller
            // goes on to its shot.
            say("no control named " + std::string(name));
            drive.settle(8);
            return;
        }
        at = control->mapTo(control->window(), control->rect().center());
    }
    drive.click(at.x(), at.y(), target);
    drive.settle(8);
}

// The first contact some invoice of the books is made out to.
std::optional<Uuid> statementContact(const Workspace& books) {
    // The order of the contacts decides, not that of the documents: with contacts A, B, C and
    // invoices to C and then B, the result is B. Other kinds of document do not count.
    for (const Contact& contact : books.contacts)
        for (const BusinessDocument& document : books.documents)
            if (document.kind == DocumentKind::invoice && document.contactID == contact.id) return contact.id;
    return std::nullopt;
}

void transactions(const Workspace& books, const fs::path& folder) {
    {
        const std::unique_ptr<AppStore> shown = screenStore(books, Screen::transactions);
        render(rootView(*shown), windowPoints(), folder / "shared-transactions.png");
    }
    // A null `pick` leaves the menu as it opened, and `variable` is read only together with a
    // pick.
    struct Menu {
        const char* name;
        const char* pick = nullptr;
        const char* variable = nullptr;
    };
    for (const Menu& menu : {Menu{"transactions-menu"}, Menu{"transactions-menu-months", "pickMonth", "SD_PICK"},
                             Menu{"transactions-menu-range", "customRange", "SD_RANGE"}}) {
        // Declared before the drive and so destroyed after it: the drive's view is built on this
        // store.
        const std::unique_ptr<AppStore> shown = screenStore(books, Screen::transactions);
        Drive drive(rootView(*shown), windowPoints());
        openMenu(drive, "transactionsPeriod");
        if (menu.pick) pickInMenu(drive, menu.pick, menu.variable);
        drive.shotPopover(folder / ("shared-" + std::string(menu.name) + ".png"));
        drive.close();
        say("  " + std::string(menu.name));
    }
}

void ledger(const Workspace& books, const fs::path& folder) {
    const PeriodChoice quarter = PeriodChoice::ofPreset(DatePreset::thisQuarter);
    // Each name serves both the file and the report line: "ledger-today" gives
    // "shared-ledger-today.png".
    const std::array<std::pair<const char*, PeriodChoice>, 4> periods{{
        {"ledger-quarter", quarter},
        {"ledger-today", PeriodChoice::ofPreset(DatePreset::today)},
        {"ledger-closed", PeriodChoice::ofMonth(LocalDate(2026, 10, 1))},
        {"ledger-all-time", PeriodChoice::ofPreset(DatePreset::allTime)},
    }};
    for (const auto& [name, period] : periods) {
        const std::unique_ptr<AppStore> shown = screenStore(books, Screen::generalLedger);
        showPeriod(*shown, period);
        render(rootView(*shown), windowPoints(), folder / ("shared-" + std::string(name) + ".png"));
        say("  " + std::string(name));
    }
    const std::unique_ptr<AppStore> shown = screenStore(books, Screen::generalLedger);
    // The period is set before the drive builds the window, so the menu opens on a ledger already
    // at the quarter.
    showPeriod(*shown, quarter);
    Drive drive(rootView(*shown), windowPoints());
    openMenu(drive, "ledgerPeriod");
    drive.shotPopover(folder / "shared-ledger-menu.png");
    drive.close();
    say("  ledger-menu");
}

void chart(const Workspace& books, const fs::path& folder) {
    {
        const std::unique_ptr<AppStore> shown = screenStore(books, Screen::chartOfAccounts);
        render(rootView(*shown), windowPoints(), folder / "shared-chart.png");
    }
    // The first pass shoots the as-of menu as it opens, the second after its month-end choice is
    // picked, each from a new store.
    for (const bool months : {false, true}) {
        const std::unique_ptr<AppStore> shown = screenStore(books, Screen::chartOfAccounts);
        Drive drive(rootView(*shown), windowPoints());
        openMenu(drive, "chartAsOf");
        if (months) pickInMenu(drive, "pickMonthEnd", "SD_ASOF_PICK");
        const std::string name = months ? "chart-menu-months" : "chart-menu";
        drive.shotPopover(folder / ("shared-" + name + ".png"));
        drive.close();
        say("  " + name);
    }
}

void statement(const Workspace& books, const fs::path& folder) {
    const std::optional<Uuid> contact = statementContact(books);
    // Without an invoiced contact the stage ends here, with no shot, no line and no failure.
    if (!contact) return;
    const Uuid id = *contact;
    // Makes the view for both shots below. The store is held by reference, so the view must not
    // outlive it; the contact's id is copied.
    const auto sheet = [id](AppStore& shown) -> SnapshotView {
        return [&shown, id](ViewContext& context) -> QWidget* {
            return new StatementSheet(shown, context, id, PeriodChoice::ofPreset(DatePreset::thisQuarter), {});
        };
    };
    {
        const std::unique_ptr<AppStore> shown = screenStore(books, Screen::contacts);
        // No size is given, so the sheet is shot at its own.
        render(sheet(*shown), std::nullopt, folder / "shared-statement.png");
        say("  statement");
    }
    const std::unique_ptr<AppStore> shown = screenStore(books, Screen::contacts);
    Drive drive(sheet(*shown));
    openMenu(drive, "statementPeriod", "SD_STATEMENT");
    drive.shotPopover(folder / "shared-statement-menu.png");
    drive.close();
    say("  statement-menu");
}

} // namespace

void renderSharedDates(const fs::path& folder) {
    // C output loses its buffer here and `std::cout` flushes after each write from the next line
    // on, so progress shows while the sweep still runs.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::cout << std::unitbuf;
    // Started before the books are built, so the reported time includes making them.
    const auto start = std::chrono::steady_clock::now();
    const Workspace books = usesStress() ? SampleData::stress() : SampleData::demo();
    transactions(books, folder);
    ledger(books, folder);
    chart(books, folder);
    statement(books, folder);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
