/*
 * Draws the recurring page and its edit forms to PNG files, one for each state listed here. Page
 * states are collected as records and drawn once the list is complete, each over a store of its
 * own, while the forms share one store. The window width picks the path: a narrow run draws a
 * short list of pages and then the driven shots, a wide one adds item details and forms. The
 * workspaces are built before the list and must outlive it, because the records only point to
 * them.
 */
#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/recurring/RecurringFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/views/recurring/RecurringEditor.h"
#include "app/views/recurring/RecurringView.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// One page to draw. The books are not owned here; a missing key leaves nothing selected, and a
// missing size means the run's window size.
struct PageShot {
    std::string name;
    const Workspace* books;
    std::optional<std::string> key;
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
};

void pageShot(const PageShot& shot, const RecurringFixture& fixture, const std::filesystem::path& folder,
              const std::string& prefix) {
    // A store for this shot alone, so nothing set up for it carries over into the next. It has to
    // stay alive until the drawing below is done.
    const std::unique_ptr<AppStore> store = recurringStore(*shot.books, shot.chat, shot.folded);
    const SnapshotSize window = windowSize();
    const std::optional<Uuid> selected = shot.key ? recurringID(fixture, *shot.key) : std::nullopt;
    render(recurringHost(*store, selected), shot.size.value_or(QSizeF(window.width, window.height)),
           folder / (prefix + shot.name + ".png"));
}

Workspace emptyBooks() {
    Workspace books = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    // Clears whatever recurring items the starter books may bring, so the page surely has none to
    // list.
    books.recurring = {};
    return books;
}

// Draws the editor for `item`, or the form for a new entry when there is none. Both lambdas hold
// references to the arguments, so the drawing has to happen before this returns.
void editorForm(AppStore& store, const std::optional<RecurringItem>& item, const std::filesystem::path& file) {
    shootOrFail(file, [&] {
        render([&store, item](ViewContext& context) -> QWidget* {
            return new RecurringEditor(store, context, item, store.today(), [] {});
        },
               std::nullopt, file);
    });
}

} // namespace

