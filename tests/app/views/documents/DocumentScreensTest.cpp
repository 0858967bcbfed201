#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <memory>

#include "app/store/AppStore.h"
#include "app/views/documents/DocumentEditor.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/documents/DocumentPanel.h"
#include "app/views/documents/PaymentSheet.h"
#include "app/views/documents/model/EditorTexts.h"
#include "app/views/kit/ViewContext.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"
#include "views/documents/DocumentsTestSupport.h"

namespace kelvo::document_screens_test {
namespace {

using namespace test;

void settle() {
    for (int turn = 0; turn < 4; ++turn) QApplication::processEvents();
}

/// The visible widgets under `root` that reach past its left or right edge (content scrolled
/// sideways inside a scroll area is measured against that area instead).
std::vector<std::string> spilling(QWidget* root) {
    std::vector<std::string> found;
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(root) || child->width() <= 0) continue;
        QWidget* frame = root;
        for (QWidget* up = child->parentWidget(); up && up != root; up = up->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(up); scroll && scroll->widget() != child) {
                frame = scroll->viewport()->isAncestorOf(child) ? scroll->viewport() : static_cast<QWidget*>(scroll);
                break;
            }
        }
        const QRect box(child->mapTo(frame, QPoint(0, 0)), child->size());
        if (box.left() < -1 || box.right() > frame->width() + 1)
            found.push_back(child->metaObject()->className() + std::string(" ") + child->objectName().toStdString() +
                            " at " + std::to_string(box.left()) + "…" + std::to_string(box.right()) + " of " +
                            std::to_string(frame->width()));
    }
    return found;
}

struct ScreensFixture : ::testing::Test {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    DocumentsShop shop{"2026-03-20"};
    LocalDate today = day("2026-03-20");
    std::unique_ptr<AppStore> store;
    ViewContext context;

    void open() {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(shop.books, std::nullopt, std::move(options));
    }
    [[nodiscard]] const BusinessDocument& stored(const Uuid& id) const {
        for (const BusinessDocument& document : store->workspace().documents)
            if (document.id == id) return document;
        ADD_FAILURE() << "no document";
        return store->workspace().documents.front();
    }
};

TEST_F(ScreensFixture, APaymentIsRecordedOnceHoweverOftenTheButtonIsPressed) {
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    open();
    int closed = 0;
    PaymentSheet sheet(*store, context, stored(invoice), today, false, [&] { ++closed; });
    sheet.show();
    settle();
    EXPECT_TRUE(sheet.record());
    EXPECT_FALSE(sheet.record()) << "the second press of a double click";
    settle();
    EXPECT_EQ(stored(invoice).payments.size(), 1U);
    EXPECT_EQ(closed, 1);
}

TEST_F(ScreensFixture, ARefusedPaymentKeepsTheSheetAndWhatWasTyped) {
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    open();
    int closed = 0;
    PaymentSheet sheet(*store, context, stored(invoice), today, false, [&] { ++closed; });
    sheet.edit([](PaymentForm& form) { form.date = day("2026-01-05"); });
    store->perform(QStringLiteral("close"), [](Workspace& books) { books.closedThrough = day("2026-01-31"); });
    EXPECT_FALSE(sheet.record());
    EXPECT_TRUE(stored(invoice).payments.empty());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(sheet.form().amount, "100.00");
    EXPECT_EQ(sheet.form().date, day("2026-01-05"));
    // Once the date is open again the same sheet records.
    sheet.edit([](PaymentForm& form) { form.date = day("2026-03-19"); });
    EXPECT_TRUE(sheet.record());
    EXPECT_EQ(stored(invoice).payments.size(), 1U);
}

TEST_F(ScreensFixture, TheEditorAsksBeforeSavingOverAnotherWritersChange) {
    const Uuid draft = shop.stored({{"Design", "1", "100"}});
    open();
    int closed = 0;
    DocumentEditor editor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, stored(draft), std::nullopt,
                          today, [&] { ++closed; });
    editor.edit([](EditorForm& form) { form.memo = "Mine"; });
    store->perform(QStringLiteral("agent"), [&](Workspace& books) {
        BusinessDocument theirs = stored(draft);
        theirs.memo = "Theirs";
        saveDocument(books, theirs);
    });
    editor.save(int(EditorTexts::SaveAction::saveDraft));
    ASSERT_TRUE(store->confirmation());
    EXPECT_EQ(store->confirmation()->button, "Save mine");
    EXPECT_EQ(stored(draft).memo, "Theirs") << "nothing is saved before the user answers";
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(editor.form().memo, "Mine") << "what was typed stays";

    const std::function<void()> confirm = store->confirmation()->action;
    store->setConfirmation(std::nullopt);
    confirm();
    EXPECT_EQ(stored(draft).memo, "Mine");
    EXPECT_EQ(closed, 1);
}

