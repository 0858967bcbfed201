/*
 * Renders the recurring page, its panels and its editor over books brought into particular states,
 * for the "recurring-live" area and for the stress run. Both entry points change copies of the
 * fixture or stress books, pass them to helpers that make a store and render a PNG, and print each
 * shot's name, often with its time. Windows narrower than 1200 get a short set and an early
 * return. Most shots are rendered straight from a given state; those that need an open alert or a
 * clicked filter go through a live Drive window.
 */
#include <QHBoxLayout>
#include <QPainter>
#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/chart/ChartDrive.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/recurring/RecurringFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/recurring/RecurringEditor.h"
#include "app/views/recurring/RecurringPanel.h"
#include "app/views/recurring/RecurringView.h"
#include "app/views/recurring/RecurringActions.h"
#include "app/views/recurring/model/RecurringBasis.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/recurring/DueRecurring.h"
#include "core/recurring/RecurringSchedule.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Panels of items side by side, each 400 by 760 in a square outline, over the books it keeps.
class PanelsRow : public QWidget {
public:
    // One basis is built from the store's books and day before the panels and given to each of
    // them, so the whole row shows the same state. The frames and panels are child widgets, which
    // Qt deletes with the row.
    PanelsRow(AppStore& store, ViewContext& context, const std::vector<Uuid>& items)
        : basis_(std::make_shared<const RecurringBasis>(store.books(), store.today())) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(20, 20, 20, 20);
        row->setSpacing(20);
        row->setAlignment(Qt::AlignTop);
        for (const Uuid& id : items) {
            auto* frame = new Outline(this);
            frame->setFixedSize(400, 760);
            auto* inside = new QHBoxLayout(frame);
            // The margin of 1 keeps the panel off the frame's outline: in a 400 by 760 frame the
            // panel gets 398 by 758.
            inside->setContentsMargins(1, 1, 1, 1);
            auto* panel = new RecurringPanel(store, context, frame);
            // No page surrounds the panel here, so closing it does nothing.
            panel->close = [] {};
            panel->setProps({basis_, id, {}, false, 1});
            inside->addWidget(panel);
            row->addWidget(frame);
        }
    }

private:
    class Outline : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.setPen(QPen(Theme::color(ColorRole::border), 1));
            // A pen of width 1 is centred on its path, so the rectangle moves in by half. For a
            // 400 by 760 frame it runs from 0.5 to 399.5 and from 0.5 to 759.5, which keeps the
            // full line inside the widget.
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    };
    std::shared_ptr<const RecurringBasis> basis_;
};

// Renders the main window on the recurring page with the chat and the page state asked for, and
// prints the time unless `timed` is false.
void pageShot(const std::string& name, const Workspace& books, std::optional<Uuid> selected, bool chat,
              const std::function<void(RecurringPageState&)>& preset, const fs::path& folder, bool timed = true) {
    // Taken before the store is made, so the printed time covers the store, the window and the
    // picture.
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<AppStore> store = recurringStore(books, chat, false);
    render(recurringHost(*store, selected, preset), windowPoints(), folder / ("live-" + name + ".png"));
    say("  " + name + (timed ? ": " + secondsSince(start) + " s" : ""));
}

// Renders the editor alone, without the page around it. An empty `item` gives the form for a new
// one, so a caller whose item may be missing has to check first if it wants no picture then.
void editorShot(const std::string& name, const Workspace& books, const std::optional<RecurringItem>& item,
                const fs::path& folder, const std::string& prefix = "live-") {
    const std::unique_ptr<AppStore> store = recurringStore(books, false, false);
    AppStore& shown = *store;
    render([&shown, item](ViewContext& context) -> QWidget* {
        return new RecurringEditor(shown, context, item, shown.today(), [] {});
    },
           std::nullopt, folder / (prefix + name + ".png"));
    say("  " + name);
}

void panelsShot(const std::string& name, const Workspace& books, const std::vector<Uuid>& items, const fs::path& folder) {
    const std::unique_ptr<AppStore> store = recurringStore(books, false, false);
    AppStore& shown = *store;
    render([&shown, items](ViewContext& context) -> QWidget* { return new PanelsRow(shown, context, items); },
           std::nullopt, folder / ("live-" + name + ".png"));
    say("  " + name);
}

// Opens the due preview by setting the page's state, so no click and no live window are needed.
void previewShot(const std::string& name, const Workspace& books, const fs::path& folder) {
    const std::unique_ptr<AppStore> store = recurringStore(books, false, false);
    render(recurringHost(*store, std::nullopt, [](RecurringPageState& state) { state.showsDuePreview = true; }),
           windowPoints(), folder / ("live-" + name + ".png"));
    say("  " + name);
}

