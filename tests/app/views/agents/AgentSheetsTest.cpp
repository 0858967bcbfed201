// The pending changes sheet and the proposal review sheet, offscreen, over a store: what their
// buttons do to the books, when they close, and what they show as the books change.
#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/agents/AgentsStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/agents/PartTable.h"
#include "app/views/agents/PendingChangesSheet.h"
#include "app/views/agents/PendingList.h"
#include "app/views/agents/ProposalReviewSheet.h"
#include "app/views/agents/SheetParts.h"
#include "app/views/agents/model/ProposalParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/records/PendingChange.h"
#include "core/setup/Proposals.h"
#include "support/AccessibleTree.h"
#include "support/AgentBooks.h"
#include "support/EveryToolCalls.h"
#include "support/FocusNews.h"
#include "support/PaintedText.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"

namespace kelvo::agent_sheets_test {
namespace {

// A store over `books` in memory and a sheet over it, shown offscreen; `closed` counts the
// sheet's calls of its close.
struct Over {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    int closed = 0;

    explicit Over(Workspace books) {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
    }
    std::function<void()> close() {
        return [this] { ++closed; };
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

template <typename T>
T* child(QWidget& in, const char* name) {
    return in.findChild<T*>(QString::fromUtf8(name));
}

void clickLine(PendingList& list, std::size_t index, PendingList::Button button) {
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.buttonRect(index, button).center());
    Over::settle();
}

// The agent shop with JE-1050 and a second draft left waiting for their posting.
struct WaitingShop {
    test::AgentShop shop;
    std::vector<Uuid> ids;
    WaitingShop() {
        shop.books.entries.append(shop.entry("JE-1052", EntryStatus::draft));
        for (const char* number : {"JE-1050", "JE-1052"}) {
            (void)shop.run("post_entry", JSONValue::makeObject({{"number", number}}), AgentPermission::ask, "Helper");
            ids.push_back(shop.books.pending.back().id);
        }
    }
};

EntryStatus statusOf(const Workspace& books, const std::string& number) {
    for (const JournalEntry& entry : books.entries)
        if (entry.number == number) return entry.status;
    return EntryStatus::void_;
}

// Each window size the sheets are tried at, with the sheet opened over a real top-level window
// as the app opens it.
class AgentSheetsInWindow : public ::testing::TestWithParam<test::WindowSize> {};

INSTANTIATE_TEST_SUITE_P(Sizes, AgentSheetsInWindow, ::testing::ValuesIn(test::windowSizes),
                         [](const auto& info) { return std::string(info.param.name); });

void press(StyledButton* button) {
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(test::isOnScreen(button));
    test::click(button);
}

TEST_P(AgentSheetsInWindow, PendingLinesActAloneTheFooterFollowsAndReturnPressesWhatIsShown) {
    WaitingShop waiting;
    Over over(waiting.shop.books);
    auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    PendingList& list = *sheet->list();
    ASSERT_EQ(list.lines().size(), 2U);
    EXPECT_EQ(sheet->model().title, QStringLiteral("Helper is waiting for you"));
    StyledButton* approveAll = shown.button("approveAll");
    StyledButton* declineAll = shown.button("declineAll");
    StyledButton* done = shown.button("pendingDone");
    EXPECT_TRUE(test::isOnScreen(approveAll));
    EXPECT_TRUE(test::isOnScreen(declineAll));
    EXPECT_FALSE(done->isVisible());
    EXPECT_EQ(approveAll->text(), QStringLiteral("Approve all (2)"));

    clickLine(list, 0, PendingList::Button::approve);
    test::letEventsRun();
    EXPECT_EQ(statusOf(over.store->workspace(), "JE-1050"), EntryStatus::posted);
    ASSERT_EQ(list.lines().size(), 1U);
    EXPECT_EQ(list.lines()[0].id, waiting.ids[1]);
    EXPECT_EQ(approveAll->text(), QStringLiteral("Approve all (1)"));

    clickLine(list, 0, PendingList::Button::decline);
    test::letEventsRun();
    const Workspace& books = over.store->workspace();
    EXPECT_EQ(statusOf(books, "JE-1052"), EntryStatus::draft);
    EXPECT_TRUE(books.pending.empty());
    ASSERT_EQ(books.proposalOutcomes.size(), 2U);
    EXPECT_EQ(books.proposalOutcomes[1].result, ProposalOutcome::Result::discarded);
    EXPECT_EQ(books.history.size(), 1U); // the approval alone
    EXPECT_EQ(over.closed, 0);

    // Nothing waits: the note and "Done", which Return presses.
    EXPECT_TRUE(child<QWidget>(*sheet, "pendingEmpty")->isVisible());
    EXPECT_TRUE(test::isOnScreen(done));
    EXPECT_FALSE(approveAll->isVisible());
    EXPECT_FALSE(declineAll->isVisible());
    test::pressKey(sheet, Qt::Key_Return);
    test::letEventsRun();
    EXPECT_EQ(over.closed, 1);
}

// What a screen reader finds of the list's lines: each line's name and its buttons' names, the
// one the keys stand on marked.
std::vector<std::string> linesSeen(PendingList& list) {
    std::vector<std::string> seen;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    for (int row = 0; face && row < face->childCount(); ++row) {
        QAccessibleInterface* line = face->child(row);
        std::string text = line->text(QAccessible::Name).toStdString() + ":";
        for (int part = 0; part < line->childCount(); ++part) {
            QAccessibleInterface* button = line->child(part);
            EXPECT_EQ(button->role(), QAccessible::Button);
            text += " " + button->text(QAccessible::Name).toStdString() + (button->state().focused ? "*" : "");
        }
        seen.push_back(text);
    }
    return seen;
}

// A waiting issue of a draft invoice, which has no number yet, is shown as the user can check
// it: the line names the invoice by its customer and says which draft it is with its amount,
// painted under the title and heard with it; no id shows anywhere.
TEST_P(AgentSheetsInWindow, AWaitingChangeShowsTheRecordItWorksOn) {
    test::EveryToolBooks shop;
    (void)shop.call("issue_document", shop.calls().at("issue_document"), AgentPermission::ask, "Month-End Helper");
    // A change that names its subject in its title: no record line, and no room left for one.
    (void)shop.call("save_contact", shop.calls().at("save_contact"), AgentPermission::ask, "Month-End Helper");
    Over over(shop.books);
    auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    PendingList& list = *sheet->list();
    ASSERT_EQ(list.lines().size(), 2U);
    EXPECT_TRUE(list.lines()[1].record.isEmpty());
    EXPECT_LE(list.lineRect(1).height() + QFontMetrics(Theme::uiSmall()).height(), list.lineRect(0).height());
    const std::vector<QString> painted = test::textsPaintedBy(&list);
    const QString all = QStringList(painted.begin(), painted.end()).join(QStringLiteral(" "));
    for (const char* shownText : {"Issue invoice for Acme", "Draft invoice · Acme · $3,600.00", "Invoices & bills"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(shownText))) << shownText << " in " << all.toStdString();
    }
    EXPECT_FALSE(all.contains(QString::fromStdString(shop.draftInvoice.toString()))) << all.toStdString();
    EXPECT_TRUE(test::isOnScreen(&list));
    EXPECT_GE(list.lineRect(0).height(), QFontMetrics(Theme::uiMedium()).height() +
                                             2 * QFontMetrics(Theme::uiSmall()).height());
    ASSERT_EQ(linesSeen(list).size(), 2U);
    EXPECT_EQ(linesSeen(list)[0].substr(0, linesSeen(list)[0].find(':')),
              "Issue invoice for Acme, Draft invoice · Acme · $3,600.00, Invoices & bills");
}

// Each line's Decline and Approve by keys alone: Tab reaches them in the order they stand, line
// after line, and leaves the list after the last; Up, Down, Left and Right move between them,
// Space presses the one with the ring, and a screen reader hears the button each key moved to.
// A press leaves the keys on the next line itself, heard, where Return presses nothing; when the
// last line goes the keys are on "Done", which Return presses. Every button is in the
// accessibility tree, named, in its line.
TEST_P(AgentSheetsInWindow, EachLinesButtonsAreReachedAndPressedByKeys) {
    WaitingShop waiting;
    Over over(waiting.shop.books);
    auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    PendingList& list = *sheet->list();
    ASSERT_EQ(list.lines().size(), 2U);
    int tabs = 0;
    for (; tabs < 12 && QApplication::focusWidget() != &list; ++tabs) test::pressKey(&shown.window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &list) << "Tab did not reach the lines";
    if (tabs == 0) {
        // The sheet opens with the keys on its lines but on none of their buttons: a Space
        // typed at once presses nothing; Tab aims at the first.
        test::pressKey(&shown.window, Qt::Key_Space);
        EXPECT_EQ(list.lines().size(), 2U);
        test::pressKey(&shown.window, Qt::Key_Tab);
    }
    EXPECT_TRUE(test::unnamedElements(&shown.window).empty());
    // Each line is heard as it reads: its title, the entry it works on, and the detail.
    const auto heard = [&list](std::size_t at) {
        const PendingSheet::Line& line = list.lines()[at];
        return line.title.toStdString() + ", " + line.record.toStdString() + ", " + line.detail.toStdString();
    };
    const std::string first = heard(0);
    const std::string second = heard(1);
    EXPECT_EQ(first, "Post JE-1050, Draft entry JE-1050 · Consulting · $100.00, Journal entries");
    using B = PendingList::Button;
    const auto at = [&] { return std::pair(list.currentLine(), list.currentButton()); };
    // Tab and Shift+Tab in the order the buttons stand.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::pair<std::size_t, B> then;
    } moves[] = {{Qt::Key_Tab, Qt::NoModifier, {0, B::approve}}, {Qt::Key_Tab, Qt::NoModifier, {1, B::decline}},
                 {Qt::Key_Tab, Qt::ShiftModifier, {0, B::approve}}, {Qt::Key_Down, Qt::NoModifier, {1, B::approve}},
                 {Qt::Key_Left, Qt::NoModifier, {1, B::decline}}, {Qt::Key_Up, Qt::NoModifier, {0, B::decline}},
                 {Qt::Key_Right, Qt::NoModifier, {0, B::approve}}};
    EXPECT_EQ(at(), std::pair(std::size_t{0}, B::decline)) << "Tab comes in on the first line's first button";
    test::FocusNews news;
    for (const auto& move : moves) {
        test::pressKey(&shown.window, move.key, move.modifiers);
        EXPECT_EQ(at(), move.then) << move.key;
        EXPECT_EQ(QApplication::focusWidget(), &list);
        EXPECT_EQ(news.last(), move.then.second == B::approve ? "Approve" : "Decline")
            << "a screen reader does not hear the button the ring is on";
    }
    EXPECT_EQ(linesSeen(list), (std::vector<std::string>{first + ": Decline Approve*", second + ": Decline Approve"}));
    // From the last line's Approve, Tab goes on to the footer.
    test::pressKey(&shown.window, Qt::Key_End);
    test::pressKey(&shown.window, Qt::Key_Right);
    test::pressKey(&shown.window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), shown.button("declineAll"));
    test::pressKey(&shown.window, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(at(), std::pair(std::size_t{1}, B::approve)) << "Shift+Tab comes back on the last button";

    // Space presses the button with the ring: the first line approved, the keys wait on the line
    // that takes its place, on the line itself, and a screen reader hears which change it is.
    test::pressKey(&shown.window, Qt::Key_Home);
    news.clear();
    test::pressKey(&shown.window, Qt::Key_Space);
    EXPECT_EQ(statusOf(over.store->workspace(), "JE-1050"), EntryStatus::posted);
    ASSERT_EQ(list.lines().size(), 1U);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    EXPECT_EQ(list.currentLine(), 0U);
    EXPECT_TRUE(list.onLineItself()) << "the keys stayed on the next change's Approve";
    EXPECT_EQ(news.last(), second);
    // Two presses never approve a change unheard: Return on the line presses none of its
    // buttons, nor the sheet's "Approve all".
    test::pressKey(&shown.window, Qt::Key_Return);
    EXPECT_EQ(statusOf(over.store->workspace(), "JE-1052"), EntryStatus::draft);
    ASSERT_EQ(list.lines().size(), 1U);
    // Tab goes on to the line's first button, heard; Return presses the button with the ring,
    // never the sheet's "Approve all".
    test::pressKey(&shown.window, Qt::Key_Tab);
    EXPECT_EQ(at(), std::pair(std::size_t{0}, B::decline));
    EXPECT_FALSE(list.onLineItself());
    EXPECT_EQ(news.last(), "Decline");
    test::pressKey(&shown.window, Qt::Key_Return);
    EXPECT_TRUE(over.store->workspace().pending.empty());
    EXPECT_EQ(statusOf(over.store->workspace(), "JE-1052"), EntryStatus::draft);
    StyledButton* done = shown.button("pendingDone");
    EXPECT_EQ(QApplication::focusWidget(), done);
    EXPECT_TRUE(test::isOnScreen(done));
    test::pressKey(&shown.window, Qt::Key_Return);
    EXPECT_EQ(over.closed, 1);
}

TEST_P(AgentSheetsInWindow, ApproveAllClosesOnlyWhenEveryChangeWentThrough) {
    {
        WaitingShop waiting;
        Over over(waiting.shop.books);
        auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
        test::SheetInWindow shown(sheet, GetParam().size);
        test::pressKey(sheet, Qt::Key_Return);
        test::letEventsRun();
        EXPECT_EQ(over.closed, 1);
        EXPECT_TRUE(over.store->workspace().pending.empty());
        EXPECT_EQ(over.store->workspace().history.size(), 2U);
    }
    WaitingShop waiting;
    // The second change's entry was posted meanwhile: the books outgrew it.
    for (std::size_t i = 0; i < waiting.shop.books.entries.size(); ++i) {
        JournalEntry entry = waiting.shop.books.entries[i];
        if (entry.number != "JE-1052") continue;
        entry.status = EntryStatus::posted;
        waiting.shop.books.entries.replace(i, entry);
    }
    Over over(waiting.shop.books);
    auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    press(shown.button("approveAll"));
    EXPECT_EQ(over.closed, 0);
    ASSERT_TRUE(over.store->alert());
    EXPECT_EQ(over.store->alert()->title, QStringLiteral("Couldn’t approve the change"));
    ASSERT_EQ(sheet->list()->lines().size(), 1U);
    EXPECT_EQ(sheet->list()->lines()[0].id, waiting.ids[1]);
    EXPECT_TRUE(test::isOnScreen(shown.button("approveAll")));
}

// A change an agent leaves while the sheet is open, and the Return pressed before the list shows
// it: what was listed is approved, the change that came meanwhile is not, and the sheet stays
// open on it, now listed.
TEST_P(AgentSheetsInWindow, ApproveAllNeverApprovesAChangeThatCameAfterTheListShowed) {
    WaitingShop waiting;
    const PendingChange later = waiting.shop.books.pending.back();
    Workspace books = waiting.shop.books;
    books.pending.erase(books.pending.size() - 1);
    Over over(books);
    auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    ASSERT_EQ(sheet->list()->lines().size(), 1U);
    over.store->update([&later](Workspace& open) { open.pending.append(later); });
    test::pressKey(sheet, Qt::Key_Return);
    test::letEventsRun();
    EXPECT_EQ(statusOf(over.store->workspace(), "JE-1050"), EntryStatus::posted);
    EXPECT_EQ(statusOf(over.store->workspace(), "JE-1052"), EntryStatus::draft) << "the change that came was approved unseen";
    ASSERT_EQ(over.store->workspace().pending.size(), 1U);
    EXPECT_EQ(over.store->workspace().pending.front().id, later.id);
    EXPECT_EQ(over.closed, 0) << "the sheet closed on a change still waiting";
    ASSERT_EQ(sheet->list()->lines().size(), 1U);
    EXPECT_EQ(sheet->list()->lines()[0].id, later.id);
}

TEST_P(AgentSheetsInWindow, DeclineAllAsksFirstAndDeclinesWhatWasListed) {
    WaitingShop waiting;
    Over over(waiting.shop.books);
    auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    press(shown.button("declineAll"));
    ASSERT_TRUE(over.store->confirmation());
    const Confirmation asked = *over.store->confirmation();
    EXPECT_EQ(asked.title, QStringLiteral("Decline 2 changes?"));
    EXPECT_EQ(asked.button, QStringLiteral("Decline all"));
    EXPECT_TRUE(asked.destructive);
    EXPECT_FALSE(asked.secondary);
    // Cancelling leaves everything waiting.
    over.store->setConfirmation(std::nullopt);
    EXPECT_EQ(over.store->workspace().pending.size(), 2U);
    EXPECT_EQ(over.closed, 0);
    asked.action();
    EXPECT_TRUE(over.store->workspace().pending.empty());
    EXPECT_TRUE(over.store->workspace().history.empty());
    EXPECT_EQ(over.closed, 1);
}

// The list of many waiting changes makes the sheet as tall as the window allows: the window's
// overlay layer caps it, the list scrolls and the footer stays in view; a change arriving or
// going elsewhere shows on the next turn.
TEST_P(AgentSheetsInWindow, ManyChangesScrollUnderAFooterInViewAndChangesElsewhereShow) {
    WaitingShop waiting;
    for (int i = 0; i < 14; ++i) {
        const std::string number = "JE-20" + std::to_string(10 + i);
        waiting.shop.books.entries.append(waiting.shop.entry(number, EntryStatus::draft));
        (void)waiting.shop.run("post_entry", JSONValue::makeObject({{"number", number}}), AgentPermission::ask, "Helper");
        waiting.ids.push_back(waiting.shop.books.pending.back().id);
    }
    Over over(waiting.shop.books);
    auto* sheet = new PendingChangesSheet(*over.store, over.context, over.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    EXPECT_EQ(sheet->list()->lines().size(), 16U);
    EXPECT_LE(sheet->geometry().bottom(), shown.window.height());
    EXPECT_TRUE(test::isOnScreen(shown.button("approveAll")));
    EXPECT_TRUE(test::isOnScreen(shown.button("declineAll")));
    (void)over.store->approveFromChat(waiting.ids[0]);
    test::letEventsRun();
    EXPECT_EQ(sheet->list()->lines().size(), 15U);
    EXPECT_EQ(shown.button("approveAll")->text(), QStringLiteral("Approve all (15)"));
    std::vector<Uuid> rest(waiting.ids.begin() + 1, waiting.ids.end());
    over.store->declinePending(rest);
    test::letEventsRun();
    EXPECT_TRUE(sheet->list()->lines().empty());
    EXPECT_TRUE(test::isOnScreen(shown.button("pendingDone")));
    EXPECT_EQ(over.closed, 0);
}

struct KopiReview : Over {
    AgentProposal proposal;
    explicit KopiReview(AgentProposal made = SnapshotData::kopiProposal()) : Over(Snapshot::kopiBooks()) {
        Workspace books = store->workspace();
        proposal = propose(books, made);
        store->update([&books](Workspace& open) { open = books; });
    }
};

void clickTab(QWidget* sheet, const char* key) {
    auto* tabs = child<Tabs>(*sheet, "proposalTabs");
    ASSERT_NE(tabs, nullptr);
    QAbstractButton* tab = tabs->tab(QString::fromUtf8(key));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(test::isOnScreen(tab));
    test::click(tab);
}

TEST_P(AgentSheetsInWindow, ProposalTabsShowTheirPartsAndTheTotalsOnlyUnderTheOpeningBalances) {
    KopiReview review;
    auto* sheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    EXPECT_TRUE(child<QWidget>(*sheet, "proposalTabStrip")->isVisible());
    EXPECT_EQ(sheet->shownTab(), "Accounts");
    EXPECT_NE(child<QWidget>(*sheet, "accountsTable"), nullptr);
    EXPECT_FALSE(child<QWidget>(*sheet, "proposalPinned")->isVisible());
    EXPECT_LE(sheet->geometry().bottom(), shown.window.height());

    clickTab(sheet, "Opening balances");
    EXPECT_EQ(sheet->shownTab(), "Opening balances");
    EXPECT_NE(child<QWidget>(*sheet, "openingTable"), nullptr);
    EXPECT_TRUE(child<QWidget>(*sheet, "openingTotals")->isVisible());
    EXPECT_TRUE(child<QWidget>(*sheet, "openingBanner")->isVisible());
    EXPECT_TRUE(child<QWidget>(*sheet, "proposalPinned")->isVisible());
    EXPECT_TRUE(test::isOnScreen(shown.button("applyProposal")));

    clickTab(sheet, "Contacts");
    EXPECT_EQ(child<QWidget>(*sheet, "openingTable"), nullptr);
    EXPECT_FALSE(child<QWidget>(*sheet, "proposalPinned")->isVisible());
    EXPECT_TRUE(shown.button("applyProposal")->isEnabled());
    EXPECT_TRUE(test::isOnScreen(shown.button("applyProposal")));
    EXPECT_TRUE(test::isOnScreen(shown.button("discardProposal")));
    auto* status = child<TextLabel>(*sheet, "sheetStatus");
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Preview · nothing is recorded until you apply.")));
}

TEST_P(AgentSheetsInWindow, ApplyingMakesOneChangeByTheAgentAndCloses) {
    KopiReview review;
    const std::size_t before = review.store->workspace().history.size();
    auto* sheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    test::pressKey(sheet, Qt::Key_Return);
    test::letEventsRun();
    EXPECT_EQ(review.closed, 1);
    const Workspace& books = review.store->workspace();
    EXPECT_TRUE(books.proposals.empty());
    ASSERT_EQ(books.history.size(), before + 1);
    EXPECT_EQ(books.history.back().author.name, "Claude Code");
    ASSERT_FALSE(books.proposalOutcomes.empty());
    EXPECT_EQ(books.proposalOutcomes.back().result, ProposalOutcome::Result::applied);
    ASSERT_TRUE(review.store->toast());
    EXPECT_EQ(review.store->toast()->text, QStringLiteral("Setup from Claude applied"));
    // Applied once: a second press finds no proposal and changes nothing.
    test::click(shown.button("applyProposal"));
    EXPECT_EQ(review.closed, 1);
    EXPECT_EQ(review.store->workspace().history.size(), before + 1);
}

TEST_P(AgentSheetsInWindow, DiscardAsksThenTakesTheProposalOutWithoutAChange) {
    KopiReview review;
    const std::size_t before = review.store->workspace().history.size();
    auto* sheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    press(shown.button("discardProposal"));
    ASSERT_TRUE(review.store->confirmation());
    EXPECT_EQ(review.store->confirmation()->title, QStringLiteral("Discard the setup from Claude?"));
    EXPECT_EQ(review.store->confirmation()->button, QStringLiteral("Discard"));
    review.store->confirmation()->action();
    EXPECT_EQ(review.closed, 1);
    EXPECT_TRUE(review.store->workspace().proposals.empty());
    EXPECT_EQ(review.store->workspace().history.size(), before);
    EXPECT_EQ(review.store->workspace().proposalOutcomes.back().result, ProposalOutcome::Result::discarded);
}

TEST_P(AgentSheetsInWindow, AProposalThatDoesNotApplySaysWhyAndReturnDoesNothing) {
    AgentProposal broken = SnapshotData::kopiProposal();
    broken.openingBalances->lines.push_back(AgentProposal::OpeningLine{"9999", Decimal(5), {}, {}});
    broken.agent = "Assistant de clôture, de rapprochement bancaire et de révision des comptes annuels internationaux";
    KopiReview review(broken);
    const Workspace before = review.store->workspace();
    auto* sheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    EXPECT_FALSE(sheet->preview().canApply());
    EXPECT_FALSE(shown.button("applyProposal")->isEnabled());
    EXPECT_TRUE(test::isOnScreen(shown.button("discardProposal")));
    EXPECT_EQ(child<TextLabel>(*sheet, "sheetStatus")->text(), QStringLiteral("1 problem to fix"));
    // In the negative red with its warning sign, as the problem above it.
    EXPECT_EQ(child<TextLabel>(*sheet, "sheetStatus")->role(), ColorRole::negative);
    EXPECT_TRUE(test::isOnScreen(child<QWidget>(*sheet, "sheetStatusSymbol")));
    auto* banner = child<Banner>(*sheet, "proposalProblem");
    ASSERT_TRUE(banner->isVisible());
    EXPECT_TRUE(test::isOnScreen(banner));
    EXPECT_TRUE(banner->text().startsWith(QStringLiteral("This can’t be applied as it is: No account with code 9999")));
    EXPECT_FALSE(child<QWidget>(*sheet, "proposalTabStrip")->isVisible()); // no rows at all
    EXPECT_EQ(sheet->shownTab(), "");
    // Nothing to scroll: the sheet is as high as its header, the problem and the footer.
    EXPECT_FALSE(child<QWidget>(*sheet, "proposalContent")->isVisible());
    EXPECT_LT(sheet->height(), 420);
    test::pressKey(sheet, Qt::Key_Return);
    test::letEventsRun();
    EXPECT_EQ(review.closed, 0);
    EXPECT_EQ(review.store->workspace().history.size(), before.history.size());
    EXPECT_EQ(review.store->workspace().proposals.size(), 1U);
}

TEST_P(AgentSheetsInWindow, ALongAgentNameShowsTheWholeFootnoteInWholeLines) {
    AgentProposal made = SnapshotData::kopiProposal();
    made.agent = "International closing, consolidation and reconciliation assistant for every branch office";
    KopiReview review(made);
    auto* sheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    auto* note = child<TextLabel>(*sheet, "sheetStatus");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QString::fromStdString(made.agent)));
    const int needed = note->heightForWidth(note->width());
    EXPECT_GT(needed, TextBlock::height(Theme::uiSmall(), 1));
    EXPECT_GE(note->height(), needed); // every line, none cut through
    EXPECT_TRUE(test::isOnScreen(note));
}

