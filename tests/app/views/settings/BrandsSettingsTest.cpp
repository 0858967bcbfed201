/*
 * Tests the brands settings page, the brand editor sheet and the plain models behind them. The
 * model tests hand BrandsPage and BrandForm books built in memory and check the returned texts,
 * counts and drafts, with no widget or store involved. The BrandPages tests put such books in an
 * AppStore through over(), open a BrandSheet on its own in a SheetInWindow or through
 * BrandsSettings::edit, and drive it by keys, clicks or direct calls. They read the outcome back
 * from the store: its workspace, alert, confirmation, undo stack or SettingsState. Widgets catch
 * up with the store in settle() or letEventsRun(), so these stand between an action and the checks
 * that rely on the refresh.
 */
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/store/AppStore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/kit/pickers/BrandColorPicker.h"
#include "app/views/settings/BrandSheet.h"
#include "app/views/settings/BrandsSettings.h"
#include "app/views/settings/model/BrandForm.h"
#include "app/views/settings/model/BrandsPage.h"
#include "core/worktools/BrandBook.h"
#include "support/SheetInput.h"
#include "support/WorkspaceBooks.h"
#include "views/settings/SettingsPagesFixture.h"

namespace kelvo::brands_settings_test {
namespace {

using namespace test;

// Each call draws a new id, so two blocks made from the same arguments are still different blocks.
// With no bank, no currency and no note the result is the blank block that the tests below expect
// to count as no bank details.
PaymentDetails block(std::optional<std::string> bank, std::optional<CurrencyCode> currency, std::string note = {}) {
    PaymentDetails made;
    made.id = Uuid::random();
    made.bank = std::move(bank);
    made.currency = std::move(currency);
    made.text = std::move(note);
    return made;
}

// Every other field keeps its default, paymentDetails included, so a brand made here shares the
// business's bank until a test gives it blocks. The id is random, so keep the returned value to
// refer to the brand later.
Brand brandNamed(const std::string& name, const std::string& prefix) {
    Brand brand;
    brand.id = Uuid::random();
    brand.name = name;
    brand.prefix = prefix;
    return brand;
}

// A null brand puts the document in the business's own series. The number is stored as given and
// need not match the brand's prefix, and the fixed issue date lies before the 2026-06-15 that the
// numbering tests pass as the current day.
BusinessDocument invoice(const std::string& number, std::optional<Uuid> brand, DocumentKind kind = DocumentKind::invoice) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.number = number;
    document.issueDate = day("2026-06-01");
    document.brandID = brand;
    return document;
}

// ---- What the page lists ----

TEST(BrandsPageModel, PaymentSummaryNamesBanksWithTheirCurrency) {
    // A part is built from the bank and the currency alone, so a note is left out: the last case
    // has a note and still gives just "(EUR)". Blocks that give no part are skipped before
    // joining, so a blank block in front of BCA leaves no stray comma.
    const struct {
        const char* name;
        std::optional<std::vector<PaymentDetails>> details;
        QString expected;
    } cases[] = {
        {"no list", std::nullopt, QString()},
        {"single currency then any currency",
         std::vector{block("BCA", CurrencyCode::usd()), block("Wise", std::nullopt)},
         QStringLiteral("BCA (USD), Wise")},
        {"a blank block adds nothing", std::vector{block(std::nullopt, std::nullopt), block("BCA", std::nullopt)},
         QStringLiteral("BCA")},
        {"a note alone gives no part", std::vector{block(std::nullopt, std::nullopt, "Pay by card")}, QString()},
        {"currency without bank", std::vector{block(std::nullopt, CurrencyCode::eur(), "IBAN on request")},
         QStringLiteral("(EUR)")},
    };
    for (const auto& c : cases) EXPECT_EQ(BrandsPage::paymentSummary(c.details), c.expected) << c.name;
    // Where paymentSummary returns an empty text, paymentLine returns a sentence to show. A
    // missing list and a list with one blank block must read the same.
    EXPECT_EQ(BrandForm::paymentLine(std::nullopt), "No bank details yet");
    EXPECT_EQ(BrandForm::paymentLine(std::vector{block(std::nullopt, std::nullopt)}), "No bank details yet");
}

TEST(BrandsPageModel, CountsLeaveOutQuotesAndBillsAndUseTheSingularForOne) {
    WorkspaceBooks b;
    const Brand fit = brandNamed("Fit", "FIT-");
    b.books.brands.append(fit);
    // A quote here is a document of kind invoice with a quoteStatus set, so counting by kind alone
    // would take it for an invoice. The bill below is the opposite case, told apart by its kind.
    BusinessDocument quote = invoice("Q-0001", std::nullopt);
    quote.quoteStatus = QuoteStatus::open;
    BusinessDocument brandQuote = invoice("Q-0002", fit.id);
    brandQuote.quoteStatus = QuoteStatus::open;
    for (const BusinessDocument& document :
         {invoice("INV-0001", std::nullopt), invoice("INV-0002", std::nullopt), quote,
          invoice("B-1", std::nullopt, DocumentKind::bill), invoice("FIT-0001", fit.id), brandQuote})
        b.books.documents.append(document);
    const BrandsPage::InvoiceCounts counts = BrandsPage::invoiceCounts(b.books);
    // Of the six documents, the two INV numbers count for the business and FIT-0001 for the brand;
    // the two quotes and the bill count nowhere.
    EXPECT_EQ(counts.of(std::nullopt), 2);
    EXPECT_EQ(counts.of(fit.id), 1);
    // Asking for an id that no document carries must give zero rather than fail, because a newly
    // made brand is in just that position.
    EXPECT_EQ(counts.of(Uuid::random()), 0) << "a brand with no documents";
    EXPECT_EQ(BrandsPage::countText(0), "0 invoices");
    EXPECT_EQ(BrandsPage::countText(1), "1 invoice");
    EXPECT_EQ(BrandsPage::countText(2), "2 invoices");
}

TEST(BrandsPageModel, RowsPutTheBusinessFirstAndSummariseEachSeries) {
    WorkspaceBooks b;
    b.books.name = "Acme";
    b.books.profile.invoiceTemplate = InvoiceTemplate::modern;
    Brand fit = brandNamed("Fit", "FIT-");
    fit.templateDesign = InvoiceTemplate::bold;
    Brand labs = brandNamed("Labs", "LAB-");
    labs.paymentDetails = std::vector{block("Jago", CurrencyCode::usd())};
    b.books.brands.append(fit);
    b.books.brands.append(labs);
    // The one number in the Fit series is 0007, which is what makes the row below announce
    // FIT-0008.
    b.books.documents.append(invoice("FIT-0007", fit.id));
    const std::vector<BrandsPage::Row> rows = BrandsPage::rows(b.books, day("2026-06-15"));
    ASSERT_EQ(rows.size(), 3u);
    // A row without a brand stands for the business itself. The brands come after it in the order
    // in which the books hold them, so rows[1] is Fit and rows[2] is Labs.
    EXPECT_FALSE(rows[0].brand);
    EXPECT_EQ(rows[0].name, "Acme");
    // Without usable bank details the business's summary has no payment part.
    EXPECT_FALSE(rows[0].summary.contains(QStringLiteral("bank")));
    EXPECT_TRUE(rows[0].summary.startsWith(QStringLiteral("Modern · ")));
    // Fit has no blocks of its own, so its summary points to the business by name, while Labs,
    // which has one, ends with its own "Jago (USD)".
    EXPECT_EQ(rows[1].summary, "Bold · FIT-0008 next · same bank as Acme");
    EXPECT_EQ(rows[1].count, "1 invoice");
    EXPECT_TRUE(rows[2].summary.endsWith(QStringLiteral(" · Jago (USD)")));
    EXPECT_EQ(rows[2].count, "0 invoices");

    // Books without brands still list the business, so the page has at least one row.
    WorkspaceBooks none;
    EXPECT_EQ(BrandsPage::rows(none.books, day("2026-06-15")).size(), 1u);
}

TEST(BrandsPageModel, ANewDraftTakesTheBusinessDesign) {
    WorkspaceBooks b;
    Brand draft = BrandsPage::newDraft(b.books);
    // The profile has no design set at this point, and the draft then gets classic. The second
    // draft is made after the profile has changed to modern and must pick that up.
    EXPECT_EQ(draft.templateDesign, InvoiceTemplate::classic);
    EXPECT_TRUE(draft.name.empty());
    EXPECT_TRUE(draft.prefix.empty());
    EXPECT_FALSE(draft.paymentDetails);
    b.books.profile.invoiceTemplate = InvoiceTemplate::modern;
    const Brand other = BrandsPage::newDraft(b.books);
    EXPECT_EQ(other.templateDesign, InvoiceTemplate::modern);
    // Each draft needs an id of its own, since brands are told apart by id and not by name, which
    // is still empty here.
    EXPECT_NE(other.id, draft.id);
}

// ---- The editor's form ----

TEST(BrandEditorForm, ThePrefixFollowsTheNameUntilTypedByHand) {
    BrandForm form = BrandForm::of(brandNamed("", ""));
    std::string typed;
    // The name is passed on letter by letter, as a text field would do it, because the prefix has
    // to follow through each unfinished name. A rename that filled in an empty prefix and nothing
    // else would stick at the suggestion for the first letters.
    for (const char letter : std::string("zudivuv")) {
        typed += letter;
        form.rename(typed);
    }
    EXPECT_EQ(form.draft.prefix, suggestedBrandPrefix("zudivuv"));
    // A prefix that differs from the suggestion for the current name counts as typed by hand, and
    // renaming leaves it alone. Emptying it hands it back to the name, so the rename to "Bloom"
    // fills in "BLO-".
    form.draft.prefix = "ZZ-";
    form.rename("Other");
    EXPECT_EQ(form.draft.prefix, "ZZ-");
    form.draft.prefix.clear();
    form.rename("Bloom");
    EXPECT_EQ(form.draft.prefix, "BLO-");
}

TEST(BrandEditorForm, SaveNeedsANameAndAPrefixWithText) {
    const struct {
        const char* name;
        const char* prefix;
        // Spaces and tabs count as no text in either field, so " \t " is refused in the same way
        // as an empty name.
        bool saves;
    } cases[] = {
        {"Fit", "FIT-", true}, {"", "FIT-", false}, {"Fit", "", false}, {" \t ", "FIT-", false}, {"Fit", "  ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrandForm::of(brandNamed(c.name, c.prefix)).canSave(), c.saves) << c.name << "|" << c.prefix;
}

TEST(BrandEditorForm, TheHintShowsTheNextNumberOfThePrefixAsTyped) {
    WorkspaceBooks b;
    const Brand fit = brandNamed("Fit", "FIT-");
    b.books.brands.append(fit);
    // This number belongs to the business, not to Fit. The hint for Fit must still pass over it,
    // because a number carried anywhere in the books is taken.
    b.books.documents.append(invoice("NEW-0001", std::nullopt));
    BrandForm form = BrandForm::of(fit);
    // Without a prefix there is no series to number, so the hint falls back to a general sentence
    // instead of showing a bare number.
    form.draft.prefix.clear();
    EXPECT_EQ(form.nextHint(b.books, day("2026-06-15")), "Each brand numbers its own invoices.");
    // A number already carried is passed over, before anything is saved.
    form.draft.prefix = "NEW-";
    EXPECT_EQ(form.nextHint(b.books, day("2026-06-15")), "Next invoice: NEW-0002");
    // Working out the hint must not write the unsaved prefix into the books; the stored brand
    // still has its old one.
    EXPECT_EQ(b.books.brands[0].prefix, "FIT-");
}

TEST(BrandEditorForm, BankDetailsOfItsOwnAreChosenAddedAndDroppedOnSave) {
    BrandForm form = BrandForm::of(brandNamed("Fit", "FIT-"));
    EXPECT_FALSE(form.ownBank);
    // The first switch to a bank of its own creates one block, so there is something to fill in at
    // once. It names no currency, which leaves USD and EUR both free for the blocks added below.
    form.chooseOwnBank();
    ASSERT_TRUE(form.draft.paymentDetails);
    ASSERT_EQ(form.draft.paymentDetails->size(), 1u);
    EXPECT_FALSE(form.draft.paymentDetails->front().currency);
    // The new block goes to the first choice no block names; none once all are named.
    form.addBlock({CurrencyCode::usd(), CurrencyCode::eur()});
    form.addBlock({CurrencyCode::usd(), CurrencyCode::eur()});
    form.addBlock({CurrencyCode::usd(), CurrencyCode::eur()});
    // The four blocks are the one made by chooseOwnBank, then USD, then EUR, then one without a
    // currency because both choices are taken by that time.
    ASSERT_EQ(form.draft.paymentDetails->size(), 4u);
    EXPECT_EQ((*form.draft.paymentDetails)[1].currency, CurrencyCode::usd());
    EXPECT_EQ((*form.draft.paymentDetails)[2].currency, CurrencyCode::eur());
    EXPECT_FALSE((*form.draft.paymentDetails)[3].currency);
    // Choosing again keeps the blocks; the business's bank keeps them in the form, not on save.
    form.chooseOwnBank();
    EXPECT_EQ(form.draft.paymentDetails->size(), 4u);
    form.chooseBusinessBank();
    EXPECT_EQ(form.draft.paymentDetails->size(), 4u);
    // saved() is the brand as it would be stored, while form.draft still holds all four blocks.
    // Dropping them in one and not in the other lets the user switch back and forth before saving
    // without losing what was entered.
    EXPECT_FALSE(form.saved().paymentDetails);

    Brand banked = brandNamed("Labs", "LAB-");
    banked.paymentDetails = std::vector{block("Jago", std::nullopt)};
    EXPECT_TRUE(BrandForm::of(banked).ownBank);
    // Whether a brand starts out with its own bank depends on what the blocks contain and not on
    // the list being there: one blank block counts as none.
    banked.paymentDetails = std::vector{block(std::nullopt, std::nullopt)};
    EXPECT_FALSE(BrandForm::of(banked).ownBank);
}

TEST(BrandEditorForm, TheDeleteMessageFollowsTheCount) {
    // With no invoices nothing is moved, so the message mentions neither the business nor
    // Activity. One invoice takes a singular sentence without a figure, and larger counts state
    // the number.
    EXPECT_EQ(BrandForm::deleteMessage(0, "Acme"), "It has no invoices yet.");
    EXPECT_EQ(BrandForm::deleteMessage(1, "Acme"),
              "Its invoice moves to Acme and keeps its number. You can undo this in Activity.");
    EXPECT_EQ(BrandForm::deleteMessage(3, "Acme"),
              "Its 3 invoices move to Acme and keep their numbers. You can undo this in Activity.");
}

// ---- The page and its sheet over a store ----

// The page in a window of its own, so that its sheet has a layer to open on.
class BrandPages : public SettingsPages {
protected:
    // The window owns the page as its parent, so the returned pointer dies with window_, at the
    // next call of shown() or when a test resets it. The events are run before returning, so a
    // sheet that the page opens by itself is already there.
    BrandsSettings* shown(AppStore& store) {
        window_ = std::make_unique<QWidget>();
        window_->resize(1000, 900);
        auto* page = new BrandsSettings(store, context_, window_.get());
        window_->show();
        settle();
        return page;
    }
    // Declared before window_ so that it is destroyed after it: the page inside the window was
    // given this context and must go first.
    ViewContext context_;
    std::unique_ptr<QWidget> window_;
};

TEST_F(BrandPages, ARequestFromAnotherScreenOpensThatBrandOnceAndIsConsumed) {
    WorkspaceBooks b;
    const Brand fit = brandNamed("Fit", "FIT-");
    b.books.brands.append(fit);
    // The first request names a brand in the books, the second an id that no brand has.
    for (const std::optional<Uuid>& requested : {std::optional<Uuid>(fit.id), std::optional<Uuid>(Uuid::random())}) {
        // The page of the previous round still refers to the store it was given, so its window is
        // dropped before over() is called for the next round.
        window_.reset();
        AppStore& store = over(b.books);
        // The request is placed before the page exists, as when another screen asks for the brand
        // and then opens the settings. The page has to look for it when it comes up and cannot
        // count on a later change.
        store.editState<SettingsState>([&](SettingsState& state) { state.brandToEdit = requested; });
        BrandsSettings* page = shown(store);
        // The request must be gone in both rounds, also when its brand does not exist. Left in the
        // state, it could act again the next time the page is opened.
        EXPECT_FALSE(store.state<SettingsState>().brandToEdit);
        // An optional equals a plain id when it holds that id, so this expects a sheet in the
        // first round and none in the second.
        EXPECT_EQ(page->sheet() != nullptr, requested == fit.id);
        if (page->sheet()) {
            EXPECT_EQ(page->sheet()->form().draft.id, fit.id);
        }
    }
}

TEST_F(BrandPages, ANewBrandIsSavedInOneStepAndARefusedOneKeepsTheSheet) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        WorkspaceBooks b;
        b.books.name = "Acme";
        b.books.brands.append(brandNamed("Fit", "FIT-"));
        AppStore& store = over(b.books);
        bool closed = false;
        // The draft is not in the books yet. The sheet reports through the callback that it wants
        // to close, so `closed` tells an accepted save from a refused one.
        auto* sheet = new BrandSheet(store, BrandsPage::newDraft(store.workspace()), [&closed] { closed = true; });
        SheetInWindow shown(sheet, size.size);
        // isVisibleTo asks whether the button itself is hidden within the sheet, independent of
        // whether the window is showing. A brand that is not stored has nothing to delete.
        EXPECT_FALSE(sheet->deleteButton()->isVisibleTo(sheet));
        EXPECT_FALSE(sheet->saveButton()->isEnabled());
        EXPECT_TRUE(isOnScreen(sheet->saveButton()));
        // "fit" differs from the stored "Fit" in case alone, and its suggested prefix is the
        // stored one too. The form still enables Save, since it checks no more than that both
        // texts are there; the clash comes out at saving.
        typeKeyByKey(sheet->nameField()->editor(), QStringLiteral("fit"));
        EXPECT_EQ(sheet->nameField()->editor()->text(), "fit");
        EXPECT_TRUE(sheet->nameField()->editor()->hasFocus());
        EXPECT_EQ(sheet->prefixField()->editor()->text(), "FIT-") << "the prefix follows the name";
        EXPECT_TRUE(sheet->saveButton()->isEnabled());
        // The name is taken: the store shows its alert and the sheet keeps what was typed.
        QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
        letEventsRun();
        EXPECT_FALSE(closed);
        EXPECT_EQ(store.workspace().brands.size(), 1u);
        EXPECT_EQ(sheet->nameField()->editor()->text(), "fit");
        ASSERT_TRUE(store.alert());
        // The alert is put away before typing goes on, as a user would do, so the second attempt
        // starts without the first one's message.
        store.setAlert(std::nullopt);

        // The prefix was still the suggestion, so it follows the new name.
        typeKeyByKey(sheet->nameField()->editor(), QStringLiteral("Bloom"));
        EXPECT_EQ(sheet->prefixField()->editor()->text(), "BLO-");
        QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
        letEventsRun();
        EXPECT_TRUE(closed);
        // The accepted brand is added behind the existing one, hence index 1 below. The refused
        // attempt must have left nothing, or there would be three.
        ASSERT_EQ(store.workspace().brands.size(), 2u);
        EXPECT_EQ(store.workspace().brands[1].name, "Bloom");
        EXPECT_EQ(store.workspace().brands[1].prefix, "BLO-");
    }
}

// Every field typed key by key shows what was typed and keeps the focus; Save writes the edits
// onto the brand as the books hold it then, so what an agent changed meanwhile in a field the
// sheet did not edit stays.
TEST_F(BrandPages, TypedFieldsShowAndSaveWhatWasTypedOverTheBrandAsItIsNow) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        WorkspaceBooks b;
        b.books.name = "Acme";
        Brand fit = brandNamed("Fit", "FIT-");
        fit.color = "#6D7CF0";
        // The sheet is opened with this website and never edits it. It is the old value that must
        // not come back when the sheet is saved after the agent's change.
        fit.website = "fit.example";
        b.books.brands.append(fit);
        AppStore& store = over(b.books);
        bool closed = false;
        auto* sheet = new BrandSheet(store, fit, [&closed] { closed = true; });
        SheetInWindow shown(sheet, size.size);
        // The brand has a name and a prefix, so the form could be saved, but it equals what is
        // stored. Save needs a difference as well as valid texts.
        EXPECT_FALSE(sheet->saveButton()->isEnabled()) << "nothing to save yet";
        EXPECT_TRUE(sheet->deleteButton()->isVisibleTo(sheet));

