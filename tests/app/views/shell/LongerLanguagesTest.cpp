// Texts that run longer in another language than in English show whole in the window at the
// default and the least size: they wrap or move under what stands beside them, never lose their
// end ("il…", "uniqu", "Ventas…", "Arbeitsbereich anle…").

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/TaxesState.h"
#include "app/views/attention/NeedsYouList.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/EnumCases.h"
#include "core/books/StarterBooks.h"
#include "core/documents/DocumentIndex.h"
#include "core/history/HistoryRecording.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/platform/Clock.h"
#include "core/records/ChangeSet.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::longer_languages_test {
namespace {

// The demo books with an agent's change to their first issued invoice three days ago, which its
// panel then names with the moment ("vor 3 Tagen", "il y a 3 jours").
Workspace booksWithAnAgentsInvoice(Uuid& invoice) {
    Workspace books = test::demoSample();
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::invoice && document.status == DocumentStatus::issued) {
            invoice = document.id;
            break;
        }
    const Workspace before = books;
    const auto at = DocumentIndex::firstPosition(books.documents, invoice);
    BusinessDocument changed = books.documents[*at];
    changed.memo = "Thanks for the quick turnaround";
    books.documents.replace(*at, changed);
    EXPECT_TRUE(recordChange(books, before, ChangeAuthor::agent("Atelier Agent", "mcp"), Clock::now() - 3 * 86400.0));
    return books;
}

// New books charging VAT at 21 % and at a reduced 10 %: their return names three codes.
Workspace booksWithAReducedRate() {
    Workspace books =
        starter("Estudio Ruiz", CurrencyCode("EUR"), ChartTemplate::services, TaxStyle::vat, Decimal(21) / Decimal(100));
    for (const TaxCode& code : books.taxCodes)
        if (code.code == "VAT") {
            TaxCode reduced = code;
            reduced.id = Uuid::random();
            reduced.code = "VAT-R";
            reduced.name = "VAT reduced";
            reduced.rate = Decimal(10) / Decimal(100);
            books.taxCodes.append(reduced);
            break;
        }
    return books;
}

// Whether `widget` shows its text whole: on screen, and a label not cut (one line as long as its
// text, wrapped lines all within its height); a field of one line its choice on one line; a list
// of painted rows each of its texts uncut; any other control as wide as its text needs.
::testing::AssertionResult showsWhole(const QWidget* widget) {
    // A list that paints its own rows draws each of their texts whole, none cut to its "…"; what
    // lies below its scroll area's end the user scrolls to.
    if (const auto* list = qobject_cast<const NeedsYouList*>(widget)) {
        for (const QString& text : test::textsPaintedBy(const_cast<NeedsYouList*>(list)))
            if (text.endsWith(QChar(0x2026)))
                return ::testing::AssertionFailure() << "cut to \"" << text.toStdString() << "\"";
        return ::testing::AssertionSuccess();
    }
    if (::testing::AssertionResult shown = test::isOnScreen(widget); !shown) return shown;
    if (const auto* label = qobject_cast<const TextLabel*>(widget)) {
        if (label->shownText() != label->text())
            return ::testing::AssertionFailure() << "cut to \"" << label->shownText().toStdString() << "\"";
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            return ::testing::AssertionFailure() << "its lines need " << label->heightForWidth(label->width())
                                                 << " of its " << label->height();
        if (!label->wordWrap() && Painting::textWidth(label->font(), label->text()) > label->contentsRect().width())
            return ::testing::AssertionFailure() << "its line needs " << Painting::textWidth(label->font(), label->text())
                                                 << " of its " << label->contentsRect().width();
        return ::testing::AssertionSuccess();
    }
    // A field of one line holds its choice on that line, where its box may grow to wrap it.
    if (const auto* select = qobject_cast<const ASelect*>(widget)) {
        const std::vector<QString> lines = test::textsPaintedBy(const_cast<ASelect*>(select));
        if (lines.size() != 1 || lines.front() != select->shownText())
            return ::testing::AssertionFailure() << "\"" << select->shownText().toStdString() << "\" drawn as "
                                                 << lines.size() << " lines, the first \""
                                                 << (lines.empty() ? std::string() : lines.front().toStdString()) << "\"";
        return ::testing::AssertionSuccess();
    }
    if (widget->sizeHint().width() > widget->width())
        return ::testing::AssertionFailure() << "needs " << widget->sizeHint().width() << " of its " << widget->width();
    return ::testing::AssertionSuccess();
}

