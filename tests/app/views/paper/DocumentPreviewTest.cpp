#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QScrollBar>
#include <QUndoGroup>

#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/model/OptionList.h"
#include "app/views/paper/DocumentPreview.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "core/records/Brand.h"
#include "support/AccessibleTree.h"
#include "support/DocumentShop.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using namespace test;

// A store over a shop with one issued plan invoice, one bill and a brand, and preview windows
// over it.
struct PreviewBooks {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    BusinessDocument invoice;
    BusinessDocument bill;
    Brand brand;

    // English texts while it lives; the language found comes back after it.
    const test::ScopedLanguage english{AppLanguage::en, test::ScopedLanguage::textsOnly};
    PreviewBooks() {
        Shop shop;
        invoice = shop.draft({{"Design sprint", "2", "1250", std::nullopt, shop.vat.id}});
        invoice.number = "INV-0042";
        invoice.status = DocumentStatus::issued;
        PaymentPlan plan;
        for (int month = 4; month <= 6; ++month) {
            plan.terms.push_back(PaymentTerm{Uuid::random(), LocalDate(2026, month, 1), Decimal(1000)});
        }
        invoice.plan = plan;
        shop.books.documents.append(invoice);
        bill = shop.draft({{"Paper", "1", "40"}}, "2026-03-01", DocumentKind::bill);
        bill.number = "BILL-0007";
        bill.status = DocumentStatus::issued;
        shop.books.documents.append(bill);
        brand.id = Uuid::random();
        brand.name = "Fitline";
        brand.prefix = "FIT-";
        shop.books.brands.append(brand);
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(std::move(shop.books), std::nullopt, std::move(options));
        store->setToday(day("2026-03-10"));
    }

    [[nodiscard]] const BusinessDocument& current(const Uuid& id) const {
        for (const BusinessDocument& document : store->workspace().documents) {
            if (document.id == id) return document;
        }
        throw std::runtime_error("gone");
    }
};

// A PDF's bytes less its creation and change dates, which tick with the clock between two
// writings of the same pages.
QByteArray undated(QByteArray pdf) {
    static const QRegularExpression dates(QStringLiteral("/(CreationDate|ModDate) *\\([^)]*\\)"));
    return QString::fromLatin1(pdf).remove(dates).toLatin1();
}

bool shown(const QWidget& window, const char* name) {
    const QWidget* child = window.findChild<QWidget*>(QString::fromLatin1(name));
    return child != nullptr && !child->isHidden();
}

TEST(DocumentPreviewTest, AnInvoiceOffersTermsBrandsLanguageAndItsPaperChip) {
    PreviewBooks f;
    DocumentPreviewWindow window(*f.store, DocumentPreviewRequest{f.invoice.id, std::nullopt});
    EXPECT_FALSE(window.pdf().isEmpty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("INV-0042"));
    for (const char* name : {"previewTerm", "previewBrand", "previewLanguage", "previewPaperChip"}) {
        EXPECT_TRUE(shown(window, name)) << name;
    }
    // The page writes amounts as the screens do: no bar.
    EXPECT_FALSE(shown(window, "previewPaperBar"));

    // A term prints its payment request and titles the window; zooming keeps the same bytes.
    window.setTerm(2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("INV-0042-2"));
    const QByteArray request = undated(window.pdf());
    window.setScale(1.25);
    EXPECT_EQ(undated(window.pdf()), request);

    // Choosing a brand and a language changes the books, as one step each, and the pages.
    window.findChild<ASelect*>(QStringLiteral("previewBrand"))->onPick(QString::fromStdString(f.brand.id.toString()));
    EXPECT_EQ(f.current(f.invoice.id).brandID, f.brand.id);
    window.findChild<ASelect*>(QStringLiteral("previewLanguage"))->onPick(QStringLiteral("de"));
    EXPECT_EQ(f.current(f.invoice.id).language, "de");
    EXPECT_NE(undated(window.pdf()), request);
    EXPECT_TRUE(shown(window, "previewPaperBar")) << "a German page in an English app says so";
    window.findChild<ASelect*>(QStringLiteral("previewLanguage"))->onPick(QVariant());
    EXPECT_FALSE(f.current(f.invoice.id).language);
}

