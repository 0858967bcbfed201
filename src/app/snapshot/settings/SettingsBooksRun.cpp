/*
 * Takes the books-settings shots that need no clicking. The narrow, chat and full lists are tables
 * of BooksShot rows, each handed to settingsBooksShot, which builds a fresh store over the named
 * books and writes one PNG. The full run then draws the brand editor from one shared store, the
 * logo sheets from a drawn logo, and last the business page of books that have a file. Views hold
 * references to their store, so a store must live until its last shot is written.
 */
#include "app/snapshot/settings/SettingsBooksRun.h"

#include <QDir>
#include <QSizeF>
#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/logo/LogoUpload.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/AdjustLogoSheet.h"
#include "app/views/settings/AppIconSheet.h"
#include "app/views/settings/BrandSheet.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;


std::unique_ptr<AppStore> settingsStore(const Workspace& books, SettingsSection section, std::optional<Uuid> brand,
                                        bool chat, bool folded) {
    std::unique_ptr<AppStore> shown = store(books);
    // toggleSidebar flips the state, so it is called only when the current state differs from the
    // wanted one.
    if (shown->isSidebarCollapsed() != folded) shown->toggleSidebar(false);
    // The brand is put in the state before the section opens, so the page already finds it there.
    shown->editState<SettingsState>([&](SettingsState& state) { state.invoiceDesignBrand = brand; });
    shown->openSettings(section);
    shown->setChatOpen(chat);
    return shown;
}

// A sheet alone at its fitting size; the sheet's close does nothing here.
SnapshotView brandSheet(AppStore& store, const Brand& brand) {
    // The brand is copied into the view, so a temporary such as blankBrand() may be passed; the
    // store is held by reference and must outlive the view.
    return [&store, brand](ViewContext&) -> QWidget* { return new BrandSheet(store, brand, [] {}); };
}

Brand blankBrand() {
    Brand brand;
    // Everything but the id stays at its default, which gives the editor an empty form.
    brand.id = Uuid::random();
    return brand;
}

} // namespace

// The match is case-sensitive and the first in list order wins: "Matahari" finds the brand whose
// long name begins with that word. The result refers into `books`, so it is valid only while those
// books exist and their brand list is unchanged.
const Brand& brandStarting(const Workspace& books, const std::string& start) {
    for (const Brand& brand : books.brands)
        if (brand.name.starts_with(start)) return brand;
    throw std::logic_error("the books have no brand named " + start + "…");
}

void settingsBooksShot(const SettingsBooksFixture& fixture, const BooksShot& shot, const std::filesystem::path& folder,
                       const std::string& prefix) {
    const Clock::time_point started = Clock::now();
    // `shot.chat` is passed twice on purpose of the layout: an open chat goes with a folded
    // sidebar, a closed one with an unfolded sidebar.
    const std::unique_ptr<AppStore> shown =
        settingsStore(fixture.at(shot.books), shot.section, shot.brand, shot.chat, shot.chat);
    const SnapshotSize window = windowSize();
    // A row without a height takes the window's; the width is the window's in either case.
    const QSizeF size(window.width, shot.height.value_or(window.height));
    const std::filesystem::path file = folder / (prefix + shot.name + ".png");
    if (shot.section == SettingsSection::invoiceDesign) {
        Drive drive(rootView(*shown), size);
        // The capture must follow this wait, as the previews on the design page are drawn during
        // it.
        drive.settle(shot.designTurns);
        drive.shot(file);
        // The window is closed while `shown`, the store its view was built on, still exists.
        drive.close();
    } else {
        render(rootView(*shown), size, file);
    }
    // The time runs from before the store is built until the picture is done, so it includes
    // loading the books.
    say("  " + shot.name + ": " + secondsSince(started) + " s");
}

void settingsBooksNarrow(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    // The values follow the field order of BooksShot, so a row that sets the chat must fill the
    // brand too, with nullopt for the business.
    const BooksShot shots[] = {
        {"business", "base", SettingsSection::business},
        {"design-look", "base", SettingsSection::invoiceDesign},
        {"design-look-labs", "base", SettingsSection::invoiceDesign, fixture.labs},
        {"brands", "rich", SettingsSection::brands},
        {"design-look-chat-folded", "base", SettingsSection::invoiceDesign, std::nullopt, true},
    };
    // The prefix keeps these files apart from the full run's: "business" becomes
    // "narrow-business.png" beside "business.png".
    for (const BooksShot& shot : shots) settingsBooksShot(fixture, shot, folder, "narrow-");
}

// These three rows also stand in settingsBooksFull with the same names and settings, so a change
// to one belongs in both lists.
void settingsBooksChat(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    const BooksShot shots[] = {
        {"business-chat", "base", SettingsSection::business, std::nullopt, true},
        {"design-look-chat", "base", SettingsSection::invoiceDesign, std::nullopt, true},
        {"brands-chat", "rich", SettingsSection::brands, std::nullopt, true},
    };
    for (const BooksShot& shot : shots) settingsBooksShot(fixture, shot, folder, "");
}