// The cards stand in the order the lines were saved in, on a draft and on an issued invoice.
TEST_F(ScreensFixture, TheEditorListsTheLinesInTheirSavedOrder) {
    // Rupiah prices, which the price field writes with grouping marks as it is filled.
    BusinessDocument made = shop.draft({{"First", "1", "9000000"}, {"Second", "1", "6000000"}, {"Third", "1", "5000"}});
    made.currency = CurrencyCode::idr();
    saveDocument(shop.books, made);
    const Uuid draft = made.id;
    open();
    for (const bool issued : {false, true}) {
        SCOPED_TRACE(issued);
        if (issued) store->perform(QStringLiteral("test"), [&](Workspace& books) { issue(books, draft); });
        const BusinessDocument document = stored(draft);
        DocumentEditor editor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, document, std::nullopt,
                              today, [] {});
        editor.resize(editor.minimumSizeHint().expandedTo(QSize(700, 900)));
        editor.show();
        settle();
        std::vector<int> tops;
        for (const DocumentLine& line : document.lines) {
            LineCard* card = editor.card(line.id);
            ASSERT_NE(card, nullptr);
            tops.push_back(card->mapTo(&editor, QPoint(0, 0)).y());
        }
        EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()) && tops.front() < tops.back())
            << tops[0] << " " << tops[1] << " " << tops[2];
    }
}

TEST_F(ScreensFixture, TheEditorLaysOutAHundredLinesWithinItsWidth) {
    BusinessDocument long100 = shop.draft({{"Line", "1", "10"}});
    for (int n = 1; n < 100; ++n) {
        DocumentLine line = long100.lines.front();
        line.id = Uuid::random();
        line.description = "Workshop day " + std::to_string(n) + " · ワークショップ " + std::to_string(n);
        long100.lines.push_back(line);
    }
    saveDocument(shop.books, long100);
    open();
    DocumentEditor editor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, stored(long100.id),
                          std::nullopt, today, [] {});
    editor.resize(editor.minimumSizeHint().expandedTo(QSize(600, 700)));
    editor.show();
    settle();
    QWidget* lastCard = editor.card(long100.lines.back().id);
    ASSERT_NE(lastCard, nullptr);
    EXPECT_EQ(spilling(&editor), std::vector<std::string>{});

    // Scrolled to its end in the editor's own scroll area (the one as tall as the sheet), the
    // last line's card is in view, whole.
    QScrollArea* scroller = nullptr;
    for (QScrollArea* area : editor.findChildren<QScrollArea*>())
        if (area->widget() && area->widget()->isAncestorOf(lastCard) &&
            (!scroller || area->viewport()->height() < scroller->viewport()->height()))
            scroller = area;
    ASSERT_NE(scroller, nullptr);
    scroller->ensureWidgetVisible(lastCard);
    settle();
    EXPECT_LE(scroller->viewport()->height(), editor.height());
    EXPECT_GT(scroller->verticalScrollBar()->value(), 0);
    const QRect inView(lastCard->mapTo(scroller->viewport(), QPoint(0, 0)), lastCard->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(inView))
        << inView.y() << "+" << inView.height() << " in " << scroller->viewport()->height();

    // A keystroke in the last line changes the total.
    const Uuid last = long100.lines.back().id;
    editor.edit([&](EditorForm& form) {
        for (EditorLine& line : form.lines)
            if (line.id == last) line.price = "1010";
    });
    settle();
    const EditorDerived derived = editor.form().derive(store->workspace());
    EXPECT_EQ(derived.builtTotal, dec("2000"));
}

TEST_F(ScreensFixture, ThePanelAtItsNarrowestKeepsLongNamesInsideIt) {
    Contact longName = shop.customer;
    longName.name = "Takahashi Global Logistics and Warehousing International 高橋グローバル・ロジスティクス株式会社";
    shop.books.contacts.replace(0, longName);
    const Uuid invoice = shop.issued(
        {{"Brand identity research, concept and delivery of the full guideline book", "1", "1200"},
         {"ブランドガイドライン・第一段階・デザインシステムの構築とドキュメント作成", "3", "450"}},
        "2026-02-01");
    shop.pay(invoice, "200", "2026-03-01");
    open();
    QWidget window;
    window.resize(400, 900);
    auto* panel = new DocumentPanel(*store, context, DocumentPaperParts{}, invoice, &window);
    panel->setProps({{invoice}, false});
    panel->setGeometry(window.rect());
    window.show();
    settle();
    EXPECT_EQ(spilling(panel), std::vector<std::string>{});
}

} // namespace
} // namespace kelvo::document_screens_test
