#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/views/documents/DocumentEditor.h"
#include "app/views/documents/DocumentList.h"
#include "app/views/documents/DocumentPanel.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/DocumentsPage.h"
#include "app/views/documents/DraftPreview.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/documents/PaymentSheet.h"
#include "app/views/documents/model/EditorTexts.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/shell/CommandPalette.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/history/HistoryRecording.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"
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
    /// The store opened and a new invoice to the shop's customer opened as a sheet of `window`.
    DocumentEditor* openNewInvoice(TestWindow& window) {
        open();
        auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, std::nullopt,
                                          shop.customer.id, today, [] {});
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        return editor;
    }
    /// The store opened and an editor on the stored `draft` with "Mine" typed as its note, for
    /// a test in which another writer then changes the books; `closed` counts its closings.
    std::unique_ptr<DocumentEditor> editingWithMemo(const Uuid& draft, int& closed) {
        open();
        auto editor = std::make_unique<DocumentEditor>(*store, context, DocumentPaperParts{}, DocumentKind::invoice,
                                                       stored(draft), std::nullopt, today, [&closed] { ++closed; });
        editor->show();
        settle();
        EXPECT_TRUE(typesAndKeeps(editor->findChild<TextField*>(QStringLiteral("editorNote")), QStringLiteral("Mine")));
        return editor;
    }
    [[nodiscard]] const BusinessDocument& stored(const Uuid& id) const {
        for (const BusinessDocument& document : store->workspace().documents)
            if (document.id == id) return document;
        ADD_FAILURE() << "no document";
        return store->workspace().documents.front();
    }
};

// The invoices list in an Arabic interface with a Latin number style reads as a screen reader
// reads it: each month's heading and each row (its dates, counts and amount) in the one set of
// digits the number style writes, never Arabic-Indic dates beside Latin amounts.
// A document's number is a name, not a figure: it reads as stored whatever the number style.
TEST_F(ScreensFixture, AnArabicInvoicesListWritesEveryRowInTheNumberStylesDigits) {
    const Uuid first = shop.issued({{"Design", "1", "1560"}}, "2026-02-11");
    shop.issued({{"Retainer", "2", "400"}}, "2026-03-02");
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    open();
    const QString number = QString::fromStdString(stored(first).number);
    ASSERT_FALSE(number.isEmpty());
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        auto* page = new DocumentsPage(*store, context, DocumentKind::invoice, "All", std::nullopt, DocumentPaperParts{});
        window.setCentralWidget(page);
        letEventsRun();
        const QAbstractItemModel* rows = page->list()->model();
        ASSERT_GE(rows->rowCount(), 3);
        int latin = 0;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString text = rows->index(row, 0).data(Qt::AccessibleTextRole).toString();
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QChar(0x0660) && c <= QChar(0x066A); }));
            if (std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) ++latin;
        }
        EXPECT_GE(latin, 3) << "the headings' years and the rows' dates and amounts";
    }
    // With an Arabic number style the dates and amounts turn Arabic-Indic; the number does not.
    const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
    TestWindow window(windowSizes[0]);
    auto* page = new DocumentsPage(*store, context, DocumentKind::invoice, "All", std::nullopt, DocumentPaperParts{});
    window.setCentralWidget(page);
    letEventsRun();
    const QAbstractItemModel* rows = page->list()->model();
    bool named = false;
    bool arabic = false;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QString text = rows->index(row, 0).data(Qt::AccessibleTextRole).toString();
        named = named || text.contains(number);
        arabic = arabic || std::any_of(text.begin(), text.end(),
                                       [](QChar c) { return c >= QChar(0x0660) && c <= QChar(0x0669); });
    }
    EXPECT_TRUE(named) << number.toStdString();
    EXPECT_TRUE(arabic);
}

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

// A euro invoice paid into the dollar account: the sheet says under the account what comes in
// there in dollars, following the amount typed key by key, and the payment books those dollars
// on it; an account that holds euros says nothing, at both window sizes.
TEST_F(ScreensFixture, APaymentIntoAnAccountOfAnotherCurrencySaysWhatComesIn) {
    const CurrencyCode eur = CurrencyCode::eur();
    shop.books.rates.set(ExchangeRate{eur, day("2026-03-01"), dec("0.8")});
    Account euros = shop.account("Cash on hand");
    euros.currencies = {eur};
    for (std::size_t at = 0; at < shop.books.accounts.size(); ++at)
        if (shop.books.accounts[at].id == euros.id) shop.books.accounts.replace(at, euros);
    BusinessDocument draft =
        shop.draft({{"Design", "1", "100"}}, "2026-03-01", DocumentKind::invoice, eur, "0.9");
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        open();
        TestWindow window(size);
        int closed = 0;
        auto* sheet = new PaymentSheet(*store, context, stored(draft.id), today, false, [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(sheet);
        letEventsRun();
        auto* banked = sheet->findChild<TextLabel*>(QStringLiteral("paymentBanked"));
        auto* account = sheet->findChild<ASelect*>(QStringLiteral("paymentAccount"));
        ASSERT_TRUE(banked && account);
        ASSERT_EQ(sheet->form().bankID, std::optional(euros.id)) << "the sheet opens on the account of euros";
        EXPECT_FALSE(banked->isVisible());
        ASSERT_TRUE(chooseOption(account, QVariant::fromValue(std::optional(shop.bank()))));
        ASSERT_TRUE(banked->isVisible());
        EXPECT_TRUE(isOnScreen(banked));
        EXPECT_EQ(banked->text().toStdString(), "Received as $125.00");
        auto* amount = sheet->findChild<BigAmountField*>();
        ASSERT_NE(amount, nullptr);
        amount->editor()->setFocus();
        amount->editor()->selectAll();
        typeKeyByKey(amount->editor(), QStringLiteral("50"));
        letEventsRun();
        EXPECT_EQ(banked->text().toStdString(), "Received as $62.50");
        QTest::keyClick(amount->editor(), Qt::Key_Return);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        ASSERT_EQ(stored(draft.id).payments.size(), 1U);
        const Payment& paid = stored(draft.id).payments.back();
        const JournalEntry* entry = nullptr;
        for (const JournalEntry& candidate : store->workspace().entries)
            if (candidate.id == paid.entryID) entry = &candidate;
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->lines[0].accountID, shop.bank());
        EXPECT_EQ(entry->lines[0].currency, CurrencyCode::usd());
        EXPECT_EQ(entry->lines[0].debit, dec("62.50"));
    }
}

