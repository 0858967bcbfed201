#include "app/snapshot/settings/SettingsBooksStates.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStore.h"
#include "app/store/state/SettingsSection.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// The business page is long: every shot shows all of it.
constexpr double pageHeight = 4000;

// The books saved into `folder` (emptied first); none when the file cannot be written.
std::optional<WorkspaceFile> savedFile(const Workspace& books, const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    try {
        std::filesystem::create_directories(folder);
        WorkspaceFile file(folder / (books.name + "." + std::string(WorkspaceFile::fileExtension)));
        (void)file.save(books);
        return file;
    } catch (const std::exception& error) {
        say(std::string("couldn't write the books file: ") + error.what());
        return std::nullopt;
    }
}

void shot(const std::filesystem::path& folder, const std::string& name, const Workspace& books,
          std::optional<WorkspaceFile> file = std::nullopt) {
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shown = store(books, std::move(file));
    shown->openSettings(SettingsSection::business);
    const SnapshotSize window = windowSize();
    render(rootView(*shown), QSizeF(window.width, pageHeight), folder / (name + ".png"));
    say("  " + name + ": " + secondsSince(started) + " s");
}

} // namespace

void renderSettingsBooksStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace demo = SampleData::demo();
    // The books file lives in a scratch folder of its own, removed when the run ends.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "kelvo-settings-books";
    const struct RemoveScratch {
        std::filesystem::path folder;
        ~RemoveScratch() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } removeScratch{scratch};
    if (std::optional<WorkspaceFile> file = savedFile(demo, scratch))
        shot(folder, prefix + "business-main", demo, std::move(file));
    if (narrow) return;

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
}

} // namespace kelvo::Snapshot
