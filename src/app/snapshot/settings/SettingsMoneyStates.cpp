/*
 * Renders the money sections of the settings screen to PNG files, each shot from a fresh store
 * over books prepared for one state. The run makes the demo books once, prints facts about them,
 * then takes its shots one after another; variants are edited copies, so no shot leaks into the
 * next through the books. Two things are shared and make the order matter: the rule draft, which
 * is set just around one shot, and the scratch folder, which is emptied each time backups are
 * written. Narrow runs stop early, while wide ones go on to the named states and the driven stage.
 */
#include "app/snapshot/settings/SettingsMoneyStates.h"
#include "app/snapshot/settings/SettingsMoneyMoreStates.h"

#include <QDir>
#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <system_error>
#include <string>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/l10n/RegionPreferences.h"
#include "app/screens/SettingsScreenParts.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/snapshot/settings/SettingsMoneyDriven.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "core/base/UnicodeText.h"
#include "core/books/Closing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/books/WorkspaceFile.h"
#include "core/investments/Revaluation.h"
#include "core/money/Format.h"
#include "core/platform/FileLock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ImportRule.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// Two codes come out as ["USD", "IDR"] and an empty list as []. The comma goes in before each code
// but the first, so none trails.
std::string codeList(const std::vector<CurrencyCode>& codes) {
    std::string text = "[";
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (at) text += ", ";
        text += "\"" + codes[at].rawValue() + "\"";
    }
    return text + "]";
}

// A missing day prints as nil and a present one wrapped, as in Optional(2026-12-31), so the two
// can't be confused in the output.
std::string optionalDayText(const std::optional<LocalDate>& day) {
    return day ? "Optional(" + day->toString() + ")" : "nil";
}

// A series with prefix INV-, four digits and next number 21 prints as Series(prefix: "INV-",
// digits: 4, next: 21).
std::string seriesText(const NumberingSettings::Series& series) {
    return "Series(prefix: \"" + series.prefix + "\", digits: " + std::to_string(series.digits) +
           ", next: " + std::to_string(series.next) + ")";
}

// One shot: a store of its own over `books` (kept in `file` when given), the settings screen
// open on `section` in the window shell, the sidebar open unless `folded`, the chat open when
// `chat`, in a window of the run's size or `height` tall.
void shot(const std::filesystem::path& folder, const std::string& prefix, const std::string& name,
          const Workspace& books, SettingsSection section, bool folded = false, bool chat = false,
          std::optional<WorkspaceFile> file = std::nullopt, std::optional<double> height = std::nullopt) {
    // Started before the store is made, so the printed time covers building the store and opening
    // the section as well as the render.
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shown = store(books, std::move(file));
    // The call flips the sidebar rather than setting it, so it is made only when the present state
    // differs from the wanted one.
    if (shown->isSidebarCollapsed() != folded) shown->toggleSidebar(false);
    shown->openSettings(section);
    shown->setChatOpen(chat);
    const SnapshotSize window = windowSize();
    // Only the height can be overridden; the width stays that of the run, so a taller shot keeps
    // the same layout width.
    render(rootView(*shown), QSizeF(window.width, height.value_or(window.height)), folder / (prefix + name + ".png"));
    say("  " + name + ": " + secondsSince(started) + " s");
}

// The change runs on a copy, so the books passed in stay as they were even when it throws. An
// exception is swallowed without a line, and the shot is still taken.
Workspace changed(const Workspace& books, const std::function<void(Workspace&)>& change) {
    Workspace copy = books;
    try {
        change(copy);
    } catch (const std::exception&) {
        // The shot shows the books as they are.
    }
    return copy;
}