// The payment sheet saves with the keys every sheet saves with: Return, and Ctrl+Return, the
// key of the longer sheets, pressed in the amount just typed at both window sizes.
// The payment's large amount is the kit's money field in its large style: typed key by key it
// regroups at the end of the number, keeps the caret and the focus, spells the size of a large
// amount under it, and the sheet's form holds what the field shows.
TEST_F(ScreensFixture, ThePaymentsLargeAmountIsTheKitsMoneyFieldTypedKeyByKey) {
    const Uuid invoice = shop.issued({{"Design", "1", "2000000"}});
    open();
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        auto* sheet = new PaymentSheet(*store, context, stored(invoice), today, false, [] {});
        OverlayLayer::of(&window)->openSheet(sheet);
        letEventsRun();
        auto* amount = sheet->findChild<BigAmountField*>();
        ASSERT_NE(amount, nullptr);
        MoneyField* field = amount->field();
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->moneyProps().large);
        EXPECT_EQ(field->editor()->font().pixelSize(), Theme::amount(24, QFont::Medium).pixelSize());
        EXPECT_TRUE(typesAndKeeps(field, QStringLiteral("1,234,567.5")));
        EXPECT_EQ(sheet->form().amount, "1,234,567.5");
        ASSERT_NE(field->sizeHintPill(), nullptr);
        EXPECT_TRUE(field->sizeHintPill()->isVisible()) << "a million and more is spelled under the field";
        OverlayLayer::of(&window)->closeSheet(sheet);
        letEventsRun();
    }
}

// "Pay all" writes the amount in the field as the sheet opened on it, grouped, by a click and by
// keys alike, and the payment recorded is that amount.
TEST_F(ScreensFixture, PayAllWritesTheAmountAsTheSheetOpenedOnIt) {
    const Uuid invoice = shop.issued({{"Design", "1", "5750"}});
    open();
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        auto* sheet = new PaymentSheet(*store, context, stored(invoice), today, false, [] {});
        OverlayLayer::of(&window)->openSheet(sheet);
        letEventsRun();
        auto* amount = sheet->findChild<BigAmountField*>();
        auto* payAll = sheet->findChild<QAbstractButton*>(QStringLiteral("paymentPayAll"));
        ASSERT_TRUE(amount && payAll);
        const QString opened = amount->editor()->text();
        EXPECT_EQ(opened, QStringLiteral("5,750.00"));
        amount->editor()->setFocus();
        amount->editor()->selectAll();
        typeKeyByKey(amount->editor(), QStringLiteral("100"));
        payAll->setFocus();
        letEventsRun();
        QTest::keyClick(payAll, Qt::Key_Space);
        letEventsRun();
        EXPECT_EQ(amount->editor()->text(), opened);
        amount->editor()->setFocus();
        amount->editor()->selectAll();
        typeKeyByKey(amount->editor(), QStringLiteral("100"));
        click(payAll);
        letEventsRun();
        EXPECT_EQ(amount->editor()->text(), opened);
        EXPECT_EQ(sheet->form().amount, opened.toStdString());
        OverlayLayer::of(&window)->closeSheet(sheet);
        letEventsRun();
    }
}

// The payment's fields start where its title and its footer start, as every sheet of the
// kit's host sets its body: the scaffold insets it, the form adds no inset of its own.
TEST_F(ScreensFixture, ThePaymentsFieldsLineUpWithItsTitle) {
    const Uuid invoice = shop.issued({{"Design", "1", "2000"}});
    open();
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        auto* sheet = new PaymentSheet(*store, context, stored(invoice), today, false, [] {});
        OverlayLayer::of(&window)->openSheet(sheet);
        letEventsRun();
        auto* titleBlock = sheet->findChild<QWidget*>(QStringLiteral("sheetTitle"));
        ASSERT_NE(titleBlock, nullptr);
        auto* title = titleBlock->findChild<TextLabel*>();
        auto* amount = sheet->findChild<BigAmountField*>();
        ASSERT_NE(title, nullptr);
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->mapTo(sheet, QPoint()).x(), title->mapTo(sheet, QPoint()).x());
        OverlayLayer::of(&window)->closeSheet(sheet);
        letEventsRun();
    }
}

TEST_F(ScreensFixture, APaymentTypedKeyByKeyIsRecordedWithReturnOrControlReturn) {
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier})
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(size.name) + (modifier == Qt::ControlModifier ? " ctrl" : ""));
            const Uuid invoice = shop.issued({{"Design", "1", "100"}});
            open();
            TestWindow window(size);
            int closed = 0;
            auto* sheet = new PaymentSheet(*store, context, stored(invoice), today, false, [&] { ++closed; });
            OverlayLayer::of(&window)->openSheet(sheet);
            letEventsRun();
            auto* amount = sheet->findChild<BigAmountField*>();
            ASSERT_NE(amount, nullptr);
            amount->editor()->setFocus();
            amount->editor()->selectAll();
            typeKeyByKey(amount->editor(), QStringLiteral("40.25"));
            QTest::keyClick(amount->editor(), Qt::Key_Return, modifier);
            letEventsRun();
            EXPECT_EQ(closed, 1);
            ASSERT_EQ(stored(invoice).payments.size(), 1U);
            EXPECT_EQ(stored(invoice).payments.front().amount, dec("40.25"));
        }
}

TEST_F(ScreensFixture, ARefusedPaymentKeepsTheSheetAndWhatWasTyped) {
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    open();
    int closed = 0;
    PaymentSheet sheet(*store, context, stored(invoice), today, false, [&] { ++closed; });
    sheet.show();
    settle();
    auto* date = sheet.findChild<ADateField*>(QStringLiteral("paymentDate"));
    ASSERT_TRUE(pickDay(date, day("2026-01-05")));
    store->perform(QStringLiteral("close"), [](Workspace& books) { books.closedThrough = day("2026-01-31"); });
    EXPECT_FALSE(sheet.record());
    EXPECT_TRUE(stored(invoice).payments.empty());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(sheet.form().amount, "100.00");
    EXPECT_EQ(sheet.form().date, day("2026-01-05"));
    // Once the date is open again the same sheet records.
    ASSERT_TRUE(pickDay(date, day("2026-03-19")));
    EXPECT_TRUE(sheet.record());
    EXPECT_EQ(stored(invoice).payments.size(), 1U);
}

// "Save & issue as INV-0001" pressed at once after another writer issued an invoice, before the
// sheet took in the books: numbers stay unique, so the invoice is given the next free number,
// and the toast that follows the issue names the number given. Pressed when nothing came
// between, the invoice takes the number the button named and no toast is needed.
TEST_F(ScreensFixture, AnIssueGivenAnotherNumberThanItsButtonNamedSaysSo) {
    const struct {
        const char* name;
        bool otherWriter;
        const char* given;
        const char* toast; // none: no toast
    } cases[] = {
        {"another writer issued first", true, "INV-0002", "Issued as INV-0002: INV-0001 was taken meanwhile."},
        {"nothing came between", false, "INV-0001", nullptr},
    };
    const Workspace pristine = shop.books;
    for (const WindowSize& size : windowSizes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + ", " + c.name);
            shop.books = pristine;
            const Uuid mine = shop.stored({{"Design", "1", "100"}});
            const Uuid theirs = shop.stored({{"Agent's work", "1", "50"}});
            open();
            TestWindow window(size);
            int closed = 0;
            auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, stored(mine),
                                              std::nullopt, today, [&closed] { ++closed; });
            OverlayLayer::of(&window)->openSheet(editor);
            letEventsRun();
            auto* footer = editor->findChild<SheetFooter*>();
            ASSERT_TRUE(footer);
            StyledButton* issue = footer->button(QStringLiteral("editorSaveIssue"));
            ASSERT_TRUE(issue && issue->isVisible() && issue->isEnabled());
            EXPECT_EQ(issue->accessibleName(), QStringLiteral("Save & issue as INV-0001"));
            if (c.otherWriter)
                store->perform(QStringLiteral("agent"), [&](Workspace& books) { kelvo::issue(books, theirs); });
            // The click comes before the sheet's next turn of the event loop.
            QTest::mouseClick(issue, Qt::LeftButton);
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(stored(mine).status, DocumentStatus::issued);
            EXPECT_EQ(stored(mine).number, c.given);
            if (c.otherWriter) EXPECT_EQ(stored(theirs).number, "INV-0001");
            const std::optional<Toast>& told = store->toast();
            if (!c.toast) {
                EXPECT_FALSE(told) << told->text.toStdString();
                continue;
            }
            ASSERT_TRUE(told) << "no word of the other number";
            EXPECT_EQ(told->text, QString::fromUtf8(c.toast));
            store->setToast(std::nullopt);
            letEventsRun();
        }
}

