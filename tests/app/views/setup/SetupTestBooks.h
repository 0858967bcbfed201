#pragma once

#include <memory>

#include <QApplication>
#include <QEvent>

#include "app/store/AppStoreCore.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo::test {

/// Fresh starter books of a small service business, as new books begin.
inline Workspace setupBooks(std::string name = "Dental Care") {
    return starter(std::move(name), CurrencyCode::usd(), ChartTemplate::services, TaxStyle::none, Decimal(0));
}

/// A store over `books` whose preferences live in a temporary folder.
struct SetupStoreFixture {
    explicit SetupStoreFixture(Workspace books, std::optional<WorkspaceFile> file = std::nullopt)
        : preferences(folder.path() / "preferences.json"), store(std::move(books), std::move(file), options()) {}
    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    static void settle() {
        for (int i = 0; i < 4; ++i) {
            QApplication::processEvents();
            // Rebuilt rows go by deleteLater: take the old ones away before the next look.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    TempFolder folder;
    Preferences preferences;
    AppStore store;
};

} // namespace kelvo::test