        const struct {
            const char* field;
            const char* typed;
        } typing[] = {
            {"brandName", "Fit Studio"},
            {"brandPrefix", "FS-"},
        };
        for (const auto& t : typing) {
            auto* field = shown.find<TextField>(t.field);
            ASSERT_TRUE(field) << t.field;
            typeKeyByKey(field->editor(), QString::fromUtf8(t.typed));
            EXPECT_EQ(field->editor()->text(), QString::fromUtf8(t.typed)) << t.field;
            EXPECT_TRUE(field->editor()->hasFocus()) << t.field;
            // The caret has to stand behind the last letter, or the next key would land in the
            // wrong place.
            EXPECT_EQ(field->editor()->cursorPosition(), field->editor()->text().size()) << t.field;
        }
        // The phone field is found by its accessible name, which also checks that the label is
        // passed on to assistive tools. If no field has that name the search returns end(), and
        // the assertion below stops the test before the iterator is used.
        const QList<TextField*> fields = sheet->findChildren<TextField*>();
        auto phone = std::find_if(fields.begin(), fields.end(), [](TextField* field) {
            return field->editor()->accessibleName() == QStringLiteral("Phone");
        });
        ASSERT_NE(phone, fields.end()) << "the phone field is named by its label";
        typeKeyByKey((*phone)->editor(), QStringLiteral("+62 21 555"));
        EXPECT_EQ((*phone)->editor()->text(), "+62 21 555");
        EXPECT_TRUE((*phone)->editor()->hasFocus());
        auto* hex = shown.find<QLineEdit>("brandColorHex");
        ASSERT_TRUE(hex);
        typeKeyByKey(hex, QStringLiteral("#3366CC"));
        EXPECT_EQ(hex->text(), "#3366CC");
        EXPECT_TRUE(hex->hasFocus());
        EXPECT_TRUE(sheet->saveButton()->isEnabled());
        EXPECT_TRUE(isOnScreen(sheet->saveButton()));

