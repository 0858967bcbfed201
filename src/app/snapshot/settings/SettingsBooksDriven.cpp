/*
 * Drives the invoice design, business and brands settings with simulated clicks and writes a
 * picture after each step of interest. A shot mostly follows one path: page opens a fresh window
 * over fixture books, named finds a control, a click changes the page, and capture, pop or
 * sheetShot settles and writes the file. Since windows are not reused between most shots, a pick
 * made for one does not show in the next. A control that is not found is reported and its click
 * left out, so the run carries on. The full run is split into blocks that "--only" can choose
 * from, and the stress run is a shorter list with longer waits.
 */
#include "app/snapshot/settings/SettingsBooksDriven.h"

#include <QSizeF>
#include <QTextCursor>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/paper/model/DesignSample.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kelvo::Snapshot {

// Segments differ in width and run from the right in right-to-left, so a share of the row's
// width misses: the click goes to the segment's own button.
bool clickSegment(Drive& drive, QWidget* control, std::size_t index) {
    auto* row = qobject_cast<ASegmented*>(control);
    // The cast gives null for a null control as well as for one of another type, so a failed
    // lookup can be passed straight in. Nothing is clicked then, nor for an index past the last
    // label.
    if (row == nullptr || index >= row->props().labels.size()) return false;
    QWidget* segment = row->segment(index);
    // The segment's centre, in the coordinates of the window it sits in.
    const QPointF point = segment->mapTo(segment->window(), QPointF(segment->width() * 0.5, segment->height() * 0.5));
    drive.click(point.x(), point.y(), segment);
    return true;
}

namespace {

constexpr int captureSettle = 8;
constexpr int popoverSettle = 30;
// Waited after picking a kind, a state or a template. capture adds its own 8, so such a picture is
// taken after 68 in all.
constexpr int pickSettle = 60;
// The business page whole, so its lowest controls are on screen without scrolling.
constexpr double tallHeight = 3400;

// One window over a copy of the fixture books; the store lives as long as the window.
struct Window {
    std::unique_ptr<AppStore> store;
    std::unique_ptr<Drive> drive;
    // Closes the window while the store is still there. The members then go in reverse order,
    // drive before store, because the root view refers to the store; keep them declared in this
    // order.
    ~Window() {
        if (drive) drive->close();
    }
};

std::unique_ptr<Window> page(const SettingsBooksFixture& fixture, const std::string& key, SettingsSection section,
                             std::optional<Uuid> brand = std::nullopt, std::optional<double> height = std::nullopt) {
    auto window = std::make_unique<Window>();
    window->store = store(fixture.at(key));
    // toggleSidebar flips, so it is called only on a folded sidebar; the pictures start with it
    // open.
    if (window->store->isSidebarCollapsed()) window->store->toggleSidebar(false);
    // Set before the section opens, so the page is built for this brand from the start. Without a
    // brand the field is emptied.
    window->store->editState<SettingsState>([&](SettingsState& state) { state.invoiceDesignBrand = brand; });
    window->store->openSettings(section);
    window->store->setChatOpen(false);
    const SnapshotSize size = windowSize();
    // The view is built last, over a store that already has its section, brand and panels set. The
    // width is the run's; only the height can be given.
    window->drive = std::make_unique<Drive>(rootView(*window->store), QSizeF(size.width, height.value_or(size.height)));
    return window;
}

// The `index`-th visible control named `name` in the drive window, its popovers and sheets.
QWidget* named(Drive& drive, const char* name, int index = 0) {
    // Only visible widgets are counted, as the counter stands after the visibility test. With
    // three cards of one name and the second hidden, index 1 gives the third.
    int seen = 0;
    for (QWidget* widget : drive.window().findChildren<QWidget*>(QString::fromLatin1(name)))
        if (widget->isVisible() && seen++ == index) return widget;
    say(std::string("no control named ") + name);
    // Callers may pass this null on: clickAt, clickSegment and pop accept it and do not click.
    return nullptr;
}

// Clicks `widget` at `fraction` of its width (the middle of its height), or its middle.
bool clickAt(Drive& drive, QWidget* widget, double fraction = 0.5, bool textField = false) {
    if (widget == nullptr) return false;
    const QPointF local(widget->width() * fraction, widget->height() * 0.5);
    const QPointF point = widget->mapTo(widget->window(), local);
    drive.click(point.x(), point.y(), widget, textField);
    return true;
}

void capture(Drive& drive, const std::filesystem::path& folder, const std::string& name) {
    drive.settle(captureSettle);
    drive.shot(folder / (name + ".png"));
}

// Clicks the opener and writes the popover picture. A null opener means no click, but the picture
// is still asked for.
void pop(Drive& drive, const std::filesystem::path& folder, const std::string& name, QWidget* opener,
         double fraction = 0.5) {
    if (opener != nullptr) clickAt(drive, opener, fraction);
    drive.shotPopover(folder / ("popover-" + name + ".png"));
}

// Null when there is no overlay layer, no sheet on it or only a hidden one, so callers can use it
// to test whether a click really opened a sheet.
QWidget* sheetOf(Drive& drive) {
    OverlayLayer* layer = drive.window().findChild<OverlayLayer*>(QStringLiteral("overlayLayer"));
    QWidget* sheet = layer != nullptr ? layer->sheet() : nullptr;
    return sheet != nullptr && sheet->isVisible() ? sheet : nullptr;
}

// Cuts the six decimals of std::to_string down but leaves at least one: 240 goes from "240.000000"
// to "240." and then "240.0", while 182.5 becomes "182.5".
std::string decimalText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text += '0';
    return text;
}

