#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPainter>
#include <QTest>
#include <QUndoGroup>

#include <memory>

#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/ComboField.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/kit/pickers/BrandColorPicker.h"
#include "app/views/paper/design/InvoiceDesignSettings.h"
#include "app/views/paper/model/DesignTexts.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "core/records/Brand.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// The design page offscreen over small books with one brand, in a window of `contentWidth`.
class DesignPage : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }

    InvoiceDesignSettings& open(bool withBrand, double contentWidth = 1440, DesignOpening opening = {}) {
        Workspace books = emptyBooks("Harbour Cafe", CurrencyCode::usd());
        books.profile.logoPNG = businessLogo_;
        if (withBrand) {
            brand_.id = Uuid::random();
            brand_.name = "Night Market";
            brand_.prefix = "NM-";
            books.brands.append(brand_);
        }
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        context_.setContentWidth(contentWidth);
        page_ = std::make_unique<InvoiceDesignSettings>(*store_, context_, opening);
        page_->resize(900, 1400);
        page_->show();
        settle();
        return *page_;
    }

    template <typename W>
    W* child(const char* name) const {
        return page_->findChild<W*>(QString::fromUtf8(name));
    }

    test::TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
    ViewContext context_;
    std::unique_ptr<InvoiceDesignSettings> page_;
    Brand brand_;
    std::optional<BinaryData> businessLogo_;
};

// A logo of two flat colours side by side, `left` taking three fifths of it; under the sampling
// side of the colour scan, so no pixel is a blend of the two.
BinaryData twoColourLogo(const QColor& left, const QColor& right) {
    QImage image(90, 40, QImage::Format_ARGB32);
    image.fill(right);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 54, 40), left);
    painter.end();
    return *LogoProcessing::asData(*LogoProcessing::encoded(image));
}

TEST_F(DesignPage, EachChoiceIsOneUndoableChangeAndTheDefaultStoresNoStyle) {
    open(false, 1440, {DesignTab::layout});
    EXPECT_FALSE(child<ASelect>("designBrand")->isVisible()) << "books without brands show no brand selector";
    ASegmented* spacing = child<ASegmented>("designSpacing");
    ASSERT_NE(spacing, nullptr);
    spacing->segment(1)->click();
    settle();
    ASSERT_TRUE(store_->workspace().profile.invoiceStyle);
    EXPECT_EQ(store_->workspace().profile.invoiceStyle->density, Density::compact);
    EXPECT_TRUE(store_->undoGroup()->canUndo());

    child<ASegmented>("designSpacing")->segment(0)->click();
    settle();
    EXPECT_FALSE(store_->workspace().profile.invoiceStyle);
    EXPECT_EQ(store_->workspace().profile.invoiceTemplate, InvoiceTemplate::classic);

    store_->undoGroup()->undo();
    settle();
    EXPECT_EQ(store_->workspace().profile.invoiceStyle->density, Density::compact) << "the page shows an undo at once";
}

// Every labelled control of each tab is the kit's form row's: the control is named, by the
// words above it where it has no name of its own, so a screen reader and a test tool find it.
TEST_F(DesignPage, EveryLabelledControlIsNamedByItsLabel) {
    struct Case {
        DesignTab tab;
        const char* name;
        const char* label;
    };
    const Case cases[] = {{DesignTab::layout, "designSpacing", "Spacing"},
                          {DesignTab::layout, "designDetails", "Business details"},
                          {DesignTab::layout, "designDiscounts", "Discounts"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(false, 1440, {c.tab});
        auto* control = child<QWidget>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->accessibleName().toStdString(), c.label);
    }
    open(false, 1440, {DesignTab::layout});
    for (const FormRow* row : page_->findChildren<FormRow*>()) {
        const QLabel* label = row->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->buddy(), nullptr) << label->text().toStdString();
        // A select keeps the name of its own (the choice it shows); every other control takes
        // the label's.
        EXPECT_FALSE(label->buddy()->accessibleName().isEmpty()) << label->text().toStdString();
    }
}