// Each control a screen reader or Tab reaches is called by what it does: the zoom buttons by
// their zoom (no "Add" for the plus), the pages as the preview with their count, the print
// language's select as the language, its choice its value.
TEST(DocumentPreviewTest, EachControlIsCalledByWhatItDoes) {
    PreviewBooks f;
    DocumentPreviewWindow window(*f.store, DocumentPreviewRequest{f.invoice.id, std::nullopt});
    window.resize(1100, 700);
    window.show();
    const auto said = [&](const char* name, QAccessible::Text kind) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control ? QAccessible::queryAccessibleInterface(control)->text(kind).toStdString() : std::string();
    };
    EXPECT_EQ(said("previewZoomOut", QAccessible::Name), "Zoom out");
    EXPECT_EQ(said("previewZoomIn", QAccessible::Name), "Zoom in");
    EXPECT_EQ(said("previewPages", QAccessible::Name), "Preview");
    EXPECT_EQ(said("previewPages", QAccessible::Description),
              window.findChild<QWidget*>(QStringLiteral("previewPages"))->accessibleDescription().toStdString());
    EXPECT_TRUE(said("previewPages", QAccessible::Description).ends_with("page") ||
                said("previewPages", QAccessible::Description).ends_with("pages"))
        << said("previewPages", QAccessible::Description);
    EXPECT_EQ(said("previewLanguage", QAccessible::Name), "Language");
    EXPECT_NE(said("previewLanguage", QAccessible::Value).find("English"), std::string::npos)
        << said("previewLanguage", QAccessible::Value);
    for (const std::string& unnamed : unnamedElements(&window)) ADD_FAILURE() << unnamed;
}

TEST(DocumentPreviewTest, ABillShowsOnlyItsPagesZoomPrintAndExport) {
    PreviewBooks f;
    DocumentPreviewWindow window(*f.store, DocumentPreviewRequest{f.bill.id, std::nullopt});
    EXPECT_FALSE(window.pdf().isEmpty());
    for (const char* name : {"previewTerm", "previewBrand", "previewLanguage", "previewPaperChip", "previewPaperBar"}) {
        EXPECT_FALSE(shown(window, name)) << name;
    }
    for (const char* name : {"previewZoom", "previewPrint", "previewExport"}) EXPECT_TRUE(shown(window, name)) << name;
}

TEST(DocumentPreviewTest, ADeletedDocumentLeavesTheWindowSayingSo) {
    PreviewBooks f;
    DocumentPreviewWindow window(*f.store, DocumentPreviewRequest{f.invoice.id, std::nullopt});
    const Uuid id = f.invoice.id;
    ASSERT_TRUE(f.store->perform(QStringLiteral("Delete"), [id](Workspace& books) {
        for (std::size_t at = 0; at < books.documents.size(); ++at) {
            if (books.documents[at].id == id) books.documents.erase(at);
        }
    }));
    EXPECT_TRUE(window.pdf().isEmpty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Preview"));
    // Undone, the pages come back.
    f.store->undoGroup()->undo();
    EXPECT_FALSE(window.pdf().isEmpty());
}

TEST(DocumentPreviewTest, OneWindowPerRequest) {
    PreviewBooks f;
    DocumentPreviewWindow* whole = DocumentPreviewWindow::open(*f.store, {f.invoice.id, std::nullopt});
    EXPECT_EQ(DocumentPreviewWindow::open(*f.store, {f.invoice.id, std::nullopt}), whole);
    DocumentPreviewWindow* term = DocumentPreviewWindow::open(*f.store, {f.invoice.id, 2});
    EXPECT_NE(term, whole);
    // The window of a term shows that term from its first appearance.
    EXPECT_EQ(term->term(), 2);
    EXPECT_EQ(term->windowTitle(), QStringLiteral("INV-0042-2"));
    delete whole;
    delete term;
}

// Fitted, a page shows whole with nothing to scroll, so no scroll bar comes, in either reading
// direction; zoomed in, the pages scroll and the bar comes, on the side the direction puts it.
TEST(DocumentPreviewTest, AFittedPageHasNothingToScroll) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        SCOPED_TRACE(static_cast<int>(language));
        PreviewBooks f;
        const test::ScopedLanguage inLanguage(language);
        DocumentPreviewWindow window(*f.store, {f.bill.id, std::nullopt});
        window.resize(window.sizeHint());
        window.show();
        QApplication::processEvents();
        auto* pages = window.findChild<QAbstractScrollArea*>(QStringLiteral("previewPages"));
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(pages->verticalScrollBar()->isVisible());
        window.setScale(2.0);
        QApplication::processEvents();
        EXPECT_GT(pages->verticalScrollBar()->maximum(), 0);
        ASSERT_TRUE(pages->verticalScrollBar()->isVisible());
        const QScrollBar* bar = pages->verticalScrollBar();
        const bool onLeft = bar->mapTo(pages, bar->rect().center()).x() < pages->width() / 2;
        EXPECT_EQ(onLeft, language == AppLanguage::ar);
    }
}