        // Meanwhile an agent changes the website and the footer of the stored brand.
        ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&fit](Workspace& books) {
            // The stored brand is looked up by id, copied, changed and put back at its place.
            // Working from the captured `fit` instead would write the sheet's starting values over
            // the stored ones.
            for (std::size_t at = 0; at < books.brands.size(); ++at) {
                if (books.brands[at].id != fit.id) continue;
                Brand changed = books.brands[at];
                changed.website = "fitstudio.example";
                changed.footer = "Thank you";
                books.brands.replace(at, changed);
            }
        }));
        letEventsRun();
        EXPECT_EQ(hex->text(), "#3366CC") << "a refresh of the books leaves the typing alone";

        QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
        letEventsRun();
        EXPECT_TRUE(closed);
        ASSERT_EQ(store.workspace().brands.size(), 1u);
        // Name, prefix, phone and colour come from the sheet, website and footer from the stored
        // brand. Had the sheet written its whole draft, the website would be "fit.example" again
        // and the footer would be lost.
        const Brand& saved = store.workspace().brands[0];
        EXPECT_EQ(saved.name, "Fit Studio");
        EXPECT_EQ(saved.prefix, "FS-");
        EXPECT_EQ(saved.phone, std::string("+62 21 555"));
        EXPECT_EQ(saved.color, std::string("#3366CC"));
        EXPECT_EQ(saved.website, std::string("fitstudio.example")) << "the agent's change stays";
        EXPECT_EQ(saved.footer, std::string("Thank you"));
    }
}

