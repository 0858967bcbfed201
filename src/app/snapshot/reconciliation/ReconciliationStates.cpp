/*
 * Renders the reconciliation screens to PNG files in a given folder, over demo books or large
 * stress books altered into known session states. Each page shot gets its own AppStore, built by
 * reconciliationStore from a set of books, so nothing done for one image shows in the next. Still
 * shots go through pageShot, which renders the root view once; driven shots open a Drive window,
 * click or type by widget name, and then take the image. Window width decides which shots are
 * taken and whether names get a prefix. Status lines printed beside the images give the figures
 * the pages are drawn from.
 */
#include "app/snapshot/reconciliation/ReconciliationStates.h"

#include <QAbstractItemView>
#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/ledger/LedgerStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/ReconciliationState.h"
#include "app/views/reconciliation/AddMissingSheet.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// Packs the facts of a transaction the statement has and the books lack. The amount is given
// without a sign, since the kind carries the direction; an absent agent means the request was made
// by hand.
Suggestions::MissingRequest missingRequest(const Uuid& reconciliationID, TransactionKind kind, const Decimal& amount,
                                           LocalDate date, std::string memo, std::optional<std::string> agent) {
    Suggestions::MissingRequest made;
    made.reconciliationID = reconciliationID;
    made.kind = kind;
    made.amount = amount;
    made.date = date;
    made.memo = std::move(memo);
    made.fromAgent = std::move(agent);
    return made;
}

// The add-missing sheet on its own at its fitting size; its callbacks do nothing.
void renderAddMissing(AppStore& store, const Suggestions::MissingRequest& request, const std::optional<Uuid>& category,
                      const std::filesystem::path& file) {
    // The factory holds the store by reference, so the store must outlive the render, while the
    // request and category are copied into it.
    render([&store, request, category](ViewContext&) -> QWidget* {
               return new AddMissingSheet(store, request, category, {}, {});
           },
           std::nullopt, file);
}

using Clock = std::chrono::steady_clock;
// The currency in which sessions of the demo books are looked up; the stress books' main account
// is looked up in rupiah instead.
const CurrencyCode usd = CurrencyCode::usd();

// A width of 1199 counts as narrow and 1200 does not. The answer picks both the file prefix and
// the set of shots, so a change here moves shots from one set to the other.
bool narrow() { return windowSize().width < 1200; }

// One page shot: the page over a copy of `books` as a store makes it, timed.
struct PageShot {
    // The file name without prefix or extension, also printed with the timing. Being a view, it
    // owns nothing and must point at text that outlives the shot, as the literals below do.
    std::string_view name;
    // Must be a key the fixture builds, because ReconciliationFixture::at throws on an unknown
    // one.
    std::string_view key;
    // An account code such as 1020, not an id; shoot turns it into the id. Without one, the store
    // gets no chosen account.
    std::optional<std::string_view> account;
    bool chat = false;
    bool folded = false;
    // Left empty, the shot takes the current window size.
    std::optional<QSizeF> size;
};

// Builds a throwaway store, renders it and prints the time taken. A null state leaves the page
// state as the new store has it; a non-null one is only needed while the call runs.
void pageShot(const Workspace& books, std::optional<Uuid> account, std::string_view name, const std::filesystem::path& folder,
              std::string_view prefix, bool chat = false, bool folded = false, std::optional<QSizeF> size = std::nullopt,
              const ReconciliationState* state = nullptr, bool timed = true) {
    // The clock starts before the store is made, so the printed seconds cover loading the books as
    // well as drawing the page.
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<AppStore> shotStore = reconciliationStore(books, account, chat, folded, state);
    // The prefix goes straight before the name: narrow- and start-history give
    // narrow-start-history.png. That keeps both widths apart in one folder.
    render(rootView(*shotStore), size.value_or(windowPoints()), folder / (std::string(prefix) + std::string(name) + ".png"));
    if (timed) say("  " + std::string(name) + ": " + secondsSince(start) + " s");
}

// Resolves the key and the account code against the fixture, then hands over to pageShot. A code
// the fixture doesn't know gives no id, so the shot is taken as if no account had been named.
void shoot(const PageShot& shot, const ReconciliationFixture& fixture, const std::filesystem::path& folder,
           std::string_view prefix) {
    pageShot(fixture.at(shot.key), shot.account ? fixture.id(*shot.account) : std::nullopt, shot.name, folder, prefix,
             shot.chat, shot.folded, shot.size);
}