TEST_F(DesignPage, TheAccentPickerOffersTheColoursOfTheLogoDesigned) {
    businessLogo_ = twoColourLogo(QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF));
    open(true);
    BrandColorPicker* accent = child<BrandColorPicker>("designAccent");
    ASSERT_NE(accent, nullptr);
    EXPECT_EQ(accent->suggested(), (std::vector<std::string>{"#FF0000", "#0000FF"})) << "the larger area first";

    // A suggestion picked is the accent, in one undoable change.
    accent->onChange(accent->suggested().back());
    settle();
    EXPECT_EQ(store_->workspace().profile.invoiceAccent, std::string("#0000FF"));
    store_->undoGroup()->undo();
    settle();
    EXPECT_EQ(store_->workspace().profile.invoiceAccent, std::nullopt);

    // A brand without a logo of its own suggests nothing; one with a logo suggests its colours.
    store_->editState<SettingsState>([&](SettingsState& state) { state.invoiceDesignBrand = brand_.id; });
    settle();
    EXPECT_TRUE(child<BrandColorPicker>("designAccent")->suggested().empty());
    store_->perform(QStringLiteral("test"), [&](Workspace& books) {
        Brand logoed = books.brands[0];
        logoed.logoPNG = twoColourLogo(QColor(0x2B, 0xB3, 0xB1), QColor(0xE5, 0xA3, 0x3A));
        books.brands.replace(0, logoed);
    });
    settle();
    EXPECT_EQ(child<BrandColorPicker>("designAccent")->suggested(), (std::vector<std::string>{"#2BB3B1", "#E5A33A"}));
}

TEST_F(DesignPage, TheBrandSelectorSwitchesTheRecordAndTheLogoModeDisablesTheNameBox) {
    open(true);
    ASelect* brands = child<ASelect>("designBrand");
    ASSERT_NE(brands, nullptr);
    ASSERT_EQ(brands->props().options.size(), 2u);
    EXPECT_EQ(brands->props().options[0].label, "Harbour Cafe · main brand");
    brands->onPick(QVariant::fromValue(QString::fromStdString(brand_.id.toString())));
    settle();
    EXPECT_EQ(store_->state<SettingsState>().invoiceDesignBrand, brand_.id);
    EXPECT_EQ(page_->record().name, "Night Market");

    child<ASegmented>("designLogoMode")->segment(3)->click();
    settle();
    ASSERT_TRUE(store_->workspace().brands[0].style);
    EXPECT_EQ(store_->workspace().brands[0].style->logoMode, LogoMode::none);
    EXPECT_FALSE(store_->workspace().profile.invoiceStyle);
    Toggle* name = child<Toggle>("designShowsName");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->isEnabled());

    // The business again: the selector's first option stores no brand.
    child<ASelect>("designBrand")->onPick(QVariant::fromValue(QString()));
    settle();
    EXPECT_FALSE(store_->state<SettingsState>().invoiceDesignBrand);
    EXPECT_EQ(page_->record().name, "Harbour Cafe");
}

TEST_F(DesignPage, KindChangesResetTheStateAndThePage) {
    open(false, 1440, {DesignTab::look, SampleKind::invoice, SampleState::voided});
    EXPECT_TRUE(child<ASegmented>("sampleState")->isVisible());
    page_->setKind(SampleKind::plan);
    settle();
    EXPECT_TRUE(child<ASegmented>("sampleState")->isVisible());
    page_->setKind(SampleKind::quote);
    settle();
    EXPECT_FALSE(child<ASegmented>("sampleState")->isVisible()) << "a quote has no states";
    EXPECT_EQ(page_->shownPage(), 0);
    EXPECT_FALSE(page_->parts().empty()) << "the split has run";
}