// Appends the ids in the order of the keys, which becomes the order of the panels. An unknown key
// is passed over and the row has one panel fewer.
void ids(std::vector<Uuid>& list, const RecurringFixture& fixture, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const auto id = recurringID(fixture, key)) list.push_back(*id);
}

// The first item of the books whose name begins with `prefix`.
std::optional<RecurringItem> find(const Workspace& books, std::string_view prefix) {
    // The prefix is compared letter for letter, case included, and the order of the books decides
    // between several matches.
    for (const RecurringItem& item : books.recurring)
        if (std::string_view(item.name).starts_with(prefix)) return item;
    return std::nullopt;
}

// The stress books' reminder and invoice retainer: the first item that only reminds, and the
// first that makes invoices.
std::optional<RecurringItem> reminderOf(const Workspace& books) {
    for (const RecurringItem& item : books.recurring)
        if (item.dueAction == DueAction::remind && !item.invoice) return item;
    return std::nullopt;
}

// An item's `invoice` can also hold a bill, so its presence alone does not make the item a
// retainer; bills are passed over.
std::optional<RecurringItem> retainerOf(const Workspace& books) {
    for (const RecurringItem& item : books.recurring)
        if (item.invoice && !item.invoice->isBill()) return item;
    return std::nullopt;
}

// Sets the day through which an item counts as made. An earlier day makes the runs after it due
// again, which is how the callers get due items. The item is matched by id and keeps its place in
// the list; with an empty `item`, or one the books lack, nothing changes.
void setMade(Workspace& books, const std::optional<RecurringItem>& item, LocalDate day) {
    if (!item) return;
    for (std::size_t i = 0; i < books.recurring.size(); ++i)
        if (books.recurring[i].id == item->id) {
            RecurringItem changed = books.recurring[i];
            changed.generatedThrough = day;
            books.recurring.replace(i, changed);
            return;
        }
}

} // namespace

