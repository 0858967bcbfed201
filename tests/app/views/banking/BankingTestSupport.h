#pragma once

// A store over test books for the Banking tests: preferences in a temporary folder, no file,
// today pinned.

#include <memory>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo::test {

struct BankingStore {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;

    explicit BankingStore(Workspace books, LocalDate today = LocalDate(2026, 12, 31)) {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
        store->setToday(today);
    }
    AppStore& operator*() const { return *store; }
    AppStore* operator->() const { return store.get(); }
};

} // namespace kelvo::test
