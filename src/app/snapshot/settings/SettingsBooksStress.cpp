/*
 * Takes the settings shots over the large sample books, to show how the pages cope with much data
 * and long texts. "base" is the sample as it comes; "rich" adds a wide logo and three brands. A
 * narrow window takes three page shots and a "--driven-only" run takes just the clicked states;
 * otherwise the page shots come first, then the brand sheets, then the clicked states. Page shots
 * go through settingsBooksShot with a longer wait.
 */
#include "app/snapshot/settings/SettingsBooksStress.h"

#include <chrono>
#include <cstdio>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsBooksDriven.h"
#include "app/snapshot/settings/SettingsBooksRun.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/logo/LogoUpload.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/BrandSheet.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleData.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot {

namespace {

// Stress books take longer to lay out: design windows wait a little more.
constexpr int stressDesignTurns = 80;

} // namespace

SettingsBooksFixture settingsBooksStressBooks() {
    SettingsBooksFixture fixture;
    const Workspace stress = SampleData::stress();
    // Stored before `rich` is changed, and as a copy, so "base" has none of the additions below.
    fixture.books["base"] = stress;
    Workspace rich = stress;
    // When no logo can be made the profile stays as the sample has it.
    if (const std::optional<LogoUpload::Result> logo =
            settingsLogoUpload(true, QStringLiteral("kelvo"), QColor::fromRgbF(0.91F, 0.41F, 0.29F))) {
        rich.profile.logoPNG = LogoProcessing::asData(logo->png);
        rich.profile.logoSource = LogoProcessing::asData(logo->source);
        rich.profile.logoCrop = logo->crop;
    }
    // The name must go on beginning with "Batik": the lookup for `labs` and the editor shots below
    // find the brand by that word.
    Brand batik = settingsFixtureBrand("Batik Kopi Nusantara \u00b7 Divisi Katering dan Acara Korporat untuk Kantor-kantor di Jakarta Raya",
                              "#F5E04A", InvoiceTemplate::bold, "BK-");
    batik.email = "keuangan.katering@batikkopinusantara.co.id";
    batik.phone = "+62 21 5790 1234 ext. 2045";
    batik.website = "batikkopi.id/acara-kantor";
    batik.address = "Jl. Jenderal Sudirman Kav. 52-53, Lantai 12\nSenayan, Jakarta 12190";
    batik.footer = "Terima kasih telah memercayakan acara Anda kepada Batik Kopi Nusantara dan timnya.";
    PaymentDetails bank;
    // The block is built field by field and not by the other fixture's helper, which fixes the
    // account name.
    bank.id = Uuid::random();
    bank.currency = CurrencyCode::idr();
    bank.text = "Mohon cantumkan nomor faktur pada keterangan transfer agar pembayaran cepat tercatat.";
    bank.bank = "Bank Central Asia KC";
    bank.accountName = "PT Batik Kopi Nusantara Sejahtera";
    bank.accountNumber = "5271 0098 1234 56";
    bank.code = "BCA 014 \u00b7 KCU Sudirman Jakarta";
    batik.paymentDetails = std::vector<PaymentDetails>{bank};
    saveFixtureBrand(rich, batik);
    Brand kopi = settingsFixtureBrand("Kopi", "#2BB3B1", InvoiceTemplate::modern, "KP-");
    // The logo goes on before the brand is saved; if it can't be made, the brand is saved without
    // one.
    if (const std::optional<LogoUpload::Result> logo =
            settingsLogoUpload(false, QStringLiteral("kopi"), QColor::fromRgbF(0.17F, 0.70F, 0.69F))) {
        kopi.logoPNG = LogoProcessing::asData(logo->png);
        kopi.logoSource = LogoProcessing::asData(logo->source);
        kopi.logoCrop = logo->crop;
    }
    saveFixtureBrand(rich, kopi);
    saveFixtureBrand(rich, settingsFixtureBrand("Studio Satu Rupa untuk Identitas Visual, Kemasan, dan Film Pendek bagi Usaha Kecil dan Menengah.",
                                  "#E8684A", InvoiceTemplate::formal, "SS-"));
    // Must come before `rich` is moved into the map, as the lookup reads its brands. The id is
    // copied, so it stays valid after the move. If the brand was refused, and no other name begins
    // this way, this throws.
    fixture.labs = brandStarting(rich, "Batik").id;
    fixture.books["rich"] = std::move(rich);
    return fixture;
}

void renderSettingsBooksStress(const std::filesystem::path& folder) {
    // Unbuffered output shows each progress line as soon as it is written.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto started = std::chrono::steady_clock::now();
    const bool narrow = windowSize().width < 1200;
    const SettingsBooksFixture fixture = settingsBooksStressBooks();
    // Summarises "base", so the three brands added for "rich" are not part of it.
    printStressSummary(fixture.at("base"));
    using S = SettingsSection;
    const std::optional<Uuid> none;
    // The shot is taken by value, so the wait can be raised from the default 60 turns to 80
    // without touching the const rows below.
    const auto take = [&](BooksShot shot, const std::string& prefix) {
        shot.designTurns = stressDesignTurns;
        settingsBooksShot(fixture, shot, folder, prefix);
    };
    // Tested before the flag, so a narrow window takes these three shots even with
    // "--driven-only".
    if (narrow) {
        take({"business", "base", S::business}, "narrow-");
        take({"design-look", "base", S::invoiceDesign}, "narrow-");
        take({"brands", "rich", S::brands}, "narrow-");
        return;
    }
    if (arguments().has("--driven-only")) {
        settingsBooksStressDriven(fixture, folder);
        return;
    }
    const BooksShot shots[] = {
        {"business", "base", S::business},
        {"business-full", "base", S::business, none, false, 4200},
        {"business-wide-logo", "rich", S::business},
        {"design-look", "base", S::invoiceDesign},
        {"design-look-wide-logo", "rich", S::invoiceDesign},
        {"design-look-brand-batik", "rich", S::invoiceDesign, fixture.labs},
        {"brands", "rich", S::brands},
        {"brands-only-main", "base", S::brands},
    };
    for (const BooksShot& shot : shots) take(shot, "");

    const Workspace& rich = fixture.at("rich");
    // Kept alive until the last sheet is drawn, since every view made below holds a plain pointer
    // to it.
    const std::unique_ptr<AppStore> sheets = store(rich);
    sheets->openSettings(S::brands);
    // Makes a view from a copy of the brand and the store's address, so the brand passed in may be
    // a temporary. Closing the sheet does nothing.
    const auto sheet = [&sheets](const Brand& brand) -> SnapshotView {
        AppStore* shown = sheets.get();
        return [shown, brand](ViewContext&) -> QWidget* { return new BrandSheet(*shown, brand, [] {}); };
    };
    Brand blank;
    // The blank brand has an id and defaults, and is never added to the books.
    blank.id = Uuid::random();
    render(sheet(blank), std::nullopt, folder / "form-brand-new.png");
    render(sheet(brandStarting(rich, "Batik")), std::nullopt, folder / "form-brand-edit-long-name.png");
    render(sheet(brandStarting(rich, "Studio Satu")), std::nullopt, folder / "form-brand-edit-longest-name.png");
    // Passes no height, so settingsFormScrolled uses its own default.
    settingsFormScrolled("scroll-brand-long-name", sheet(brandStarting(rich, "Batik")), folder, "");
    settingsBooksStressDriven(fixture, folder);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
