#include "app/snapshot/settings/SettingsBooksStates.h"
#include "app/snapshot/settings/SettingsLogoStates.h"
#include "app/snapshot/settings/SettingsDesignStates.h"
#include "app/snapshot/settings/SettingsBooksDriven.h"
#include "app/snapshot/settings/SettingsBooksRun.h"
#include "app/snapshot/settings/SettingsPartsCheck.h"
#include "app/snapshot/settings/SettingsMoneyMoreStates.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/SettingsState.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/records/Brand.h"
#include "core/samples/SampleData.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// The business page is long: every shot shows all of it.
constexpr double pageHeight = 4000;
// The brands page is short; its editor sheet needs the room of a tall window.
constexpr double brandsHeight = 1500;

void shot(const std::filesystem::path& folder, const std::string& name, const Workspace& books,
          std::optional<WorkspaceFile> file = std::nullopt, SettingsSection section = SettingsSection::business,
          std::optional<Uuid> editing = std::nullopt) {
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shown = store(books, std::move(file));
    shown->editState<SettingsState>([&](SettingsState& state) { state.brandToEdit = editing; });
    shown->openSettings(section);
    const SnapshotSize window = windowSize();
    const double height = section == SettingsSection::business ? pageHeight : brandsHeight;
    render(rootView(*shown), QSizeF(window.width, height), folder / (name + ".png"));
    say("  " + name + ": " + secondsSince(started) + " s");
}

// The demo books with one more brand, with its own logo tile, bank details and two of the
// invoices.
Workspace withBrands(const Workspace& demo) {
    Workspace books = demo;
    Brand fit;
    fit.id = Uuid::random();
    fit.name = "Fit Studio";
    fit.logoSymbol = "heart";
    fit.color = "#D6457B";
    fit.templateDesign = InvoiceTemplate::bold;
    fit.email = "hello@fitstudio.example";
    fit.phone = "+62 21 555 0188";
    fit.website = "fitstudio.example";
    fit.address = "Jl. Kemang Raya 12\nJakarta 12730";
    fit.prefix = "FIT-";
    PaymentDetails bank;
    bank.id = Uuid::random();
    bank.currency = books.reporting;
    bank.bank = "Bank Jago";
    bank.accountName = "Fit Studio";
    bank.accountNumber = "1029 3847 5610";
    fit.paymentDetails = std::vector<PaymentDetails>{bank};
    saveBrand(books, fit);
    int moved = 0;
    for (const BusinessDocument& document : demo.documents) {
        if (moved == 2) break;
        if (document.kind != DocumentKind::invoice || document.isQuote()) continue;
        setBrand(books, fit.id, document.id);
        ++moved;
    }
    return books;
}

} // namespace

void renderSettingsBooksStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point started = Clock::now();
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const SettingsBooksFixture fixture = settingsBooksBooks();
    // The chat states at any width: below 1200 the panel lies over the page.
    if (arguments().has("--chat-only")) {
        settingsBooksChat(fixture, folder);
        return;
    }
    if (!narrow) {
        const SnapshotArguments& given = arguments();
        if (given.has("--parts-check")) {
            (void)runSettingsPartsCheck(fixture, folder, given.has("--write-pdfs"));
            return;
        }
        if (given.has("--driven-only")) {
            settingsBooksDriven(fixture, folder);
            return;
        }
    }
    const Workspace demo = SampleData::demo();
    // The books file lives in a private scratch folder of this run's own, removed when it ends.
    const BackupScratch scratch;
    if (std::optional<WorkspaceFile> file = scratch.file(demo, 0))
        shot(folder, prefix + "business-main", demo, std::move(file));
    const Workspace branded = withBrands(demo);
    shot(folder, prefix + "brands-list", branded, std::nullopt, SettingsSection::brands);
    {
        // The editor shows whole: sheets fit the window, as tall as the shot.
        shot(folder, prefix + "brands-editor", branded, std::nullopt, SettingsSection::brands,
             branded.brands[branded.brands.size() - 1].id);
    }
    renderSettingsLogoStates(folder);
    renderSettingsDesignStates(folder);
    if (narrow) {
        settingsBooksNarrow(fixture, folder);
        return;
    }
    settingsBooksFull(fixture, folder);
    Workspace unbranded = demo;
    while (!unbranded.brands.empty()) deleteBrand(unbranded, unbranded.brands[0].id);
    shot(folder, "brands-none", unbranded, std::nullopt, SettingsSection::brands);

    shot(folder, "business-new-books",
         starter("Dental Care", CurrencyCode::eur(), ChartTemplate::services, TaxStyle::none, Decimal(0)));
    Workspace taxOff = demo;
    taxOff.profile.taxIDOnInvoices = false;
    taxOff.profile.registrationNumber = "NIB 9120001234567";
    shot(folder, "business-tax-off", taxOff);
    Workspace added = demo;
    PaymentDetails block;
    block.id = Uuid::random();
    std::vector<PaymentDetails> blocks = demo.profile.paymentDetails.value_or(std::vector<PaymentDetails>{});
    blocks.push_back(block);
    added.profile.paymentDetails = std::move(blocks);
    shot(folder, "business-payment-blank", added);
    settingsBooksDriven(fixture, folder);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