// The accounts tab is taller than the room the window gives the sheet: its part scrolls, with
// a scroll bar, to its last line ("Other accounts already in the books stay as they are: …"),
// which then shows whole above the footer.
TEST_P(AgentSheetsInWindow, TheLongestTabScrollsToItsLastLineWholeAboveTheFooter) {
    KopiReview review;
    auto* sheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
    test::SheetInWindow shown(sheet, GetParam().size);
    auto* content = child<QScrollArea>(*sheet, "proposalContent");
    ASSERT_NE(content, nullptr);
    TextLabel* last = nullptr;
    for (TextLabel* label : content->findChildren<TextLabel*>())
        if (label->text().startsWith(QStringLiteral("Other accounts already in the books"))) last = label;
    ASSERT_NE(last, nullptr);
    QScrollBar* bar = content->verticalScrollBar();
    if (bar->maximum() > 0) EXPECT_TRUE(bar->isVisible()) << "the part scrolls without a scroll bar";
    bar->setValue(bar->maximum());
    test::letEventsRun();
    const QRect viewport(content->viewport()->mapTo(sheet, QPoint(0, 0)), content->viewport()->size());
    const QRect line(last->mapTo(sheet, QPoint(0, 0)), last->size());
    EXPECT_TRUE(viewport.contains(line)) << "the last line is cut: " << line.bottom() << " below " << viewport.bottom();
    EXPECT_GE(last->height(), last->heightForWidth(last->width()));
    StyledButton* apply = shown.button("applyProposal");
    ASSERT_NE(apply, nullptr);
    EXPECT_LE(line.bottom(), apply->parentWidget()->mapTo(sheet, QPoint(0, 0)).y());
    EXPECT_TRUE(test::isOnScreen(apply));
}