// Shoots either the stress books or the fixture books, never both in one run, and in a narrow
// window only the selected page with and without the chat.
void renderRecurringLive(const fs::path& folder) {
    // Turns off buffering of standard output, so progress lines appear at once and are not lost if
    // the run stops halfway.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const bool narrow = windowSize().width < 1200;
    if (usesStress()) {
        const Workspace stress = SampleData::stress();
        const auto payroll = find(stress, "Payroll");
        const auto yen = find(stress, "Tokyo");
        const auto reminder = reminderOf(stress);
        const auto retainer = retainerOf(stress);
        // Only this copy has its made dates moved back. The panels and the editor below use the
        // untouched stress books.
        Workspace due = stress;
        setMade(due, payroll, LocalDate(2026, 11, 30));
        setMade(due, yen, LocalDate(2026, 11, 30));
        setMade(due, retainer, LocalDate(2026, 12, 6));
        // An item the books lack gives no id, and the page is then opened without a selection.
        const auto idOf = [](const std::optional<RecurringItem>& item) {
            return item ? std::optional(item->id) : std::nullopt;
        };
        if (narrow) {
            pageShot("stress-narrow", due, idOf(payroll), false, {}, folder);
            pageShot("stress-narrow-chat", due, idOf(payroll), true, {}, folder);
            return;
        }
        pageShot("stress-active-yen", due, idOf(yen), false, {}, folder);
        std::vector<Uuid> both;
        for (const auto& item : {reminder, retainer})
            if (item) both.push_back(item->id);
        panelsShot("stress-panels", stress, both, folder);
        // Needs the check, because an empty item would give a new form under the retainer's file
        // name.
        if (retainer) editorShot("stress-editor-retainer", stress, retainer, folder);
        previewShot("stress-due-preview", due, folder);
        return;
    }
    const RecurringFixture fixture = recurringBooks();
    const Workspace& books = fixture.workspace;
    if (narrow) {
        pageShot("narrow-selected", books, recurringID(fixture, "jakarta-payroll"), false, {}, folder);
        pageShot("narrow-chat-selected", books, recurringID(fixture, "jakarta-payroll"), true, {}, folder);
        return;
    }
    pageShot("active-selected", books, recurringID(fixture, "jakarta-payroll"), false, {}, folder);
    previewShot("due-preview", books, folder);
    // The due items run on a copy, shot only when the run went through: a copy a failed run
    // left half changed is no state of the page.
    try {
        Workspace ran = books;
        // The run changes `ran` itself, so the shot shows the books after the due items up to 31
        // December were handled.
        const RecurringRun run = runDueRecurring(ran, LocalDate(2026, 12, 31), {});
        // The run took place outside the page, so its notice is put into the page's state by the
        // preset.
        const RecurringRunNotice notice = RecurringRunNotice::of(run);
        pageShot("after-create-due", ran, recurringID(fixture, "cleaning"), false,
                 [notice](RecurringPageState& state) { state.notice = notice; }, folder);
    } catch (const std::exception& error) {
        fail(std::string("after-create-due.png left out: the due items could not run: ") + error.what());
    }
    pageShot("chat-selected", books, recurringID(fixture, "jakarta-payroll"), true, {}, folder);
    // A copy with the fixture's paused item resumed, for the Paused tab without items.
    Workspace resumed = books;
    if (const auto adobe = recurringItem(fixture, "adobe")) {
        RecurringItem changed = *adobe;
        changed.isPaused = false;
        // Counts the item as made to the year's end. It was made through 12 September and runs
        // monthly on the 12th, so otherwise the runs of October, November and December would show
        // as due.
        changed.generatedThrough = LocalDate(2026, 12, 31);
        save(resumed, changed);
    }
    pageShot("paused-none", resumed, std::nullopt, false, [](RecurringPageState& state) { state.tab = "Paused"; }, folder);
    pageShot("from-bills", books, recurringID(fixture, "jakarta-payroll"), false,
             [](RecurringPageState& state) {
                 state.kind = RecurringKindFilter::entriesOut;
                 state.fromBills = true;
             },
             folder);
    pageShot("ended-tab", books, recurringID(fixture, "ended"), false, [](RecurringPageState& state) { state.tab = "Ended"; },
             folder);
    editorShot("editor-entry-foreign", books, recurringItem(fixture, "jakarta-payroll"), folder);
    Workspace timesBooks = books;
    // Limits the retainer to three runs more than it has made: with 9 made, `times` becomes 12.
    // The changed item goes both to the editor and into the books behind it, so the two agree.
    std::optional<RecurringItem> acme = recurringItem(fixture, "acme");
    if (acme) {
        acme->times = madeCount(*acme, madeThrough(*acme)) + 3;
        save(timesBooks, *acme);
    }
    editorShot("editor-invoice-times", timesBooks, acme, folder);
    editorShot("editor-new", books, std::nullopt, folder);
    editorShot("editor-every-30-days", books, recurringItem(fixture, "domains"), folder);
    // Three items in different states side by side: one with a run due, a transfer and a paused
    // one.
    std::vector<Uuid> first;
    ids(first, fixture, {"cleaning", "transfer", "adobe"});
    panelsShot("panels-due-transfer-paused", books, first, folder);
    std::vector<Uuid> second;
    ids(second, fixture, {"ended", "brightline", "figma"});
    panelsShot("panels-ended-invoice", books, second, folder);
    if (const auto payroll = recurringItem(fixture, "us-payroll")) {
        const std::unique_ptr<AppStore> store = recurringStore(books, false, false);
        // The alert needs a live window, opened before the action asks its question. The store is
        // declared first and so outlives the window.
        Drive drive(recurringHost(*store, payroll->id), windowPoints());
        // The actions object is a temporary, gone at the end of this statement; the alert it
        // raised is settled and shot afterwards.
        RecurringActions(*store, *payroll).endNow();
        drive.settle(20);
        drive.shotSheet(folder / "live-alert-end-now.png");
        drive.close();
    }
}