TEST_F(ScreensFixture, TheEditorAsksBeforeSavingOverAnotherWritersChange) {
    const Uuid draft = shop.stored({{"Design", "1", "100"}});
    int closed = 0;
    const std::unique_ptr<DocumentEditor> opened = editingWithMemo(draft, closed);
    DocumentEditor& editor = *opened;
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
    auto* lastPrice = lastCard->findChild<MoneyField*>(QStringLiteral("linePrice"));
    ASSERT_NE(lastPrice, nullptr);
    typeKeyByKey(lastPrice->editor(), QStringLiteral("1010"));
    settle();
    const EditorDerived derived = editor.form().derive(store->workspace());
    EXPECT_EQ(derived.builtTotal, dec("2000"));
}

// A quote is saved as the longer sheets save, with Ctrl+Return after the last key, at both
// window sizes: its one button, "Save quote", is the sheet's main one.
TEST_F(ScreensFixture, AQuoteTypedKeyByKeyIsSavedWithControlReturn) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        open();
        BusinessDocument quote = shop.draft({{"Work", "2", "0"}}, "2026-03-10");
        quote.quoteStatus = QuoteStatus::open;
        quote.number = std::string("Q-") + size.name;
        TestWindow window(size);
        int closed = 0;
        auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, quote,
                                          std::nullopt, today, [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        LineCard* card = editor->card(editor->form().lines.front().id);
        ASSERT_NE(card, nullptr);
        auto* price = card->findChild<MoneyField*>(QStringLiteral("linePrice"));
        ASSERT_NE(price, nullptr);
        price->editor()->setFocus();
        typeKeyByKey(price->editor(), QStringLiteral("125.5"));
        QTest::keyClick(price->editor(), Qt::Key_Return, Qt::ControlModifier);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        ASSERT_TRUE(DocumentIndex::firstPosition(store->workspace().documents, quote.id));
        const BusinessDocument& saved = stored(quote.id);
        EXPECT_TRUE(saved.isQuote());
        EXPECT_EQ(saved.lines.front().unitPrice, dec("125.5"));
    }
}

// A line's fields by Tab, in a real window at both sizes: from the price on to the line's
// account, its tax and its discount, and only then to its Remove, so the digits typed after a
// Tab from the price land in a field (the account's search) and the next Return removes nothing.
TEST_F(ScreensFixture, TabFromALinesPriceGoesOnToItsNextFieldNotItsRemove) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        open();
        BusinessDocument invoice = shop.draft({{"Work", "2", "0"}, {"Travel", "1", "0"}}, "2026-03-10");
        invoice.number = std::string("INV-TAB-") + size.name;
        TestWindow window(size);
        auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, invoice,
                                          std::nullopt, today, [] {});
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        ASSERT_EQ(editor->form().lines.size(), 2u);
        LineCard* card = editor->card(editor->form().lines.front().id);
        ASSERT_NE(card, nullptr);
        auto* price = card->findChild<MoneyField*>(QStringLiteral("linePrice"));
        ASSERT_NE(price, nullptr);
        price->editor()->setFocus(Qt::TabFocusReason);
        letEventsRun();
        // Where each Tab goes on from the price, inside the first line's card.
        std::vector<std::string> stops;
        for (int tab = 0; tab < 4 && card->isAncestorOf(QApplication::focusWidget()); ++tab) {
            pressKey(&window, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            while (now && now != card && !now->objectName().startsWith(QLatin1String("line"))) now = now->parentWidget();
            stops.push_back(now && now != card ? now->objectName().toStdString() : "(out of the line)");
        }
        ASSERT_GE(stops.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(stops.begin(), stops.begin() + 2),
                  (std::vector<std::string>{"lineAccount", "lineTax"}))
            << "Tab from Price went elsewhere";
        EXPECT_NE(std::find(stops.begin(), stops.end(), "lineRemove"), stops.end())
            << "the line's Remove is not reached by Tab after its other fields";

        // Tab from the price, digits typed and Return: the account's list found them, nothing removed.
        price->editor()->setFocus(Qt::TabFocusReason);
        letEventsRun();
        pressKey(&window, Qt::Key_Tab);
        typeText(&window, QStringLiteral("4"));
        pressKey(&window, Qt::Key_Escape);
        pressKey(&window, Qt::Key_Return);
        letEventsRun();
        EXPECT_EQ(editor->form().lines.size(), 2u) << "Return after a Tab from the price removed the line";
        OverlayLayer::of(&window)->closeSheet(editor);
        letEventsRun();
    }
}

// A line typed without an account keeps Save draft off, and the footer says why, as the entry
// sheets do; choosing the account takes the reason away.
// The number a new invoice takes when it is issued shows whole under its box, in every language
// at both sizes: shrunk a little where the words run long, never cut.
TEST_F(ScreensFixture, TheNumberANewInvoiceTakesOnIssueShowsWhole) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::fr, AppLanguage::es, AppLanguage::pt,
                                       AppLanguage::id, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar})
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " " + size.name);
            const ScopedLanguage inLanguage(language);
            TestWindow window(size);
            DocumentEditor* editor = openNewInvoice(window);
            auto* caption = editor->findChild<TextLabel*>(QStringLiteral("editorNumberCaption"));
            ASSERT_TRUE(caption && caption->isVisible());
            EXPECT_EQ(caption->shownText().toStdString(), caption->text().toStdString());
        }
}

TEST_F(ScreensFixture, ALineWithoutAnAccountSaysWhySaveDraftIsOff) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        DocumentEditor* editor = openNewInvoice(window);
        LineCard* card = editor->card(editor->form().lines.front().id);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(typesAndKeeps(card->findChild<TextField*>(QStringLiteral("lineDescription")), QStringLiteral("Design")));
        EXPECT_TRUE(typesAndKeeps(card->findChild<MoneyField*>(QStringLiteral("linePrice")), QStringLiteral("150")));
        auto* footer = editor->findChild<SheetFooter*>();
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->props().status, QStringLiteral("Pick an account for every line."));
        auto* saveDraft = editor->findChild<StyledButton*>(QStringLiteral("editorSave"));
        ASSERT_NE(saveDraft, nullptr);
        EXPECT_FALSE(saveDraft->isEnabled());
        auto* account = card->findChild<ASelect*>(QStringLiteral("lineAccount"));
        ASSERT_NE(account, nullptr);
        EXPECT_TRUE(chooseOptionLabelled(account, shop.account("Sales").displayName()));
        EXPECT_NE(footer->props().status, QStringLiteral("Pick an account for every line."));
        EXPECT_TRUE(saveDraft->isEnabled());
    }
}

