#include "app/snapshot/activity/ActivityDriven.h"

#include <QApplication>
#include <QLineEdit>
#include <QSizeF>
#include <QVBoxLayout>

#include <string>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/activity/ActivityFixture.h"
#include "app/snapshot/activity/ActivityPage.h"
#include "app/snapshot/extras/ExtrasShots.h"
#include "app/store/AppStore.h"
#include "app/views/activity/model/ActivityKind.h"
#include "app/views/attention/AttentionBell.h"
#include "app/views/attention/AttentionList.h"
#include "app/views/attention/AttentionRow.h"
#include "app/views/attention/AttentionItems.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Select.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/books/StarterBooks.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// Starter books with `count` drafts, each a small purchase paid from the bank.
Workspace starterWithDrafts(int count) {
    Workspace books = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    const Account* bank = nullptr;
    const Account* expense = nullptr;
    for (const Account& account : books.accounts) {
        if (!bank && account.isBank && account.type == AccountType::asset) bank = &account;
        if (!expense && account.type == AccountType::expense) expense = &account;
    }
    if (!bank || !expense) return books;
    const Account bankAccount = *bank;
    const Account expenseAccount = *expense;
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.id = Uuid::random();
        const LocalDate date(2026, 12, i % 28 + 1);
        entry.number = nextEntryNumber(books, date);
        entry.date = date;
        entry.memo = "Draft purchase " + std::to_string(i + 1);
        entry.status = EntryStatus::draft;
        entry.lines = {JournalLine::makeDebit(expenseAccount, Decimal(20 + i), CurrencyCode::usd(), Decimal(1)),
                       JournalLine::makeCredit(bankAccount, Decimal(20 + i), CurrencyCode::usd(), Decimal(1))};
        try {
            record(books, std::move(entry));
        } catch (const std::exception&) {
            // A refused draft is left out; the badge counts what the books took.
        }
    }
    return books;
}

// The activity window over `books` with the tab and the row of `key` chosen, kept open for clicks.
class ActivityWindow {
public:
    ActivityWindow(const ActivityFixture& fixture, const Workspace& books, const std::string& tab = "All",
                   const std::string& key = {})
        : store_(activityStore(books)),
          drive_(activityPage(*store_, tab, key.empty() ? std::nullopt : activityItemID(fixture, key)), windowPoints()) {}
    [[nodiscard]] Drive& drive() { return drive_; }
    [[nodiscard]] AppStore& store() { return *store_; }

private:
    std::unique_ptr<AppStore> store_;
    Drive drive_;
};

// Clicks the row of the open select list that shows option `option`.
void pickOption(Drive& drive, std::size_t option) {
    PopoverSurface* popover = drive.popover();
    auto* list = popover ? popover->findChild<OptionListView*>() : nullptr;
    if (!list) {
        say("no option list for row " + std::to_string(option));
        return;
    }
    const std::vector<OptionListModel::Row>& rows = list->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].option == option) {
            // Drive clicks in the points of the control's window, the popover's.
            const QPoint middle = list->mapTo(list->window(), list->rowRect(i).center());
            drive.click(middle.x(), middle.y(), list);
            return;
        }
}

void typeInto(Drive& drive, const QString& text) {
    if (!drive.click("activitySearch", true)) return;
    // An off-screen window is never the active one, so the focus may stay unset: the text goes
    // into the search's own field then.
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field)
        if (QWidget* search = drive.window().findChild<QWidget*>(QStringLiteral("activitySearch")))
            field = search->findChild<QLineEdit*>();
    if (field) field->insert(text);
    drive.settle(8);
}

void bellTab(const std::string& name, const Workspace& books, const QString& tab, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shown = activityStore(books);
    AppStore& list = *shown;
    render(
        [&list, tab](ViewContext& context) -> QWidget* {
            return Extras::onBackground(new AttentionList(list, context, attentionItems(list), [] {}, tab), ColorRole::bgElevated);
        },
        std::nullopt, folder / (name + ".png"));
}

// The bell alone over `books`, which must hold `count` attention items: the file is named after
// the count the badge shows ("99plus" from 100 on), and a fixture that gives another count is
// reported rather than shot under a name it does not show.
void bellBadge(std::size_t count, const Workspace& books, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shown = activityStore(books);
    AppStore& bell = *shown;
    const std::string label = count >= 100 ? "99plus" : std::to_string(count);
    const std::size_t held = attentionItems(bell).size();
    if (held != count && (count < 100 || held < 100)) {
        say("!! bell-badge-" + label + ": the books hold " + std::to_string(held) + " attention items");
        return;
    }
    render(
        [&bell](ViewContext& context) -> QWidget* {
            return Extras::onBackground(new AttentionBell(bell, context), ColorRole::bgApp, QMargins(10, 10, 10, 10));
        },
        std::nullopt, folder / ("bell-badge-" + label + ".png"));
}

// `sheet` over the activity page of `books`, after a click of the control `control` in it.
void sheetAlert(const std::string& name, const Workspace& books, EditorSheet sheet, const char* control,
                const std::filesystem::path& folder, bool window = false) {
    const std::unique_ptr<AppStore> shown = activityStore(books);
    Drive drive(rootView(*shown), windowPoints());
    shown->setSheet(std::move(sheet));
    drive.settle(8);
    drive.click(control);
    if (window) drive.shot(folder / (name + ".png"));
    else drive.shotSheet(folder / (name + ".png"));
    drive.close();
}

} // namespace