// The order must be that of the rows in the kind list, since pickKind uses the index as a row
// number. The words also end up in the file names, and index 0 is the kind the page opens on.
const char* const sampleKinds[] = {"invoice", "plan", "request", "quote", "credit-note"};

// Opens the sample's kind list and picks the kind at `index` (a row of the list); with
// `listShot` the open list is written there first.
void pickKind(Drive& drive, std::size_t index, const std::filesystem::path* listShot) {
    clickAt(drive, named(drive, "sampleKind"));
    if (listShot != nullptr) drive.shotPopover(*listShot);
    if (PopoverSurface* list = drive.popover()) {
        // Rows are taken to be equally tall. In a list 200 high the five rows are 40 each, so
        // index 2 is clicked at 2.5 × 40 = 100, the middle of the third row.
        const double row = list->height() / static_cast<double>(std::size(sampleKinds));
        const QPointF point = list->mapTo(list->window(), QPointF(list->width() * 0.5, row * (static_cast<double>(index) + 0.5)));
        drive.click(point.x(), point.y(), list);
    }
}

// Gives the word used in the picture's file name. The switch has no default, so a compiler can
// warn when a new state is missing; the return after it covers a value outside the enum.
std::string stateName(SampleState state) {
    switch (state) {
    case SampleState::unpaid: return "unpaid";
    case SampleState::partPaid: return "part-paid";
    case SampleState::overdue: return "overdue";
    case SampleState::paid: return "paid";
    case SampleState::voided: return "voided";
    case SampleState::draft: return "draft";
    }
    return "unpaid";
}

