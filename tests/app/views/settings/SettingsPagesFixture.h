#pragma once

// The settings pages offscreen: a store over small books with preferences of its own, and a
// few turns of the event loop for the pages' deferred refreshes.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/store/SettingsParts.h"
#include "app/views/kit/Theme.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo::test {

inline void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// A store over `books` (kept in `file` when given) on 2026-06-15; `asked` answers the lock's
// password request (none: no password check at all, so the lock cannot be switched on).
class SettingsPages : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }

    AppStore& over(Workspace books, std::optional<bool> asked = std::nullopt,
                   std::optional<WorkspaceFile> file = std::nullopt) {
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        options.rendersSnapshots = rendersSnapshots_;
        if (asked) {
            options.checkPassword = [](TypedPassword, std::function<void(PasswordAnswer)> done) {
                done(PasswordAnswer{});
            };
            options.askPassword = [this, answer = *asked](const QString&, AppLock::PasswordCheck,
                                                          std::function<void(bool)> done) {
                ++asks_;
                done(answer);
            };
        }
        store_ = std::make_unique<AppStore>(std::move(books), std::move(file), std::move(options));
        store_->setToday(day("2026-06-15"));
        return *store_;
    }

    // The store renders snapshots, as in "kelvo --snapshot": this computer is the run's.
    bool rendersSnapshots_ = false;
    TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
    SettingsParts parts_;
    int asks_ = 0;
};

} // namespace kelvo::test