// Prints a summary of the stress books and a line for each recurring item, then shoots the page,
// the clicked states and the editors. A narrow window stops after its four page shots.
void renderRecurringStress(const fs::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    // Keeps the narrow pictures apart from the wide ones in the same folder: "all" becomes
    // narrow-all.png or all.png.
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace stress = SampleData::stress();
    printStressSummary(stress);
    const auto payroll = find(stress, "Payroll");
    const auto yen = find(stress, "Tokyo");
    const auto reminder = reminderOf(stress);
    const auto retainer = retainerOf(stress);
    for (const RecurringItem& item : stress.recurring)
        say(item.name + " · " + item.amount.currency.rawValue() + " " + item.amount.amount.toString() + " · " +
            RecurringWording::scheduleTitle(item).toStdString());
    // Three copies serve three states: `stress` as it comes, `due` with made dates moved back, and
    // `paused` with the yen item paused.
    Workspace due = stress;
    setMade(due, payroll, LocalDate(2026, 11, 30));
    setMade(due, yen, LocalDate(2026, 11, 30));
    setMade(due, retainer, LocalDate(2026, 12, 6));
    Workspace paused = stress;
    if (yen) {
        RecurringItem changed = *yen;
        changed.isPaused = true;
        save(paused, changed);
    }
    const auto idOf = [](const std::optional<RecurringItem>& item) { return item ? std::optional(item->id) : std::nullopt; };
    // Renders one page at the run's window size and prints its time, from making the store to the
    // finished picture. The printed word leaves out the file prefix.
    const auto shot = [&](const std::string& word, const Workspace& books, std::optional<Uuid> selected, bool chat,
                          bool folded, const std::string& filePrefix) {
        const Clock::time_point began = Clock::now();
        const std::unique_ptr<AppStore> store = recurringStore(books, chat, folded);
        render(recurringHost(*store, selected), QSizeF(window.width, window.height), folder / (filePrefix + word + ".png"));
        say("  " + word + ": " + secondsSince(began) + " s");
    };
    // These three are taken at both widths, and so carry the prefix.
    shot("all", stress, std::nullopt, false, false, prefix);
    shot("all-selected-long-payroll", stress, idOf(payroll), false, false, prefix);
    shot("all-due", due, idOf(payroll), false, false, prefix);
    if (narrow) {
        // The only shot here with the sidebar folded, which leaves a narrow window more room
        // beside the open chat.
        shot("chat-folded", stress, idOf(payroll), true, true, "narrow-");
        return;
    }
    shot("all-selected-yen", stress, idOf(yen), false, false, "");
    shot("all-selected-reminder", stress, idOf(reminder), false, false, "");
    shot("all-selected-retainer", stress, idOf(retainer), false, false, "");
    shot("chat-selected", stress, idOf(payroll), true, false, "");
    shot("paused-selected-yen", paused, idOf(yen), false, false, "");
    // Opens a new store and window for each file, runs the clicks, then shoots the sheet alone or
    // the whole window. A filter or tab chosen for one picture is therefore not still set in the
    // next.
    const auto driven = [&](const std::string& file, const Workspace& books, std::optional<Uuid> selected,
                            const std::function<void(Drive&)>& act, bool sheet) {
        const std::unique_ptr<AppStore> store = recurringStore(books, false, false);
        Drive drive(recurringHost(*store, selected), QSizeF(window.width, window.height));
        act(drive);
        if (sheet)
            drive.shotSheet(folder / file);
        else
            drive.shot(folder / file);
        drive.close();
    };
    // Makes a step that opens the kind menu and picks a row, 2 for money out and 3 for money in.
    // If the list is not found, no row is picked.
    const auto kind = [](std::size_t option) {
        return [option](Drive& drive) {
            ChartDrive::click(drive, ChartDrive::control(drive, "recurringKind"));
            if (auto* options = qobject_cast<OptionListView*>(ChartDrive::control(drive, "options")))
                ChartDrive::click(drive, options, options->rowRect(option));
        };
    };
    driven("tab-money-out.png", stress, std::nullopt, kind(2), false);
    driven("tab-money-in.png", stress, std::nullopt, kind(3), false);
    const auto pausedTab = [](Drive& drive) { ChartDrive::click(drive, ChartDrive::control(drive, "tab:Paused")); };
    driven("tab-paused-none.png", stress, std::nullopt, pausedTab, false);
    driven("tab-paused-selected.png", paused, idOf(yen), pausedTab, false);
    // Uses the copy with moved made dates, as the alert is about runs that are due.
    driven("alert-create-due.png", due, std::nullopt,
           [](Drive& drive) { ChartDrive::click(drive, ChartDrive::control(drive, "recurringDue")); }, true);
    driven("alert-delete-long-name.png", stress, idOf(payroll),
           [](Drive& drive) {
               ChartDrive::click(drive, ChartDrive::control(drive, "recurringPanelMore"));
               // Hits the last row, the delete action, by measuring from the bottom edge, so the
               // number of rows above it does not matter.
               if (auto* rows = qobject_cast<DropdownListView*>(ChartDrive::control(drive, "dropdownRows")))
                   ChartDrive::click(drive, rows, QRect(rows->width() / 2, rows->height() - 14, 2, 2));
           },
           true);
    // One store serves all the editors, which are only rendered and not clicked.
    const std::unique_ptr<AppStore> forms = recurringStore(stress, false, false);
    // An item that the stress books lack is empty here, and its picture then shows the same form
    // as "new-entry".
    const std::pair<const char*, std::optional<RecurringItem>> editors[] = {{"edit-long-payroll", payroll},
                                                                              {"edit-yen-rent", yen},
                                                                              {"edit-reminder", reminder},
                                                                              {"edit-invoice-retainer-rupiah", retainer},
                                                                              {"new-entry", std::nullopt}};
    for (const auto& [name, item] : editors) {
        AppStore& shown = *forms;
        render([&shown, item](ViewContext& context) -> QWidget* {
            return new RecurringEditor(shown, context, item, shown.today(), [] {});
        },
               std::nullopt, folder / ("form-" + std::string(name) + ".png"));
    }
    // The total for the whole run, counted from before the stress books were made.
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