// Shoots the design page: tabs, popovers, sample kinds and states, templates and the full-size
// sheet. Apart from the first two tab pictures, which share a window, each shot starts from a new
// page with its defaults.
void designBlock(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    using S = SettingsSection;
    const auto tab = [](Drive& drive, std::size_t index) {
        return clickSegment(drive, named(drive, "designTabs"), index);
    };
    {
        auto w = page(fixture, "base", S::invoiceDesign, fixture.labs);
        tab(*w->drive, 1);
        capture(*w->drive, folder, "tab-layout");
        tab(*w->drive, 2);
        capture(*w->drive, folder, "tab-text");
    }
    const struct {
        const char* books;
        std::size_t tab;
        const char* name;
    } tabs[] = {{"styled", 1, "tab-layout-styled"}, {"indo", 2, "tab-text-indonesian"}, {"styled", 2, "tab-text-titles"}};
    // The name is given separately from the books, as "styled" is shot on two tabs and needs two
    // file names.
    for (const auto& shot : tabs) {
        auto w = page(fixture, shot.books, S::invoiceDesign);
        tab(*w->drive, shot.tab);
        capture(*w->drive, folder, shot.name);
    }
    // labs tells whether the page opens on the fixture's labs brand or on none.
    const struct {
        const char* books;
        bool labs;
        const char* name;
        const char* opener;
    } textPopovers[] = {{"base", true, "text-language", "designLanguage"},
                        {"base", true, "title-suggestions", "designTitle"},
                        {"indo", false, "title-suggestions-indonesian", "designTitle"}};
    for (const auto& shot : textPopovers) {
        auto w = page(fixture, shot.books, S::invoiceDesign, shot.labs ? std::optional(fixture.labs) : std::nullopt);
        tab(*w->drive, 2);
        // The tab has just been switched, and named finds only visible controls, so the new tab
        // gets time to appear first.
        w->drive->settle(popoverSettle);
        QWidget* opener = named(*w->drive, shot.opener);
        // A title field opens its suggestions from the chevron at its end.
        if (opener != nullptr && std::string(shot.opener) == "designTitle")
            opener = opener->findChild<QWidget*>(QStringLiteral("chevron"));
        pop(*w->drive, folder, shot.name, opener);
    }
    {
        auto w = page(fixture, "base", S::invoiceDesign, fixture.labs);
        pop(*w->drive, folder, "brand-select", named(*w->drive, "designBrand"));
    }
    {
        auto w = page(fixture, "base", S::invoiceDesign, fixture.labs);
        // The panel opens from the custom colour at the end of the swatch row.
        QWidget* picker = named(*w->drive, "designAccent");
        pop(*w->drive, folder, "colour-panel",
            picker != nullptr ? picker->findChild<QWidget*>(QStringLiteral("customColor")) : nullptr);
    }
    {
        auto w = page(fixture, "base", S::invoiceDesign);
        clickAt(*w->drive, named(*w->drive, "sampleKind"));
        // Picture and size line are made only if the click opened the list. The line reads like
        // "kind list (240.0, 182.5)".
        if (PopoverSurface* list = w->drive->popover()) {
            w->drive->shotPopover(folder / "popover-kind-select.png");
            say("kind list (" + decimalText(list->width()) + ", " + decimalText(list->height()) + ")");
        }
    }
    // Every kind but the invoice the page opens on, picked from the kind list.
    for (std::size_t index = 1; index < std::size(sampleKinds); ++index) {
        // A new window for each kind, so the list is opened from the invoice every time.
        auto w = page(fixture, "base", S::invoiceDesign);
        pickKind(*w->drive, index, nullptr);
        w->drive->settle(pickSettle);
        capture(*w->drive, folder, std::string("kind-") + sampleKinds[index]);
    }
    // Every paid state the invoice sample offers but the first, its default.
    const std::vector<SampleState>& states = DesignSample::offeredStates(SampleKind::invoice);
    for (std::size_t index = 1; index < states.size(); ++index) {
        auto w = page(fixture, "base", S::invoiceDesign);
        // The same index picks the segment and names the file, so the offered states must come in
        // the order of the segments.
        clickSegment(*w->drive, named(*w->drive, "sampleState"), index);
        w->drive->settle(pickSettle);
        capture(*w->drive, folder, "state-" + stateName(states[index]));
    }
    int index = 0;
    for (const auto& [design, name] : enumCases(InvoiceTemplate{})) {
        auto w = page(fixture, "base", S::invoiceDesign);
        // The cards are matched to the enum cases by position, so both need the same order. The
        // index moves on even if a card is not found, which keeps later names with their cards.
        clickAt(*w->drive, named(*w->drive, "templateCard", index++));
        w->drive->settle(pickSettle);
        capture(*w->drive, folder, "template-" + std::string(name));
    }
    {
        auto w = page(fixture, "base", S::invoiceDesign);
        clickAt(*w->drive, named(*w->drive, "sampleFullSize"));
        // Without a sheet the page itself is written under a "-miss" name, so the failed click can
        // be looked at.
        if (sheetOf(*w->drive) != nullptr) {
            w->drive->settle(20);
            w->drive->shotSheet(folder / "sheet-full-size.png");
        } else {
            capture(*w->drive, folder, "sheet-full-size-miss");
            say("no full-size sheet");
        }
    }
}

