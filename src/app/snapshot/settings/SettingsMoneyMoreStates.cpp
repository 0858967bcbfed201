/*
 * Prepares material for the money settings shots: books with two drafts added, and a pair of
 * renders of the language section. The drafts are recorded on a copy, so the caller's books never
 * change. The pair shares one store and switches its language between renders; since that also
 * reaches the standard preferences, both the store's language and the stored value are read first
 * and put back last.
 */
#include "app/snapshot/settings/SettingsMoneyMoreStates.h"

#include <QSizeF>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo::Snapshot {

namespace {

const Account* coded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// Sets only the chosen side of the line, so a debit line and a credit line made here balance at 80
// USD each.
JournalLine hosting(const Uuid& account, bool debit) {
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = account;
    (debit ? line.debit : line.credit) = Decimal(80);
    line.currency = CurrencyCode::usd();
    line.rate = Decimal(1);
    return line;
}

} // namespace

Workspace withDraftEntries(const Workspace& books) {
    Workspace drafted = books;
    const Account* cash = coded(drafted, "1010");
    const Account* expense = coded(drafted, "6100");
    if (cash == nullptr || expense == nullptr) return drafted;
    // The ids are copied out first, because cash and expense point into the accounts of the very
    // books that record is about to change.
    const Uuid from = cash->id;
    const Uuid to = expense->id;
    const struct {
        const char* number;
        int day;
    } drafts[] = {{"JE-0901", 14}, {"JE-0902", 21}};
    for (const auto& row : drafts) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = row.number;
        entry.date = *LocalDate::make(2026, 11, row.day);
        entry.memo = "Draft \u00b7 hosting";
        entry.status = EntryStatus::draft;
        entry.source = EntrySource::manual();
        entry.lines = {hosting(to, true), hosting(from, false)};
        try {
            record(drafted, std::move(entry));
        } catch (const std::exception& error) {
            // The number comes from row because entry has been moved from by now. A refusal ends
            // only this draft: when JE-0901 fails, JE-0902 is still tried.
            say(std::string("couldn't add ") + row.number + ": " + error.what());
        }
    }
    return drafted;
}

void settingsMoneyLanguagePair(const std::filesystem::path& folder, const Workspace& books) {
    const std::unique_ptr<AppStore> shown = store(books);
    if (shown->isSidebarCollapsed()) shown->toggleSidebar(false);
    shown->openSettings(SettingsSection::language);
    shown->setChatOpen(false);
    const std::string noted = shown->language();
    // Choosing a language writes the preference: the value stored before (none in a run of the
    // program, which keeps to a configuration folder of its own) is put back afterwards.
    Preferences& preferences = Preferences::standard();
    const JSONValue stored = preferences.value("language");
    const SnapshotSize window = windowSize();
    const struct {
        const char* name;
        const char* language;
    } pair[] = {{"language-system-selected", "system"}, {"language-indonesian-chosen", "id"}};
    for (const auto& row : pair) {
        shown->setLanguage(row.language);
        render(rootView(*shown), QSizeF(window.width, window.height), folder / (std::string(row.name) + ".png"));
    }
    // This writes the preference once more, so the stored value has to be set after it; the other
    // way round, the noted language would overwrite it.
    shown->setLanguage(noted);
    try {
        preferences.set("language", stored);
    } catch (const std::exception& error) {
        say(std::string("couldn't put the language back: ") + error.what());
    }
}

} // namespace kelvo::Snapshot