// A new line carries the quantity 1 as text, in a field with no placeholder; a quantity
// emptied key by key does not read: the line shows no amount and the invoice cannot be saved
// until a quantity is typed. "Add line" carries the 1 as well.
TEST_F(ScreensFixture, ALinesQuantityIsTheTextItHoldsAndAnEmptyOneHasNoAmount) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        DocumentEditor* editor = openNewInvoice(window);
        LineCard* card = editor->card(editor->form().lines.front().id);
        ASSERT_NE(card, nullptr);
        auto* quantity = card->findChild<TextField*>(QStringLiteral("lineQuantity"));
        ASSERT_NE(quantity, nullptr);
        EXPECT_EQ(quantity->editor()->text(), QStringLiteral("1"));
        EXPECT_EQ(quantity->editor()->placeholderText(), QString());
        const auto amountShown = [&] {
            QStringList texts;
            for (const QLabel* label : card->findChildren<QLabel*>())
                if (label->isVisible() && (label->text() == QStringLiteral("—") || label->text().contains(QLatin1Char('.'))))
                    texts << label->text();
            return texts.join(QLatin1Char('|'));
        };
        EXPECT_TRUE(typesAndKeeps(card->findChild<TextField*>(QStringLiteral("lineDescription")), QStringLiteral("Design")));
        EXPECT_TRUE(typesAndKeeps(card->findChild<MoneyField*>(QStringLiteral("linePrice")), QStringLiteral("250")));
        EXPECT_TRUE(chooseOptionLabelled(card->findChild<ASelect*>(QStringLiteral("lineAccount")),
                                         shop.account("Sales").displayName()));
        EXPECT_EQ(amountShown(), QStringLiteral("250.00"));
        auto* saveDraft = editor->findChild<StyledButton*>(QStringLiteral("editorSave"));
        ASSERT_NE(saveDraft, nullptr);
        EXPECT_TRUE(saveDraft->isEnabled());

        // Emptied by the keys: the field reads empty, the line has no amount, nothing saves.
        QLineEdit* field = quantity->editor();
        bringIntoView(field);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        pressKey(field, Qt::Key_End);
        pressKey(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), QString());
        EXPECT_EQ(editor->form().lines.front().quantity, "");
        EXPECT_EQ(amountShown(), QStringLiteral("—"));
        EXPECT_FALSE(saveDraft->isEnabled());
        EXPECT_TRUE(typesAndKeeps(quantity, QStringLiteral("3")));
        EXPECT_EQ(amountShown(), QStringLiteral("750.00"));
        EXPECT_TRUE(saveDraft->isEnabled());

        auto* add = editor->findChild<QWidget*>(QStringLiteral("editorAddLine"));
        ASSERT_NE(add, nullptr);
        click(add);
        ASSERT_EQ(editor->form().lines.size(), 2U);
        LineCard* added = editor->card(editor->form().lines.back().id);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->findChild<TextField*>(QStringLiteral("lineQuantity"))->editor()->text(), QStringLiteral("1"));
    }
}

