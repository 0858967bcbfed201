/*
 * Builds the demo books with extra recurring items and opens stores and main windows on the
 * recurring page for the snapshots. New items get random ids, so callers reach items through the
 * short keys recorded in the fixture, and an unknown key gives an empty result instead of an
 * error. The usual path is recurringBooks, then recurringStore over its workspace, then
 * recurringHost with an id from recurringID. The host refers to the store, which must therefore
 * outlive the window.
 */
#include "app/snapshot/recurring/RecurringFixture.h"

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/recurring/RecurringHandover.h"
#include "app/views/recurring/RecurringView.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// The pointer leads into the accounts of `books`, so it is good only while that list stays
// unchanged; null when no account has the code.
const Account* byCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// One row of the table of added items, with amounts as decimal text and accounts as codes that are
// looked up in the demo books.
struct Added {
    const char* key;
    const char* name;
    Frequency frequency;
    // How many periods lie between runs: Weekly with 2 is every second week, Daily with 30 is
    // every 30 days. Empty leaves the item's interval unset.
    std::optional<std::int64_t> interval;
    std::optional<std::int64_t> times;
    ShiftRule shift;
    LocalDate start;
    std::optional<LocalDate> end;
    // The day through which runs count as made, copied to `generatedThrough`; scheduled dates
    // after it are still to be made.
    LocalDate made;
    const char* amount;
    const char* debit;
    const char* credit;
    DueAction due;
    bool paused;
};

} // namespace

RecurringFixture recurringBooks() {
    RecurringFixture fixture;
    fixture.workspace = SampleData::demo();
    Workspace& books = fixture.workspace;
    // Demo items are found by their exact name, the dot between the words included. A name that no
    // longer matches gets no key, and lookups by that key then come back empty.
    const std::pair<const char*, const char*> named[] = {
        {"stripe", "Stripe payouts"},
        {"us-payroll", "Payroll · US team"},
        {"jakarta-payroll", "Payroll · Jakarta team"},
        {"acme", "Acme Robotics · Retainer"},
        {"brightline", "Brightline Co. · Website retainer"},
        {"pge", "PG&E · Studio electricity"},
        {"figma", "Renew Figma · Organization"}};
    for (const auto& [key, name] : named)
        for (const RecurringItem& item : books.recurring)
            if (item.name == name) {
                fixture.ids[key] = item.id;
                break;
            }
    using S = ShiftRule;
    // The made dates decide what is due. "domains" runs every 30 days from 20 November, so next on
    // 20 December; being made through 18 December leaves that run open.
    const Added added[] = {
        {"cleaning", "Office cleaning", frequency::Weekly{6}, 2, std::nullopt, S::none, LocalDate(2026, 11, 6),
         std::nullopt, LocalDate(2026, 12, 11), "180", "6200", "1010", DueAction::createDraft, false},
        {"domains", "Domains and hosting renewals", frequency::Daily{}, 30, std::nullopt, S::none, LocalDate(2026, 11, 20),
         std::nullopt, LocalDate(2026, 12, 18), "48", "5000", "2200", DueAction::createDraft, false},
        {"coworking", "Coworking pass · Hackney", frequency::Monthly{15}, std::nullopt, std::nullopt,
         S::previousBusinessDay, LocalDate(2026, 6, 15), LocalDate(2027, 3, 31), LocalDate(2026, 12, 31), "420", "6200",
         "1010", DueAction::record, false},
        {"lease", "Laptop lease · design team", frequency::Monthly{3}, std::nullopt, 24, S::none, LocalDate(2026, 1, 3),
         std::nullopt, LocalDate(2026, 12, 31), "389", "6100", "2200", DueAction::createDraft, false},
        {"adobe", "Adobe Creative Cloud", frequency::Monthly{12}, std::nullopt, std::nullopt, S::none,
         LocalDate(2025, 3, 12), std::nullopt, LocalDate(2026, 9, 12), "89.99", "6100", "2200", DueAction::createDraft, true},
        {"transfer", "Top up Wise · rupiah float", frequency::Monthly{28}, std::nullopt, std::nullopt,
         S::previousBusinessDay, LocalDate(2025, 1, 28), std::nullopt, LocalDate(2026, 12, 31), "5000", "1020", "1010",
         DueAction::createDraft, false},
        {"ended", "Old coworking pass · Shoreditch", frequency::Monthly{1}, std::nullopt, std::nullopt, S::none,
         LocalDate(2025, 1, 1), LocalDate(2026, 9, 30), LocalDate(2026, 9, 30), "350", "6200", "1010", DueAction::record,
         false},
        {"slack", "Slack · Pro plan", frequency::Monthly{20}, std::nullopt, std::nullopt, S::none, LocalDate(2025, 5, 20),
         std::nullopt, LocalDate(2026, 11, 30), "87.50", "6100", "2200", DueAction::createDraft, false}};
    for (const Added& row : added) {
        const Account* debit = byCode(books, row.debit);
        const Account* credit = byCode(books, row.credit);
        // A row without its accounts is reported and skipped. It gets no key either, so shots that
        // ask for it find no item.
        if (!debit || !credit) {
            say(std::string("fixture: missing account for ") + row.key);
            continue;
        }
        RecurringItem item;
        item.id = Uuid::random();
        item.name = row.name;
        item.frequency = row.frequency;
        item.shift = row.shift;
        item.start = row.start;
        item.end = row.end;
        // The parsed amount is used unchecked, so each amount in the table must be a valid
        // decimal. All added items are in US dollars at rate 1.
        item.amount = Money(*Decimal::parse(row.amount), CurrencyCode::usd());
        item.rate = Decimal(1);
        item.debitAccountID = debit->id;
        item.creditAccountID = credit->id;
        item.dueAction = row.due;
        item.isPaused = row.paused;
        item.generatedThrough = row.made;
        item.interval = row.interval;
        item.times = row.times;
        save(books, item);
        fixture.ids[row.key] = item.id;
    }
    // Moves the retainer's made date on a copy and saves that. The loop ends right after the save,
    // so the list is not walked on once it has changed.
    if (const std::optional<Uuid> id = recurringID(fixture, "brightline"))
        for (std::size_t i = 0; i < books.recurring.size(); ++i)
            if (books.recurring[i].id == *id) {
                RecurringItem item = books.recurring[i];
                item.generatedThrough = LocalDate(2026, 12, 6);
                save(books, item);
                break;
            }
    return fixture;
}