TEST_F(BrandPages, ABrandDeletedWhileItsSheetIsOpenIsNotMadeAgain) {
    WorkspaceBooks b;
    const Brand fit = brandNamed("Fit", "FIT-");
    b.books.brands.append(fit);
    AppStore& store = over(b.books);
    bool closed = false;
    auto* sheet = new BrandSheet(store, fit, [&closed] { closed = true; });
    SheetInWindow shown(sheet, windowSizes[0].size);
    typeKeyByKey(sheet->nameField()->editor(), QStringLiteral("Fit Studio"));
    // The callback passed above does no more than set a flag, so the sheet still exists for the
    // click below even if it has already asked to close.
    ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&fit](Workspace& books) { deleteBrand(books, fit.id); }));
    letEventsRun();
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    letEventsRun();
    // Save has to look the brand up again by id. Treating a missing id as a new brand would bring
    // back what the agent has deleted.
    EXPECT_TRUE(store.workspace().brands.empty());
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->message, "That record is no longer in the books, so its editor was closed.");
    // A taken name leaves the sheet open for another try, but here there is no record left to
    // edit, so the sheet closes along with the alert.
    EXPECT_TRUE(closed);
}

// Long names are cut or wrapped inside the editor: the bank choice cards name the business and
// must not widen the sheet past its width.
TEST_F(BrandPages, LongNamesKeepTheEditorInsideItsSheet) {
    WorkspaceBooks b;
    b.books.name = "PT Kelvo Studio Kreatif Nusantara · Pembukuan Uji Beban dan Kasus Terburuk";
    const Brand wide = brandNamed(
        "Studio Satu Rupa untuk Identitas Visual, Kemasan, dan Film Pendek bagi Usaha Kecil dan Menengah", "SS-");
    b.books.brands.append(wide);
    AppStore& store = over(b.books);
    BrandsSettings* page = shown(store);
    page->edit(wide);
    BrandSheet* sheet = page->sheet();
    ASSERT_TRUE(sheet);
    // The minimum width is checked rather than the actual one, because a layout cannot make a card
    // narrower than that. A label that asked for its full text would push this figure, and the
    // sheet with it, far beyond 300.
    for (const char* name : {"brandSameBank", "brandOwnBank"}) {
        const QWidget* card = sheet->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(card) << name;
        EXPECT_LT(card->minimumSizeHint().width(), 300) << name;
    }
}

