/*
 * Takes the money settings shots over books stretched to their extremes, with long texts, high
 * counts and long number prefixes. The books are built once, and the same copy feeds the printed
 * summaries, the shots and the driven stage. Shots go through settingsMoneyShot, so each has a
 * store of its own and cannot disturb the next.
 */
#include "app/snapshot/settings/SettingsMoneyStress.h"

#include <QString>

#include <chrono>
#include <cstdio>

#include "app/l10n/L10n.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/settings/SettingsMoneyDriven.h"
#include "app/snapshot/settings/SettingsMoneyMoreStates.h"
#include "app/snapshot/settings/SettingsMoneyStates.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"
#include "core/records/ImportRule.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// Characters as a reader counts them, not bytes.
qsizetype characters(const std::string& text) { return QString::fromStdString(text).size(); }

} // namespace

Workspace settingsMoneyStressBooks() {
    Workspace books = SampleData::stress();
    const Account* longest = nullptr;
    // Only a strictly longer name replaces the current pick, so among equals the first in the
    // books wins and the choice stays the same from run to run.
    for (const Account& account : books.accounts)
        if (account.type == AccountType::expense && !account.isArchived &&
            (longest == nullptr || characters(account.displayName()) > characters(longest->displayName())))
            longest = &account;
    const Contact* longestContact = nullptr;
    for (const Contact& contact : books.contacts)
        if (!contact.isArchived && (longestContact == nullptr || characters(contact.name) > characters(longestContact->name)))
            longestContact = &contact;
    // Starts at the longest account so that a rule account exists even when no account is coded
    // 6100.
    const Account* ruleAccount = longest;
    for (const Account& account : books.accounts)
        if (account.code == "6100") {
            ruleAccount = &account;
            break;
        }
    // Lengths come from QString, so "Café" counts 4 rather than its 5 UTF-8 bytes. A missing
    // account or contact counts as 0.
    const qsizetype accountLength = longest ? characters(longest->displayName()) : 0;
    const qsizetype contactLength = longestContact ? characters(longestContact->name) : 0;
    // Without an active expense account no rules are added, but the numbering below is still
    // changed. Inside this block the rule account can't be null, since it began as the longest
    // one.
    if (longest != nullptr) {
        const Uuid longID = longest->id;
        const Uuid ruleID = ruleAccount->id;
        // The contact is optional: with no active contact the long rule is still added, just
        // without one.
        const std::optional<Uuid> contactID = longestContact ? std::optional(longestContact->id) : std::nullopt;
        books.importRules.append(ImportRule{Uuid::random(),
                                            "TRSF E-BANKING DB 2611/FTSCY/WS95051 PEMBAYARAN VENDOR CETAK BROSUR PROMOSI",
                                            longID, contactID, 1284});
        books.importRules.append(ImportRule{Uuid::random(), "GOJEK", ruleID, std::nullopt, 3});
        books.importRules.append(ImportRule{Uuid::random(), "", ruleID, std::nullopt, 0});
    }
    books.numbering.invoices.prefix = "FAKTUR-PENJUALAN-";
    books.numbering.invoices.digits = 7;
    books.numbering.bills.prefix = "TAGIHAN-VENDOR-";
    books.numbering.yearly = true;
    say("stress rules: " + std::to_string(books.importRules.size()) + " \u00b7 longest account " +
        std::to_string(accountLength) + " chars \u00b7 longest contact " + std::to_string(contactLength) + " chars");
    return books;
}

void renderSettingsMoneyStress(const std::filesystem::path& folder) {
    // Unbuffered, so progress lines appear at once even when output goes to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto started = std::chrono::steady_clock::now();
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace books = settingsMoneyStressBooks();
    // The run's language is set on the app as its first window opens; name the one it will use.
    say("stress books built in " + secondsSince(started) + " s \u00b7 language " +
        std::string(enumName(language().value_or(L10n::language()))));
    printStressSummary(books);
    printSettingsMoneyFacts(books);
    // Checked after the summaries, so a driven-only run still prints the facts about the books it
    // works on.
    if (arguments().has("--driven-only")) {
        renderSettingsMoneyDriven(folder, books, true);
        return;
    }
    using S = SettingsSection;
    settingsMoneyShot(folder, prefix, "language-main", books, S::language);
    settingsMoneyShot(folder, prefix, "currencies-main", books, S::currencies);
    settingsMoneyShot(folder, prefix, "fiscal-main", books, S::fiscal);
    settingsMoneyShot(folder, prefix, "numbering-main", books, S::numbering);
    settingsMoneyShot(folder, prefix, "bank-main", books, S::bankImport);
    {
        // The block ends the scratch folder's life right after the one shot that reads from it,
        // before the driven stage begins.
        const BackupScratch scratch;
        settingsMoneyShot(folder, prefix, "backup-main", books, S::backup, false, false, scratch.file(books, 8));
    }
    if (narrow) return;
    // The same driven stage as in the ordinary run, with the flag set to true for these books.
    renderSettingsMoneyDriven(folder, books, true);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
