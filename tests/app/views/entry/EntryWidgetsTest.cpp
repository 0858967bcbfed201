#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "EntryStoreFixture.h"
#include "app/store/state/EntryState.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryEditorSheet.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/entry/VoidEntrySheet.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/books/EntryEditing.h"

namespace kelvo::test {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(EntryEditorSheetTest, TypingAndSwitchingFollowTheStateAndPostingNeedsNoProblem) {
    EntryStoreFixture fixture;
    auto store = fixture.memoryStore();
    ViewContext context;
    int closed = 0;
    auto* sheet = new EntryEditorSheet(*store, context, {std::nullopt, day("2026-03-10"), TransactionKind::moneyOut, {}},
                                       [&] { ++closed; });
    sheet->show();
    settle();
    auto* amount = sheet->findChild<AmountField*>(QStringLiteral("amountField"));
    ASSERT_NE(amount, nullptr);
    QLineEdit* field = amount->field()->editor();
    field->setFocus();
    QTest::keyClicks(field, "1234");
    EXPECT_EQ(field->text(), QStringLiteral("1,234"));
    EXPECT_EQ(sheet->editor().amount, "1,234");
    EXPECT_FALSE(sheet->model().buttons.postEnabled); // no category yet
    // Ctrl+Return does nothing while Post is disabled.
    sheet->confirm();
    EXPECT_EQ(closed, 0);
    sheet->edit([&](EntryEditor& e, const EntryBooks&) { e.splits[0].accountID = fixture.shop.rent.id; });
    EXPECT_TRUE(sheet->model().buttons.postEnabled);

    auto* kinds = sheet->findChild<KindPicker*>(QStringLiteral("kindPicker"));
    ASSERT_NE(kinds, nullptr);
    kinds->segment(TransactionKind::journal)->click();
    settle();
    EXPECT_EQ(sheet->editor().kind, TransactionKind::journal);
    EXPECT_EQ(store->state<EntryState>().lastTransactionKind, TransactionKind::journal);
    EXPECT_NE(sheet->findChild<QWidget*>(QStringLiteral("journalForm")), nullptr);
    ASSERT_EQ(sheet->editor().lines.size(), 2u);
    EXPECT_EQ(sheet->editor().lines[0].debit, "1,234.00"); // regrouped as the field came on screen

    sheet->confirm();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(store->workspace().entries.size(), 1u);
    store->setReconciling(ReconcilingContext{Uuid::random(), day("2026-03-31")});
    delete sheet;
    EXPECT_EQ(store->reconciling(), std::nullopt); // closing lets go of the reconciliation
}

TEST(EntryEditorSheetTest, APostedEntryOffersOnlySaveChangesOnceSomethingChanged) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut("100");
    auto store = fixture.memoryStore();
    ViewContext context;
    EntryEditorSheet sheet(*store, context, {posted, day("2026-03-10"), std::nullopt, std::nullopt}, {});
    sheet.show();
    settle();
    auto* save = sheet.findChild<StyledButton*>(QStringLiteral("saveChanges"));
    auto* post = sheet.findChild<StyledButton*>(QStringLiteral("post"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(post->isVisible());
    EXPECT_FALSE(sheet.model().buttons.saveChangesEnabled);
    sheet.edit([](EntryEditor& e, const EntryBooks&) { e.memo = "Rent"; });
    EXPECT_TRUE(sheet.model().buttons.saveChangesEnabled);
    EXPECT_NE(sheet.findChild<QWidget*>(QStringLiteral("editingNote")), nullptr);
}

TEST(EntryEditorSheetTest, AddingLinesRebuildsTheTableOnTheNextTurn) {
    EntryStoreFixture fixture;
    auto store = fixture.memoryStore();
    ViewContext context;
    EntryEditorSheet sheet(*store, context, {std::nullopt, day("2026-03-10"), TransactionKind::journal, {}}, {});
    sheet.show();
    settle();
    auto* add = sheet.findChild<QAbstractButton*>(QStringLiteral("addLine"));
    ASSERT_NE(add, nullptr);
    add->click();
    settle();
    EXPECT_EQ(sheet.editor().lines.size(), 3u);
    EXPECT_NE(sheet.findChild<QWidget*>(QStringLiteral("lineAccount2")), nullptr);
    auto* remove = sheet.findChild<QAbstractButton*>(QStringLiteral("removeLine0"));
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isEnabled());
}

TEST(VoidEntrySheetTest, VoidingClosesAndARefusalKeepsTheReason) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut("100");
    auto store = fixture.memoryStore();
    int closed = 0;
    VoidEntrySheet sheet(*store, posted, [&] { ++closed; });
    sheet.show();
    settle();
    auto* reason = sheet.findChild<QWidget*>(QStringLiteral("voidReason"))->findChild<QLineEdit*>();
    ASSERT_NE(reason, nullptr);
    QTest::keyClicks(reason, "Twice");
    sheet.voidEntry();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(store->workspace().entries[0].voidNote, "Twice");
    sheet.voidEntry(); // not posted any more: refused, stays open
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(store->alert().has_value());
    EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t void the entry"));
    EXPECT_EQ(sheet.reason(), "Twice");
}

TEST(EntryPanelPartsTest, ThePartsShowTheEntryAndFollowTheBooks) {
    EntryStoreFixture fixture;
    const JournalEntry draft = fixture.shop.storeMoneyOut("100", "2026-03-01", EntryStatus::draft);
    auto store = fixture.fileStore();
    ViewContext context;
    const EntryPanelParts parts = entryPanelParts();
    QWidget panel;
    QWidget* note = parts.stateNote(*store, context, draft.id, &panel);
    QWidget* attachments = parts.attachments(*store, context, draft.id, &panel);
    QWidget* history = parts.history(*store, context, draft.id, &panel);
    QWidget* footer = parts.footer(*store, context, draft.id, &panel);
    panel.show();
    settle();
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(attachments->isVisible());
    EXPECT_FALSE(history->isVisible()); // no change set touched it yet
    auto* post = footer->findChild<QAbstractButton*>(QStringLiteral("footerPost"));
    ASSERT_NE(post, nullptr);
    post->click();
    settle();
    EXPECT_EQ(store->workspace().entries[0].status, EntryStatus::posted);
    EXPECT_FALSE(note->isVisible()); // a posted entry that can change freely has no note
    EXPECT_TRUE(history->isVisible());
    EXPECT_NE(footer->findChild<QAbstractButton*>(QStringLiteral("footerVoid")), nullptr);
}

} // namespace
} // namespace kelvo::test