void renderActivityDriven(const std::filesystem::path& folder, const ActivityFixture& fixture) {
    if (windowSize().width < 1200) return;
    const Workspace& books = fixture.w;
    const Workspace demo = SampleData::demo();
    const Workspace empty = starterWithDrafts(0);
    const Workspace few = starterWithDrafts(2);
    const auto file = [&folder](const std::string& name) { return folder / (name + ".png"); };
    const auto bell = [&](const std::string& name, const Workspace& over) {
        ActivityWindow window(fixture, over);
        window.drive().click("attentionBell");
        window.drive().shotPopover(file(name));
    };
    bell("popover-needs-you", books);
    bellTab("popover-activity", books, QStringLiteral("Activity"), folder);
    bell("popover-needs-you-demo", demo);
    bell("popover-needs-you-few", few);
    bellTab("popover-needs-you-clear", empty, QStringLiteral("Needs you"), folder);
    bell("popover-activity-empty", empty);
    {
        // The demo books' row, the one "popover-needs-you-demo" lists: its count and the
        // confirmation's are the same books' (the fixture's own books hold more holdings).
        const std::unique_ptr<AppStore> shown = activityStore(demo);
        for (const AttentionItem& item : attentionItems(*shown)) {
            if (!item.id.starts_with("revalue-")) continue;
            const AttentionItem revalue = item;
            // The confirmation opens in the window's overlay, so the window leaves it room
            // below the row.
            Drive drive(
                [revalue](ViewContext&) -> QWidget* {
                    auto* row = Extras::onBackground(new AttentionRow(revalue), ColorRole::bgElevated, {}, 440);
                    auto* box = new QWidget;
                    auto* layout = new QVBoxLayout(box);
                    layout->setContentsMargins(0, 0, 0, 0);
                    layout->addWidget(row);
                    layout->addStretch(1);
                    return box;
                },
                QSizeF(440, 240));
            drive.click("attentionRow");
            drive.shotPopover(file("popover-revalue-confirm"));
            break;
        }
    }
    bellBadge(0, empty, folder);
    bellBadge(2, few, folder);
    bellBadge(19, books, folder);
    bellBadge(105, starterWithDrafts(105), folder);

    for (const auto& [name, text] : {std::pair{"screen-search-stripe", "stripe"}, std::pair{"screen-search-no-match", "zzzz"}}) {
        ActivityWindow window(fixture, books);
        typeInto(window.drive(), QString::fromUtf8(text));
        window.drive().shot(file(name));
    }
    {
        ActivityWindow window(fixture, books);
        window.drive().click("activityKind");
        window.drive().shotPopover(file("popover-filter-kind"));
        pickOption(window.drive(), static_cast<std::size_t>(ActivityKind::transactions));
        window.drive().shot(file("screen-filter-transactions"));
    }
    {
        // Everyone, you, then the agents by name: Claude Code, Codex.
        ActivityWindow window(fixture, books);
        window.drive().click("activityWho");
        window.drive().shotPopover(file("popover-filter-person"));
        pickOption(window.drive(), 3);
        window.drive().shot(file("screen-filter-codex"));
    }
    const auto after = [&](const std::string& name, const std::string& tab, const std::string& key, const char* control,
                           bool sheet) {
        ActivityWindow window(fixture, books, tab, key);
        window.drive().click(control);
        if (sheet) window.drive().shotSheet(file(name));
        else window.drive().shot(file(name));
    };
    after("screen-after-mark-all-reviewed", "All", "", "markAllReviewed", false);
    after("screen-after-mark-reviewed-void", "All", "void", "markReviewed", false);
    after("screen-to-review-after-mark-reviewed", "To review", "void", "markReviewed", false);
    after("alert-undo-ai-change", "All", "void", "undoChange", true);
    after("alert-undo-user-edit", "All", "edit", "undoChange", true);
    after("alert-undo-user-recording", "All", "recorded", "undoChange", true);
    after("alert-undo-group", "All", "group-1", "undoChange", true);
    {
        // The undo of the import's first card, at the top of the panel: children are listed in
        // the order they were made, and so are the cards.
        ActivityWindow window(fixture, books, "All", "import");
        SnapshotFrame& frame = window.drive().window();
        const QList<QWidget*> undos = frame.findChildren<QWidget*>(QStringLiteral("undoRecord"));
        if (QWidget* undo = undos.isEmpty() ? nullptr : undos.front()) {
            const QPoint middle = undo->mapTo(&frame, undo->rect().center());
            window.drive().click(middle.x(), middle.y());
        } else {
            say("no control named undoRecord");
        }
        window.drive().shotSheet(file("alert-undo-one-record"));
    }
    after("alert-undo-anyway", "All", "changedSince", "undoChange", true);
    if (const auto reconciled = fixture.ids.find("reconciled"); reconciled != fixture.ids.end()) {
        // The activity log offers no undo of a change that touches a finished reconciliation:
        // its row shows the lock and the panel's undo is off. Asked for where an undo is still
        // offered (the entry's own history), the undo is confirmed and then refused; the shot
        // shows that refusal over the row.
        ActivityWindow window(fixture, books, "All", "reconciled");
        AppStore& shown = window.store();
        shown.confirmUndo(reconciled->second, false);
        if (const std::optional<Confirmation> asked = shown.confirmation()) {
            shown.setConfirmation(std::nullopt);
            if (asked->action) asked->action();
        }
        window.drive().settle(8);
        window.drive().shotSheet(file("alert-undo-reconciled-row"));
    }
    sheetAlert("alert-decline-all", books, sheets::Pending{}, "declineAll", folder);
    sheetAlert("alert-approve-failed", books, sheets::Pending{}, "approveAll", folder);
    if (fixture.proposalID)
        sheetAlert("alert-discard-proposal", books, sheets::Proposal{*fixture.proposalID}, "discardProposal", folder);
    sheetAlert("sheet-pending-after-decline", books, sheets::Pending{}, "declineAll", folder, true);
}

} // namespace kelvo::Snapshot
