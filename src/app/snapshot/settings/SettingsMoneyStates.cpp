#include "app/snapshot/settings/SettingsMoneyStates.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStore.h"
#include "app/store/state/SettingsSection.h"
#include "core/books/Closing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

std::string codeList(const std::vector<CurrencyCode>& codes) {
    std::string text = "[";
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (at) text += ", ";
        text += "\"" + codes[at].rawValue() + "\"";
    }
    return text + "]";
}

std::string optionalDay(const std::optional<LocalDate>& day) {
    return day ? "Optional(" + day->toString() + ")" : "nil";
}

std::string seriesText(const NumberingSettings::Series& series) {
    return "Series(prefix: \"" + series.prefix + "\", digits: " + std::to_string(series.digits) +
           ", next: " + std::to_string(series.next) + ")";
}

std::string seconds(Clock::time_point since) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(Clock::now() - since).count());
    return text;
}

// One shot: a store of its own over `books`, the settings screen open on `section` in the
// window shell, the sidebar open unless `folded`, the chat open when `chat`.
void shot(const std::filesystem::path& folder, const std::string& prefix, const std::string& name,
          const Workspace& books, SettingsSection section, bool folded = false, bool chat = false) {
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shown = store(books);
    if (shown->isSidebarCollapsed() != folded) shown->toggleSidebar(false);
    shown->openSettings(section);
    shown->setChatOpen(chat);
    const SnapshotSize window = windowSize();
    render(rootView(*shown), QSizeF(window.width, window.height), folder / (prefix + name + ".png"));
    say("  " + name + ": " + seconds(started) + " s");
}

Workspace changed(const Workspace& books, const std::function<void(Workspace&)>& change) {
    Workspace copy = books;
    try {
        change(copy);
    } catch (const std::exception&) {
        // The shot shows the books as they are.
    }
    return copy;
}

Workspace dentalCare(CurrencyCode reporting) {
    return starter("Dental Care", reporting, ChartTemplate::services, TaxStyle::none, Decimal(0));
}

} // namespace

Workspace settingsMoneyBooks() { return SampleData::demo(); }

Workspace settingsNoRateBooks() {
    Workspace books = SampleData::demo();
    for (const CurrencyCode& code : currenciesInUse(books)) {
        if (code == books.reporting || code == CurrencyCode::idr()) continue;
        std::vector<LocalDate> days;
        for (const ExchangeRate& rate : books.rates.rates())
            if (rate.currency == code) days.push_back(rate.date);
        for (LocalDate day : days) books.rates.remove(code, day);
        say("  no rate for " + code.rawValue() + "; in use now: " + codeList(currenciesInUse(books)));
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
    say("  closed through " + optionalDay(books.closedThrough) + " · opening " + optionalDay(books.profile.openingDate) +
        " · fiscal start month " + std::to_string(books.tax.fiscalYearStartMonth) + " · drafts " +
        std::to_string(drafts) + " · holdings " + std::to_string(books.holdings.size()));
    const NumberingSettings& numbering = books.numbering;
    say("  numbering NumberingSettings(invoices: " + seriesText(numbering.invoices) +
        ", bills: " + seriesText(numbering.bills) + ", entries: " + seriesText(numbering.entries) +
        ", yearly: " + (numbering.yearly ? "true" : "false") + ", yearlyFrom: " +
        (numbering.yearlyFrom ? "Optional(" + std::to_string(*numbering.yearlyFrom) + ")" : "nil") + ")");
}

void renderSettingsMoneyStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point started = Clock::now();
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace money = settingsMoneyBooks();
    printSettingsMoneyFacts(money);
    using S = SettingsSection;
    const auto take = [&](const std::string& name, const Workspace& books, SettingsSection section, bool folded = false,
                          bool chat = false) { shot(folder, prefix, name, books, section, folded, chat); };

    take("language-main", money, S::language);
    take("currencies-main", money, S::currencies);
    take("fiscal-main", money, S::fiscal);
    take("numbering-main", money, S::numbering);
    if (narrow) {
        take("currencies-chat", money, S::currencies, true, true);
        take("fiscal-chat", money, S::fiscal, true, true);
        return;
    }

    const LocalDate yearEnd = *LocalDate::make(2026, 12, 31);
    const LocalDate openingDay = *LocalDate::make(2024, 12, 31);
    take("currencies-reporting-only", dentalCare(CurrencyCode::usd()), S::currencies);
    take("currencies-no-rate", settingsNoRateBooks(), S::currencies);
    take("currencies-all-current", changed(money, [yearEnd](Workspace& books) {
             books.rates.set(ExchangeRate{CurrencyCode::sgd(), yearEnd, Decimal::parse("1.3480").value()});
             books.rates.set(ExchangeRate{CurrencyCode::eur(), yearEnd, Decimal::parse("0.9440").value()});
             books.rates.set(ExchangeRate{CurrencyCode::idr(), yearEnd, Decimal(16350)});
         }),
         S::currencies);
    take("fiscal-closed-through-today",
         changed(money, [yearEnd](Workspace& books) { closeBooks(books, yearEnd, yearEnd); }), S::fiscal);
    take("fiscal-closed-through-last-month", changed(money, [yearEnd](Workspace& books) {
             closeBooks(books, *LocalDate::make(2026, 11, 30), yearEnd);
         }),
         S::fiscal);
    const Workspace nothingLocked = changed(money, [](Workspace& books) { books.closedThrough.reset(); });
    take("fiscal-nothing-locked", nothingLocked, S::fiscal);
    take("fiscal-opening-date-locked",
         changed(money, [openingDay](Workspace& books) { books.profile.openingDate = openingDay; }), S::fiscal);
    take("fiscal-only-opening-locked", changed(nothingLocked, [openingDay](Workspace& books) {
             books.profile.openingDate = openingDay;
             books.closedThrough = openingDay;
         }),
         S::fiscal);
    take("fiscal-new-books",
         changed(dentalCare(CurrencyCode::idr()), [](Workspace& books) { books.closedThrough.reset(); }), S::fiscal);
    take("numbering-yearly", changed(money, [](Workspace& books) { books.numbering.yearly = true; }), S::numbering);
    say("done in " + seconds(started) + " s");
}

} // namespace kelvo::Snapshot