TEST_F(DesignPage, ANarrowPageStacksAndDropsTheLanguageHint) {
    const auto hintShown = [this] {
        QWidget* hint = child<QWidget>("designLanguageHint");
        return hint && hint->isVisible();
    };
    open(false, 1440);
    EXPECT_TRUE(hintShown());
    EXPECT_FALSE(child<QWidget>("samplePageBack")->isVisible()) << "one page needs no switcher";
    context_.setContentWidth(700);
    settle();
    EXPECT_FALSE(hintShown());
    ASSERT_NE(child<QWidget>("designPreview"), nullptr);
    EXPECT_GT(child<QWidget>("designPreview")->mapTo(page_.get(), QPoint(0, 0)).y(),
              child<QWidget>("designTabs")->mapTo(page_.get(), QPoint(0, 0)).y() + 100)
        << "the preview stands under the controls";
}

// Typed key by key in a real window: the footer note and a document title show what was typed,
// keep the focus and are stored as typed; the controls are the same ones after the books
// changed and after a trip to another tab and back.
TEST_F(DesignPage, TypedTextsShowAndStoreWhatWasTypedInTheSameControls) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        // The page is the top-level window here.
        open(false, size.size.width(), {DesignTab::text});
        page_->resize(size.size);
        page_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
        test::letEventsRun();
        auto* footer = child<GrowingTextField>("designFooter");
        ASSERT_TRUE(footer);
        QPlainTextEdit* editor = footer->editor();
        test::typeKeyByKey(editor, QStringLiteral("Thanks, see you"));
        EXPECT_EQ(editor->toPlainText(), "Thanks, see you");
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(store_->workspace().profile.invoiceFooter, std::string("Thanks, see you"));
        EXPECT_EQ(child<GrowingTextField>("designFooter"), footer) << "the books changed, the field stayed";

        auto* title = child<AComboField>("designTitle");
        ASSERT_TRUE(title);
        test::typeKeyByKey(title->editor(), QStringLiteral("Bill"));
        EXPECT_EQ(title->editor()->text(), "Bill");
        EXPECT_TRUE(title->editor()->hasFocus());
        ASSERT_TRUE(store_->workspace().profile.invoiceStyle);

        page_->setTab(DesignTab::look);
        test::letEventsRun();
        EXPECT_FALSE(footer->isVisible());
        page_->setTab(DesignTab::text);
        test::letEventsRun();
        EXPECT_EQ(child<GrowingTextField>("designFooter"), footer);
        EXPECT_TRUE(footer->isVisible());
        EXPECT_EQ(editor->toPlainText(), "Thanks, see you");
        EXPECT_EQ(title->editor()->text(), "Bill");
    }
}

// A document title typed key by key keeps a blank between its words while it is typed; cleared
// to blanks it is no title: the field empties at once, its placeholder shows the standard word
// again and the books keep no custom title, the keys still in the field.
TEST_F(DesignPage, ATitleClearedToBlanksShowsTheStandardWordAtOnce) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        open(false, size.size.width(), {DesignTab::text});
        page_->resize(size.size);
        page_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
        test::letEventsRun();
        auto* title = child<AComboField>("designTitle");
        ASSERT_TRUE(title);
        QLineEdit* editor = title->editor();
        test::typeKeyByKey(editor, QStringLiteral("Tax bill"));
        EXPECT_EQ(editor->text(), "Tax bill") << "the blank before the second word stayed";
        test::typeKeyByKey(editor, QStringLiteral("  "));
        EXPECT_TRUE(editor->text().isEmpty()) << editor->text().toStdString();
        EXPECT_EQ(editor->placeholderText(), "Invoice");
        EXPECT_TRUE(editor->hasFocus());
        const std::optional<InvoiceStyle>& style = store_->workspace().profile.invoiceStyle;
        EXPECT_TRUE(!style || DesignTexts::customTitle(*style, DesignTexts::titles().front(), "en").empty());
    }
}

} // namespace
} // namespace kelvo