void settingsBooksFull(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    using S = SettingsSection;
    // Fills the brand's place in the rows that go on to set the chat or a height.
    const std::optional<Uuid> none;
    // The rows with a height replace the window's, so that more of a long page fits in one
    // picture. "business-wide-logo" uses "both" and not "wide", which adds the app icon to the
    // wide logo.
    const BooksShot shots[] = {
        {"business", "base", S::business},
        {"business-full", "base", S::business, none, false, 3600},
        {"business-wide-logo", "both", S::business},
        {"business-square-logo", "square", S::business},
        {"business-empty-full", "empty", S::business, none, false, 3600},
        {"business-tax-off-full", "tax-off", S::business, none, false, 3600},
        {"business-chat", "base", S::business, none, true},
        {"design-look", "base", S::invoiceDesign},
        {"design-look-labs", "base", S::invoiceDesign, fixture.labs},
        {"design-look-wide-logo", "wide", S::invoiceDesign},
        {"design-look-square-logo", "square", S::invoiceDesign},
        {"design-look-styled", "styled", S::invoiceDesign},
        {"design-look-no-brands", "only-main", S::invoiceDesign},
        {"design-look-chat", "base", S::invoiceDesign, none, true},
        {"brands", "base", S::brands},
        {"brands-only-main", "only-main", S::brands},
        {"brands-rich", "rich", S::brands},
        {"brands-rich-full", "rich", S::brands, none, false, 1500},
        {"brands-chat", "rich", S::brands, none, true},
    };
    for (const BooksShot& shot : shots) settingsBooksShot(fixture, shot, folder, "");

    // The brand editor alone, over the rich books, drawn by itself at its form's height.
    const Workspace& rich = fixture.at("rich");
    // One store serves all the brand sheets below; their save and close actions are not triggered
    // here, so the order of the shots does not matter.
    const std::unique_ptr<AppStore> sheets = settingsStore(rich, S::brands, std::nullopt, false, false);
    // A half-filled form: name and prefix are set on a local brand that is never stored in the
    // books.
    Brand typed = blankBrand();
    typed.name = "Kopi Hitam";
    typed.prefix = "KH-";
    const struct {
        const char* name;
        Brand brand;
    } forms[] = {
        {"form-brand-new", blankBrand()},
        {"form-brand-new-typed", typed},
        {"form-brand-edit-labs", brandStarting(rich, "Kelvo Labs")},
        {"form-brand-edit-own-bank", brandStarting(rich, "Zudivuv")},
        {"form-brand-edit-long-name", brandStarting(rich, "Matahari")},
        {"form-brand-edit-legacy-icon", brandStarting(rich, "Atelier")},
    };
    // No size is given, so each sheet is drawn at its own fitting size.
    for (const auto& form : forms) render(brandSheet(*sheets, form.brand), std::nullopt, folder / (std::string(form.name) + ".png"));
    // The scrolled shots open the sheet over the run's own window, as a user meets it, so that
    // it scrolls: drawn by itself it would show whole, the same as its form shot.
    const double height = windowSize().height;
    settingsFormScrolled("scroll-brand-new", brandSheet(*sheets, blankBrand()), folder, "", height);
    settingsFormScrolled("scroll-brand-own-bank", brandSheet(*sheets, brandStarting(rich, "Zudivuv")), folder, "",
                         height);
    settingsFormScrolled("scroll-brand-labs", brandSheet(*sheets, brandStarting(rich, "Kelvo Labs")), folder, "",
                         height);

    // The logo sheets alone, over the wide fixture logo as first chosen and as trimmed.
    const std::optional<QByteArray> logo = settingsLogo(true, QStringLiteral("kelvo"), QColor::fromRgbF(0.91F, 0.41F, 0.29F));
    // Without an encoded logo the three logo sheet shots are skipped and the run goes on.
    if (logo) {
        const std::string accent = "#E8684A";
        const QByteArray source = *logo;
        // The default crop stands for a logo just chosen, before any trimming. The bytes are
        // captured by value and the callbacks do nothing.
        render([source, accent](ViewContext&) -> QWidget* {
            return new AdjustLogoSheet(source, LogoCrop{}, accent, [](const LogoCrop&) {}, [] {});
        }, std::nullopt, folder / "form-adjust-logo.png");
        // The second sheet gets the source and crop the upload worked out, so the two pictures
        // differ by that step.
        if (const std::optional<LogoUpload::Result> trimmed = LogoUpload::make(LogoProcessing::decoded(source))) {
            const LogoUpload::Result upload = *trimmed;
            render([upload, accent](ViewContext&) -> QWidget* {
                return new AdjustLogoSheet(upload.source, upload.crop, accent, [](const LogoCrop&) {}, [] {});
            }, std::nullopt, folder / "form-adjust-logo-trimmed.png");
        }
        render([source, accent](ViewContext&) -> QWidget* {
            return new AppIconSheet(source, accent, [](const QByteArray&) {}, [] {});
        }, std::nullopt, folder / "form-app-icon-cut.png");
    }

    // Books kept in a file show the danger zone; the file itself is never written, and its
    // name is in a private folder of the run's own, made here and removed at the scope's end.
    const QTemporaryDir own(QDir::tempPath() + QStringLiteral("/kelvo-settings-books-XXXXXX"));
    // Without the folder the file-backed shot can't be set up, so the failure is reported and the
    // function ends; the shots before it are already written.
    if (!own.isValid()) {
        fail("couldn't make the books file's folder: " + own.errorString().toStdString());
        return;
    }
    // `own` is declared before this store, so the store is destroyed first and the folder removed
    // after it.
    const std::unique_ptr<AppStore> filed = store(
        fixture.at("base"), WorkspaceFile(std::filesystem::path(own.path().toStdString()) / "Kelvo Snapshot Books.kelvo"));
    filed->openSettings(S::business);
    // Gives the unfolded sidebar that settingsStore gives the other business shots.
    if (filed->isSidebarCollapsed()) filed->toggleSidebar(false);
    render(rootView(*filed), QSizeF(windowSize().width, 3600), folder / "business-filed-full.png");
}

} // namespace kelvo::Snapshot