// One line per money account and currency of the books: the session in progress and its
// figures, and the finished statements.
void statusLines(std::string_view label, const Workspace& books, bool matches, std::size_t nameLength) {
    // Accounts that aren't bank accounts are skipped. One with three currencies gives three lines,
    // since a session belongs to an account and a currency together. The `matches` flag picks the
    // last column: the number of matches when set, the number of finished statements otherwise.
    for (const Account& account : books.accounts) {
        if (!account.isBank) continue;
        for (const CurrencyCode& currency : account.currencies) {
            const std::optional<Reconciliation> open = openReconciliation(books, account.id, currency);
            std::ostringstream line;
            std::string name = account.name;
            // Cutting happens on the QString, not on the UTF-8 bytes, so a name with accented
            // letters isn't cut inside a letter's bytes. A length of 0 keeps the whole name.
            if (nameLength > 0) name = QString::fromStdString(name).left(static_cast<qsizetype>(nameLength)).toStdString();
            line << label << " · " << name << ' ' << currency.rawValue() << ": open " << (open ? "true" : "false");
            if (open) {
                const ReconciliationStatus status = reconciliationStatus(books, *open);
                line << " items " << status.items.size() << " ticked " << status.tickedCount() << " diff "
                     << status.difference().toString();
                if (matches) line << " matches " << reconciliationMatches(status).size();
            } else {
                // The -1 tells a missing session from an open one with no lines, which prints
                // items 0. The columns stay the same either way, so the output can be compared
                // line by line.
                line << " items -1 ticked -1 diff 0";
                if (matches) line << " matches 0";
            }
            if (!matches) {
                std::size_t history = 0;
                // Only sessions with a completion date count, so the one in progress is left out
                // of its own history.
                for (const Reconciliation& r : books.reconciliations)
                    history += r.accountID == account.id && r.currency == currency && r.completedOn ? 1 : 0;
                line << " history " << history;
            }
            say(line.str());
        }
    }
}

// Prints each statement line of the card session, one per row, to show which entries the card
// shots hold. Prints nothing when account 2200 is absent or has no session in progress.
void cardLines(const ReconciliationFixture& fixture) {
    const Workspace& books = fixture.at("card");
    for (const Account& account : books.accounts) {
        if (account.code != "2200") continue;
        const std::optional<Reconciliation> open = openReconciliation(books, account.id, usd);
        if (!open) return;
        for (const ReconciliationStatus::Item& item : reconciliationStatus(books, *open).items)
            say("amex item " + item.entry.date.toString() + " " + item.entry.number + " " + item.entry.memo + " " +
                item.amount.toString());
        return;
    }
}

// The visible widget of a name in the drive window, or none.
QWidget* named(Drive& drive, const QString& name) {
    // The search doesn't stop at the first hit: when several visible widgets share the name, the
    // last one found is returned. Hidden ones are ignored, so callers can take null to mean the
    // widget isn't on screen.
    QWidget* found = nullptr;
    for (QWidget* widget : drive.window().findChildren<QWidget*>(name))
        if (widget->isVisible()) found = widget;
    return found;
}

// The first visible line row of the statement list, clicked in its middle.
void clickFirstRow(Drive& drive) {
    // The cast gives null both for a missing widget and for one that isn't an item view, so the
    // single check below covers both.
    auto* list = qobject_cast<QAbstractItemView*>(named(drive, QStringLiteral("statementList")));
    if (!list) return;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QRect rect = list->visualRect(index);
        // Height tells the line rows from the rest: a row of 40 pixels or less is passed over, and
        // so is an index with an empty rectangle.
        if (rect.height() > 40) {
            // The row's rectangle is in viewport coordinates while the click is given in window
            // coordinates, so the point has to be mapped first.
            const QPoint middle = list->viewport()->mapTo(&drive.window(), rect.center());
            drive.click(middle.x(), middle.y());
            return;
        }
    }
}

// Clicks where the header's tick box sits, found by position and not by name. The same click ticks
// everything or unticks everything, depending on the books it is used on.
void clickTickAll(Drive& drive) {
    QWidget* header = named(drive, QStringLiteral("statementListHeader"));
    if (!header) return;
    const bool rtl = header->layoutDirection() == Qt::RightToLeft;
    // The box lies 33 pixels in from the leading edge, so the point is mirrored in a right-to-left
    // layout: in a header 600 wide, x is 33 or 567. Moving the box in the header means changing
    // both numbers.
    const QPoint box = header->mapTo(&drive.window(), QPoint(rtl ? header->width() - 33 : 33, header->height() / 2));
    drive.click(box.x(), box.y());
}

// Confirms the window's question with its last button, the confirming one, when it shows.
void confirm(Drive& drive) {
    QWidget* card = named(drive, QStringLiteral("confirmation"));
    if (!card) return;
    QWidget* last = nullptr;
    // Buttons are numbered from 0, and the highest number found wins: with alertButton0 and
    // alertButton1 present, the second is clicked. A dialog with more than four buttons would need
    // a higher limit.
    for (int i = 0; i < 4; ++i) {
        if (QWidget* button = card->findChild<QWidget*>(QStringLiteral("alertButton%1").arg(i))) last = button;
    }
    if (!last) return;
    const QPoint middle = last->mapTo(&drive.window(), last->rect().center());
    drive.click(middle.x(), middle.y());
}

