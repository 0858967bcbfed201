#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/paper/model/PreviewModel.h"

namespace kelvo {
namespace {

TEST(PreviewModelTest, ZoomStepsStayBetweenHalfAndThreeTimes) {
    L10n::use(AppLanguage::en);
    EXPECT_EQ(PreviewModel::zoomOut(std::nullopt), 0.75);
    EXPECT_EQ(PreviewModel::zoomIn(std::nullopt), 1.25);
    EXPECT_EQ(PreviewModel::zoomOut(0.5), 0.5);
    EXPECT_EQ(PreviewModel::zoomOut(0.75), 0.5);
    EXPECT_EQ(PreviewModel::zoomIn(3.0), 3.0);
    EXPECT_EQ(PreviewModel::zoomIn(2.9), 3.0);
    EXPECT_EQ(PreviewModel::zoomToggle(std::nullopt), 1.0);
    EXPECT_EQ(PreviewModel::zoomToggle(1.25), std::nullopt);
    EXPECT_EQ(PreviewModel::zoomLabel(std::nullopt), "Fit");
    EXPECT_EQ(PreviewModel::zoomLabel(1.25), "125%");
}

TEST(PreviewModelTest, TitlesTermsAndExportNames) {
    L10n::use(AppLanguage::en);
    BusinessDocument draft;
    EXPECT_EQ(PreviewModel::title(draft, std::nullopt), "Draft");
    BusinessDocument invoice;
    invoice.number = "INV/0042";
    invoice.status = DocumentStatus::issued;
    EXPECT_EQ(PreviewModel::title(invoice, 2), "INV/0042-2");
    EXPECT_EQ(PreviewModel::exportName(PreviewModel::title(invoice, 2)), "INV-0042-2.pdf");
    EXPECT_TRUE(PreviewModel::termOptions(invoice).empty());
    PaymentPlan plan;
    plan.terms.resize(3);
    invoice.plan = plan;
    const auto options = PreviewModel::termOptions(invoice);
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[0], (std::pair<std::optional<std::int64_t>, std::string>{std::nullopt, "Full invoice"}));
    EXPECT_EQ(options[2].second, "Payment request \u00B7 term 2 of 3");
    invoice.status = DocumentStatus::draft;
    EXPECT_TRUE(PreviewModel::termOptions(invoice).empty());
    EXPECT_EQ(PreviewModel::pageCount(1), "1 page");
    EXPECT_EQ(PreviewModel::pageCount(3), "3 pages");
}

} // namespace
} // namespace kelvo
