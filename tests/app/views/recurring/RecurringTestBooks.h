#pragma once

// Books for the recurring screens' tests: a bank, a second bank, a card, rent, software and
// sales accounts, and items typed in one call.

#include <memory>
#include <optional>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/preferences/Preferences.h"
#include "core/recurring/RecurringRuns.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::recurring_test {

using namespace test;

struct Books {
    WorkspaceBooks b;
    Account bank = b.account("1010", "Main bank", AccountType::asset, true);
    Account wise = b.account("1020", "Wise", AccountType::asset, true);
    Account card = b.account("2200", "Card", AccountType::liability, true);
    Account rent = b.account("6200", "Rent", AccountType::expense);
    Account software = b.account("6100", "Software", AccountType::expense);
    Account sales = b.account("4000", "Sales", AccountType::income);

    /// A monthly item of `amount` dollars from `debit` to `credit` on `day`, starting `start`,
    /// made through `made` (none: nothing made), stored in the books.
    RecurringItem item(const char* name, const Account& debit, const Account& credit, const char* amount = "100",
                       Frequency frequency = frequency::Monthly{1}, const char* start = "2026-01-01",
                       std::optional<const char*> made = std::nullopt) {
        RecurringItem result;
        result.id = Uuid::random();
        result.name = name;
        result.frequency = frequency;
        result.start = day(start);
        result.amount = Money(dec(amount), CurrencyCode::usd());
        result.rate = dec("1");
        result.debitAccountID = debit.id;
        result.creditAccountID = credit.id;
        if (made) result.generatedThrough = day(*made);
        save(b.books, result);
        return result;
    }

    /// "Lease": 100 dollars of rent from the bank on the 2nd of each month from 2 November 2026,
    /// five times, recorded when due.
    RecurringItem lease() {
        RecurringItem made = item("Lease", rent, bank, "100", frequency::Monthly{2}, "2026-11-02");
        made.times = 5;
        made.dueAction = DueAction::record;
        save(b.books, made);
        return made;
    }
};

/// Makes the item's next `runs` runs through the store, each as its own change.
inline bool makeRuns(AppStore& store, const Uuid& itemID, int runs) {
    for (int run = 0; run < runs; ++run)
        if (!store.perform(QStringLiteral("Couldn’t create it"),
                           [&](Workspace& w) { createRecurringNow(w, itemID, store.today()); }))
            return false;
    return true;
}

/// A store over books for a test, with preferences of its own in a temporary folder and today
/// pinned.
class StoreFixture {
public:
    AppStore& over(Workspace books, LocalDate today) {
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        store_->setToday(today);
        store_->setScreen(Screen::recurring);
        return *store_;
    }

private:
    TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
};

} // namespace kelvo::recurring_test
