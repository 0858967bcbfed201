#pragma once

// A store over the entry test books, kept in memory or saved to a books file in a temporary
// folder, with preferences of its own; and a desktop that records what the attachments ask of it.

#include <filesystem>
#include <memory>
#include <vector>

#include "EntryTestBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/entry/EntryActions.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo::test {

struct RecordingDesktop : EntryActions::AttachmentDesktop {
    std::vector<std::filesystem::path> chosen;
    std::vector<std::filesystem::path> previewed, opened, revealed;
    std::vector<std::filesystem::path> choose(const QString&) override { return chosen; }
    void preview(const std::filesystem::path& file, const QString&) override { previewed.push_back(file); }
    void open(const std::filesystem::path& file) override { opened.push_back(file); }
    void reveal(const std::filesystem::path& file) override { revealed.push_back(file); }
};

struct EntryStoreFixture {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    EntryTestBooks shop;
    std::filesystem::path booksPath = folder / "Shop.kelvo";

    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    std::unique_ptr<AppStore> memoryStore() {
        return std::make_unique<AppStore>(shop.books, std::nullopt, options());
    }
    std::unique_ptr<AppStore> fileStore() {
        writeBooksFile(shop.books, booksPath);
        WorkspaceFile file(booksPath);
        Workspace books = file.load();
        return std::make_unique<AppStore>(std::move(books), std::move(file), options());
    }
};

} // namespace kelvo::test