// Opens a driven window over a fresh store. The store goes into the caller's vector because the
// view works on it for as long as the window lives; the vector holds pointers, so adding more
// stores doesn't move the earlier ones.
std::unique_ptr<Drive> drivePage(const Workspace& books, std::optional<Uuid> account,
                                 std::vector<std::unique_ptr<AppStore>>& stores) {
    stores.push_back(reconciliationStore(books, account));
    return std::make_unique<Drive>(rootView(*stores.back()), windowPoints());
}

} // namespace

// Makes a store already standing on the reconciliation page. The books come in as const, and the
// page is set up through the store, so the same books can serve many shots.
std::unique_ptr<AppStore> reconciliationStore(const Workspace& books, std::optional<Uuid> account, bool chat, bool folded,
                                              const ReconciliationState* state) {
    std::unique_ptr<AppStore> shotStore = store(books);
    // The call flips the sidebar instead of setting it, so it is made only when the current state
    // differs from the wanted one.
    if (shotStore->isSidebarCollapsed() != folded) shotStore->toggleSidebar(false);
    shotStore->setScreen(Screen::reconciliation);
    // The chosen account is kept in the ledger's state, not in the reconciliation state, which is
    // why it is a separate argument here.
    shotStore->editState<LedgerState>([&](LedgerState& ledger) { ledger.ledgerAccountID = account; });
    shotStore->setChatOpen(chat);
    // Applied last, so the state a caller passes stands over whatever the steps above have set.
    if (state) shotStore->setState(*state);
    return shotStore;
}

// Takes the demo shots: status lines first, then the stills for the current width, then the driven
// ones.
void renderReconciliationStates(const std::filesystem::path& folder) {
    // Without buffering, each progress line comes out at once, even when the output is piped, so a
    // long run can be followed and a crash doesn't swallow the last lines.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const std::string prefix = narrow() ? "narrow-" : "";
    const ReconciliationFixture fixture = reconciliationBooks();
    // The variants aiNear, aiTwoLines, reserveStart and noBanks are left out here; they are only
    // drawn further down. The arguments ask for history counts and full account names.
    for (const char* key : {"base", "ai", "fee", "fresh", "one", "two", "none", "blank", "zero", "carry", "card", "wise",
                            "reserve"})
        statusLines(key, fixture.at(key), false, 0);
    cardLines(fixture);
    // Skips the stills for a quicker run when only the clicked states are of interest; the status
    // lines are still printed.
    if (arguments().has("--driven-only")) {
        renderReconciliationDriven(folder, fixture);
        return;
    }
    // These four are taken at both widths, which is why they use the prefix.
    for (const PageShot& shot : {PageShot{"session-sample-as-is", "base"}, PageShot{"session-ai-prepared", "ai"},
                                 PageShot{"session-one-left", "one"}, PageShot{"start-history", "fresh"}})
        shoot(shot, fixture, folder, prefix);
    // A narrow run replaces the long list below with three shots of its own, so new wide shots
    // added there don't appear in it.
    if (narrow()) {
        for (const PageShot& shot : {PageShot{"session-ai-prepared-chat-folded", "ai", std::nullopt, true, true},
                                     PageShot{"session-two-left", "two"}, PageShot{"start-never-reconciled", "base", "1020"}})
            shoot(shot, fixture, folder, prefix);
        renderReconciliationDriven(folder, fixture);
        say("done in " + secondsSince(start) + " s");
        return;
    }
    // Reached only at full width, so the prefix is empty. The fields go by position: name, key,
    // account code, chat open, sidebar folded, size. The folded chat shot therefore has both flags
    // true and a fixed size of 1280 by 900, whatever the window size is.
    for (const PageShot& shot : {
             PageShot{"session-ai-prepared-chat", "ai", std::nullopt, true},
             PageShot{"session-ai-prepared-chat-folded", "ai", std::nullopt, true, true, QSizeF(1280, 900)},
             PageShot{"session-ai-prepared-zero", "fee"},
             PageShot{"session-ai-near-match", "aiNear"},
             PageShot{"session-ai-two-lines-left", "aiTwoLines"},
             PageShot{"session-two-left", "two"},
             PageShot{"session-nothing-adds-up", "none"},
             PageShot{"session-nothing-ticked", "blank"},
             PageShot{"session-carried-from-october", "carry"},
             PageShot{"session-all-ticked", "zero"},
             PageShot{"session-card", "card", "2200"},
             PageShot{"session-nothing-to-tick", "reserve", "1030"},
             PageShot{"start-history-chat", "fresh", std::nullopt, true},
             PageShot{"start-never-reconciled", "base", "1020"},
             PageShot{"start-never-reconciled-card", "base", "2200"},
             PageShot{"start-never-used", "reserveStart", "1030"},
             PageShot{"empty-no-bank-accounts", "noBanks"},
         })
        shoot(shot, fixture, folder, "");

    // The entry editor as adding a missing transaction opens it: a new money-out entry on the
    // checking account, dated on the statement and ticked into the session when saved.
    {
        const std::unique_ptr<AppStore> formStore = reconciliationStore(fixture.at("base"));
        const std::optional<Uuid> checking = fixture.id("1010");
        if (checking) {
            // The context needs a session to tick into. If none is in progress, the editor is
            // still drawn, only without it.
            if (const std::optional<Reconciliation> open = openReconciliation(fixture.at("base"), *checking, usd))
                formStore->setReconciling(ReconcilingContext{open->id, open->statementDate});
        }
        render(editorView(*formStore, sheets::NewEntry{TransactionKind::moneyOut, checking}), std::nullopt,
               folder / "form-add-missing.png");
    }
    renderReconciliationDriven(folder, fixture);
    say("done in " + secondsSince(start) + " s");
}