void renderRecurringStates(const std::filesystem::path& folder) {
    // Unbuffered, and set before the first line is printed: each line shows up at once and isn't
    // lost if the run ends abruptly.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const RecurringFixture fixture = recurringBooks();
    for (const auto& [key, id] : fixture.ids) {
        // Stays "?" when no item carries the id, so a key that leads nowhere can be seen in the
        // printed list.
        std::string name = "?";
        for (const RecurringItem& item : fixture.workspace.recurring)
            if (item.id == id) name = item.name;
        say(key + " → " + name);
    }
    const Workspace demo = SampleData::demo();
    const Workspace empty = emptyBooks();
    const Workspace& books = fixture.workspace;
    std::vector<PageShot> shots = {{"all", &books, std::nullopt},
                                   {"all-selected", &books, "jakarta-payroll"},
                                   {"all-sample-nothing-due", &demo, std::nullopt}};
    // A narrow run draws five pages, such as narrow-all.png, and the driven shots; the early
    // return skips the details and forms.
    if (narrow) {
        shots.push_back({"chat-folded", &books, "jakarta-payroll", true, true});
        shots.push_back({"empty-books", &empty, std::nullopt});
        for (const PageShot& shot : shots) pageShot(shot, fixture, folder, prefix);
        renderRecurringDriven(folder, fixture, true);
        return;
    }
    shots.push_back({"chat", &books, std::nullopt, true});
    shots.push_back({"chat-selected", &books, "us-payroll", true});
    // The one page with a fixed size, which replaces the window's own.
    shots.push_back({"chat-folded", &books, "us-payroll", true, true, QSizeF(1280, 900)});
    shots.push_back({"empty-books", &empty, std::nullopt});
    const std::pair<const char*, const char*> details[] = {
        {"money-out-draft", "us-payroll"}, {"money-in-varies", "stripe"},     {"foreign-rupiah", "jakarta-payroll"},
        {"invoice-quarterly", "acme"},     {"invoice-times-due", "brightline"}, {"bill-varies", "pge"},
        {"remind-yearly", "figma"},        {"every-2-weeks-due", "cleaning"}, {"every-30-days", "domains"},
        {"ends-on-date", "coworking"},     {"ends-after-times", "lease"},     {"paused", "adobe"},
        {"transfer", "transfer"},          {"ended", "ended"},                {"due-draft", "slack"}};
    // {"paused", "adobe"} selects adobe and is written to detail-paused.png. These fifteen bring
    // the list to 22 pages.
    for (const auto& [name, key] : details) shots.push_back({std::string("detail-") + name, &books, std::string(key)});
    for (const PageShot& shot : shots) pageShot(shot, fixture, folder, prefix);

    const std::unique_ptr<AppStore> forms = recurringStore(books, false, false);
    const std::pair<const char*, const char*> edits[] = {
        {"form-edit-entry-money-out.png", "us-payroll"},     {"form-edit-entry-foreign-rupiah.png", "jakarta-payroll"},
        {"form-edit-entry-money-in-varies.png", "stripe"},   {"form-edit-entry-remind.png", "figma"},
        {"form-edit-entry-every-2-weeks.png", "cleaning"},
        {"form-edit-entry-every-30-days.png", "domains"},
        {"form-edit-entry-ends-on-date.png", "coworking"},   {"form-edit-entry-ends-after-times.png", "lease"},
        {"form-edit-entry-paused.png", "adobe"},             {"form-edit-entry-yearly.png", "figma"},
        {"form-edit-entry-transfer.png", "transfer"},        {"form-edit-entry-ended.png", "ended"},
        {"form-edit-invoice-running.png", "acme"},           {"form-edit-invoice-times.png", "brightline"},
        {"form-edit-bill-varies.png", "pge"}};
    editorForm(*forms, std::nullopt, folder / "form-new-entry.png");
    // A form whose item or document the fixture lacks, or that cannot be built, says so and
    // fails the run: a missing shot is never silent.
    const auto fixtureItem = [&](const char* file, const char* key) {
        std::optional<RecurringItem> item = recurringItem(fixture, key);
        if (!item) fail(std::string("failed to shoot ") + file + ": the fixture has no item \"" + key + "\"");
        // An empty result makes the loop below skip the form; handed to editorForm it would draw a
        // new-entry form under this item's file name.
        return item;
    };
    for (const auto& [file, key] : edits)
        if (const std::optional<RecurringItem> item = fixtureItem(file, key)) editorForm(*forms, item, folder / file);
    const LocalDate today = forms->today();
    const auto repeat = [&](const char* file, auto matches) {
        // Takes the first match in stored order and stops there even if drawing it throws, so
        // later matches are not tried. Running out of documents counts as a failure too.
        for (const BusinessDocument& document : books.documents) {
            if (!matches(document)) continue;
            try {
                editorForm(*forms, repeatingInvoice(books, document.id, today), folder / file);
            } catch (const std::exception& error) {
                fail(std::string("failed to shoot ") + file + ": " + error.what());
            }
            return;
        }
        fail(std::string("failed to shoot ") + file + ": the fixture has no document to repeat");
    };
    repeat("form-repeat-bill.png", [](const BusinessDocument& d) {
        return d.kind == DocumentKind::bill && d.status == DocumentStatus::issued && !d.lines.empty();
    });
    repeat("form-repeat-invoice.png", [](const BusinessDocument& d) {
        return d.kind == DocumentKind::invoice && d.status == DocumentStatus::issued && !d.isCreditNote() &&
               !d.lines.empty() && d.currency == CurrencyCode::usd();
    });
    renderRecurringDriven(folder, fixture, false);
}

} // namespace kelvo::Snapshot