// Every row of the opening balances, the difference last, can be scrolled wholly into sight
// above the pinned totals in every language: Arabic text sets the rows taller than English, so
// the part scrolls where the English one fits.
TEST_P(AgentSheetsInWindow, EveryOpeningBalanceRowScrollsIntoSightInEveryLanguage) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        const test::ScopedLanguage shownIn(language);
        KopiReview review;
        auto* sheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
        test::SheetInWindow shown(sheet, GetParam().size);
        clickTab(sheet, "Opening balances");
        auto* content = child<QScrollArea>(*sheet, "proposalContent");
        auto* table = child<PartTable>(*sheet, "openingTable");
        ASSERT_NE(content, nullptr);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->model().rows.size(), 9U);
        EXPECT_GE(table->height(), table->heightForWidth(table->width())) << enumName(language);
        QScrollBar* bar = content->verticalScrollBar();
        if (bar->maximum() > 0) EXPECT_TRUE(bar->isVisible()) << enumName(language) << ": it scrolls without a bar";
        const QRect viewport(content->viewport()->mapTo(sheet, QPoint(0, 0)), content->viewport()->size());
        for (std::size_t i = 0; i < table->model().rows.size(); ++i) {
            const QRect row = table->rowRect(i);
            // Scrolled until the row's top is at the top of the room, as far as the bar goes.
            const int top = table->mapTo(content->widget(), row.topLeft()).y();
            bar->setValue(std::clamp(top, 0, bar->maximum()));
            test::letEventsRun();
            const QRect onSheet(table->mapTo(sheet, row.topLeft()), row.size());
            EXPECT_TRUE(viewport.contains(onSheet))
                << enumName(language) << " row " << i << " at " << onSheet.top() << "–" << onSheet.bottom()
                << ", the room " << viewport.top() << "–" << viewport.bottom();
        }
        EXPECT_TRUE(test::isOnScreen(child<QWidget>(*sheet, "openingBanner"))) << enumName(language);
    }
}