// A new invoice built as the user builds it, in the default and the least window: a customer
// and each line's account and tax chosen by clicking, three lines added, amounts typed key by
// key. Each card shows what was chosen and its amount as it is typed (a card used to keep
// "Choose account", "No tax" and "—" after the user's choice), and Ctrl+Return saves what the
// cards show.
TEST_F(ScreensFixture, TheEditorsCardsShowWhatIsChosenAndTypedAndSaveIt) {
    const Account& sales = shop.account("Sales");
    const Account& other = shop.account("Other Income");
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        open();
        TestWindow window(size);
        int closed = 0;
        auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, std::nullopt,
                                          std::nullopt, today, [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();

        EXPECT_TRUE(chooseOptionLabelled(editor->findChild<ASelect*>(QStringLiteral("editorContact")), "Acme"));
        EXPECT_EQ(editor->form().contactID, std::optional<Uuid>(shop.customer.id));
        ASSERT_EQ(editor->form().lines.size(), 1U);
        LineCard* firstCard = editor->card(editor->form().lines.front().id);
        ASSERT_NE(firstCard, nullptr);
        auto* firstAccount = firstCard->findChild<ASelect*>(QStringLiteral("lineAccount"));
        auto* firstTax = firstCard->findChild<ASelect*>(QStringLiteral("lineTax"));
        EXPECT_TRUE(chooseOptionLabelled(firstAccount, sales.displayName()));
        EXPECT_TRUE(chooseOptionLabelled(firstTax, "VAT"));
        EXPECT_EQ(firstAccount->shownText().toStdString(), sales.displayName());
        EXPECT_EQ(firstTax->shownText().toStdString(), "VAT");

        auto* addLine = editor->findChild<TextButton*>(QStringLiteral("editorAddLine"));
        ASSERT_NE(addLine, nullptr);
        for (int i = 0; i < 3; ++i) {
            bringIntoView(addLine);
            QTest::mouseClick(addLine, Qt::LeftButton);
            letEventsRun();
        }
        ASSERT_EQ(editor->form().lines.size(), 4U);
        // A line just added is where the user types next, in sight; Tab from its last field goes
        // on to its Remove, then to Add line (a card made after the sheet used to stand last in
        // the window's order).
        {
            LineCard* last = editor->card(editor->form().lines.back().id);
            ASSERT_NE(last, nullptr);
            auto* description = last->findChild<TextField*>(QStringLiteral("lineDescription"));
            auto* tax = last->findChild<ASelect*>(QStringLiteral("lineTax"));
            ASSERT_TRUE(description && tax);
            EXPECT_TRUE(description->editor()->hasFocus());
            EXPECT_TRUE(isOnScreen(description));
            tax->setFocus(Qt::TabFocusReason);
            QTest::keyClick(tax, Qt::Key_Tab);
            letEventsRun();
            EXPECT_EQ(QApplication::focusWidget(), last->findChild<QWidget*>(QStringLiteral("lineRemove")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            letEventsRun();
            EXPECT_EQ(QApplication::focusWidget(), addLine);
        }
        const std::vector<EditorLine> lines = editor->form().lines;
        const QString prices[] = {QStringLiteral("1250.5"), QStringLiteral("80"), QStringLiteral("19.99"),
                                  QStringLiteral("300")};
        const char* shownAmounts[] = {"1,250.50", "80.00", "19.99", "300.00"};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            LineCard* card = editor->card(lines[i].id);
            ASSERT_NE(card, nullptr) << "every line keeps its card";
            auto* description = card->findChild<TextField*>(QStringLiteral("lineDescription"));
            auto* price = card->findChild<MoneyField*>(QStringLiteral("linePrice"));
            ASSERT_TRUE(description && price);
            // A screen reader names the fields by their columns and, as every line has them, the
            // line's number.
            const std::string number = " · " + std::to_string(i + 1);
            EXPECT_EQ(description->editor()->accessibleName().toStdString(), "Description" + number);
            EXPECT_EQ(price->editor()->accessibleName().toStdString(), "Price" + number);
            const QString words = QStringLiteral("Work %1").arg(i + 1);
            typeKeyByKey(description->editor(), words);
            EXPECT_EQ(description->editor()->text().toStdString(), words.toStdString());
            typeKeyByKey(price->editor(), prices[i]);
            EXPECT_TRUE(price->editor()->hasFocus());
            EXPECT_EQ(card, editor->card(lines[i].id)) << "the card typed in is the same card";
            // The amount beside the price, as the user reads it.
            QString amount;
            for (auto* label : card->findChildren<TextLabel*>())
                if (label->text().contains(QStringLiteral("."))) amount = label->text();
            EXPECT_TRUE(amount.contains(QString::fromLatin1(shownAmounts[i]))) << amount.toStdString();
        }
        // The third line goes to another account, without tax.
        LineCard* third = editor->card(lines[2].id);
        auto* thirdAccount = third->findChild<ASelect*>(QStringLiteral("lineAccount"));
        auto* thirdTax = third->findChild<ASelect*>(QStringLiteral("lineTax"));
        EXPECT_EQ(thirdAccount->shownText().toStdString(), sales.displayName()) << "a new line takes the last one's";
        EXPECT_TRUE(chooseOptionLabelled(thirdAccount, other.displayName()));
        EXPECT_TRUE(chooseOptionLabelled(thirdTax, "No tax"));
        EXPECT_EQ(thirdAccount->shownText().toStdString(), other.displayName());
        EXPECT_EQ(thirdTax->shownText().toStdString(), "No tax");
        EXPECT_EQ(firstAccount->shownText().toStdString(), sales.displayName());

        // Ctrl+Return presses the default button: Save & issue.
        auto* note = editor->findChild<TextField*>(QStringLiteral("editorNote"));
        ASSERT_NE(note, nullptr);
        typeKeyByKey(note->editor(), QStringLiteral("Thanks"));
        QTest::keyClick(note->editor(), Qt::Key_Return, Qt::ControlModifier);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        ASSERT_EQ(store->workspace().documents.size(), 1U);
        const BusinessDocument& saved = store->workspace().documents.front();
        EXPECT_EQ(saved.contactID, std::optional<Uuid>(shop.customer.id));
        EXPECT_EQ(saved.memo, "Thanks");
        EXPECT_EQ(saved.status, DocumentStatus::issued);
        ASSERT_EQ(saved.lines.size(), 4U);
        const char* savedPrices[] = {"1250.5", "80", "19.99", "300"};
        for (std::size_t i = 0; i < saved.lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(saved.lines[i].description, "Work " + std::to_string(i + 1));
            EXPECT_EQ(saved.lines[i].unitPrice, dec(savedPrices[i]));
            EXPECT_EQ(saved.lines[i].accountID, std::optional<Uuid>(i == 2 ? other.id : sales.id));
            EXPECT_EQ(saved.lines[i].taxCodeID, i == 2 ? std::nullopt : std::optional<Uuid>(shop.vat.id));
        }
    }
}

// The draft's preview, opened from the editor's footer in the default and the least window: the
// whole document on one page first, then the pages as they split, each shown; the preview fits
// the window (its pages scroll) with "Done" in view, and Done and Escape each return to the
// editor unchanged.
TEST_F(ScreensFixture, TheDraftPreviewFitsTheWindowShowsItsSplitPagesAndReturnsToTheEditor) {
    const Uuid draft = shop.stored({{"Design", "1", "6500"}});
    DocumentPaperParts parts;
    parts.pages = [](const Workspace&, const BusinessDocument&, LocalDate, bool split) {
        return PrintedPages{split ? 3 : 1, QSizeF(595, 842), {}};
    };
    // A tall window too: the preview stands at most 820 high there, its pages scrolling.
    const WindowSize sizes[] = {windowSizes[0], windowSizes[1], {"tall", QSize(1440, 1300)}};
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE(size.name);
        for (const bool escape : {false, true}) {
            open();
            TestWindow window(size);
            auto* editor = new DocumentEditor(*store, context, parts, DocumentKind::invoice, stored(draft), std::nullopt,
                                              today, [] {});
            OverlayLayer* layer = OverlayLayer::of(&window);
            layer->openSheet(editor);
            letEventsRun();
            auto* previewButton = editor->findChild<SheetFooter*>()->button(QStringLiteral("editorPreview"));
            ASSERT_NE(previewButton, nullptr);
            EXPECT_TRUE(test::isOnScreen(previewButton));
            test::click(previewButton);
            letEventsRun();
            auto* preview = window.findChild<DraftPreview*>(QStringLiteral("draftPreview"));
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(layer->sheet(), preview);
            EXPECT_EQ(preview->pageCount(), 3);
            EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("previewPageCount"))->text().toStdString(),
                      "3 pages · not saved yet");
            // The chip of how the pages write amounts is a small pill centred in the header, as
            // tall as its text: it was stretched to the header's whole height.
            auto* look = preview->findChild<QLabel*>(QStringLiteral("previewLook"));
            ASSERT_NE(look, nullptr);
            EXPECT_TRUE(test::isOnScreen(look));
            EXPECT_EQ(look->height(), look->sizeHint().height());
            const QWidget* header = look->parentWidget();
            EXPECT_LT(look->height(), header->height() / 2);
            EXPECT_LE(std::abs(look->geometry().center().y() - header->rect().center().y()), 1);
            EXPECT_LE(preview->geometry().bottom(), window.height() - 40);
            EXPECT_GE(preview->geometry().top(), 40);
            EXPECT_EQ(preview->height(), std::min(820, window.height() - 80));
            StyledButton* done = preview->findChild<SheetFooter*>()->button(QStringLiteral("previewDone"));
            ASSERT_NE(done, nullptr);
            EXPECT_TRUE(test::isOnScreen(done));
            EXPECT_EQ(done->text().toStdString(), "Done");
            if (escape)
                test::pressKey(&window, Qt::Key_Escape);
            else
                test::click(done);
            letEventsRun();
            EXPECT_EQ(window.findChild<DraftPreview*>(), nullptr);
            EXPECT_EQ(layer->sheet(), editor);
            EXPECT_EQ(store->workspace().documents.size(), 1U);
        }
    }
}

// Keys that come faster than the form's refresh (a letter typed and taken back within one turn
// of the event loop) are all kept: the card's field and the form end as the user left them.
TEST_F(ScreensFixture, KeysFasterThanTheRefreshAreAllKept) {
    const Uuid draft = shop.stored({{"Design", "1", "100"}});
    open();
    TestWindow window(windowSizes[0]);
    auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, stored(draft),
                                      std::nullopt, today, [] {});
    OverlayLayer::of(&window)->openSheet(editor);
    letEventsRun();
    const Uuid line = editor->form().lines.front().id;
    auto* description = editor->card(line)->findChild<TextField*>(QStringLiteral("lineDescription"));
    ASSERT_NE(description, nullptr);
    QTest::mouseClick(description->editor(), Qt::LeftButton);
    description->editor()->end(false);
    QTest::keyClick(description->editor(), 's');
    QTest::keyClick(description->editor(), Qt::Key_Backspace);
    letEventsRun();
    EXPECT_EQ(description->editor()->text().toStdString(), "Design");
    EXPECT_EQ(editor->form().lines.front().description, "Design");
}