TEST_F(BrandPages, DeletingAsksFirstAndMovesTheInvoicesToTheBusiness) {
    WorkspaceBooks b;
    b.books.name = "Acme";
    const Brand fit = brandNamed("Fit", "FIT-");
    b.books.brands.append(fit);
    b.books.documents.append(invoice("FIT-0001", fit.id));
    AppStore& store = over(b.books);
    BrandsSettings* page = shown(store);
    page->edit(fit);
    ASSERT_TRUE(page->sheet());
    EXPECT_TRUE(page->sheet()->deleteButton()->isVisibleTo(page->sheet()));
    // Asking leaves a confirmation in the store and changes nothing yet, which is why one brand is
    // still counted below.
    page->sheet()->askDelete();
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->title, "Delete Fit?");
    EXPECT_EQ(store.confirmation()->message,
              "Its invoice moves to Acme and keeps its number. You can undo this in Activity.");
    EXPECT_EQ(store.workspace().brands.size(), 1u);
    // Running the action stands for the user's yes.
    store.confirmation()->action();
    settle();
    EXPECT_TRUE(store.workspace().brands.empty());
    // An empty brandID hands the invoice to the business. Its number keeps the FIT- prefix of the
    // deleted brand, because the number of an existing invoice must not change.
    EXPECT_FALSE(store.workspace().documents[0].brandID);
    EXPECT_EQ(store.workspace().documents[0].number, "FIT-0001");
    EXPECT_FALSE(page->sheet());
}