// The books saved into `folder` (emptied first) with `count` dated backup copies beside them,
// two days apart back from 2026-12-31; none when a file cannot be written.
std::optional<WorkspaceFile> backupFile(const Workspace& books, int count, const std::filesystem::path& folder) {
    std::error_code ignored;
    // Removes the folder itself along with its contents, which is why it is made again below. The
    // error code overload keeps a failed removal from throwing here, outside the try block.
    std::filesystem::remove_all(folder, ignored);
    try {
        // The books' name is cut to 40 characters before it becomes a file name, as the backup
        // copies add a date and the extension to it.
        const std::string name = WorkspaceFile::safeName(UnicodeText::prefixCharacters(books.name, 40), 0);
        WorkspaceFile file(folder / (name + "." + std::string(WorkspaceFile::fileExtension)));
        // Both the books file and its backup folder need their directories in place first, and the
        // save has to come before the loop, whose copies are taken from the saved file.
        makePrivateFolders(folder);
        (void)file.save(books);
        makePrivateFolders(file.backupDirectory());
        for (int i = 0; i < count; ++i) {
            // With a count of 8 the days run from 2026-12-31 back to 2026-12-17. Each copy gets a
            // day of its own and so a name of its own; copy_file would throw on a name already
            // taken. A count of 0 leaves the backup folder empty.
            const LocalDate day = LocalDate(2026, 12, 31).addingDays(-2 * i);
            std::filesystem::copy_file(file.path(), file.backupDirectory() / (name + " " + day.toString() + "." +
                                                                              std::string(WorkspaceFile::fileExtension)));
        }
        return file;
    } catch (const std::exception& error) {
        fail(std::string("couldn't write the backup folder: ") + error.what());
        return std::nullopt;
    }
}

// The first account with the code wins. The pointer leads into the given books, so it holds only
// as long as they live and their account list is left alone.
const Account* accountCoded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// The bank import section over `books`, its editor row open on `draft` when given.
void bankImportShot(const std::filesystem::path& folder, const std::string& prefix, const std::string& name,
                    const Workspace& books, std::optional<ImportRulesModel::Draft> draft = std::nullopt) {
    // Read when the section is built, so it is set before the shot and cleared right after.
    bankRuleDraft() = std::move(draft);
    shot(folder, prefix, name, books, SettingsSection::bankImport);
    bankRuleDraft().reset();
}

// The typed rule draft of the bank import shots: a text and no category or contact yet.
ImportRulesModel::Draft typedRuleDraft() { return ImportRulesModel::Draft{"TOKOPEDIA", std::nullopt, std::nullopt}; }

// Serves two states: in USD for the currencies page with the reporting currency alone, in IDR for
// the new books.
Workspace dentalCare(CurrencyCode reporting) {
    return starter("Dental Care", reporting, ChartTemplate::services, TaxStyle::none, Decimal(0));
}

} // namespace

void settingsMoneyShot(const std::filesystem::path& folder, const std::string& prefix, const std::string& name,
                       const Workspace& books, SettingsSection section, bool folded, bool chat,
                       std::optional<WorkspaceFile> file) {
    // No height is passed on, so shots taken through here always use the window height of the run.
    shot(folder, prefix, name, books, section, folded, chat, std::move(file));
}

// Qt replaces the six X characters with a unique suffix. A folder that can't be made doesn't throw
// here; it shows up as an invalid folder when books are first written.
BackupScratch::BackupScratch() : folder_(QDir::tempPath() + QStringLiteral("/kelvo-settings-money-XXXXXX")) {}

std::optional<WorkspaceFile> BackupScratch::file(const Workspace& books, int count) const {
    if (!folder_.isValid()) {
        say("couldn't make the backup folder: " + folder_.errorString().toStdString());
        return std::nullopt;
    }
    // Every call empties the same folder, so a books file returned earlier loses its contents.
    // Finish the shot of one file before asking for the next.
    return backupFile(books, count, std::filesystem::path(folder_.path().toStdString()));
}

Workspace settingsMoneyBooks(bool rules) {
    Workspace books = SampleData::demo();
    if (!rules) return books;
    // Points into the account list, which stays untouched below: only import rules are appended,
    // so the pointer remains good.
    const Account* fallback = nullptr;
    for (const Account& account : books.accounts)
        if (account.type == AccountType::expense && !account.isArchived) {
            fallback = &account;
            break;
        }
    struct Rule {
        const char* text;
        const char* account;
        std::int64_t uses;
    };
    // Appended after the rules the books hold; an unknown code falls back to the first active
    // expense account, and a rule with neither is left out.
    for (const Rule& rule : {Rule{"GOJEK", "6300", 3}, Rule{"WEWORK MONTHLY MEMBERSHIP", "6200", 9}}) {
        const Account* account = accountCoded(books, rule.account);
        // With no account coded 6300, the GOJEK rule lands on the first active expense account and
        // still shows with its 3 uses.
        if (!account) account = fallback;
        if (!account) continue;
        books.importRules.append(ImportRule{Uuid::random(), rule.text, account->id, std::nullopt, rule.uses});
    }
    return books;
}

