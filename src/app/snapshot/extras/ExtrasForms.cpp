// The forms section of the extras: the editor forms of the main record kinds over the live
// books, the workspace sheets, the locked window, small editors, every settings section, the
// activity log and five help topics.

#include "app/snapshot/extras/ExtrasShots.h"

#include <QGraphicsBlurEffect>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "app/services/AppLock.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/RecentWorkspace.h"
#include "app/store/state/ActivityState.h"
#include "app/store/state/HelpState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/investments/CompanyValueSheet.h"
#include "app/views/settings/DangerZone.h"
#include "app/views/shell/AgentRequestSheets.h"
#include "app/views/shell/LockScreen.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "app/views/shell/TrashWorkspaceSheet.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentFigures.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"

namespace kelvo::Snapshot::Extras {

namespace {

// The content `make` builds as its child, framed to `width` (none: its own) and `height` (none:
// its own), with `margins` round it. Made as a child from the start, the content shows the parts
// it builds for itself when the frame is shown.
class Framed : public QWidget {
public:
    // `make` is handed this frame as the parent and must return a new widget, which the layout
    // then holds. A given width includes the margins: 820 with 24 on each side leaves 772 for the
    // content.
    Framed(const std::function<QWidget*(QWidget* parent)>& make, std::optional<int> width, std::optional<int> height,
           QMargins margins = {})
        : width_(width), height_(height) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(margins);
        layout->addWidget(make(this));
        if (width) setFixedWidth(*width);
        if (height) setFixedHeight(*height);
    }
    // The width is settled first, because the height of wrapping content depends on it. With a
    // width of 820 and no height, the hint asks the layout how tall it is at 820; with only a
    // height of 560, the width stays the content's own and the height is 560.
    [[nodiscard]] QSize sizeHint() const override {
        QSize own = QWidget::sizeHint();
        if (width_) own.setWidth(*width_);
        if (height_)
            own.setHeight(*height_);
        else if (width_ && layout()->hasHeightForWidth())
            own.setHeight(layout()->heightForWidth(*width_));
        return own;
    }

private:
    // Kept after the constructor because sizeHint needs to know which sides were given; an empty
    // one means that side follows the content.
    std::optional<int> width_;
    std::optional<int> height_;
};

// Turns a filled form into a draft entry without adding it to the books. A form that cannot be
// built gives nullopt instead of an exception, and the callers then leave out that one shot while
// the rest go on.
std::optional<JournalEntry> builtEntry(const SimpleTransaction& form, const std::string& number,
                                       const Workspace& books) {
    try {
        return form.entry(Uuid::random(), number, EntryStatus::draft, EntrySource::manual(), taxCodesOf(books));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Currency, chart, tax and rate are all plain text here, so the rate is "0" and not a number. The
// id is new on each call.
AgentWorkspaceRequest sideProject() {
    AgentWorkspaceRequest request;
    request.id = Uuid::random();
    request.agent = "Claude Code";
    request.name = "Side Project";
    request.currency = "USD";
    request.chartTemplate = "freelancer";
    request.tax = "none";
    request.taxRate = "0";
    request.language = "en";
    return request;
}

// `allowed` is false while `decided` holds a time, so this is a connection with a decision on
// record, not one still without a date. The time is the clock's at the moment of the call.
AgentConnection codexConnection() {
    AgentConnection connection;
    connection.name = "Codex";
    connection.program = "2DC432GLL2";
    connection.path = "/usr/local/bin/codex";
    connection.signer = "OpenAI, L.L.C.";
    connection.allowed = false;
    connection.decided = kelvo::Clock::now();
    return connection;
}

// Edits the state only when the section really changes, so asking for the current one is no edit
// at all. It does not open Settings; the caller sets the screen.
void settingsSection(AppStore& store, SettingsSection section) {
    if (store.state<SettingsState>().settingsSection != section)
        store.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
}

} // namespace

// Records for the forms come from `start`, while the sheets are shown over the live store. A
// missing record either opens the form empty or leaves the shot out, so a gap in the books never
// stops the run. The later part changes screen, section, accent and help topic on the live store,
// and its order matters.
void formShots(Run& run) {
    AppStore& store = run.store;
    const Workspace& start = run.start;
    const LocalDate today = store.today();

    // Without this invoice the sheet still opens, as an empty new invoice, just as the bill below
    // is opened with no document.
    const BusinessDocument* invoice = documentNumbered(start, "INV-0219");
    run.sheet("invoice", sheets::Document{DocumentKind::invoice,
                                          invoice ? std::optional<BusinessDocument>(*invoice) : std::nullopt});
    run.sheet("bill", sheets::Document{DocumentKind::bill, std::nullopt});
    // A payment has to belong to an invoice, so there is no empty form to fall back on.
    if (run.invoice0211) run.sheet("payment", sheets::Payment{run.invoice0211->id});
    run.sheet("entry-new", sheets::Entry{std::nullopt});
    run.sheet("entry-money-in", sheets::NewEntry{TransactionKind::moneyIn, std::nullopt});
    run.sheet("entry-transfer", sheets::NewEntry{TransactionKind::transfer, std::nullopt});
    if (const JournalEntry* linear = entryWithMemo(start, "Linear — team plan"))
        run.sheet("entry-money-out", sheets::Entry{*linear});
    // Only the first draft is shown; without the break each further draft would be written under
    // the same name.
    for (const JournalEntry& entry : start.entries)
        if (entry.status == EntryStatus::draft) {
            run.sheet("entry-journal", sheets::Entry{entry});
            break;
        }
    // This pointer also serves the transfer below, and the builders need the real ids, so each is
    // checked before use.
    const Account* bank = accountWithCode(start, "1010");
    const Account* sales = accountWithCode(start, "4000");
    const Contact* orbit = contactWithName(start, "Orbit Health");
    if (bank && sales && orbit) {
        // A payment of 2400 dollars at a rate of 1, with the whole amount on one split to account
        // 4000. The number JE-1051 is simply given, not drawn from the books, as the entry is only
        // shown.
        SimpleTransaction payment(TransactionKind::moneyIn, today, "Payment from Orbit Health", orbit->id, bank->id,
                                  CurrencyCode::usd(), Decimal(1), {CategorySplit{sales->id, Decimal(2400)}});
        if (const std::optional<JournalEntry> entry = builtEntry(payment, "JE-1051", start))
            run.sheet("entry-open-invoice", sheets::Entry{*entry});
    }
    if (bank) {
        // Ten thousand dollars leave account 1010 and 162,300,000 rupiah reach account 1020, which
        // makes 162,300,000 / 10,000 = 16,230 rupiah to the dollar. A change to either amount
        // changes that rate. The split list is empty, since a transfer moves money between the
        // books' own accounts.
        SimpleTransaction transfer(TransactionKind::transfer, today, "Convert USD → IDR", std::nullopt, bank->id,
                                   CurrencyCode::usd(), Decimal(1), {}, std::nullopt, Decimal(10000),
                                   idOf(accountWithCode(start, "1020")), Decimal(162300000), CurrencyCode::idr(),
                                   Decimal(12), idOf(accountWithCode(start, "6800")));
        if (const std::optional<JournalEntry> entry = builtEntry(transfer, "JE-1052", start))
            run.sheet("entry-transfer-fx", sheets::Entry{*entry});
    }
    const Account* second = accountWithCode(start, "1020");
    run.sheet("account", sheets::EditAccount{second ? std::optional<Account>(*second) : std::nullopt});
    // front() on an empty list is not allowed, so the list is checked first and nullopt opens the
    // form blank. The tax code, recurring, budget and goal forms below follow the same pattern.
    run.sheet("contact", sheets::EditContact{start.contacts.empty() ? std::nullopt
                                                                    : std::optional<Contact>(start.contacts.front())});
    if (const Contact* acme = contactWithName(start, "Acme Robotics"))
        run.sheet("invoice-for-contact", sheets::NewDocument{DocumentKind::invoice, acme->id});
    run.sheet("tax-code", sheets::EditTaxCode{start.taxCodes.empty() ? std::nullopt
                                                                     : std::optional<TaxCode>(start.taxCodes.front())});
    run.sheet("recurring",
              sheets::Recurring{start.recurring.empty() ? std::nullopt
                                                        : std::optional<RecurringItem>(start.recurring.front())});
    // An adjustment is opened together with the id of the scenario that holds it, so both lists
    // must have a first item; otherwise the shot is left out.
    if (!start.scenarios.empty() && !start.scenarios.front().adjustments.empty())
        run.sheet("adjustment",
                  sheets::EditAdjustment{start.scenarios.front().id, start.scenarios.front().adjustments.front()});
    run.sheet("budget",
              sheets::EditBudget{start.budgets.empty() ? std::nullopt : std::optional<Budget>(start.budgets.front())});
    run.sheet("goal", sheets::EditGoal{start.goals.empty() ? std::nullopt : std::optional<Goal>(start.goals.front())});

    run.sheet("new-workspace", [&store](ViewContext&) -> QWidget* { return new NewWorkspaceSheet(store); });
    // The same sheet held to a height of 560 at its own width, to show how it copes with a low
    // window.
    run.sheet("new-workspace-short", [&store](ViewContext&) -> QWidget* {
        return new Framed([&store](QWidget* parent) { return new NewWorkspaceSheet(store, parent); }, std::nullopt,
                          560);
    });
    {
        // This store is given a file path in the run's folder, unlike the others here, so the
        // danger zone is shown for a workspace that has a file.
        const std::unique_ptr<AppStore> filed = Snapshot::store(start, WorkspaceFile(run.folder / "Rovovidav.kelvo"));
        settingsSection(*filed, SettingsSection::business);
        AppStore& shown = *filed;
        aloneShot(
            [&shown](ViewContext&) -> QWidget* {
                // No height is given, so the frame grows to what the content needs at this width.
                return new Framed([&shown](QWidget* parent) { return new DangerZone(shown, parent); }, 820,
                                  std::nullopt, QMargins(24, 24, 24, 24));
            },
            run.file("danger-zone"));
    }
    // Filled by hand with just a path and a name, and captured by copy, so the sheet does not
    // depend on the user's own list of recent workspaces.
    RecentWorkspace personal;
    personal.url = run.folder / "Personal books.kelvo";
    personal.summary.name = "Personal books";
    run.sheet("trash-workspace",
              [&store, personal](ViewContext&) -> QWidget* { return new TrashWorkspaceSheet(store, personal); });
    run.sheet("agent-create-workspace",
              [&store](ViewContext&) -> QWidget* { return new AgentWorkspaceRequestSheet(store, sideProject()); });
    run.sheet("agent-connection",
              [&store](ViewContext&) -> QWidget* { return new AgentConnectionSheet(store, codexConnection()); });

    {
        // The lock screen over the home screen, as the window shows it when the app is locked:
        // a store of its own, so the live store's lock and preferences stay as they are.
        const std::unique_ptr<AppStore> locked = Snapshot::store(start);
        // Must be read before the setting is switched on below, because it is what gets put back
        // after the shot.
        const JSONValue kept = locked->preferences().value("lockEnabled");
        locked->setScreen(Screen::overview);
        locked->preferences().set("lockEnabled", JSONValue(true));
        // Answers at once with a default answer and never looks at the typed password, so the
        // picture involves no real password check. It is in place before the lock goes on.
        locked->lock().setPasswordCheck(
            [](TypedPassword, std::function<void(PasswordAnswer)> done) { done(PasswordAnswer{}); });
        // Comes after the setting is on and the screen is chosen, so the window is drawn locked
        // over the overview.
        locked->lock().lockForSleep();
        windowShot(*locked, run.file("locked"));
        locked->preferences().set("lockEnabled", kept);
    }
    run.sheet("rename-group", sheets::RenameGroup{AccountType::asset, "Current assets"});
    run.sheet("company-value", [&store](ViewContext& context) -> QWidget* {
        return new CompanyValueSheet(store, context, companyValueRule(), [] {});
    });
    const Account* receivable = accountWithCode(start, "1200");
    run.sheet("account-required", sheets::EditAccount{receivable ? std::optional<Account>(*receivable) : std::nullopt});
    run.sheet("account-in-group", sheets::NewAccount{AccountType::asset, std::string("Fixed assets"), false});
    run.sheet("chart-hover", [](ViewContext& context) -> QWidget* { return makeChartHoverPreview(context); });

    store.setScreen(Screen::settings);
    // Goes through the enum's own cases, so a new section gets its shot without a change here. The
    // file name is made from the case name, so renaming a case renames its picture.
    for (const auto& section : enumCases(SettingsSection{})) {
        settingsSection(store, section.value);
        run.screen("settings-" + std::string(section.name));
    }
    settingsSection(store, SettingsSection::appearance);
    store.setAccent("cyan");
    run.screen("settings-appearance-teal");
    // Sets blue outright rather than an accent remembered from before, so the shots from here on
    // are in blue whatever the run began with.
    store.setAccent("blue");
    settingsSection(store, SettingsSection::business);
    run.screen("settings");

    // There is no break, so the last agent change in the list wins: with agent, person, agent, the
    // third is chosen. With no agent change the activity page opens with nothing selected.
    std::optional<Uuid> agentChange;
    for (const ChangeSet& change : start.history)
        if (change.author.kind == ChangeAuthor::Kind::agent) agentChange = change.id;
    // Set before the screen, so the page is drawn with the change already open.
    store.setState(ActivityState{std::string("All"), agentChange});
    store.setScreen(Screen::agents);
    run.screen("activity-detail");

    store.setScreen(Screen::settings);
    settingsSection(store, SettingsSection::help);
    // Each pass replaces the whole help state, so no topic carries over into the next. The topic's
    // id is also the end of the file name, as in help-brands.
    for (const char* topic : {"accounting-basics", "reconciliation", "for-agents", "brands", "glossary"}) {
        store.setState(HelpState{std::string(topic)});
        run.screen(std::string("help-") + topic);
    }
    // Clears the last topic, so later shots on this store do not find the glossary still open.
    store.setState(HelpState{});
}

} // namespace kelvo::Snapshot::Extras