TEST_F(BrandPages, TheDesignButtonSavesThenOpensTheBrandsDesign) {
    WorkspaceBooks b;
    const Brand fit = brandNamed("Fit", "FIT-");
    b.books.brands.append(fit);
    AppStore& store = over(b.books);
    BrandsSettings* page = shown(store);
    page->edit(fit);
    ASSERT_TRUE(page->sheet());
    const QList<TextField*> fields = page->sheet()->findChildren<TextField*>();
    auto phone = std::find_if(fields.begin(), fields.end(), [](TextField* field) {
        return field->editor()->accessibleName() == QStringLiteral("Phone");
    });
    ASSERT_NE(phone, fields.end()) << "the phone field is named by its label";
    EXPECT_TRUE(typesAndKeeps(*phone, QStringLiteral("+62 21")));
    settle();
    // The argument true asks to go on to the design after saving; the colour test below passes
    // false to save and no more. The return value tells whether the brand was stored.
    EXPECT_TRUE(page->sheet()->save(true));
    EXPECT_EQ(store.workspace().brands[0].phone, std::string("+62 21"));
    // Both the brand and the section have to be set: without the brand the design section would
    // open for the business.
    EXPECT_EQ(store.state<SettingsState>().invoiceDesignBrand, fit.id);
    EXPECT_EQ(store.state<SettingsState>().settingsSection, SettingsSection::invoiceDesign);
}