Workspace settingsNoRateBooks() {
    Workspace books = SampleData::demo();
    for (const CurrencyCode& code : currenciesInUse(books)) {
        if (code == books.reporting || code == CurrencyCode::idr()) continue;
        // The dates are gathered before the first removal, because removing rates while walking
        // over them would change the list under the loop.
        std::vector<LocalDate> days;
        for (const ExchangeRate& rate : books.rates.rates())
            if (rate.currency == code) days.push_back(rate.date);
        for (LocalDate day : days) books.rates.remove(code, day);
        say("  no rate for " + code.rawValue() + "; in use now: " + codeList(currenciesInUse(books)));
        // One currency is enough for this state, so the loop ends at the first that is neither the
        // reporting currency nor IDR. When there is none, the books come back unchanged and no
        // line is printed.
        break;
    }
    return books;
}

void printSettingsMoneyFacts(const Workspace& books) {
    std::size_t drafts = 0;
    for (const JournalEntry& entry : books.entries)
        if (entry.status == EntryStatus::draft) ++drafts;
    say("settings-money: reporting " + books.reporting.rawValue() + " · currencies in use " +
        codeList(currenciesInUse(books)) + " · rates " + std::to_string(books.rates.rates().size()));
    say("  closed through " + optionalDayText(books.closedThrough) + " · opening " + optionalDayText(books.profile.openingDate) +
        " · fiscal start month " + std::to_string(books.tax.fiscalYearStartMonth) + " · drafts " +
        std::to_string(drafts) + " · holdings " + std::to_string(books.holdings.size()));
    const NumberingSettings& numbering = books.numbering;
    say("  numbering NumberingSettings(invoices: " + seriesText(numbering.invoices) +
        ", bills: " + seriesText(numbering.bills) + ", entries: " + seriesText(numbering.entries) +
        ", yearly: " + (numbering.yearly ? "true" : "false") + ", yearlyFrom: " +
        (numbering.yearlyFrom ? "Optional(" + std::to_string(*numbering.yearlyFrom) + ")" : "nil") + ")" +
        " · import rules " + std::to_string(books.importRules.size()) + " · statement mappings " +
        std::to_string(books.statementMappings.size()));
    // Printed before the first window applies the run's language, so the one it will use.
    say("  language " + std::string(enumName(language().value_or(L10n::language()))) + " · numbers " +
        Format::state().locale.identifier() + " · number style " +
        std::string(enumName(RegionPreferences::numberStyle(Preferences::standard(), true))));
}