// A column of the program's words takes the width its longest word needs in the language
// shown ("Capitaux propres" was cut at 90 points); the others keep their widths.
TEST(PartTableTest, AColumnThatFitsItsCellsShowsItsLongestWordWhole) {
    PartTableModel model;
    model.columns = {{QStringLiteral("NAME"), std::nullopt, false},
                     {QStringLiteral("TYPE"), 90, false, true},
                     {QStringLiteral("GROUP"), 90, false}};
    const QString longWord = QStringLiteral("Capitaux propres de l’entreprise");
    for (const QString& text : {QStringLiteral("Actif"), longWord}) {
        PartCell name;
        name.text = QStringLiteral("Owner’s Equity");
        name.wraps = true;
        PartCell type;
        type.text = text;
        type.font = PartCell::Font::uiSmall;
        PartCell group = type;
        model.rows.push_back(PartRow{text.toStdString(), {name, type, group}});
    }
    PartTable table;
    table.setModel(model);
    table.resize(700, table.heightForWidth(700));
    const int needed = Painting::textWidth(Theme::uiSmall().resolve(table.font()), longWord);
    ASSERT_GT(needed, 90);
    EXPECT_GE(table.columnSpan(1).width(), needed);
    EXPECT_EQ(table.columnSpan(2).width(), 90);
    EXPECT_GT(table.columnSpan(0).width(), 40);
}