std::unique_ptr<AppStore> recurringStore(const Workspace& books, bool chat, bool folded) {
    std::unique_ptr<AppStore> shot = store(books);
    // The store is only asked to toggle, so the sidebar is touched just when its present state
    // differs from the wanted one.
    if (shot->isSidebarCollapsed() != folded) shot->toggleSidebar(false);
    shot->setScreen(Screen::recurring);
    shot->setChatOpen(chat);
    return shot;
}

std::optional<Uuid> recurringID(const RecurringFixture& fixture, const std::string& key) {
    const auto found = fixture.ids.find(key);
    if (found == fixture.ids.end()) return std::nullopt;
    return found->second;
}

// Reads the fixture's own books and returns a copy; changes a caller made to another copy of the
// books do not show here.
std::optional<RecurringItem> recurringItem(const RecurringFixture& fixture, const std::string& key) {
    const std::optional<Uuid> id = recurringID(fixture, key);
    if (!id) return std::nullopt;
    for (const RecurringItem& item : fixture.workspace.recurring)
        if (item.id == *id) return item;
    return std::nullopt;
}

std::function<QWidget*(ViewContext&)> recurringHost(AppStore& store, std::optional<Uuid> selected,
                                                    std::function<void(RecurringPageState&)> preset) {
    // The selection is handed over at this call, before the returned function builds the window,
    // so that the page finds it when it opens.
    RecurringHandover::handFocus(store, selected);
    return [&store, preset = std::move(preset)](ViewContext& context) {
        QWidget* root = rootView(store)(context);
        // The preset needs the recurring page in the window, so the store must already be on that
        // screen, as recurringStore leaves it. Without the page the preset is skipped.
        if (preset)
            if (auto* page = root->findChild<RecurringView*>()) page->edit(preset);
        return root;
    };
}

} // namespace kelvo::Snapshot