// At its own size the window gives the toolbar's selects the room their labels need in the
// interface's language, so a longer language's term or print language is not cut.
TEST(DocumentPreviewTest, OpensAsWideAsItsToolbarNeeds) {
    for (const AppLanguage language : {AppLanguage::ar, AppLanguage::en, AppLanguage::de}) {
        SCOPED_TRACE(static_cast<int>(language));
        PreviewBooks f;
        // Goes back at the end of each language, with no window open: a language change re-lays
        // out the widgets.
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        {
            DocumentPreviewWindow window(*f.store, {f.invoice.id, 2});
            window.resize(window.sizeHint());
            window.show();
            window.layout()->activate();
            for (const char* name : {"previewTerm", "previewLanguage"}) {
                const auto* select = window.findChild<ASelect*>(QString::fromUtf8(name));
                ASSERT_NE(select, nullptr) << name;
                EXPECT_TRUE(select->isVisible()) << name;
                // As wide as its whole label needs, whatever the widest the select may grow to.
                const double whole = OptionListModel::hugWidth(select->shownText().toStdString(), 10'000, false,
                                                               interfaceMeasurer());
                EXPECT_GE(select->width(), static_cast<int>(std::ceil(whole))) << name;
            }
        }
    }
}

// At the width the previews are drawn at, 1000 points, the toolbar is short of room: the title
// keeps the document's number and its contact whole, in Arabic as in English, and no select
// holds more room than its label needs while the title lacks it.
TEST(DocumentPreviewTest, TheTitleShowsWholeInACrowdedToolbar) {
    for (const AppLanguage language : {AppLanguage::ar, AppLanguage::en}) {
        for (const std::optional<std::int64_t> term : {std::optional<std::int64_t>(), std::optional<std::int64_t>(2)}) {
            SCOPED_TRACE(static_cast<int>(language));
            SCOPED_TRACE(term ? "a term" : "the whole invoice");
            PreviewBooks f;
            f.store->perform("Rename", [](Workspace& books) {
                Contact customer = books.contacts.toVector().front();
                customer.name = "Halcyon Labs";
                books.contacts.replace(0, customer);
            });
            const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
            DocumentPreviewWindow window(*f.store, {f.invoice.id, term});
            window.resize(1000, 820);
            window.show();
            QApplication::processEvents();
            auto* title = window.findChild<QLabel*>(QStringLiteral("previewTitle"));
            ASSERT_NE(title, nullptr);
            EXPECT_TRUE(title->text().contains(QStringLiteral("INV-0042"))) << title->text().toStdString();
            EXPECT_TRUE(title->text().contains(QStringLiteral("Halcyon Labs"))) << title->text().toStdString();
            EXPECT_FALSE(title->text().contains(QStringLiteral("…"))) << title->text().toStdString();
            EXPECT_TRUE(title->toolTip().isEmpty());
            const QWidget* toolbar = window.findChild<QWidget*>(QStringLiteral("previewToolbar"));
            for (const char* name : {"previewTerm", "previewBrand", "previewLanguage"}) {
                const auto* select = window.findChild<ASelect*>(QString::fromUtf8(name));
                if (!select->isVisible()) continue;
                EXPECT_LE(select->width(), select->sizeHint().width()) << name;
            }
            // Every control stays in the toolbar.
            for (const char* name : {"previewPrint", "previewExport"}) {
                const auto* button = window.findChild<QWidget*>(QString::fromUtf8(name));
                ASSERT_NE(button, nullptr) << name;
                EXPECT_GE(button->x(), 0) << name;
                EXPECT_LE(button->geometry().right(), toolbar->width()) << name;
            }
        }
    }
}

} // namespace
} // namespace kelvo