// A contact's email is one unbroken word: its column takes the width the longest one needs, the
// name column giving the room, rather than cutting "accounts-payable@…" beside empty space.
TEST(PartTableTest, AProposedContactsEmailShowsWholeWhileTheNameHasRoomToGive) {
    ProposalPreview::Row<Contact> acme;
    acme.item.name = "Acme Robotics";
    acme.item.email = "accounts-payable@acmerobotics.com";
    ProposalPreview::Row<Contact> brightline;
    brightline.item.name = "Brightline Co.";
    brightline.item.email = "billing@brightline.co";
    brightline.item.taxID = "94-1234567";
    PartTable table;
    table.setModel(ProposalParts::contacts({acme, brightline}));
    table.resize(760, table.heightForWidth(760));
    const int needed =
        Painting::textWidth(Theme::uiSmall().resolve(table.font()), QString::fromStdString(*acme.item.email));
    EXPECT_GE(table.columnSpan(2).width(), needed);
    EXPECT_GT(table.columnSpan(0).width(), Painting::textWidth(Theme::ui().resolve(table.font()), QStringLiteral("Acme")));
}

TEST_P(AgentSheetsInWindow, OneTabShowsNoStripAndABooksChangeShowsOnTheNextTurn) {
    AgentProposal accounts = SnapshotData::kopiProposal();
    accounts.openingBalances.reset();
    accounts.contacts.clear();
    accounts.taxCodes.clear();
    accounts.profile.reset();
    accounts.settings.reset();
    KopiReview review(accounts);
    auto* shownSheet = new ProposalReviewSheet(*review.store, review.context, review.proposal, review.close());
    test::SheetInWindow shown(shownSheet, GetParam().size);
    ProposalReviewSheet& sheet = *shownSheet;
    EXPECT_FALSE(child<QWidget>(sheet, "proposalTabStrip")->isVisible());
    EXPECT_EQ(sheet.shownTab(), "Accounts");
    EXPECT_TRUE(sheet.preview().canApply());
    // Another account takes 2500 meanwhile: the proposal no longer applies.
    review.store->update([](Workspace& books) {
        Account taken;
        taken.id = Uuid::random();
        taken.code = "2500";
        taken.name = "Loan";
        taken.type = AccountType::liability;
        books.accounts.append(taken);
    });
    test::letEventsRun();
    EXPECT_TRUE(sheet.preview().canApply()); // 2500 is named by the change, so found and renamed
    review.store->update([](Workspace& books) {
        for (std::size_t i = 0; i < books.accounts.size(); ++i) {
            if (books.accounts[i].code != "1010") continue;
            books.accounts.erase(i);
            break;
        }
    });
    test::letEventsRun();
    EXPECT_FALSE(sheet.preview().canApply()); // 1010 has only a name in the proposal
    EXPECT_FALSE(shown.button("applyProposal")->isEnabled());
    EXPECT_EQ(child<TextLabel>(sheet, "sheetStatus")->text(), QStringLiteral("1 problem to fix"));
}

} // namespace
} // namespace kelvo::agent_sheets_test
