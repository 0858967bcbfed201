/*
 * Writes still pictures of the chart of accounts to PNG files, with the small look-ups and text
 * forms the chart runs use around them. Both page() and form() end in render(), which gets a
 * function that builds the widget: page() makes a store from the page's books, puts the page's
 * state into it and shows the root view, while form() shows just the widget its maker builds. The
 * look-ups answer a missing code with null or an empty optional, so a caller can skip an account
 * that some books lack.
 */
#include "app/snapshot/chart/ChartShots.h"

#include <cstdio>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/chart/ChartStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chart/AccountEditor.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot::ChartShots {

const Account* findCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

std::optional<Account> accountOf(const Workspace& books, std::string_view code) {
    const Account* found = findCode(books, code);
    return found ? std::optional<Account>(*found) : std::nullopt;
}

ChartDrive::FormMaker editor(std::optional<Account> account, AccountType type, std::optional<std::string> group) {
    // The values are captured by copy, so the maker can be kept and run after the caller's account
    // is gone.
    return [account, type, group](AppStore& store, ViewContext& context) -> QWidget* {
        return new AccountEditor(store, context, account, type, group, false, {});
    };
}

std::optional<Uuid> idOf(const std::map<std::string, Uuid>& ids, std::string_view code) {
    const auto found = ids.find(std::string(code));
    return found == ids.end() ? std::nullopt : std::optional<Uuid>(found->second);
}

std::string plain(const Decimal& value) {
    std::string text = value.toString();
    // Zeros are cut only behind a point, or "1250" would become "125". "12.50" turns into "12.5",
    // and "3.00" first into "3." and then "3".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        result += c;
    }
    return result + '"';
}

void page(const Page& page, const std::filesystem::path& folder, std::string_view prefix) {
    const Clock::time_point start = Clock::now();
    // page.books must be set, since its default is null and it is dereferenced here.
    const std::unique_ptr<AppStore> store = chartStore(*page.books, page.chat, page.folded);
    store->setState(page.state);
    render(rootView(*store), page.size.value_or(windowPoints()),
           folder / (std::string(prefix) + page.name + ".png"));
    say("  " + page.name + ": " + secondsSince(start) + " s");
}

void form(const Workspace& books, const ChartDrive::FormMaker& make, const std::filesystem::path& file, AppStore* store) {
    // Declared outside the branch so that a store made here lives until render() has returned.
    std::unique_ptr<AppStore> own;
    if (!store) {
        own = chartStore(books, false, false);
        store = own.get();
    }
    AppStore& shown = *store;
    render([&shown, &make](ViewContext& context) { return make(shown, context); }, std::nullopt, file);
}

} // namespace kelvo::Snapshot::ChartShots