TEST(LongerLanguagesTest, TextsThatOnceLostTheirEndsShowWholeAtBothSizes) {
    Uuid invoice;
    const Workspace agentsInvoice = booksWithAnAgentsInvoice(invoice);
    const Workspace newBooks = starter("Atelier Dupont", CurrencyCode("EUR"), ChartTemplate::services, TaxStyle::none, Decimal(0));
    const Workspace vatBooks = booksWithAReducedRate();
    // How the user reaches each text in the window.
    const std::function<void(AppStore&)> welcome = [](AppStore& store) { store.setWelcomeOpen(true); };
    const std::function<void(AppStore&)> invoicePanel = [&invoice](AppStore& store) {
        store.editState<DocumentsState>([&](DocumentsState& state) {
            state.openTab = "All";
            state.focusDocumentID = invoice;
        });
        store.setScreen(Screen::invoices);
    };
    // The invoices screen's tabs, the list alone.
    const std::function<void(AppStore&)> invoices = [](AppStore& store) { store.setScreen(Screen::invoices); };
    // The demo's entry an agent changed, in the transactions screen's panel.
    const std::function<void(AppStore&)> entryPanel = [](AppStore& store) {
        for (const JournalEntry& entry : store.workspace().entries)
            if (store.agentMark(entry.id)) {
                store.setFocusRecordID(entry.id);
                break;
            }
        store.setScreen(Screen::transactions);
    };
    // The return of the most codes: its caption is the longest ("2100 · VAT · VAT-IN · VAT-R · …").
    const std::function<void(AppStore&)> vatReturn = [](AppStore& store) {
        std::optional<TaxReturn> longest;
        for (const TaxReturn& taxReturn : taxReturns(store.workspace(), store.today()))
            if (!longest || taxReturn.codes.size() > longest->codes.size()) longest = taxReturn;
        ASSERT_TRUE(longest.has_value());
        store.editState<TaxesState>([&](TaxesState& state) { state.selected = longest->id(); });
        store.setScreen(Screen::taxes);
    };
    // The guided setup of new books.
    const std::function<void(AppStore&)> setup = [](AppStore& store) { store.setScreen(Screen::overview); };
    // An agent asking to make new books: the sheet's link and its two answers.
    const std::function<void(AppStore&)> agentAsks = [](AppStore& store) {
        AgentWorkspaceRequest request;
        request.id = Uuid::random();
        request.agent = "Atelier Agent";
        request.name = "Atelier Dupont";
        request.currency = "EUR";
        request.chartTemplate = "services";
        request.tax = "vat";
        request.taxRate = "20";
        store.setAgentRequest(request);
    };
    // The bell's list, opened by its button: the note under an agent's change to review.
    const std::function<void(AppStore&)> overview = [](AppStore& store) { store.setScreen(Screen::overview); };
    const struct {
        AppLanguage language;
        const Workspace& books;
        const std::function<void(AppStore&)>& reach;
        const char* text;
        const char* opener = nullptr; // the control the user clicks first, when there is one
    } cases[] = {
        {AppLanguage::de, agentsInvoice, invoicePanel, "agentMarkMoment"},
        {AppLanguage::fr, agentsInvoice, invoicePanel, "agentMarkMoment"},
        {AppLanguage::fr, agentsInvoice, invoicePanel, "agentMarkUndo"},
        {AppLanguage::de, agentsInvoice, entryPanel, "agentMarkMoment"},
        {AppLanguage::de, agentsInvoice, invoices, "tab:Unpaid"},
        {AppLanguage::de, agentsInvoice, invoices, "tab:Quotes"},
        {AppLanguage::es, vatBooks, vatReturn, "taxPanelCaption"},
        {AppLanguage::fr, agentsInvoice, welcome, "welcomeStoredHere"},
        {AppLanguage::fr, newBooks, setup, "setupSkip"},
        {AppLanguage::de, newBooks, setup, "setupSkip"},
        {AppLanguage::de, newBooks, agentAsks, "requestSettings"},
        {AppLanguage::de, newBooks, agentAsks, "allow"},
        {AppLanguage::fr, newBooks, agentAsks, "requestSettings"},
        {AppLanguage::fr, newBooks, agentAsks, "allow"},
        {AppLanguage::ar, newBooks, agentAsks, "requestSettings"},
        {AppLanguage::en, newBooks, agentAsks, "requestSettings"},
        {AppLanguage::de, agentsInvoice, overview, "needsYouList", "attentionBell"},
        {AppLanguage::fr, agentsInvoice, overview, "needsYouList", "attentionBell"},
        {AppLanguage::es, agentsInvoice, overview, "needsYouList", "attentionBell"},
        {AppLanguage::pt, agentsInvoice, overview, "needsYouList", "attentionBell"},
        {AppLanguage::id, agentsInvoice, overview, "needsYouList", "attentionBell"},
        {AppLanguage::ar, agentsInvoice, overview, "needsYouList", "attentionBell"},
        {AppLanguage::id, agentsInvoice, invoicePanel, "documentLanguagePicker"},
        {AppLanguage::de, agentsInvoice, invoicePanel, "documentLanguagePicker"},
        {AppLanguage::fr, agentsInvoice, invoicePanel, "documentLanguagePicker"},
        {AppLanguage::es, agentsInvoice, invoicePanel, "documentLanguagePicker"},
        {AppLanguage::pt, agentsInvoice, invoicePanel, "documentLanguagePicker"},
    };
    for (const auto& c : cases) {
        const test::ScopedLanguage inLanguage(c.language);
        for (const test::WindowSize& size : test::windowSizes) {
            SCOPED_TRACE(std::string(enumName(c.language)) + " " + size.name + " " + c.text);
            test::DemoWindow w(size.size, c.books);
            c.reach(*w.store);
            test::letEventsRun();
            if (c.opener) {
                auto* opener = w.window->findChild<QWidget*>(QString::fromLatin1(c.opener));
                ASSERT_NE(opener, nullptr);
                test::click(opener);
            }
            auto* shown = w.window->findChild<QWidget*>(QString::fromLatin1(c.text));
            ASSERT_NE(shown, nullptr);
            // Where the window is short, the user scrolls down to it.
            for (QWidget* up = shown->parentWidget(); up; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(shown, 0, 0);
            test::letEventsRun();
            EXPECT_TRUE(showsWhole(shown));
        }
    }
}

} // namespace
} // namespace kelvo::longer_languages_test