// Used after a click that should open a sheet. If none is showing, only the message is printed and
// no file is written.
void sheetShot(Drive& drive, const std::filesystem::path& folder, const std::string& name, const char* miss) {
    if (sheetOf(drive) == nullptr) {
        say(miss);
        return;
    }
    drive.settle(20);
    drive.shotSheet(folder / (name + ".png"));
}

// Shoots the business page's popovers, two switches in their changed state and the logo and icon
// sheets. The shots named "-full" and the popovers use the tall window.
void businessBlock(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    using S = SettingsSection;
    const struct {
        const char* name;
        const char* opener;
    } popovers[] = {{"invoice-language", "invoiceLanguage"}, {"payment-currency", "paymentCurrency"},
                    {"app-icon-colour", "customColor"}};
    for (const auto& shot : popovers) {
        auto w = page(fixture, "base", S::business, std::nullopt, tallHeight);
        // The app icon's own colour opens from the custom colour at the end of its swatches.
        QWidget* opener = nullptr;
        // The search starts at the icon's card, because the name "customColor" is used for swatch
        // rows elsewhere too and a search of the whole window could find another one.
        if (std::string(shot.opener) == "customColor") {
            QWidget* card = named(*w->drive, "appIconCard");
            opener = card != nullptr ? card->findChild<QWidget*>(QStringLiteral("customColor")) : nullptr;
        } else {
            opener = named(*w->drive, shot.opener);
        }
        pop(*w->drive, folder, shot.name, opener);
    }
    {
        auto w = page(fixture, "base", S::business, std::nullopt, tallHeight);
        clickAt(*w->drive, named(*w->drive, "addPaymentDetails"));
        capture(*w->drive, folder, "after-add-payment-full");
    }
    {
        auto w = page(fixture, "base", S::business, std::nullopt, tallHeight);
        clickAt(*w->drive, named(*w->drive, "taxIDOnInvoices"));
        capture(*w->drive, folder, "after-tax-toggle-full");
    }
    {
        auto w = page(fixture, "both", S::business);
        clickAt(*w->drive, named(*w->drive, "adjustLogo"));
        sheetShot(*w->drive, folder, "sheet-adjust-logo", "no adjust sheet");
    }
    {
        auto w = page(fixture, "both", S::business);
        clickAt(*w->drive, named(*w->drive, "chooseSquare"));
        sheetShot(*w->drive, folder, "sheet-app-icon", "no app icon sheet");
    }
    {
        auto w = page(fixture, "both", S::business);
        // The second choice, "Icon & colour", of the app icon.
        clickAt(*w->drive, named(*w->drive, "appIconChoice"), 0.75);
        capture(*w->drive, folder, "after-icon-and-colour");
    }
}

void brandsBlock(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    // One window for both pictures, as the second shows the same sheet after typing.
    auto w = page(fixture, "rich", SettingsSection::brands);
    Drive& drive = *w->drive;
    clickAt(drive, named(drive, "addBrand"));
    drive.settle(20);
    drive.shotSheet(folder / "sheet-brand-new-from-list.png");
    // Typing needs the open sheet, so the block ends here if there is none; the lookups below stop
    // it or skip the typing in the same way.
    if (sheetOf(drive) == nullptr) return;
    QWidget* field = named(drive, "brandName");
    if (field == nullptr) return;
    // The name field edits through its own line edit, which takes the typed text at its caret.
    auto* edit = qobject_cast<QLineEdit*>(field);
    // The name may belong to the line edit itself or to a widget around it, so the inner one is
    // looked for only when the cast fails.
    if (edit == nullptr) edit = field->findChild<QLineEdit*>();
    if (edit != nullptr) {
        // Clicked as a text field first, so that the caret is in the edit when the text goes in.
        clickAt(drive, edit, 0.5, true);
        edit->insert(QStringLiteral("Kopi Hitam"));
    }
    drive.settle(captureSettle);
    drive.settle(20);
    drive.shotSheet(folder / "sheet-brand-new-typed-from-list.png");
}

} // namespace