TEST_F(BrandPages, TheColourPickerOffersTheLogosColoursAndSavesInOneUndoableStep) {
    WorkspaceBooks b;
    Brand fit = brandNamed("Fit", "FIT-");
    // This colour occurs nowhere in the logo, so the suggestions checked below cannot have come
    // from the brand's current colour.
    fit.color = "#6D7CF0";
    // A logo of a larger coral area and a smaller teal one, under the sampling side of the scan.
    QImage logo(90, 40, QImage::Format_ARGB32);
    // The whole image is filled with teal and then 54 of its 90 columns are painted coral, which
    // leaves 2160 coral pixels against 1440 teal ones. The larger area has to come first in the
    // suggestions.
    logo.fill(QColor(0x2B, 0xB3, 0xB1));
    QPainter painter(&logo);
    painter.fillRect(QRect(0, 0, 54, 40), QColor(0xE8, 0x68, 0x4A));
    // The painter must be finished before the image is read for encoding.
    painter.end();
    fit.logoPNG = LogoProcessing::asData(*LogoProcessing::encoded(logo));
    b.books.brands.append(fit);
    AppStore& store = over(b.books);
    BrandsSettings* page = shown(store);
    page->edit(fit);
    BrandSheet* sheet = page->sheet();
    ASSERT_TRUE(sheet);
    BrandColorPicker* picker = sheet->colorPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->props().hex, std::string("#6D7CF0"));
    EXPECT_EQ(picker->suggested(), (std::vector<std::string>{"#E8684A", "#2BB3B1"}));

    // A typed colour changes the edited brand only; saving writes it as one step.
    const int undoBefore = store.undoGroup()->activeStack()->count();
    // setText sends no key presses, so commit() is called to take the text over. The missing # and
    // the small letters are made good on the way: "e5a33a" becomes "#E5A33A".
    picker->field()->setText(QStringLiteral("e5a33a"));
    picker->commit();
    settle();
    EXPECT_EQ(sheet->form().draft.color, std::string("#E5A33A"));
    EXPECT_EQ(store.workspace().brands[0].color, std::string("#6D7CF0")) << "nothing is stored before saving";
    EXPECT_EQ(picker->props().hex, std::string("#E5A33A")) << "the picker shows the colour picked";
    EXPECT_TRUE(sheet->save(false));
    settle();
    EXPECT_EQ(store.workspace().brands[0].color, std::string("#E5A33A"));
    EXPECT_EQ(store.undoGroup()->activeStack()->count(), undoBefore + 1);
    // One undo has to bring back the old colour, which it would not if the pick and the save had
    // been stored as two steps.
    store.undoGroup()->undo();
    EXPECT_EQ(store.workspace().brands[0].color, std::string("#6D7CF0"));
}

