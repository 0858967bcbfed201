/*
 * Tests the business settings page and the blocks around it: payment details, danger zone,
 * workspace access and chat history. The first group calls the page models directly on a profile,
 * books or preferences and checks what they return or change. The second builds the widgets over a
 * store, types into them or calls their methods, and reads the result from the books, the
 * preferences or the SettingsState; this page has no save step, so each keystroke goes straight to
 * the store. The last tests open the blocks through SettingsScreen and measure the business and
 * brands pages beside an open chat. settle() runs before a check that depends on the widgets
 * having followed the store.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "app/store/RecentWorkspace.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/settings/AgentUsageSettings.h"
#include "app/views/settings/AgentsSettings.h"
#include "app/views/settings/BrandSheet.h"
#include "app/views/settings/BrandsSettings.h"
#include "app/views/settings/BusinessSettings.h"
#include "app/views/settings/DangerZone.h"
#include "app/views/settings/PaymentDetailsCard.h"
#include "app/views/settings/SettingsScreen.h"
#include "app/views/settings/WorkspaceAccessSettings.h"
#include "app/views/settings/model/BusinessPage.h"
#include "app/views/settings/model/ChatHistoryPage.h"
#include "app/views/settings/model/DangerZonePage.h"
#include "app/views/settings/model/PaymentBlockText.h"
#include "app/views/settings/model/WorkspaceAccessPage.h"
#include "core/agent/AgentToolbox.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"
#include "views/settings/SettingsPagesFixture.h"

namespace kelvo::business_settings_test {
namespace {

using namespace test;

// Everything apart from the id and the currency stays unset, so such a block has nothing to print
// until a test fills in a bank or a note.
PaymentDetails block(std::optional<CurrencyCode> currency) {
    PaymentDetails made;
    made.id = Uuid::random();
    made.currency = std::move(currency);
    return made;
}

// Types `typed` over the whole text of `field`, as the user would (an empty text clears it).
void typeOver(TextField* field, const QString& typed) {
    QLineEdit* editor = field->editor();
    // With the whole text selected, the first key replaces it instead of adding to it.
    editor->selectAll();
    // keyClicks sends nothing for an empty text, so clearing takes a real key press on the
    // selection.
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, typed);
}

// ---- What the business page writes and shows, without a display ----

TEST(BusinessPageModel, TypedTextsAndNames) {
    // The two functions treat blanks differently. storedText turns the empty text alone into no
    // value and keeps anything else exactly as typed, while acceptsName also refuses texts made of
    // nothing but spaces, tabs, line breaks or wide and no-break spaces. Neither trims: " Acme "
    // is accepted as a name and stored with its spaces.
    const struct {
        const char* typed;
        std::optional<std::string> stored;
        bool nameKept;
    } cases[] = {
        {"", std::nullopt, false},
        {" ", std::string(" "), false},
        {"   ", std::string("   "), false},
        {"\t ", std::string("\t "), false},
        {"\n", std::string("\n"), false},
        {"\r\n\n", std::string("\r\n\n"), false},
        {"\u00a0\u2003", std::string("\u00a0\u2003"), false},
        {"\nAcme", std::string("\nAcme"), true},
        {" Acme ", std::string(" Acme "), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BusinessPage::storedText(QString::fromUtf8(c.typed)), c.stored) << c.typed;
        EXPECT_EQ(BusinessPage::acceptsName(QString::fromUtf8(c.typed)), c.nameKept) << c.typed;
    }
}

TEST(BusinessPageModel, AnAddedBlockTakesTheFirstCurrencyNoBlockNames) {
    const std::vector<CurrencyCode> choices{CurrencyCode::usd(), CurrencyCode::eur()};
    // The first block gets no currency, so that it serves them all. After that the first choice
    // not yet named is taken: with USD shown the result is EUR, and with both shown, in whichever
    // order, it is none. Having no choices at all gives none as well.
    const struct {
        std::vector<PaymentDetails> shown;
        std::vector<CurrencyCode> choices;
        std::optional<CurrencyCode> expected;
    } cases[] = {
        {{}, choices, std::nullopt},
        {{block(std::nullopt)}, choices, CurrencyCode::usd()},
        {{block(CurrencyCode::usd())}, choices, CurrencyCode::eur()},
        {{block(CurrencyCode::eur()), block(CurrencyCode::usd())}, choices, std::nullopt},
        {{block(CurrencyCode::usd())}, {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BusinessPage::addedCurrency(c.shown, c.choices), c.expected);

    BusinessProfile profile;
    // The profile starts without a list, so addBlock has to create one before adding to it. It
    // returns the new block's id, by which the caller can find it again.
    const Uuid first = BusinessPage::addBlock(profile, {}, choices);
    ASSERT_TRUE(profile.paymentDetails);
    ASSERT_EQ(profile.paymentDetails->size(), 1u);
    const PaymentDetails& added = profile.paymentDetails->front();
    EXPECT_EQ(added.id, first);
    EXPECT_FALSE(added.currency);
    EXPECT_TRUE(added.text.empty());
    // The fields must be unset and not hold empty texts, because the pages treat a missing value
    // as nothing entered.
    EXPECT_FALSE(added.bank || added.accountName || added.accountNumber || added.code);
}

TEST(BusinessPageModel, BlocksAreEditedByIdAndAnEmptiedListStaysAList) {
    BusinessProfile profile;
    const PaymentDetails one = block(CurrencyCode::usd());
    // The same block stands in the list twice, so both entries share one id. Editing reaches the
    // first of them and leaves the second alone, whereas removing takes both out.
    profile.paymentDetails = std::vector<PaymentDetails>{one, one};
    // An id that is not in the list changes nothing and adds no block.
    BusinessPage::editBlock(profile, Uuid::random(), [](PaymentDetails& b) { b.bank = "Elsewhere"; });
    EXPECT_FALSE((*profile.paymentDetails)[0].bank);
    BusinessPage::editBlock(profile, one.id, [](PaymentDetails& b) { b.bank = "Mercury"; });
    EXPECT_EQ((*profile.paymentDetails)[0].bank, std::string("Mercury"));
    EXPECT_FALSE((*profile.paymentDetails)[1].bank);
    BusinessPage::removeBlock(profile, one.id);
    // A list that has been emptied is still there, which is not the same as a profile that never
    // had one. The profile without a list further down must stay without one after the same two
    // calls.
    ASSERT_TRUE(profile.paymentDetails);
    EXPECT_TRUE(profile.paymentDetails->empty());

    BusinessProfile none;
    BusinessPage::editBlock(none, one.id, [](PaymentDetails& b) { b.bank = "x"; });
    BusinessPage::removeBlock(none, one.id);
    EXPECT_FALSE(none.paymentDetails);
}

TEST(BusinessPageModel, TheLetterheadPrintsAsTheMainBrand) {
    WorkspaceBooks b;
    b.books.name = "Acme";
    // Without a legal name the name of the books heads the letter.
    EXPECT_EQ(BusinessPage::letterheadName(b.books), "Acme");
    EXPECT_TRUE(BusinessPage::letterheadLines(b.books).empty());
    BusinessProfile& profile = b.books.profile;
    profile.legalName = "Acme Holdings Ltd";
    // The address is split at its line breaks, the blank line is dropped and the spaces around
    // "Springfield" are trimmed. That gives two lines, and with one for phone and email and one
    // for the tax number there are four.
    profile.address = "1 Main Street\n\n  Springfield  ";
    profile.phone = "+1 555 0100";
    profile.email = "billing@acme.example";
    profile.taxID = "12-345";
    EXPECT_EQ(BusinessPage::letterheadName(b.books), "Acme Holdings Ltd");
    std::vector<QString> lines = BusinessPage::letterheadLines(b.books);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Springfield");
    EXPECT_EQ(lines[2], "+1 555 0100 · billing@acme.example");
    EXPECT_TRUE(lines[3].startsWith("Tax")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains("12-345"));
    // Turning the tax number off removes its line although the number itself is still in the
    // profile. Without a phone the contact line is the email alone, with no separator in front,
    // which leaves three lines.
    profile.taxIDOnInvoices = false;
    profile.phone.reset();
    lines = BusinessPage::letterheadLines(b.books);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "billing@acme.example");
}

TEST(BusinessPageModel, TheNextInvoiceNumberFollowsTheSeries) {
    WorkspaceBooks b;
    b.books.numbering.invoices.prefix = "FAC-";
    b.books.numbering.invoices.next = 42;
    const std::optional<QString> line = BusinessPage::invoiceNumbersLine(b.books, day("2026-06-15"));
    ASSERT_TRUE(line);
    // The checks look for the prefix and the number separately, so they hold however the number is
    // padded and whatever words surround it.
    EXPECT_TRUE(line->contains("FAC-")) << line->toStdString();
    EXPECT_TRUE(line->contains("42")) << line->toStdString();
}

TEST(PaymentBlockModel, HintAndWhatPrints) {
    // The block without a currency is described as the fallback, which is why the first block on a
    // page is created without one.
    EXPECT_EQ(PaymentBlockText::currencyHint(std::nullopt), "Used when a currency has no block of its own");
    EXPECT_EQ(PaymentBlockText::currencyHint(CurrencyCode::eur()), "Used on invoices in EUR");

    PaymentDetails details = block(std::nullopt);
    EXPECT_FALSE(PaymentBlockText::preview(details).shown);
    // Blanks alone do not print. A bank of three spaces and a note of blanks and a line break must
    // leave the preview hidden, just as an untouched block does.
    details.bank = "   ";
    details.text = " \n ";
    EXPECT_FALSE(PaymentBlockText::preview(details).shown);
    details.bank = "Mercury";
    details.accountNumber = "2048 7731";
    PaymentBlockText::Preview shown = PaymentBlockText::preview(details);
    ASSERT_TRUE(shown.shown);
    // There is a line for the bank and one for the account number, in that order; fields that are
    // not set take up no line. The blank note from above is still in place and must not appear as
    // a note.
    ASSERT_EQ(shown.lines.size(), 2u);
    EXPECT_EQ(shown.lines[0], std::make_pair(QString("Bank"), QString("Mercury")));
    EXPECT_EQ(shown.lines[1].first, "Account number");
    EXPECT_FALSE(shown.note);
    details.text = "Quote the invoice number.\nThank you.";
    // The line break inside the note has to survive, since the note is shown as the user laid it
    // out.
    EXPECT_EQ(PaymentBlockText::preview(details).note, QString("Quote the invoice number.\nThank you."));
}

TEST(DangerZoneModel, OnlyBooksWithAFileAndTheirNameInMemory) {
    WorkspaceBooks b;
    b.books.name = "Renamed in memory";
    // Books that live in memory alone have no file to remove from the list or move to the trash,
    // so there is no entry for them.
    EXPECT_FALSE(DangerZonePage::openEntry(std::nullopt, b.books));
    // The file is called "Old name" while the open books have been renamed. The entry takes its
    // path from the file and its name from memory, so that the user is asked about the name on
    // screen.
    const std::optional<RecentWorkspace> entry =
        DangerZonePage::openEntry(WorkspaceFile(std::filesystem::path("/tmp/Old name.kelvo")), b.books);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->url, std::filesystem::path("/tmp/Old name.kelvo"));
    EXPECT_EQ(entry->summary.name, "Renamed in memory");
    EXPECT_EQ(DangerZonePage::header(b.books), "For these books: Renamed in memory");
    EXPECT_TRUE(DangerZonePage::trashRow().red);
    EXPECT_FALSE(DangerZonePage::removeRow().red);
}

TEST(WorkspaceAccessModel, StoredValuesMarkTheirChoiceAndOthersNone) {
    // The preferences are kept in a temporary folder, so the test starts with none stored and does
    // not touch those of the user. The folder is declared first and so outlives the object that
    // writes into it.
    TempFolder folder;
    Preferences preferences(folder.path() / "preferences.json");
    const std::vector<WorkspaceAccessPage::Option>& options = WorkspaceAccessPage::options();
    ASSERT_EQ(options.size(), 3u);
    // A fresh computer: all in my list, ask first, all tools.
    EXPECT_EQ(WorkspaceAccessPage::chosen(options[0], preferences), 1u);
    EXPECT_EQ(WorkspaceAccessPage::chosen(options[1], preferences), 1u);
    EXPECT_EQ(WorkspaceAccessPage::chosen(options[2], preferences), 0u);
    // A stored value of the wrong type counts as not stored, and the default stays marked: the
    // text "no" for the yes/no option gives 1, and so does the number 3.0 for the second option. A
    // text that matches no choice marks none, as with "sometimes" and "few".
    const struct {
        std::size_t option;
        JSONValue stored;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {0, JSONValue(false), 0u},
        {0, JSONValue("no"), 1u},
        {1, JSONValue("allow"), 2u},
        {1, JSONValue("sometimes"), std::nullopt},
        {1, JSONValue(3.0), 1u},
        {2, JSONValue("essential"), 1u},
        {2, JSONValue("few"), std::nullopt},
    };
    for (const auto& c : cases) {
        preferences.set(options[c.option].key, c.stored);
        EXPECT_EQ(WorkspaceAccessPage::chosen(options[c.option], preferences), c.chosen) << options[c.option].key;
        // The value is removed after each case, so that no case can pass on what an earlier one
        // stored under the same key.
        preferences.remove(options[c.option].key);
    }
    // Each label counts the two workspace tools listed in front of the toolbox's.
    EXPECT_EQ(WorkspaceAccessPage::allToolCount(), AgentToolbox::specs().size() + 2);
    EXPECT_EQ(WorkspaceAccessPage::essentialToolCount(),
              AgentToolbox::specs(AgentToolbox::ToolSet::essential).size() + 2);
    EXPECT_EQ(WorkspaceAccessPage::label(options[2].choices[0]),
              QString("All · %1").arg(WorkspaceAccessPage::allToolCount()));
}

TEST(ChatHistoryModel, LengthsAndTheQuestion) {
    // The result is a position in the list of lengths: 90 days is at 1, 365 at 2 and 0 at 3. A
    // length that is not offered, such as 45, marks none and is not rounded to a neighbour.
    EXPECT_EQ(ChatHistoryPage::chosen(90), 1u);
    EXPECT_EQ(ChatHistoryPage::chosen(0), 3u);
    EXPECT_EQ(ChatHistoryPage::chosen(365), 2u);
    EXPECT_FALSE(ChatHistoryPage::chosen(45));
    bool cleared = false;
    const Confirmation question = ChatHistoryPage::clearQuestion([&cleared] { cleared = true; });
    EXPECT_TRUE(question.destructive);
    EXPECT_EQ(question.button, "Clear");
    // Building the question must not run its action; that happens when the action is called, which
    // is what the confirm button stands for.
    EXPECT_FALSE(cleared);
    question.action();
    EXPECT_TRUE(cleared);
}

// ---- The pages offscreen, over a store ----

// The business page and the agents page's blocks over a store; `context_` gives the pages
// their width.
class BusinessPages : public SettingsPages {
protected:
    ViewContext context_;
};

TEST_F(BusinessPages, FieldsWriteEveryKeystrokeAndEmptiedOnesStoreNone) {
    WorkspaceBooks b;
    b.books.name = "Acme";
    AppStore& store = over(b.books);
    BusinessSettings page(store, context_);
    page.show();
    settle();
    // A field is looked up by the profile member it edits, so the test depends on neither labels
    // nor layout.
    TextField* phone = page.textField(&BusinessProfile::phone);
    ASSERT_TRUE(phone);
    typeOver(phone, "+62 21");
    EXPECT_EQ(store.workspace().profile.phone, std::string("+62 21"));
    settle();
    // The field was kept while the books changed.
    EXPECT_EQ(page.textField(&BusinessProfile::phone), phone);
    EXPECT_EQ(phone->editor()->text(), "+62 21");
    typeOver(phone, "");
    EXPECT_FALSE(store.workspace().profile.phone);
    // Optional texts are kept as typed, even when they are blanks. The name of the books further
    // down is stricter, since it must not become blank.
    typeOver(page.textField(&BusinessProfile::legalName), "  ");
    EXPECT_EQ(store.workspace().profile.legalName, std::string("  "));

    // Each of the three spaces is a text the name does not accept, so the store keeps "Acme"
    // although the field shows blanks.
    typeOver(page.nameField(), "   ");
    EXPECT_EQ(store.workspace().name, "Acme");
    // The first key is a space and is refused. From " A" on the text is accepted at each key, so
    // the store ends up with the full text, outer spaces included.
    typeOver(page.nameField(), " Acme Co ");
    EXPECT_EQ(store.workspace().name, " Acme Co ");
    // The legal name still holds two blanks from above. It is cleared so that the preview falls
    // back to the name of the books.
    typeOver(page.textField(&BusinessProfile::legalName), "");
    settle();
    EXPECT_EQ(page.previewName(), " Acme Co ");
}

// The name fields offer a name of the kind a user would type, in the interface's language.
TEST_F(BusinessPages, NamePlaceholdersAreRealExampleNamesOfTheLanguage) {
    const struct {
        AppLanguage language;
        const char* name;
        const char* legalName;
        const char* brandName;
    } cases[] = {
        {AppLanguage::en, "e.g. Harbour Design", "e.g. Harbour Design Ltd.", "e.g. Fit Studio"},
        {AppLanguage::de, "z. B. Hafenblick Design", "z. B. Hafenblick Design GmbH", "z. B. Fit Studio"},
        {AppLanguage::ja, "例：さくらデザイン", "例：株式会社さくらデザイン", "例：フィットスタジオ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is set before the page and the sheet are built and holds until the end of
        // the round. Being declared first, it is also undone last, after both widgets are gone.
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        WorkspaceBooks b;
        AppStore& store = over(b.books);
        BusinessSettings page(store, context_);
        page.show();
        settle();
        EXPECT_EQ(page.nameField()->editor()->placeholderText(), QString::fromUtf8(c.name));
        EXPECT_EQ(page.textField(&BusinessProfile::legalName)->editor()->placeholderText(), QString::fromUtf8(c.legalName));
        Brand brand;
        brand.id = Uuid::random();
        // The sheet is never shown; its placeholder is there as soon as it has been built.
        BrandSheet sheet(store, brand, [] {});
        EXPECT_EQ(sheet.nameField()->editor()->placeholderText(), QString::fromUtf8(c.brandName));
    }
}

TEST_F(BusinessPages, TheTaxSwitchStoresTrueOrFalseAndThePreviewFollows) {
    WorkspaceBooks b;
    b.books.profile.taxID = "12-345";
    AppStore& store = over(b.books);
    BusinessSettings page(store, context_);
    settle();
    auto* toggle = page.findChild<Toggle*>(QStringLiteral("taxIDOnInvoices"));
    ASSERT_TRUE(toggle);
    // The tax number is the one thing set in the profile, so it accounts for the single preview
    // line. The switch has not been stored yet, and an unset switch counts as on.
    ASSERT_EQ(page.previewLines().size(), 1u);
    page.setShowsTaxID(false);
    settle();
    EXPECT_EQ(store.workspace().profile.taxIDOnInvoices, false);
    EXPECT_TRUE(page.previewLines().empty());
    page.setShowsTaxID(true);
    // Switching back on stores true; it does not return to the unset state in which the profile
    // began.
    EXPECT_EQ(store.workspace().profile.taxIDOnInvoices, true);
}

TEST_F(BusinessPages, PaymentDetailsAreAddedEditedAndRemoved) {
    // The reporting currency is EUR and is the one choice on offer. The three blocks added below
    // therefore get no currency, EUR, and again none.
    WorkspaceBooks b(CurrencyCode::eur());
    AppStore& store = over(b.books);
    BusinessSettings page(store, context_);
    settle();
    EXPECT_TRUE(page.paymentCards().empty());
    page.addPaymentDetails();
    page.addPaymentDetails();
    page.addPaymentDetails();
    // This refers to the list inside the store, so it is good for the checks right here. After the
    // edits further down the store is asked again each time.
    const std::vector<PaymentDetails>& blocks = *store.workspace().profile.paymentDetails;
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_FALSE(blocks[0].currency);
    EXPECT_EQ(blocks[1].currency, CurrencyCode::eur());
    // Every choice (the reporting currency alone) is named: no currency.
    EXPECT_FALSE(blocks[2].currency);
    settle();
    ASSERT_EQ(page.paymentCards().size(), 3u);

    PaymentDetailsCard* card = page.paymentCards()[0];
    // This card belongs to a block with nothing filled in, so there is nothing to preview.
    EXPECT_FALSE(card->preview()->isVisibleTo(card));
    typeOver(card->field(&PaymentDetails::bank), "Mercury");
    settle();
    EXPECT_EQ(store.workspace().profile.paymentDetails->at(0).bank, std::string("Mercury"));
    // The same cards stay, the preview shows now.
    EXPECT_EQ(page.paymentCards()[0], card);
    EXPECT_TRUE(card->preview()->isVisibleTo(card));
    typeOver(card->field(&PaymentDetails::bank), "");
    // Emptying the field removes the value instead of storing an empty text.
    EXPECT_FALSE(store.workspace().profile.paymentDetails->at(0).bank);

    // The id is copied, because it is used again after its block has been removed.
    const Uuid gone = store.workspace().profile.paymentDetails->at(1).id;
    page.removePayment(gone);
    // The middle block is gone by now, and two are left. Each of these two calls removes the one
    // that is first at that moment.
    page.removePayment(store.workspace().profile.paymentDetails->at(0).id);
    page.removePayment(store.workspace().profile.paymentDetails->at(0).id);
    ASSERT_TRUE(store.workspace().profile.paymentDetails);
    EXPECT_TRUE(store.workspace().profile.paymentDetails->empty());
    // A block no longer there changes nothing.
    page.editPayment(gone, [](PaymentDetails& d) { d.bank = "Late"; });
    // A late edit or removal can still arrive from a card whose block has just gone. It has to be
    // ignored and must not create a block again.
    page.removePayment(gone);
    EXPECT_TRUE(store.workspace().profile.paymentDetails->empty());
    settle();
    EXPECT_TRUE(page.paymentCards().empty());
}

TEST_F(BusinessPages, TheLinksOpenTheBusinessDesignAndTheNumbering) {
    AppStore& store = over(WorkspaceBooks().books);
    // A brand is left over from an earlier visit to the design section. The link on the business
    // page has to clear it, or the section would open with that brand's design instead of the
    // business's.
    store.editState<SettingsState>([](SettingsState& state) { state.invoiceDesignBrand = Uuid::random(); });
    BusinessSettings page(store, context_);
    page.openInvoiceDesign();
    EXPECT_FALSE(store.state<SettingsState>().invoiceDesignBrand);
    EXPECT_EQ(store.state<SettingsState>().settingsSection, SettingsSection::invoiceDesign);
    page.openNumbering();
    EXPECT_EQ(store.state<SettingsState>().settingsSection, SettingsSection::numbering);
}

TEST_F(BusinessPages, TheDangerZoneAsksBeforeTheTrashAndHidesWithoutAFile) {
    {
        // These books have no file. The page is confined to this block so that it is gone before
        // over() is called again below.
        AppStore& memory = over(WorkspaceBooks().books);
        BusinessSettings page(memory, context_);
        page.show();
        settle();
        EXPECT_FALSE(page.dangerZone()->isVisible());
        // The request is refused by the method itself and not just by hiding the block, so calling
        // it directly leaves nothing to confirm.
        page.dangerZone()->askToTrash();
        EXPECT_FALSE(memory.trashing());
    }
    TempFolder files;
    WorkspaceBooks b;
    b.books.name = "Kept";
    const std::filesystem::path path = files.path() / "Kept.kelvo";
    // The books are really saved to disk, because the checks below ask whether the file still
    // exists.
    WorkspaceFile file(path);
    (void)file.save(b.books);
    AppStore& store = over(b.books, std::nullopt, WorkspaceFile(path));
    BusinessSettings page(store, context_);
    page.show();
    settle();
    EXPECT_TRUE(page.dangerZone()->isVisible());
    page.dangerZone()->askToTrash();
    // Asking puts an entry in the store's state, with the path of the file and the name of the
    // books; carrying it out would be a separate step.
    ASSERT_TRUE(store.trashing());
    EXPECT_EQ(store.trashing()->url, path);
    EXPECT_EQ(store.trashing()->summary.name, "Kept");
    // Only asked: the file and the open books are where they were.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(store.isOpenFile(path));
    // Withdrawing the question must leave the file alone too.
    store.setTrashing(std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(BusinessPages, WorkspaceOptionsReachTheServerSide) {
    AppStore& store = over(WorkspaceBooks().books);
    WorkspaceAccessSettings block(store.preferences());
    // The block and the server side have nothing in common but the preferences, so what the server
    // reports below must have been read from there.
    AgentWorkspaces server(store.preferences(), AgentFolders{folder_.path() / "data", folder_.path() / "docs"}, {});
    EXPECT_TRUE(server.reachAll());
    // The first argument is the option and the second the choice within it, in the order of
    // WorkspaceAccessPage::options(). The three calls choose the narrower reach, no creating, and
    // the essential tools.
    block.choose(0, 0);
    block.choose(1, 0);
    block.choose(2, 1);
    EXPECT_FALSE(server.reachAll());
    EXPECT_EQ(server.createPolicy(), CreatePolicy::off);
    EXPECT_EQ(server.toolSet(), AgentToolbox::ToolSet::essential);
    // The same server object answers differently after a later choice, so it has to read the
    // preferences when asked and not keep what it saw when it was built.
    block.choose(1, 2);
    EXPECT_EQ(server.createPolicy(), CreatePolicy::allow);
}

TEST_F(BusinessPages, ChatHistoryIsClearedOnlyOnceConfirmedAndOnlyForTheseBooks) {
    WorkspaceBooks b;
    AppStore& store = over(b.books);
    // The keyring lives in memory and the folders below are under the fixture's own folder, so
    // nothing of the user's is read or written.
    MemoryKeyring keyring;
    AIProviderStore providers(store.preferences(), folder_.path() / "data", keyring);
    AgentChat::Options options;
    options.preferences = &store.preferences();
    options.dataFolder = folder_.path() / "data";
    options.home = folder_.path() / "home";
    options.providers = &providers;
    // No program is ever found, so no agent can be started; the conversations are put in through
    // replay.
    options.findProgram = [](AgentBackend) { return std::nullopt; };
    AgentChat chat(options);
    const Uuid other = Uuid::random();
    // One conversation is saved for each of two sets of books. The store's own come second, so the
    // chat stands on them when the loop ends.
    for (const Uuid& books : {other, store.workspace().id}) {
        chat.use(books);
        chat.replay("A question", {}, AgentBackend::claudeCode);
        chat.stop();
        chat.save();
    }

    AgentUsageSettings block(store, &chat);
    EXPECT_EQ(block.days(), 90);
    // The 90 days shown are a default. Showing it must not write it to the preferences, which stay
    // empty until the user picks a length.
    EXPECT_TRUE(store.preferences().value("chatHistoryDays").isNull());
    block.setDays(0);
    EXPECT_EQ(store.preferences().value("chatHistoryDays").number(), 0);
    // The length has to reach the running chat as well as the preferences, without the chat being
    // opened anew.
    EXPECT_EQ(chat.historyDays(), 0);

    // The chat is moved to the other books on purpose, to see whether clearing follows the chat or
    // the books open in the store.
    chat.use(other);
    block.askToClear();
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(chat.threads().size(), 1u);
    // The question is copied before the store's confirmation is reset, because the reset drops the
    // original together with its action.
    const Confirmation asked = *store.confirmation();
    store.setConfirmation(std::nullopt);
    chat.use(store.workspace().id);
    EXPECT_EQ(chat.threads().size(), 1u);
    chat.use(other);
    // The chat is on the other books again when the answer comes. The list is empty right
    // afterwards, yet the other books still have their conversation when the chat returns to them,
    // so the store's books were the ones cleared.
    asked.action();
    EXPECT_TRUE(chat.threads().empty());
    EXPECT_TRUE(chat.messages().empty());
    chat.use(other);
    EXPECT_EQ(chat.threads().size(), 1u);
}

} // namespace
} // namespace kelvo::business_settings_test

namespace kelvo::business_settings_test {
namespace {

TEST_F(BusinessPages, TheSectionsShowTheNewPagesAndBlocks) {
    AppStore& store = over(WorkspaceBooks().books);
    context_.setContentWidth(1200);
    SettingsScreen screen(store, context_, parts_);
    screen.resize(1200, 800);
    screen.show();
    settle();
    EXPECT_TRUE(qobject_cast<BusinessSettings*>(screen.page()));
    // The tab is read from the preferences when the agents page opens, so it has to be stored
    // before openSettings is called.
    store.preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
    store.openSettings(SettingsSection::agents);
    settle();
    ASSERT_TRUE(screen.page());
    // Just the chosen tab's blocks exist as widgets. This is why one of the two blocks is found
    // and the other is not, and why that turns round after switching to "Usage".
    EXPECT_TRUE(screen.page()->findChild<WorkspaceAccessSettings*>());
    EXPECT_FALSE(screen.page()->findChild<AgentUsageSettings*>());
    qobject_cast<AgentsSettings*>(screen.page())->chooseTab("Usage");
    settle();
    EXPECT_TRUE(screen.page()->findChild<AgentUsageSettings*>());
    EXPECT_FALSE(screen.page()->findChild<WorkspaceAccessSettings*>());
}

// With a chat panel lying over the trailing 400 of a 1040 wide screen area, the business and
// brands pages lay out in the 340 it leaves: no card reaches under the panel and the page
// asks for no more; without the panel they take the whole page.
TEST_F(SettingsPages, BusinessAndBrandsKeepToTheRoomBesideTheChat) {
    for (const bool chat : {false, true}) {
        SCOPED_TRACE(chat ? "chat" : "no chat");
        ViewContext context;
        context.setContentWidth(1040);
        context.setChatOverlap(chat ? 400 : 0);
        AppStore& store = over(SampleData::demo());
        // Both pages are built anew for each round, after the width and the chat's overlap have
        // been set in the context.
        const std::unique_ptr<SettingsPage> pages[] = {std::make_unique<BusinessSettings>(store, context),
                                                       std::make_unique<BrandsSettings>(store, context)};
        for (const std::unique_ptr<SettingsPage>& page : pages) {
            SCOPED_TRACE(page->objectName().toStdString());
            const int width = static_cast<int>(page->pageWidth());
            EXPECT_EQ(page->visibleWidth(), chat ? 340 : width);
            // The page gets its full width also with the chat open, as the panel lies over it and
            // does not shrink it. The great height leaves room for all the cards.
            page->resize(width, 5000);
            page->show();
            settle();
            EXPECT_LE(page->minimumSizeHint().width(), width);
            int right = 0;
            // The furthest right edge among the page's visible direct children is measured.
            // QRect::right() is the last column inside the rectangle, so one is added: a card from
            // 0 that is 340 wide has right() 339 and reaches 340.
            for (QWidget* item : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (item->isVisible()) right = std::max(right, item->geometry().right() + 1);
            // Beside the chat a card may end before the limit but not beyond it. Without the chat
            // the match has to be exact, which shows that the narrower layout is not used when
            // there is room.
            if (chat)
                EXPECT_LE(right, 340);
            else
                EXPECT_EQ(right, width);
        }
    }
}

} // namespace
} // namespace kelvo::business_settings_test
