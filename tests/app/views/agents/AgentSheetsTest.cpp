// The pending changes sheet and the proposal review sheet, offscreen, over a store: what their
// buttons do to the books, when they close, and what they show as the books change.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/agents/AgentsStates.h"
#include "app/store/AppStore.h"
#include "app/views/agents/PendingChangesSheet.h"
#include "app/views/agents/PartTable.h"
#include "app/views/agents/PendingList.h"
#include "app/views/agents/ProposalReviewSheet.h"
#include "app/views/agents/SheetParts.h"
#include "app/views/agents/model/ProposalParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/preferences/Preferences.h"
#include "core/records/PendingChange.h"
#include "core/setup/Proposals.h"
#include "support/AgentBooks.h"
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
    template <typename Sheet>
    void show(Sheet& sheet) {
        sheet.resize(sheet.sizeHint());
        sheet.show();
        settle();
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

TEST(PendingChangesSheetTest, EachLinesButtonsActOnItAloneAndTheSheetStaysOpen) {
    WaitingShop waiting;
    Over over(waiting.shop.books);
    PendingChangesSheet sheet(*over.store, over.context, over.close());
    over.show(sheet);
    PendingList& list = *sheet.list();
    ASSERT_EQ(list.lines().size(), 2U);
    EXPECT_EQ(sheet.model().title, QStringLiteral("Helper is waiting for you"));

    clickLine(list, 0, PendingList::Button::approve);
    EXPECT_EQ(statusOf(over.store->workspace(), "JE-1050"), EntryStatus::posted);
    ASSERT_EQ(list.lines().size(), 1U);
    EXPECT_EQ(list.lines()[0].id, waiting.ids[1]);
    EXPECT_EQ(child<HeaderButton>(sheet, "approveAll")->text(), QStringLiteral("Approve all (1)"));

    clickLine(list, 0, PendingList::Button::decline);
    const Workspace& books = over.store->workspace();
    EXPECT_EQ(statusOf(books, "JE-1052"), EntryStatus::draft);
    EXPECT_TRUE(books.pending.empty());
    ASSERT_EQ(books.proposalOutcomes.size(), 2U);
    EXPECT_EQ(books.proposalOutcomes[1].result, ProposalOutcome::Result::discarded);
    EXPECT_EQ(books.history.size(), 1U); // the approval alone
    EXPECT_EQ(over.closed, 0);

    // Nothing waits: the note and "Done", which Return presses.
    EXPECT_TRUE(child<QWidget>(sheet, "pendingEmpty")->isVisible());
    EXPECT_TRUE(child<QWidget>(sheet, "pendingDone")->isVisible());
    EXPECT_FALSE(child<QWidget>(sheet, "approveAll")->isVisible());
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(over.closed, 1);
}

TEST(PendingChangesSheetTest, ApproveAllClosesOnlyWhenEveryChangeWentThrough) {
    {
        WaitingShop waiting;
        Over over(waiting.shop.books);
        PendingChangesSheet sheet(*over.store, over.context, over.close());
        over.show(sheet);
        QTest::keyClick(&sheet, Qt::Key_Return);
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
    PendingChangesSheet sheet(*over.store, over.context, over.close());
    over.show(sheet);
    child<HeaderButton>(sheet, "approveAll")->onClick();
    Over::settle();
    EXPECT_EQ(over.closed, 0);
    ASSERT_TRUE(over.store->alert());
    EXPECT_EQ(over.store->alert()->title, QStringLiteral("Couldn’t approve the change"));
    ASSERT_EQ(sheet.list()->lines().size(), 1U);
    EXPECT_EQ(sheet.list()->lines()[0].id, waiting.ids[1]);
}

TEST(PendingChangesSheetTest, DeclineAllAsksFirstAndDeclinesWhatWasListed) {
    WaitingShop waiting;
    Over over(waiting.shop.books);
    PendingChangesSheet sheet(*over.store, over.context, over.close());
    over.show(sheet);
    child<HeaderButton>(sheet, "declineAll")->onClick();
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

TEST(PendingChangesSheetTest, ChangesArrivingOrGoingElsewhereShowAtOnce) {
    WaitingShop waiting;
    Over over(waiting.shop.books);
    PendingChangesSheet sheet(*over.store, over.context, over.close());
    over.show(sheet);
    (void)over.store->approveFromChat(waiting.ids[0]);
    EXPECT_EQ(sheet.list()->lines().size(), 1U);
    over.store->declinePending({waiting.ids[1]});
    EXPECT_TRUE(sheet.list()->lines().empty());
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

TEST(ProposalReviewSheetTest, TabsShowTheirPartsAndTheTotalsOnlyUnderTheOpeningBalances) {
    KopiReview review;
    ProposalReviewSheet sheet(*review.store, review.context, review.proposal, review.close());
    review.show(sheet);
    EXPECT_TRUE(child<QWidget>(sheet, "proposalTabStrip")->isVisible());
    EXPECT_EQ(sheet.shownTab(), "Accounts");
    EXPECT_NE(child<QWidget>(sheet, "accountsTable"), nullptr);
    EXPECT_FALSE(child<QWidget>(sheet, "proposalPinned")->isVisible());

    sheet.selectTab("Opening balances");
    Over::settle();
    EXPECT_NE(child<QWidget>(sheet, "openingTable"), nullptr);
    EXPECT_TRUE(child<QWidget>(sheet, "openingTotals")->isVisible());
    EXPECT_TRUE(child<QWidget>(sheet, "openingBanner")->isVisible());
    EXPECT_TRUE(child<QWidget>(sheet, "proposalPinned")->isVisible());

    sheet.selectTab("Contacts");
    Over::settle();
    EXPECT_EQ(child<QWidget>(sheet, "openingTable"), nullptr);
    EXPECT_FALSE(child<QWidget>(sheet, "proposalPinned")->isVisible());
    EXPECT_TRUE(child<QWidget>(sheet, "applyProposal")->isEnabled());
    EXPECT_FALSE(child<QWidget>(sheet, "proposalProblemCount")->isVisible());
}

TEST(ProposalReviewSheetTest, ApplyingMakesOneChangeByTheAgentAndCloses) {
    KopiReview review;
    const std::size_t before = review.store->workspace().history.size();
    ProposalReviewSheet sheet(*review.store, review.context, review.proposal, review.close());
    review.show(sheet);
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(review.closed, 1);
    const Workspace& books = review.store->workspace();
    EXPECT_TRUE(books.proposals.empty());
    ASSERT_EQ(books.history.size(), before + 1);
    EXPECT_EQ(books.history.back().author.name, "Claude Code");
    ASSERT_FALSE(books.proposalOutcomes.empty());
    EXPECT_EQ(books.proposalOutcomes.back().result, ProposalOutcome::Result::applied);
    ASSERT_TRUE(review.store->toast());
    EXPECT_EQ(review.store->toast()->text, QStringLiteral("Setup from Claude Code applied"));
    // Applied once: a second try finds no proposal and changes nothing.
    child<HeaderButton>(sheet, "applyProposal")->onClick();
    EXPECT_EQ(review.closed, 1);
    EXPECT_EQ(review.store->workspace().history.size(), before + 1);
}

TEST(ProposalReviewSheetTest, DiscardAsksThenTakesTheProposalOutWithoutAChange) {
    KopiReview review;
    const std::size_t before = review.store->workspace().history.size();
    ProposalReviewSheet sheet(*review.store, review.context, review.proposal, review.close());
    review.show(sheet);
    child<HeaderButton>(sheet, "discardProposal")->onClick();
    ASSERT_TRUE(review.store->confirmation());
    EXPECT_EQ(review.store->confirmation()->title, QStringLiteral("Discard the setup from Claude Code?"));
    EXPECT_EQ(review.store->confirmation()->button, QStringLiteral("Discard"));
    review.store->confirmation()->action();
    EXPECT_EQ(review.closed, 1);
    EXPECT_TRUE(review.store->workspace().proposals.empty());
    EXPECT_EQ(review.store->workspace().history.size(), before);
    EXPECT_EQ(review.store->workspace().proposalOutcomes.back().result, ProposalOutcome::Result::discarded);
}

TEST(ProposalReviewSheetTest, AProposalThatDoesNotApplySaysWhyAndReturnDoesNothing) {
    AgentProposal broken = SnapshotData::kopiProposal();
    broken.openingBalances->lines.push_back(AgentProposal::OpeningLine{"9999", Decimal(5), {}, {}});
    broken.agent = "Assistant de clôture, de rapprochement bancaire et de révision des comptes annuels internationaux";
    KopiReview review(broken);
    const Workspace before = review.store->workspace();
    ProposalReviewSheet sheet(*review.store, review.context, review.proposal, review.close());
    review.show(sheet);
    EXPECT_FALSE(sheet.preview().canApply());
    EXPECT_FALSE(child<QWidget>(sheet, "applyProposal")->isEnabled());
    EXPECT_TRUE(child<QWidget>(sheet, "proposalProblemCount")->isVisible());
    auto* banner = child<Banner>(sheet, "proposalProblem");
    ASSERT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->text().startsWith(QStringLiteral("This can’t be applied as it is: No account with code 9999")));
    EXPECT_FALSE(child<QWidget>(sheet, "proposalTabStrip")->isVisible()); // no rows at all
    EXPECT_EQ(sheet.shownTab(), "");
    // The footnote beside the problem count and both buttons wraps onto more lines than usual,
    // and shows them all.
    const auto* footnote = child<QWidget>(sheet, "proposalFootnote");
    ASSERT_NE(footnote, nullptr);
    EXPECT_GE(footnote->height(), footnote->heightForWidth(footnote->width()));
    // Nothing to scroll: the sheet is as high as its header, the problem and the footer.
    EXPECT_FALSE(child<QWidget>(sheet, "proposalContent")->isVisible());
    EXPECT_LT(sheet.sizeHint().height(), 420);
    EXPECT_GE(sheet.sizeHint().height(), child<QWidget>(sheet, "proposalPinned")->sizeHint().height() +
                                             child<QWidget>(sheet, "proposalTitle")->sizeHint().height());
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(review.closed, 0);
    EXPECT_EQ(review.store->workspace().history.size(), before.history.size());
    EXPECT_EQ(review.store->workspace().proposals.size(), 1U);
}

TEST(ProposalReviewSheetTest, ALongAgentNameShowsTheWholeFootnoteInWholeLines) {
    AgentProposal made = SnapshotData::kopiProposal();
    made.agent = "International closing, consolidation and reconciliation assistant for every branch office";
    KopiReview review(made);
    ProposalReviewSheet sheet(*review.store, review.context, review.proposal, review.close());
    review.show(sheet);
    auto* note = child<QWidget>(sheet, "proposalFootnote");
    ASSERT_NE(note, nullptr);
    const int needed = note->heightForWidth(note->width());
    EXPECT_GT(needed, TextBlock::height(Theme::uiSmall(), 1));
    EXPECT_GE(note->height(), needed); // every line, none cut through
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

TEST(ProposalReviewSheetTest, OneTabShowsNoStripAndABooksChangeShowsAtOnce) {
    AgentProposal accounts = SnapshotData::kopiProposal();
    accounts.openingBalances.reset();
    accounts.contacts.clear();
    accounts.taxCodes.clear();
    accounts.profile.reset();
    accounts.settings.reset();
    KopiReview review(accounts);
    ProposalReviewSheet sheet(*review.store, review.context, review.proposal, review.close());
    review.show(sheet);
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
    EXPECT_TRUE(sheet.preview().canApply()); // 2500 is named by the change, so found and renamed
    review.store->update([](Workspace& books) {
        for (std::size_t i = 0; i < books.accounts.size(); ++i) {
            if (books.accounts[i].code != "1010") continue;
            books.accounts.erase(i);
            break;
        }
    });
    EXPECT_FALSE(sheet.preview().canApply()); // 1010 has only a name in the proposal
    EXPECT_FALSE(child<QWidget>(sheet, "applyProposal")->isEnabled());
}

} // namespace
} // namespace kelvo::agent_sheets_test