// Takes the shots that need clicks or typing. Each block opens its own window on its own store and
// closes it before the next, so blocks can be reordered or removed freely; within a block, each
// shot depends on the clicks before it.
void renderReconciliationDriven(const std::filesystem::path& folder, const ReconciliationFixture& fixture) {
    // The driven states are taken at full width only, so their file names need no prefix.
    if (narrow()) return;
    // Declared ahead of the windows, so it is destroyed after them: no view outlives the store it
    // shows.
    std::vector<std::unique_ptr<AppStore>> stores;
    const auto file = [&](std::string_view word) { return folder / (std::string(word) + ".png"); };
    // Each pair is the widget to click and the file name to save under.
    for (const auto& [tab, word] : {std::pair<const char*, const char*>{"tab:In", "tab-deposits"},
                                    {"tab:Out", "tab-withdrawals"},
                                    {"tab:Not ticked", "tab-not-ticked"}}) {
        const auto drive = drivePage(fixture.at("ai"), std::nullopt, stores);
        drive->click(tab);
        drive->shot(file(word));
        drive->close();
    }
    // One text is meant to find lines and the other none, which gives the list both with results
    // and empty.
    for (const auto& [typed, word] : {std::pair<const char*, const char*>{"acme", "search-matches"}, {"zzz", "search-no-match"}}) {
        const auto drive = drivePage(fixture.at("ai"), std::nullopt, stores);
        drive->click("statementSearch", true);
        typeInto(*drive, "statementSearch", QString::fromLatin1(typed));
        drive->shot(file(word));
        drive->close();
    }
    {
        const auto drive = drivePage(fixture.at("one"), std::nullopt, stores);
        clickFirstRow(*drive);
        drive->shot(file("after-tick-row"));
        drive->close();
    }
    // The one gesture gives both images: books `one` still have a line to tick, while in `zero`
    // all are ticked already, so the click clears them.
    for (const auto& [key, word] : {std::pair<const char*, const char*>{"one", "after-tick-all"}, {"zero", "after-untick-all"}}) {
        const auto drive = drivePage(fixture.at(key), std::nullopt, stores);
        clickTickAll(*drive);
        drive->shot(file(word));
        drive->close();
    }
    {
        const auto drive = drivePage(fixture.at("base"), std::nullopt, stores);
        drive->click("accountPicker");
        drive->shotPopover(file("popover-account"));
        drive->close();
    }
    {
        // Currencies are switched by tab, so the page itself is shot here and not a popover.
        const auto drive = drivePage(fixture.at("base"), fixture.id("1020"), stores);
        drive->click("tab:IDR");
        drive->shot(file("popover-currency"));
        drive->close();
    }
    {
        const auto drive = drivePage(fixture.at("fresh"), std::nullopt, stores);
        drive->click("startStatementDate");
        drive->shotPopover(file("popover-statement-date"));
        drive->close();
    }
    {
        // Typing stops short of starting the session, so the image shows the start form with a
        // balance filled in.
        const auto drive = drivePage(fixture.at("fresh"), std::nullopt, stores);
        drive->click("startBalance", true);
        typeInto(*drive, "startBalance", QStringLiteral("151117.37"));
        drive->shot(file("start-typed"));
        drive->close();
    }
    for (const auto& [tab, word] : {std::pair<const char*, const char*>{"tab:IDR", "session-wise-rupiah"},
                                    {"tab:SGD", "session-wise-singapore-dollars"}}) {
        const auto drive = drivePage(fixture.at("wise"), fixture.id("1020"), stores);
        drive->click(tab);
        drive->shot(file(word));
        drive->close();
    }
    {
        // Follows one session from being put aside to being discarded. Saving for later leads back
        // to the start page, where the discard button is; the question has to be shot before it is
        // confirmed, since confirming closes it.
        const auto drive = drivePage(fixture.at("ai"), std::nullopt, stores);
        drive->click("saveForLater");
        drive->shot(file("start-in-progress"));
        drive->click("discardSession");
        drive->shotSheet(file("alert-discard"));
        confirm(*drive);
        drive->shot(file("after-discard"));
        drive->close();
    }
    {
        // Reopening brings back the last finished statement with its ticks, so the click on the
        // first row afterwards takes a tick away. That last shot needs the confirmation to have
        // gone through.
        const auto drive = drivePage(fixture.at("fresh"), std::nullopt, stores);
        drive->click("reopenLast");
        drive->shotSheet(file("alert-reopen"));
        confirm(*drive);
        drive->shot(file("after-reopen"));
        clickFirstRow(*drive);
        drive->shot(file("after-reopen-untick-row"));
        drive->close();
    }
    {
        // The close-the-books question the window asks after a statement is finished.
        const auto drive = drivePage(fixture.at("zero"), std::nullopt, stores);
        // The statement has to be finished before the button for closing the books can be clicked.
        // The question is shot and left unanswered.
        drive->click("summaryFinish");
        drive->click("closeBooks");
        drive->shotSheet(file("alert-close-books"));
        drive->close();
    }
}