// A stored draft opened again has nothing to save until something is typed (the price field
// writing "6500" as "6,500" is no change); issuing it is still something to do.
TEST_F(ScreensFixture, AStoredDraftIsSavedAgainOnlyOnceSomethingChanged) {
    const Uuid draft = shop.stored({{"Design", "1", "6500"}});
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        open();
        TestWindow window(size);
        auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::invoice, stored(draft),
                                          std::nullopt, today, [] {});
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        auto* saveDraft = editor->findChild<StyledButton*>(QStringLiteral("editorSave"));
        auto* saveIssue = editor->findChild<StyledButton*>(QStringLiteral("editorSaveIssue"));
        ASSERT_TRUE(saveDraft && saveIssue);
        EXPECT_FALSE(saveDraft->isEnabled());
        EXPECT_TRUE(saveIssue->isEnabled());
        auto* note = editor->findChild<TextField*>(QStringLiteral("editorNote"));
        ASSERT_NE(note, nullptr);
        typeKeyByKey(note->editor(), QStringLiteral("Net 30"));
        EXPECT_TRUE(saveDraft->isEnabled());
        QTest::mouseClick(saveDraft, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(stored(draft).memo, "Net 30");
        EXPECT_EQ(stored(draft).status, DocumentStatus::draft);
    }
}

// A save does not bring back a document another writer deleted while the editor was open: it
// is refused with a sentence, and what was typed stays in the sheet.
TEST_F(ScreensFixture, TheEditorRefusesToSaveADocumentDeletedMeanwhile) {
    const Uuid draft = shop.stored({{"Design", "1", "100"}});
    int closed = 0;
    const std::unique_ptr<DocumentEditor> opened = editingWithMemo(draft, closed);
    DocumentEditor& editor = *opened;
    store->perform(QStringLiteral("agent"), [&](Workspace& books) { deleteDraftDocument(books, draft); });
    editor.save(int(EditorTexts::SaveAction::saveDraft));
    EXPECT_FALSE(store->confirmation());
    ASSERT_TRUE(store->alert());
    EXPECT_TRUE(store->alert()->message.endsWith(QStringLiteral("was removed while you were editing it")))
        << store->alert()->message.toStdString();
    EXPECT_TRUE(store->workspace().documents.empty());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(editor.form().memo, "Mine");
}

// A rate typed key by key into the exchange-rate field stays in it with the focus, whether the
// field was opened by "Edit rate" (the payment sheet) or shown by itself for a currency the
// books hold no rate of (a bill in euros): the field used to go at the first key that made the
// rate read, taking the focus with it.
TEST_F(ScreensFixture, AnExchangeRateTypedKeyByKeyStaysInItsField) {
    BusinessDocument euros = shop.draft({{"Design", "2", "100"}}, "2026-03-01", DocumentKind::invoice,
                                        CurrencyCode::eur(), "1.1");
    saveDocument(shop.books, euros);
    issue(shop.books, euros.id);
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        open();
        TestWindow window(size);
        {
            SCOPED_TRACE("payment");
            int closed = 0;
            auto* sheet = new PaymentSheet(*store, context, stored(euros.id), today, false, [&] { ++closed; });
            OverlayLayer::of(&window)->openSheet(sheet);
            letEventsRun();
            auto* amount = sheet->findChild<BigAmountField*>();
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->editor()->accessibleName().toStdString(), "Amount");
            typeKeyByKey(amount->editor(), QStringLiteral("50"));
            EXPECT_EQ(amount->editor()->text().toStdString(), "50");
            auto* edit = sheet->findChild<TextButton*>(QStringLiteral("editRate"));
            ASSERT_TRUE(edit && edit->isVisible());
            QTest::mouseClick(edit, Qt::LeftButton);
            letEventsRun();
            auto* rate = sheet->findChild<TextField*>(QStringLiteral("rateField"));
            ASSERT_TRUE(rate && rate->isVisible());
            EXPECT_TRUE(rate->editor()->hasFocus()) << "Edit rate puts the focus in the field it opens";
            EXPECT_TRUE(typesAndKeeps(rate, QStringLiteral("1.25")));
            auto* account = sheet->findChild<ASelect*>(QStringLiteral("paymentAccount"));
            ASSERT_NE(account, nullptr);
            const QVariant before = account->props().selection;
            EXPECT_TRUE(chooseOptionWhere(account, [&](const AnyOption& option) { return option.value != before; }));
            const std::optional<Uuid> chosen = sheet->form().bankID;
            ASSERT_TRUE(chosen);
            EXPECT_NE(QVariant::fromValue(chosen), before);
            QTest::keyClick(rate->editor(), Qt::Key_Return);
            letEventsRun();
            EXPECT_EQ(closed, 1);
            ASSERT_EQ(stored(euros.id).payments.size(), 1U);
            const Payment& paid = stored(euros.id).payments.front();
            EXPECT_EQ(paid.amount, dec("50"));
            EXPECT_EQ(paid.rate, dec("1.25"));
            EXPECT_EQ(paid.bankAccountID, *chosen);
        }
        {
            SCOPED_TRACE("bill");
            auto* editor = new DocumentEditor(*store, context, DocumentPaperParts{}, DocumentKind::bill, std::nullopt,
                                              std::nullopt, today, [] {});
            OverlayLayer::of(&window)->openSheet(editor);
            letEventsRun();
            EXPECT_TRUE(chooseOptionWhere(editor->findChild<ASelect*>(QStringLiteral("editorBillCurrency")), [](const AnyOption& option) {
                return option.value.value<CurrencyCode>() == CurrencyCode("GBP");
            }));
            ASSERT_EQ(editor->form().currency, CurrencyCode("GBP"));
            auto* rate = editor->findChild<TextField*>(QStringLiteral("rateField"));
            ASSERT_TRUE(rate && rate->isVisible()) << "no rate in the books: the field shows by itself";
            EXPECT_TRUE(typesAndKeeps(rate, QStringLiteral("0.79")));
            EXPECT_EQ(editor->form().rate, "0.79");
            OverlayLayer::of(&window)->closeSheet(editor);
        }
    }
}