void renderSettingsMoneyStates(const std::filesystem::path& folder) {
    // Turns off buffering of standard output, so each line is out as soon as it is printed and a
    // run that dies midway still shows how far it got.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point started = Clock::now();
    // A width of 1199 is narrow, 1200 is not. The prefix keeps the narrow files from overwriting
    // the wide ones in the same folder.
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    // Made once; every shot works on its own copy, and the driven stage gets these unchanged.
    const Workspace money = settingsMoneyBooks(true);
    printSettingsMoneyFacts(money);
    if (arguments().has("--driven-only")) {
        renderSettingsMoneyDriven(folder, money, false);
        return;
    }
    using S = SettingsSection;
    const auto screen = [&](const std::string& name, SettingsSection section) {
        shot(folder, prefix, name, money, section);
    };
    screen("language-main", S::language);
    screen("currencies-main", S::currencies);
    screen("fiscal-main", S::fiscal);
    screen("numbering-main", S::numbering);
    screen("bank-main", S::bankImport);
    // The backups live in a scratch folder of this run's own, removed when the pass ends.
    const BackupScratch backups;
    // A fixture that could not be written said so; the shot is then of books without a file.
    const auto withBackups = [&](const std::string& name, int count, std::optional<double> height = std::nullopt) {
        // The books file is written while the arguments are evaluated, before the clock inside the
        // shot starts, so the timing line leaves out the cost of the backups.
        shot(folder, prefix, name, money, S::backup, false, false, backups.file(money, count), height);
    };
    withBackups("backup-main", 8);
    if (narrow) {
        bankImportShot(folder, prefix, "bank-rule-draft-typed", money, typedRuleDraft());
        // Here the sidebar is folded and the chat open, the reverse of the plain shots.
        shot(folder, prefix, "currencies-chat", money, S::currencies, true, true);
        shot(folder, prefix, "fiscal-chat", money, S::fiscal, true, true);
        // Narrow runs end here, without the driven stage or the closing time.
        return;
    }

    // These two files carry no prefix, which can't clash because only wide runs get this far.
    settingsMoneyLanguagePair(folder, money);
    const LocalDate yearEnd = *LocalDate::make(2026, 12, 31);
    const LocalDate openingDay = *LocalDate::make(2024, 12, 31);
    const auto take = [&](const std::string& name, const Workspace& books, SettingsSection section) {
        shot(folder, prefix, name, books, section);
    };
    take("currencies-reporting-only", dentalCare(CurrencyCode::usd()), S::currencies);
    take("currencies-no-rate", settingsNoRateBooks(), S::currencies);
    // Gives SGD, EUR and IDR a rate dated 2026-12-31, the same day the fiscal shots below close
    // on.
    take("currencies-all-current", changed(money, [yearEnd](Workspace& books) {
             books.rates.set(ExchangeRate{CurrencyCode::sgd(), yearEnd, Decimal::parse("1.3480").value()});
             books.rates.set(ExchangeRate{CurrencyCode::eur(), yearEnd, Decimal::parse("0.9440").value()});
             books.rates.set(ExchangeRate{CurrencyCode::idr(), yearEnd, Decimal(16350)});
         }),
         S::currencies);
    // In this shot and the next the last argument is 2026-12-31; only the day closed through
    // moves, to 2026-11-30 in the second. Were the close refused, the shot would still be taken,
    // with nothing printed about it.
    take("fiscal-closed-through-today",
         changed(money, [yearEnd](Workspace& books) { closeBooks(books, yearEnd, yearEnd); }), S::fiscal);
    take("fiscal-closed-through-last-month", changed(money, [yearEnd](Workspace& books) {
             closeBooks(books, *LocalDate::make(2026, 11, 30), yearEnd);
         }),
         S::fiscal);
    // Kept under a name because it is also the base of the shot where only the opening date locks.
    const Workspace nothingLocked = changed(money, [](Workspace& books) { books.closedThrough.reset(); });
    take("fiscal-nothing-locked", nothingLocked, S::fiscal);
    take("fiscal-opening-date-locked",
         changed(money, [openingDay](Workspace& books) { books.profile.openingDate = openingDay; }), S::fiscal);
    // The closed day and the opening day are both 2024-12-31, so nothing after the opening is
    // locked.
    take("fiscal-only-opening-locked", changed(nothingLocked, [openingDay](Workspace& books) {
             books.profile.openingDate = openingDay;
             books.closedThrough = openingDay;
         }),
         S::fiscal);
    take("fiscal-drafts-warning", withDraftEntries(money), S::fiscal);
    const Workspace holdings = investmentsFixture().w;
    take("fiscal-revalue-pending", holdings, S::fiscal);
    // Same holdings as the pending shot, so the pair differs only by the revaluation of
    // 2026-11-30. The result is dropped, as the shot needs just the changed books.
    take("fiscal-revalue-done", changed(holdings, [](Workspace& books) {
             (void)revalueHoldings(books, *LocalDate::make(2026, 11, 30), EntrySource::manual());
         }),
         S::fiscal);
    // The closed day is cleared explicitly, so the state doesn't depend on what the starter books
    // set.
    const Workspace fresh =
        changed(dentalCare(CurrencyCode::idr()), [](Workspace& books) { books.closedThrough.reset(); });
    take("fiscal-new-books", fresh, S::fiscal);
    take("bank-no-rules", SampleData::demo(), S::bankImport);
    take("bank-new-books", fresh, S::bankImport);
    // An empty draft is not the same as no draft: it opens the editor row with nothing typed,
    // while bank-main leaves the row closed.
    bankImportShot(folder, prefix, "bank-rule-draft", money, ImportRulesModel::Draft{});
    bankImportShot(folder, prefix, "bank-rule-draft-typed", money, typedRuleDraft());
    take("numbering-yearly", changed(money, [](Workspace& books) { books.numbering.yearly = true; }), S::numbering);
    // Taken without a books file, unlike the backup shots around it, to show the section when the
    // books are not kept in one.
    take("backup-no-file", money, S::backup);
    withBackups("backup-one-backup", 1);
    // The window of the run cuts the list after its first rows, as many as the main shot's: the
    // many backups show in a window tall enough for the whole list.
    withBackups("backup-many-backups", 30, 2200);
    // The file and its backup folder exist but no copies do, since this call has also cleared away
    // the thirty of the shot before.
    withBackups("backup-no-backups-yet", 0);
    // Gets the unedited money books, not any of the variants. The flag is false here and true in
    // the stress run.
    renderSettingsMoneyDriven(folder, money, false);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
