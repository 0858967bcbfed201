/*
 * Shoots the invoice design settings page in a run of prepared states, one PNG per state. A shot
 * puts its starting tab, sample and language into the value shared through `designOpening()`,
 * builds a store of its own over the given books, renders the page and then resets the shared
 * value, so the next shot starts from nothing left behind. The template cards skip the page and
 * render the picker alone. Variants of the books are made on copies of the demo workspace, and a
 * window narrower than 1200 stops after the first three shots.
 */
#include "app/snapshot/settings/SettingsDesignStates.h"

#include <QSizeF>

#include <chrono>
#include <optional>
#include <string>

#include "app/screens/SettingsScreenParts.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/extras/ExtrasShots.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/SettingsState.h"
#include "app/views/paper/design/TemplatePicker.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleData.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// The page is tall: the layout tab's numbers group and the preview's page both show whole,
// also stacked one above the other in a narrow window.
constexpr double designHeight = 1400;
constexpr double stackedHeight = 2400;

// The opening has to be in place before the view is built and stay there until `render` returns,
// which is why the reset comes after it. `brand` is written to the settings state even when it is
// null, so a shot without one shows no chosen brand.
void designShot(const std::filesystem::path& folder, const std::string& name, const Workspace& books,
          DesignOpening opening = {}, std::optional<Uuid> brand = std::nullopt) {
    const Clock::time_point started = Clock::now();
    designOpening() = opening;
    const std::unique_ptr<AppStore> shown = store(books);
    shown->editState<SettingsState>([&](SettingsState& state) { state.invoiceDesignBrand = brand; });
    shown->openSettings(SettingsSection::invoiceDesign);
    // A width of 1199 gets 2400 points of height, and a width of 1200 gets 1400.
    const double height = windowSize().width < 1200 ? stackedHeight : designHeight;
    render(rootView(*shown), QSizeF(windowSize().width, height), folder / (name + ".png"));
    designOpening().reset();
    say("  " + name + ": " + secondsSince(started) + " s");
}

// The full-size template cards with the colour row over `books`: the books' latest invoice in
// each template and the colour it prints with ringed.
void templateCardsShot(const std::filesystem::path& folder, const std::string& name, const Workspace& books) {
    // The view builder below holds a reference to this store, so the store must outlive the
    // `render` call.
    const std::unique_ptr<AppStore> shown = store(books);
    AppStore& host = *shown;
    render(
        [&host](ViewContext&) -> QWidget* {
            auto* picker = new TemplatePicker;
            TemplatePicker::Props props;
            // Books that name no template show the classic card as selected.
            props.selected = host.workspace().profile.invoiceTemplate.value_or(InvoiceTemplate::classic);
            props.accent = host.workspace().profile.invoiceAccent;
            props.logoColor = host.workspace().profile.logoColor;
            props.cardWidth = 134;
            props.showsAccent = true;
            props.compactCards = false;
            picker->setProps(props, host.workspace(), host.today());
            return Extras::onBackground(picker, ColorRole::bgElevated, QMargins(20, 20, 20, 20));
        },
        std::nullopt, folder / (name + ".png"));
}

} // namespace

void renderSettingsDesignStates(const std::filesystem::path& folder) {
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-design-" : "design-";
    const Workspace demo = SampleData::demo();
    designShot(folder, prefix + "look", demo);
    // Only the tab is given here; the other fields of the opening keep their defaults.
    designShot(folder, prefix + "layout", demo, {DesignTab::layout});
    templateCardsShot(folder, prefix + "template-cards", demo);
    if (narrow) return;

    // Works on a copy because `deleteBrand` changes the workspace it gets. The loop takes the
    // first brand again on each pass, so it ends only because the list shrinks every time.
    Workspace unbranded = demo;
    while (!unbranded.brands.empty()) deleteBrand(unbranded, unbranded.brands[0].id);
    designShot(folder, "design-look-no-brands", unbranded);
    if (!demo.brands.empty()) {
        Workspace styled = demo;
        // A brand with a style of its own: compact, details in the footer, codes for currency.
        Brand brand = styled.brands[0];
        // `brand` is a copy of the first brand, so the style reaches the books only through
        // `saveBrand`, which must run before the two shots. The id is unchanged, so `brand.id`
        // still selects the styled brand in both.
        InvoiceStyle style;
        style.density = Density::compact;
        style.details = Details::footer;
        style.separators = Separators::dotComma;
        style.currencyDisplay = CurrencyDisplay::code;
        brand.style = style;
        saveBrand(styled, brand);
        designShot(folder, "design-brand-layout", styled, {DesignTab::layout}, brand.id);
        designShot(folder, "design-brand-look", styled, {}, brand.id);
    }
    // The two text shots differ only in the language code, "en" against "id".
    designShot(folder, "design-text", demo, {DesignTab::text, SampleKind::invoice, SampleState::unpaid, "en"});
    designShot(folder, "design-text-id", demo, {DesignTab::text, SampleKind::invoice, SampleState::unpaid, "id"});

    // Each name ends a file name: "part-paid" becomes "design-sample-part-paid.png". Names must
    // stay unique, or one shot would overwrite another.
    const struct {
        const char* name;
        SampleKind kind;
        SampleState state;
    } samples[] = {
        {"part-paid", SampleKind::invoice, SampleState::partPaid}, {"paid", SampleKind::invoice, SampleState::paid},
        {"void", SampleKind::invoice, SampleState::voided},        {"draft", SampleKind::invoice, SampleState::draft},
        {"plan", SampleKind::plan, SampleState::partPaid},         {"request", SampleKind::request, SampleState::unpaid},
        {"quote", SampleKind::quote, SampleState::unpaid},         {"credit-note", SampleKind::creditNote, SampleState::unpaid},
    };
    for (const auto& sample : samples)
        designShot(folder, std::string("design-sample-") + sample.name, demo, {DesignTab::look, sample.kind, sample.state});

    // The sheet shows whole: sheets fit the window, as tall as the shot.
    designShot(folder, "design-full-size", demo,
               {DesignTab::look, SampleKind::invoice, SampleState::unpaid, "", 0, true});
}

} // namespace kelvo::Snapshot