// The payment sheet's "Into account" line shows the chosen account's balance in the account's
// own money: a dollar account paid into in euros read "Balance €0.00", the euro lines it has
// none of. Choosing the other account with the mouse shows that one's balance in its money.
TEST_F(ScreensFixture, ThePaymentSheetShowsTheAccountsOwnBalance) {
    shop.pay(shop.issued({{"Design", "1", "45.50"}}, "2026-02-01"), "45.50");
    Account euroBank = shop.account("Bank account");
    euroBank.id = Uuid::random();
    euroBank.code = "1020";
    euroBank.name = "Euro account";
    euroBank.currencies = {CurrencyCode::eur()};
    shop.books.accounts.append(euroBank);
    BusinessDocument euros = shop.draft({{"Design", "2", "100"}}, "2026-03-01", DocumentKind::invoice,
                                        CurrencyCode::eur(), "1.1");
    saveDocument(shop.books, euros);
    issue(shop.books, euros.id);
    open();
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        auto* sheet = new PaymentSheet(*store, context, stored(euros.id), today, false, [] {});
        OverlayLayer::of(&window)->openSheet(sheet);
        letEventsRun();
        const auto shownBalance = [&] {
            for (TextLabel* label : sheet->findChildren<TextLabel*>())
                if (label->isVisible() && label->text().startsWith(QStringLiteral("Balance"))) return label->text();
            return QString();
        };
        auto* account = sheet->findChild<ASelect*>(QStringLiteral("paymentAccount"));
        ASSERT_NE(account, nullptr);
        const auto choose = [&](const Uuid& id) {
            EXPECT_TRUE(chooseOptionWhere(account, [&](const AnyOption& option) {
                return option.value == QVariant::fromValue(std::optional<Uuid>(id));
            }));
            letEventsRun();
            EXPECT_EQ(sheet->form().bankID, id);
        };
        choose(shop.bank());
        EXPECT_EQ(shownBalance().toStdString(), "Balance $45.50");
        choose(euroBank.id);
        EXPECT_EQ(shownBalance().toStdString(), "Balance €0.00");
        OverlayLayer::of(&window)->closeSheet(sheet);
    }
}

// A payment of more than is owed says so in the last row, wrapped within the card at both
// window sizes, beside its label: the one line it was cut the label down to "Left after this p…".
TEST_F(ScreensFixture, AnOverpaymentsWarningWrapsInsideTheCard) {
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    open();
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TestWindow window(size);
        auto* sheet = new PaymentSheet(*store, context, stored(invoice), today, false, [] {}, &window);
        sheet->show();
        sheet->resize(sheet->sizeHint().width(), std::min(size.size.height(), 700));
        letEventsRun();
        auto* amount = sheet->findChild<QWidget*>(QStringLiteral("bigAmountField"));
        ASSERT_NE(amount, nullptr);
        auto* editor = amount->findChild<QLineEdit*>(QStringLiteral("editor"));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        editor->selectAll();
        typeKeyByKey(editor, QStringLiteral("123456789012345"));
        auto* card = sheet->findChild<QWidget*>(QStringLiteral("paymentResult"));
        ASSERT_NE(card, nullptr);
        TextLabel* warning = nullptr;
        for (TextLabel* label : card->findChildren<TextLabel*>())
            if (label->isVisible() && label->text().contains(QStringLiteral("more than is owed"))) warning = label;
        ASSERT_NE(warning, nullptr);
        const QRect inCard(warning->mapTo(card, QPoint(0, 0)), warning->size());
        EXPECT_LE(inCard.right(), card->width()) << warning->text().toStdString();
        EXPECT_GE(warning->height(), warning->heightForWidth(warning->width())) << "all of its lines show";
        EXPECT_GE(2 * warning->width() * warning->height() / std::max(1, warning->fontMetrics().height()),
                  warning->fontMetrics().horizontalAdvance(warning->text()))
            << "room for all of its text";
        // The row's own label keeps its words: the warning once took its room and cut it.
        for (TextLabel* label : card->findChildren<TextLabel*>())
            if (label->isVisible() && label->text() == QStringLiteral("Left after this payment"))
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "cut";
    }
}

// A snapshot run tells when an agent last changed the document from noon of the books' today,
// as every shot does, so the shot reads the same on any day it is rendered, a year on too.
TEST_F(ScreensFixture, TheAgentsMomentInAShotIsToldFromTheBooksToday) {
    const Uuid invoice = shop.issued({{"Brand identity research", "1", "1200"}}, "2026-03-02");
    const double changed = test::noonOf(today) - 3 * 3600;
    const Workspace before = shop.books;
    for (std::size_t at = 0; at < shop.books.documents.size(); ++at) {
        if (shop.books.documents[at].id != invoice) continue;
        BusinessDocument noted = shop.books.documents[at];
        noted.memo = "Checked by the agent";
        shop.books.documents.replace(at, noted);
    }
    ASSERT_TRUE(recordChange(shop.books, before, ChangeAuthor::agent("Claude Code", "mcp"), changed));
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    options.rendersSnapshots = true;
    store = std::make_unique<AppStore>(shop.books, std::nullopt, std::move(options));
    store->setToday(today);
    const FixedClock aYearOn(test::noonOf(today) + 366 * 86400.0);
    QWidget window;
    window.resize(400, 900);
    auto* panel = new DocumentPanel(*store, context, DocumentPaperParts{}, invoice, &window);
    panel->resize(400, 900);
    window.show();
    settle();
    std::vector<QString> shown;
    for (TextLabel* label : panel->findChildren<TextLabel*>())
        if (label->isVisible()) shown.push_back(label->text());
    const QString told = QString::fromStdString(Format::relative(changed, test::noonOf(today)));
    EXPECT_NE(std::ranges::find(shown, told), shown.end()) << told.toStdString();
    EXPECT_EQ(std::ranges::find(shown, QString::fromStdString(Format::relative(changed, Clock::now()))), shown.end());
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

// The runs of text the list paints in the row at `index` alone.
std::vector<QString> textsOfRow(QAbstractItemView* list, const QModelIndex& index) {
    paintedText::TextDevice device(list->viewport()->size(), list->viewport());
    list->viewport()->render(&device, QPoint(), QRegion(list->visualRect(index)), QWidget::RenderFlags());
    return device.texts();
}

// An open invoice of the demo books that a credit note took 1,200.00 off, as the user finds it
// in the window at both sizes: its row in the list says Part credited, and a click on the row
// opens the panel, whose line under the paid bar says the money was credited, not received.
TEST(DocumentWindowTest, ACreditedInvoiceSaysCreditedInItsRowAndItsPanel) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        AppStore& store = *w.store;
        const Workspace& books = store.workspace();
        const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
        const auto open = std::ranges::find_if(books.documents, [&](const BusinessDocument& d) {
            return d.kind == DocumentKind::invoice && d.status == DocumentStatus::issued && !d.isCreditNote() &&
                   !d.isQuote() && !d.hasPlan() && d.payments.empty() && d.credits.empty() &&
                   d.currency == books.reporting && d.total(codes) > dec("1200");
        });
        ASSERT_NE(open, books.documents.end()) << "the demo books hold an open invoice";
        const Uuid invoice = open->id;
        const QString number = QString::fromStdString(open->number);
        const QString total = QString::fromStdString(Format::money(open->total(codes), books.reporting));
        // As the credit note sheet saves one: a single line of 1,200.00 on the invoice's account.
        ASSERT_TRUE(store.perform(QStringLiteral("Couldn’t issue"), [&](Workspace& edited) {
            // On the sample's own day, after the books' closing date.
            BusinessDocument note = newCreditNote(edited, invoice, SampleData::pinnedToday(edited).value_or(store.today()));
            note.lines.resize(1);
            note.lines[0].quantity = dec("1");
            note.lines[0].unitPrice = dec("1200");
            note.lines[0].taxCodeID.reset();
            note.lines[0].discount.reset();
            const Uuid noteID = note.id;
            saveDocument(edited, std::move(note));
            issue(edited, noteID);
        })) << (store.alert() ? store.alert()->message.toStdString() : std::string());
        store.editState<DocumentsState>([](DocumentsState& state) { state.openTab = "All"; });
        store.setScreen(Screen::invoices);
        letEventsRun();
        auto* page = qobject_cast<DocumentsPage*>(w.page());
        ASSERT_NE(page, nullptr);
        const QAbstractItemModel* rows = page->list()->model();
        QModelIndex found;
        for (int row = 0; row < rows->rowCount() && !found.isValid(); ++row)
            if (rows->index(row, 0).data(Qt::AccessibleTextRole).toString().split(QStringLiteral(", ")).contains(number))
                found = rows->index(row, 0);
        ASSERT_TRUE(found.isValid()) << number.toStdString();
        page->list()->scrollTo(found);
        letEventsRun();
        const std::vector<QString> painted = textsOfRow(page->list(), found);
        EXPECT_NE(std::ranges::find(painted, QStringLiteral("Part credited")), painted.end());
        EXPECT_EQ(std::ranges::find(painted, QStringLiteral("Part paid")), painted.end());
        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {}, page->list()->visualRect(found).center());
        letEventsRun();
        ASSERT_TRUE(page->panel());
        auto* line = page->panel()->findChild<QLabel*>(QStringLiteral("documentPaidLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(isOnScreen(line));
        EXPECT_EQ(line->text(), QStringLiteral("$1,200.00 credited of ") + total);
    }
}