// Takes the same kinds of shots over the large stress books. Every variant is a copy of `base`
// with a change to its sessions or accounts, so `base` itself stays as generated.
void renderReconciliationStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const std::string prefix = narrow() ? "narrow-" : "";
    const Workspace base = SampleData::stress();
    printStressSummary(base);
    // Gives a pointer into the accounts of `base`, which stays const and alive for the whole
    // function, so the pointer remains good. Null when no account has the code.
    const auto bank = [&](std::string_view code) -> const Account* {
        for (const Account& account : base.accounts) {
            if (account.code == code) return &account;
        }
        return nullptr;
    };
    const Account* main = bank("1010");
    const Account* multi = bank("1020");
    const Account* reserve = bank("1030");
    const Account* card = bank("2200");
    // All four accounts are needed by the variants below, so one missing code ends the run before
    // any image is made.
    if (!main || !multi || !reserve || !card) return;
    const CurrencyCode idr = CurrencyCode::idr();
    const LocalDate statement(2026, 11, 30);
    Workspace prepared = base;
    // The session comes back by value: marking it changes only the local copy, and the books see
    // it once it is saved.
    if (std::optional<Reconciliation> open = openReconciliation(prepared, main->id, idr)) {
        open->preparedBy = "Claude Code";
        try {
            saveReconciliation(prepared, *open);
        } catch (const std::exception&) {
        }
    }
    Workspace fresh = base;
    // With the session in progress gone, the page falls back to its start form with the earlier
    // statements listed.
    if (std::optional<Reconciliation> open = openReconciliation(fresh, main->id, idr)) discardReconciliation(fresh, open->id);
    Workspace carry = base;
    // Removing the current session first means that the lookup after the reopening can find only
    // the reopened one.
    if (std::optional<Reconciliation> open = openReconciliation(carry, main->id, idr)) discardReconciliation(carry, open->id);
    try {
        reopenLastReconciliation(carry, main->id, idr);
        if (std::optional<Reconciliation> earlier = openReconciliation(carry, main->id, idr)) {
            const ReconciliationStatus status = reconciliationStatus(carry, *earlier);
            // Walks from the end to find the last line that takes money out, and unticks just that
            // one. It becomes the item left over for the following statement.
            for (auto item = status.items.rbegin(); item != status.items.rend(); ++item) {
                if (item->amount.signum() < 0) {
                    earlier->clearedLineIDs.erase(item->line.id);
                    break;
                }
            }
            // Recomputed because `status` predates the untick. Were the cleared balance 1000 with
            // a ticked payment of -200, it would now be 1200, and the statement is set to that so
            // the session balances again and can be finished.
            earlier->statementBalance = reconciliationStatus(carry, *earlier).clearedBalance();
            // Saving must come before finishing: finishing is given only the id, so it works from
            // the session stored in the books.
            saveReconciliation(carry, *earlier);
            finishReconciliation(carry, earlier->id, LocalDate(2026, 11, 4), false);
        }
    } catch (const std::exception& error) {
        say(std::string("couldn't build the carried item: ") + error.what());
    }
    // Opens the November session over the result. Lines dated 1 November or later are ticked,
    // while one of 31 October is refused, so the carried item stays unticked. The zero offset
    // keeps the statement at the books' own balance.
    reconciliationSession(carry, main->id, idr, statement, Decimal(), std::nullopt, 0,
                          [](const ReconciliationStatus::Item& item) { return !(item.entry.date < LocalDate(2026, 11, 1)); });
    Workspace wise = base;
    // Two sessions on one account can stand together because they differ in currency; opening the
    // second discards only one in the same currency. They leave one and three lines unticked.
    reconciliationSession(wise, multi->id, CurrencyCode("JPY"), statement, Decimal(), std::nullopt, 1);
    reconciliationSession(wise, multi->id, usd, statement, Decimal(), std::nullopt, 3);
    Workspace cardBooks = base;
    reconciliationSession(cardBooks, card->id, idr, statement, Decimal(), std::nullopt, 2);
    Workspace reserveBooks = base;
    reconciliationSession(reserveBooks, reserve->id, idr, statement, Decimal(), std::nullopt, 0);
    // The list holds pointers so that the large books aren't copied into it. Here the lines show
    // match counts and names cut to 30 characters.
    for (const auto& [label, books] : {std::pair<const char*, const Workspace*>{"base", &base}, {"prepared", &prepared},
                                       {"fresh", &fresh}, {"carry", &carry}, {"wise", &wise}, {"card", &cardBooks},
                                       {"reserve", &reserveBooks}})
        statusLines(label, *books, true, 30);

    pageShot(base, std::nullopt, "session", folder, prefix);
    pageShot(prepared, std::nullopt, "session-ai-prepared", folder, prefix);
    pageShot(fresh, std::nullopt, "start-history", folder, prefix);
    if (narrow()) {
        pageShot(prepared, std::nullopt, "session-ai-prepared-chat-folded", folder, "narrow-", true, true);
        pageShot(base, reserve->id, "start-never-used", folder, "narrow-");
        return;
    }
    // Clears the bank flag on every account, which gives the page nothing to reconcile. Each
    // account is copied, changed and put back at its own index, so the count and order stay the
    // same.
    Workspace noBanks = base;
    for (std::size_t i = 0; i < noBanks.accounts.size(); ++i) {
        Account account = noBanks.accounts[i];
        account.isBank = false;
        noBanks.accounts.replace(i, account);
    }
    pageShot(prepared, std::nullopt, "session-ai-prepared-chat", folder, "", true);
    pageShot(carry, std::nullopt, "session-carried-from-octobre", folder, "");
    // Picks the yen session through the page's state, with no click needed; the account still
    // comes from the argument of the call.
    const ReconciliationState yen{std::nullopt, CurrencyCode("JPY")};
    pageShot(wise, multi->id, "session-wise-yen", folder, "", false, false, std::nullopt, &yen);
    pageShot(cardBooks, card->id, "session-card", folder, "");
    pageShot(reserveBooks, reserve->id, "session-nothing-to-tick", folder, "");
    pageShot(base, multi->id, "start-never-reconciled-wise", folder, "");
    pageShot(base, reserve->id, "start-never-used", folder, "");
    pageShot(fresh, std::nullopt, "start-history-chat", folder, "", true);
    pageShot(noBanks, std::nullopt, "empty-no-bank-accounts", folder, "");

    std::vector<std::unique_ptr<AppStore>> stores;
    const auto file = [&](std::string_view word) { return folder / (std::string(word) + ".png"); };
    {
        const auto drive = drivePage(prepared, std::nullopt, stores);
        drive->click("tab:Not ticked");
        drive->shot(file("tab-not-ticked"));
        drive->close();
    }
    {
        const auto drive = drivePage(prepared, std::nullopt, stores);
        drive->click("statementSearch", true);
        typeInto(*drive, "statementSearch", QStringLiteral("zzz"));
        drive->shot(file("search-no-match"));
        drive->close();
    }
    {
        const auto drive = drivePage(base, std::nullopt, stores);
        drive->click("accountPicker");
        drive->shotPopover(file("popover-account"));
        drive->close();
    }
    {
        const auto drive = drivePage(base, multi->id, stores);
        drive->click("tab:USD");
        drive->shot(file("popover-currency"));
        drive->close();
    }
    {
        const auto drive = drivePage(fresh, std::nullopt, stores);
        drive->click("startStatementDate");
        drive->shotPopover(file("popover-statement-date"));
        drive->close();
    }
    {
        // Unlike the demo run, this one stops at the question, so nothing is discarded.
        const auto drive = drivePage(prepared, std::nullopt, stores);
        drive->click("saveForLater");
        drive->shot(file("start-in-progress"));
        drive->click("discardSession");
        drive->shotSheet(file("alert-discard"));
        drive->close();
    }
    {
        const auto drive = drivePage(fresh, std::nullopt, stores);
        drive->click("reopenLast");
        drive->shotSheet(file("alert-reopen"));
        confirm(*drive);
        drive->shot(file("after-reopen"));
        drive->close();
    }
    say("done in " + secondsSince(start) + " s");
}