// The stress version of the driven run: fewer states, and waits of 40 after a tab and 80 after a
// pick in place of the shorter ones above. File names such as "tab-layout" are the same as in the
// full run, so the two need separate folders.
void settingsBooksStressDriven(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    using S = SettingsSection;
    constexpr int tabSettle = 40;
    constexpr int stressPick = 80;
    {
        auto w = page(fixture, "base", S::invoiceDesign);
        // The first entry spells out the pair type, which the bare braces of the second then take
        // on.
        for (const auto& [index, name] : {std::pair<std::size_t, const char*>{1, "tab-layout"}, {2, "tab-text"}}) {
            clickSegment(*w->drive, named(*w->drive, "designTabs"), index);
            w->drive->settle(tabSettle);
            capture(*w->drive, folder, name);
        }
    }
    for (std::size_t index : {std::size_t{1}, std::size_t{2}}) {
        auto w = page(fixture, "base", S::invoiceDesign);
        const std::filesystem::path list = folder / "popover-kind-select.png";
        // The open list is written only on the first pass, as it would look the same on the
        // second. The indexes 1 and 2 give "kind-plan" and "kind-request".
        pickKind(*w->drive, index, index == 1 ? &list : nullptr);
        w->drive->settle(stressPick);
        capture(*w->drive, folder, std::string("kind-") + sampleKinds[index]);
    }
    const std::vector<SampleState>& states = DesignSample::offeredStates(SampleKind::invoice);
    for (std::size_t index = 1; index < states.size(); ++index) {
        auto w = page(fixture, "base", S::invoiceDesign);
        clickSegment(*w->drive, named(*w->drive, "sampleState"), index);
        w->drive->settle(stressPick);
        capture(*w->drive, folder, "state-" + stateName(states[index]));
    }
    // The numbers are card positions counted from 0, so these are the second and the fifth
    // template card.
    for (const auto& [index, name] : {std::pair<int, const char*>{1, "bold"}, {4, "formal"}}) {
        auto w = page(fixture, "rich", S::invoiceDesign, fixture.labs);
        clickAt(*w->drive, named(*w->drive, "templateCard", index));
        w->drive->settle(stressPick);
        capture(*w->drive, folder, std::string("template-batik-") + name);
    }
    {
        auto w = page(fixture, "rich", S::invoiceDesign, fixture.labs);
        pop(*w->drive, folder, "brand-select", named(*w->drive, "designBrand"));
    }
    {
        auto w = page(fixture, "rich", S::brands);
        // Without an index named gives the first visible row, so the sheet is that of the brand at
        // the top of the list.
        clickAt(*w->drive, named(*w->drive, "brandRow"));
        w->drive->settle(20);
        w->drive->shotSheet(folder / "sheet-brand-from-list.png");
    }
}

// Turns the "--only" word into the blocks to run, in running order. No word means all three,
// "text" counts as "design", and an unknown word gives an empty list, so nothing is shot.
std::vector<std::string> settingsBooksBlocks(const std::optional<std::string>& only) {
    if (!only) return {"design", "business", "brands"};
    if (*only == "design" || *only == "text") return {"design"};
    if (*only == "business" || *only == "brands") return {*only};
    return {};
}

void settingsBooksDriven(const SettingsBooksFixture& fixture, const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::optional<std::string> only;
    const std::vector<std::string>& given = arguments().all();
    // Only the first "--only" counts. If it is the last argument it has no word, so the choice
    // stays empty and all blocks run.
    for (std::size_t index = 0; index < given.size(); ++index)
        if (given[index] == "--only") {
            if (index + 1 < given.size()) only = given[index + 1];
            break;
        }
    for (const std::string& block : settingsBooksBlocks(only)) {
        if (block == "design") designBlock(fixture, folder);
        if (block == "business") businessBlock(fixture, folder);
        if (block == "brands") brandsBlock(fixture, folder);
    }
}

} // namespace kelvo::Snapshot