TEST_F(ScreensFixture, ThePanelsPickersShowTheChosenValueWhole) {
    // A customer who reads Indonesian: "Customer’s · Bahasa Indonesia", in the panel's width at
    // the default window (where it wraps) and in a wider panel (where it fits one line).
    Contact reader = shop.customer;
    reader.documentLanguage = "id";
    shop.books.contacts.replace(0, reader);
    const Uuid invoice = shop.issued({{"Brand identity research", "1", "1200"}}, "2026-02-01");
    open();
    for (const int width : {380, 460}) {
        QWidget window;
        window.resize(width, 900);
        auto* panel = new DocumentPanel(*store, context, DocumentPaperParts{}, invoice, &window);
        panel->setProps({{invoice}, false});
        panel->setGeometry(window.rect());
        window.show();
        settle();
        auto* picker = panel->findChild<ASelect*>(QStringLiteral("documentLanguagePicker"));
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->shownText(), QStringLiteral("Customer’s · Bahasa Indonesia"));
        // Its text fits the field's line, or the field is tall enough for the lines it wraps onto.
        const QFontMetrics metrics(Theme::ui());
        const int room = picker->width() - 20 - qRound(Icons::pixelsForPoints(10)) - 4;
        const bool oneLine = metrics.horizontalAdvance(picker->shownText()) <= room;
        EXPECT_TRUE(oneLine || picker->height() >= 2 * metrics.lineSpacing()) << width << " wide: " << picker->width();
        if (width == 460) EXPECT_TRUE(oneLine) << picker->width();
        EXPECT_EQ(spilling(panel), std::vector<std::string>{}) << width;
    }
}


// The preview card's keys, Ctrl+Shift+P, open the printed pages of the document shown while
// the focus is on the list the user clicked, not only inside the panel; a bill, which has no
// preview card, opens none, and neither does a sheet open over the page.
TEST(DocumentWindowTest, ControlShiftPPreviewsTheShownInvoiceFromTheList) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        AppStore& store = *w.store;
        std::vector<PreviewRequest> asked;
        QObject::connect(&store, &AppStore::previewRequested, [&](const PreviewRequest& request) { asked.push_back(request); });
        const auto clickFirstRow = [&](Screen screen) -> DocumentsPage* {
            store.setScreen(screen);
            letEventsRun();
            auto* page = qobject_cast<DocumentsPage*>(w.page());
            if (!page) return nullptr;
            QAbstractItemView* list = page->list();
            const QAbstractItemModel* rows = list->model();
            for (int row = 0; row < rows->rowCount(); ++row) {
                const QModelIndex index = rows->index(row, 0);
                if (!(index.flags() & Qt::ItemIsSelectable)) continue;
                list->scrollTo(index);
                letEventsRun();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
                letEventsRun();
                if (page->panel()) break;
            }
            return page;
        };
        DocumentsPage* invoices = clickFirstRow(Screen::invoices);
        ASSERT_NE(invoices, nullptr);
        ASSERT_TRUE(invoices->panel());
        ASSERT_TRUE(invoices->list()->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == invoices->list())
            << "the click leaves the focus on the list";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        letEventsRun();
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].documentID, invoices->panel()->documentID());
        EXPECT_FALSE(asked[0].term.has_value());

        invoices->panel()->run(PanelAction::payment);
        letEventsRun();
        ASSERT_TRUE(store.sheet().has_value());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        letEventsRun();
        EXPECT_EQ(asked.size(), 1U) << "a sheet over the page keeps the keys";
        store.setSheet(std::nullopt);
        letEventsRun();

        DocumentsPage* bills = clickFirstRow(Screen::bills);
        ASSERT_NE(bills, nullptr);
        ASSERT_TRUE(bills->panel());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        letEventsRun();
        EXPECT_EQ(asked.size(), 1U) << "a bill has no printed pages to preview";
    }
}

// An invoice found by its number in Ctrl+K opens on the invoices screen in its panel; the bills
// screen gone to next by Ctrl+K opens on its own list, with no invoice in its panel, and the
// keys on it.
TEST(DocumentWindowTest, AnInvoiceHandedToItsScreenNeverShowsOnTheBillsScreen) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        const Workspace& books = w.store->workspace();
        const auto invoice = std::ranges::find_if(books.documents, [](const BusinessDocument& document) {
            return document.kind == DocumentKind::invoice && !document.isQuote() && !document.number.empty();
        });
        ASSERT_NE(invoice, books.documents.end());
        const Uuid invoiceID = invoice->id;
        pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
        typeText(w.window.get(), QString::fromStdString(invoice->number));
        auto* palette = w.window->findChild<CommandPalette*>();
        ASSERT_NE(palette, nullptr);
        const auto& rows = palette->rows();
        const auto found = std::ranges::find_if(
            rows, [&](const PaletteCommand& row) { return row.action.focusDocumentID == std::optional(invoiceID); });
        ASSERT_NE(found, rows.end()) << "the palette does not find the invoice by its number";
        for (auto step = rows.begin(); step != found; ++step) pressKey(w.window.get(), Qt::Key_Down);
        pressKey(w.window.get(), Qt::Key_Return);
        auto* invoices = qobject_cast<DocumentsPage*>(w.page());
        ASSERT_TRUE(invoices && invoices->panel());
        EXPECT_EQ(invoices->panel()->documentID(), invoiceID);

        ASSERT_TRUE(toScreenInThePalette(w, Screen::bills));
        pressKey(w.window.get(), Qt::Key_Return);
        ASSERT_EQ(w.store->screen(), Screen::bills);
        auto* bills = qobject_cast<DocumentsPage*>(w.page());
        ASSERT_NE(bills, nullptr);
        EXPECT_EQ(bills->panel(), nullptr) << "the bills screen shows the invoice in its panel";
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && bills->isAncestorOf(focus) && isOnScreen(focus)) << "the keys are not on the bills page";
    }
}

} // namespace
} // namespace kelvo::document_screens_test