TEST_F(BrandPages, AColourTypedInTheHexFieldIsWhatTheSaveButtonStores) {
    // What the field shows when Save is clicked is what is stored, with no Return pressed; a text
    // that reads as no colour leaves the colour as it was and the field shows it again.
    const struct {
        const char* typed;
        // The colour expected in the books afterwards. For "#33" it is the brand's starting
        // colour, since that text is too short to be one.
        const char* stored;
    } cases[] = {
        {"3366cc", "#3366CC"},
        {" #3366CC", "#3366CC"},
        {"#33", "#6D7CF0"},
    };
    for (const WindowSize& size : windowSizes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + c.typed);
            // Each round starts from new books, because a successful save changes the stored
            // colour that the next case takes as its starting point.
            WorkspaceBooks b;
            Brand fit = brandNamed("Fit", "FIT-");
            fit.color = "#6D7CF0";
            b.books.brands.append(fit);
            AppStore& store = over(b.books);
            bool closed = false;
            auto* sheet = new BrandSheet(store, fit, [&closed] { closed = true; });
            SheetInWindow shown(sheet, size.size);
            auto* hex = shown.find<QLineEdit>("brandColorHex");
            ASSERT_TRUE(hex);
            typeKeyByKey(hex, QString::fromUtf8(c.typed));
            EXPECT_EQ(hex->text(), QString::fromUtf8(c.typed)) << "the field shows what was typed";
            EXPECT_TRUE(hex->hasFocus());
            EXPECT_EQ(hex->cursorPosition(), hex->text().size());
            // In the least window the sheet does not yet fit its footer into the window's room;
            // the click below still reaches the button.
            EXPECT_TRUE(isOnScreen(sheet->saveButton()));
            // A text that reads as no colour changes nothing, so there is nothing to save.
            const bool changes = std::string(c.stored) != "#6D7CF0";
            // For "#33" the button is disabled, so the click below has no effect: the sheet stays
            // open and the stored colour is untouched.
            EXPECT_EQ(sheet->saveButton()->isEnabled(), changes);
            QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
            letEventsRun();
            EXPECT_EQ(closed, changes);
            EXPECT_EQ(store.workspace().brands[0].color, std::string(c.stored));
        }
    }
}

} // namespace
} // namespace kelvo::brands_settings_test