// Takes a set of stills named with live-, mostly reaching a state by setting ReconciliationState
// directly instead of clicking to it. The stress switch chooses between two separate sets of books
// and shots.
void renderReconciliationLive(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    // Fixes the folder, the prefix, an unfolded sidebar and the window size, so the calls below
    // name only what differs.
    const auto live = [&](std::string_view name, const Workspace& books, std::optional<Uuid> account, bool chat = false,
                          const ReconciliationState* state = nullptr) {
        pageShot(books, account, name, folder, "live-", chat, false, std::nullopt, state);
    };
    // A session with nothing ticked whose statement balance is the beginning balance.
    const auto zeroUnticked = [](Workspace& books, const Uuid& account, const CurrencyCode& currency) {
        // The test refuses every line, so the session starts with no ticks. It is built first with
        // the books' balance, because the beginning balance can be read only from the status of an
        // existing session.
        Reconciliation session = reconciliationSession(books, account, currency, LocalDate(2026, 11, 30), Decimal(),
                                                       std::nullopt, 0, [](const ReconciliationStatus::Item&) { return false; });
        // With nothing ticked, a beginning balance of 500 and a statement balance of 500 leave no
        // difference, which is the case where the page asks whether the statement is really empty.
        session.statementBalance = reconciliationStatus(books, session).beginningBalance;
        try {
            saveReconciliation(books, session);
        } catch (const std::exception&) {
        }
        // Callers need the id of this session to mark it as confirmed in the page state.
        return session;
    };
    if (arguments().usesStress()) {
        const Workspace base = SampleData::stress();
        // Returns the id by value, with a default Uuid when the code isn't found, so the callers
        // have no null to check.
        const auto bank = [&](std::string_view code) {
            for (const Account& account : base.accounts) {
                if (account.code == code) return account.id;
            }
            return Uuid();
        };
        const Uuid main = bank("1010");
        const Uuid reserve = bank("1030");
        const Uuid card = bank("2200");
        const CurrencyCode idr = CurrencyCode::idr();
        Workspace agent = base;
        if (std::optional<Reconciliation> open = openReconciliation(agent, main, idr)) {
            open->preparedBy = "Claude Code";
            // A statement line that the agent found no entry for. The amount is signed as on the
            // statement, so money out is negative.
            open->unmatched = std::vector<StatementLineNote>{{LocalDate(2026, 11, 28),
                                                              "Biaya transfer internasional · BIC MANDIRI",
                                                              Decimal(-295000), std::nullopt}};
            try {
                saveReconciliation(agent, *open);
            } catch (const std::exception&) {
            }
        }
        Workspace started = base;
        if (std::optional<Reconciliation> open = openReconciliation(started, main, idr)) discardReconciliation(started, open->id);
        Workspace cardBooks = base;
        reconciliationSession(cardBooks, card, idr, LocalDate(2026, 11, 30), Decimal(), std::nullopt, 2);
        Workspace empty = base;
        const Reconciliation emptySession = zeroUnticked(empty, reserve, idr);
        if (narrow()) {
            live("stress-narrow-session", agent, std::nullopt);
            live("stress-narrow-chat", agent, std::nullopt, true);
            return;
        }
        live("stress-session", base, std::nullopt);
        live("stress-ai", agent, std::nullopt);
        live("stress-start", started, std::nullopt);
        live("stress-card", cardBooks, card);
        live("stress-empty-statement", empty, reserve);
        // The same books are shot twice, first with the empty statement unconfirmed and then with
        // its session id listed as confirmed; only the page state differs.
        ReconciliationState confirmed;
        confirmed.confirmedEmpty = {emptySession.id};
        live("stress-empty-confirmed", empty, reserve, false, &confirmed);
        if (const std::optional<Reconciliation> open = openReconciliation(agent, main, idr)) {
            const std::unique_ptr<AppStore> sheetStore = reconciliationStore(agent);
            // Asks for the line noted as unmatched above: the note has -295000, the request has
            // 295000 with the kind moneyOut.
            renderAddMissing(*sheetStore,
                             missingRequest(open->id, TransactionKind::moneyOut, Decimal(295000), LocalDate(2026, 11, 28),
                                            "Biaya transfer internasional · BIC MANDIRI", "Claude Code"),
                             std::nullopt, folder / "live-stress-add-missing.png");
            // Printed here because only pageShot reports its own shots; the sheet is rendered
            // without it.
            say("  stress-add-missing");
        }
        say("done in " + secondsSince(start) + " s");
        return;
    }
    const ReconciliationFixture fixture = reconciliationBooks();
    const Uuid checking = fixture.id("1010").value_or(Uuid());
    // Copied because the session is about to be replaced, while the unchanged variant is still
    // shot below.
    Workspace oneZero = fixture.at("one");
    const Reconciliation oneZeroSession = zeroUnticked(oneZero, checking, usd);
    Workspace reserveZero = fixture.at("reserveStart");
    const Reconciliation reserveZeroSession = zeroUnticked(reserveZero, fixture.id("1030").value_or(Uuid()), usd);
    std::optional<Uuid> feeEntry;
    // Finds the added entry by its memo, as its id isn't known beforehand. The first match is
    // taken, and without one the page is shot with no entry marked as added.
    for (const JournalEntry& entry : fixture.at("fee").entries) {
        if (entry.memo == "International wire fee") {
            feeEntry = entry.id;
            break;
        }
    }
    // Works on a copy, since the unfinished `fee` books are needed for the ready shot.
    Workspace finished = fixture.at("fee");
    if (const std::optional<Reconciliation> open = openReconciliation(finished, checking, usd)) {
        try {
            finishReconciliation(finished, open->id, LocalDate(2026, 12, 31), false);
        } catch (const std::exception& error) {
            say(std::string("couldn't finish: ") + error.what());
        }
    }
    // Looked up after the attempt to finish. If that was refused, this gives an earlier finished
    // statement, or none.
    const std::optional<Reconciliation> finishedOne = lastFinishedReconciliation(finished, checking, usd);
    if (narrow()) {
        live("narrow-ticking", fixture.at("one"), std::nullopt);
        live("narrow-chat", fixture.at("ai"), std::nullopt, true);
        ReconciliationState summary;
        // Shows the summary beside the chat, so the same books give two different narrow images.
        summary.showsSummary = true;
        live("narrow-chat-summary", fixture.at("ai"), std::nullopt, true, &summary);
        live("narrow-start", fixture.at("fresh"), std::nullopt);
        return;
    }
    live("ticking-one-left", fixture.at("one"), std::nullopt);
    live("two-left", fixture.at("two"), std::nullopt);
    live("nothing-adds-up", fixture.at("none"), std::nullopt);
    live("ai-prepared", fixture.at("ai"), std::nullopt);
    live("ai-near-match", fixture.at("aiNear"), std::nullopt);
    live("ai-two-lines", fixture.at("aiTwoLines"), std::nullopt);
    ReconciliationState ready;
    // Marks the fee as an entry added during this session.
    if (feeEntry) ready.added = {*feeEntry};
    live("ready", fixture.at("fee"), std::nullopt, false, &ready);
    live("nothing-ticked", oneZero, std::nullopt);
    ReconciliationState oneConfirmed;
    oneConfirmed.confirmedEmpty = {oneZeroSession.id};
    live("nothing-ticked-confirmed", oneZero, std::nullopt, false, &oneConfirmed);
    live("carried", fixture.at("carry"), std::nullopt);
    live("card", fixture.at("card"), fixture.id("2200"));
    const ReconciliationState rupiah{std::nullopt, CurrencyCode::idr()};
    live("wise-rupiah", fixture.at("wise"), fixture.id("1020"), false, &rupiah);
    live("empty-statement", reserveZero, fixture.id("1030"));
    ReconciliationState reserveConfirmed;
    reserveConfirmed.confirmedEmpty = {reserveZeroSession.id};
    live("empty-confirmed", reserveZero, fixture.id("1030"), false, &reserveConfirmed);
    // Every line of the `zero` books is ticked, so this tab has nothing to list.
    ReconciliationState notTicked;
    notTicked.tab = "Not ticked";
    live("tab-not-ticked-empty", fixture.at("zero"), std::nullopt, false, &notTicked);
    ReconciliationState noMatch;
    noMatch.query = "zzz";
    live("search-no-match", fixture.at("ai"), std::nullopt, false, &noMatch);
    live("chat", fixture.at("ai"), std::nullopt, true);
    live("start", fixture.at("fresh"), std::nullopt);
    ReconciliationState paused;
    // Listing the session as paused gives the start page with a session in progress, the state the
    // driven run reaches by clicking to save for later.
    if (const std::optional<Reconciliation> open = openReconciliation(fixture.at("ai"), checking, usd)) paused.paused = {open->id};
    live("start-in-progress", fixture.at("ai"), std::nullopt, false, &paused);
    ReconciliationState justFinished;
    if (finishedOne) justFinished.justFinished = finishedOne->id;
    live("finished", finished, std::nullopt, false, &justFinished);
    live("start-card", fixture.at("base"), fixture.id("2200"));
    live("empty-no-accounts", fixture.at("noBanks"), std::nullopt);
    if (const std::optional<Reconciliation> open = openReconciliation(fixture.at("ai"), checking, usd)) {
        std::optional<Uuid> fees;
        // Looks up the category to suggest by its code. If it isn't there, the sheet opens with no
        // category chosen.
        for (const Account& account : fixture.at("ai").accounts) {
            if (account.code == "6800") {
                fees = account.id;
                break;
            }
        }
        const std::unique_ptr<AppStore> sheetStore = reconciliationStore(fixture.at("ai"));
        renderAddMissing(*sheetStore,
                         missingRequest(open->id, TransactionKind::moneyOut, Decimal(18), LocalDate(2026, 11, 27),
                                        "International wire fee", "Claude Code"),
                         fees, folder / "live-add-missing-ai.png");
        say("  add-missing-ai");
    }
    if (const std::optional<Reconciliation> open = openReconciliation(fixture.at("none"), checking, usd)) {
        const std::unique_ptr<AppStore> sheetStore = reconciliationStore(fixture.at("none"));
        // The counterpart made by hand: money in, no agent and no category, dated on the statement
        // itself. Parsing gives an optional, so a text that couldn't be read would count as zero.
        renderAddMissing(*sheetStore,
                         missingRequest(open->id, TransactionKind::moneyIn, Decimal::parse("7.77").value_or(Decimal()),
                                        open->statementDate, "Interest", std::nullopt),
                         std::nullopt, folder / "live-add-missing-hand.png");
        say("  add-missing-hand");
    }
    {
        // The store is declared before the window so that it is destroyed after it, the same rule
        // the vector of stores serves elsewhere.
        const std::unique_ptr<AppStore> shotStore = reconciliationStore(fixture.at("fresh"));
        Drive drive(rootView(*shotStore), windowPoints());
        drive.click("accountPicker");
        drive.shotPopover(folder / "live-popover-account.png");
        drive.close();
    }
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
