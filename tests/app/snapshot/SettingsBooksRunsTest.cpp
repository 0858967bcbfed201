/*
 * Checks the helpers behind the settings snapshots: the variant books, the drawn logos, the PDF
 * page counter, the choice of blocks and the clicking of segments. The tests call these helpers
 * directly and compare the books, images, files or printed lines they give. The ordinary variants
 * are built once and shared by the first fixture test and the parts check, while the stress books
 * are built inside their own tests. Where printed lines are compared, a CapturedLines object is
 * made before the helper is called.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include "SnapshotTestSupport.h"
#include "app/snapshot/Drive.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/snapshot/settings/SettingsBooksDriven.h"
#include "app/snapshot/settings/SettingsBooksFixture.h"
#include "app/snapshot/settings/SettingsBooksRun.h"
#include "app/snapshot/settings/SettingsBooksStress.h"
#include "app/snapshot/settings/SettingsMoneyMoreStates.h"
#include "app/snapshot/settings/SettingsMoneyStress.h"
#include "app/snapshot/settings/SettingsPartsCheck.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/paper/DocumentPDF.h"
#include "core/records/Account.h"
#include "core/records/Brand.h"
#include "core/records/ImportRule.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::TempFolder;

// Built on the first call and kept until the program ends, so references taken from it stay valid
// in the tests. It is handed out as const because a change made by one test would show up in the
// next.
const Snapshot::SettingsBooksFixture& fixture() {
    static const Snapshot::SettingsBooksFixture made = Snapshot::settingsBooksBooks();
    return made;
}

// Matches on the id because a name is no firm key: in the stress fixture the `labs` id belongs to
// the brand whose name starts with "Batik".
bool hasBrand(const Workspace& books, const Uuid& id) {
    return std::any_of(books.brands.begin(), books.brands.end(), [&](const Brand& brand) { return brand.id == id; });
}

TEST(SettingsBooksFixture, VariantsDifferOnlyWhereTheyShould) {
    const auto& f = fixture();
    const Workspace& base = f.at("base");
    const Workspace& wide = f.at("wide");
    const Workspace& both = f.at("both");
    const Workspace& rich = f.at("rich");
    ASSERT_TRUE(wide.profile.logoPNG.has_value());
    EXPECT_TRUE(f.at("square").profile.logoPNG.has_value());
    // Both logos were checked for presence above, so this inequality is about their contents and
    // not about one of them being absent.
    EXPECT_NE(wide.profile.logoPNG, f.at("square").profile.logoPNG);
    // "both" is "wide" plus the app icon and the Labs logo.
    EXPECT_EQ(both.profile.logoPNG, wide.profile.logoPNG);
    EXPECT_TRUE(both.profile.appIconPNG.has_value());
    const Brand& labs = Snapshot::brandStarting(both, "Kelvo Labs");
    EXPECT_EQ(labs.id, f.labs);
    EXPECT_TRUE(labs.logoPNG.has_value());
    EXPECT_FALSE(labs.logoSymbol.has_value());
    // An equal count shows that the Labs logo was set on a brand the base books already had, not
    // on an added one.
    EXPECT_EQ(both.brands.size(), base.brands.size());
    // "rich" keeps both and adds three brands, the long name unchanged.
    EXPECT_EQ(rich.brands.size(), base.brands.size() + 3);
    EXPECT_TRUE(rich.profile.appIconPNG.has_value());
    const Brand& zudivuv = Snapshot::brandStarting(rich, "Zudivuv");
    // The assertion has to come before the arrow below, since reading through an empty optional is
    // undefined.
    ASSERT_TRUE(zudivuv.paymentDetails.has_value());
    EXPECT_EQ(zudivuv.paymentDetails->size(), 2U);
    EXPECT_TRUE(zudivuv.logoPNG.has_value());
    // The lookup takes the start of a name, so "Matahari" is enough to find the brand and the
    // whole long name can then be compared.
    EXPECT_EQ(Snapshot::brandStarting(rich, "Matahari").name,
              "Matahari Pagi \u00b7 Morning Kitchen and Catering Division of the Studio");
    EXPECT_FALSE(Snapshot::brandStarting(rich, "Atelier").showsTaxID());
    // "styled" is copied from "wide".
    EXPECT_EQ(f.at("styled").profile.logoPNG, wide.profile.logoPNG);
    EXPECT_EQ(f.at("styled").profile.invoiceTemplate, InvoiceTemplate::bold);
    // "empty" keeps only the opening date; "empty" and "only-main" have no brands.
    const Workspace& empty = f.at("empty");
    EXPECT_TRUE(empty.brands.empty());
    EXPECT_EQ(empty.profile.openingDate, base.profile.openingDate);
    EXPECT_FALSE(empty.profile.legalName.has_value());
    EXPECT_FALSE(empty.profile.logoPNG.has_value());
    for (const char* key : {"base", "wide", "square", "both", "tax-off", "styled", "indo", "rich"})
        EXPECT_TRUE(hasBrand(f.at(key), f.labs)) << key;
    for (const char* key : {"empty", "only-main"}) EXPECT_FALSE(hasBrand(f.at(key), f.labs)) << key;
    EXPECT_EQ(f.at("indo").profile.documentLanguage, "id");
    EXPECT_FALSE(f.at("tax-off").profile.showsTaxID());
    EXPECT_THROW((void)Snapshot::brandStarting(base, "No such brand"), std::logic_error);
}

TEST(SettingsBooksFixture, LogosHaveTheirSizesAndColours) {
    const QColor orange = QColor::fromRgbF(0.91F, 0.41F, 0.29F);
    const std::optional<QByteArray> square = Snapshot::settingsLogo(false, QStringLiteral("kelvo"), orange);
    const std::optional<QByteArray> wide = Snapshot::settingsLogo(true, QStringLiteral("a very long brand name"), orange);
    ASSERT_TRUE(square && wide);
    const QImage squareImage = LogoProcessing::decoded(*square);
    const QImage wideImage = LogoProcessing::decoded(*wide);
    EXPECT_EQ(squareImage.size(), QSize(512, 512));
    EXPECT_EQ(wideImage.size(), QSize(720, 200));
    // The tile's colour fills the square away from the letter; its corners are rounded off.
    EXPECT_EQ(QColor(squareImage.pixel(20, 256)).rgb(), orange.rgb());
    // The colour check above cannot see transparency, because a QColor made from a QRgb ignores
    // its alpha. This one reads the alpha itself, one pixel in from the corner.
    EXPECT_EQ(qAlpha(squareImage.pixel(1, 1)), 0);
    // The long name runs to the canvas edge, not shrunk.
    bool inkAtEdge = false;
    // Column 719 is the last of the 720. One pixel there with any alpha is enough, and the loop
    // stops at the first it finds.
    for (int y = 0; y < 200 && !inkAtEdge; ++y) inkAtEdge = qAlpha(wideImage.pixel(719, y)) > 0;
    EXPECT_TRUE(inkAtEdge);
}

TEST(SettingsBooksStress, RichBooksCarryTheLongBrands) {
    const Snapshot::SettingsBooksFixture stress = Snapshot::settingsBooksStressBooks();
    const Workspace& base = stress.at("base");
    const Workspace& rich = stress.at("rich");
    EXPECT_EQ(rich.brands.size(), base.brands.size() + 3);
    EXPECT_FALSE(base.profile.logoPNG == rich.profile.logoPNG);
    const Brand& batik = Snapshot::brandStarting(rich, "Batik");
    EXPECT_EQ(batik.id, stress.labs);
    // The two sizes count different things: QString counts UTF-16 units and std::string counts
    // UTF-8 bytes. 94 bytes against 93 units means exactly one character in the name takes two
    // bytes.
    EXPECT_EQ(QString::fromStdString(batik.name).size(), 93);
    EXPECT_EQ(batik.name.size(), 94U);
    ASSERT_TRUE(batik.paymentDetails.has_value());
    EXPECT_EQ(batik.paymentDetails->size(), 1U);
    EXPECT_EQ(QString::fromStdString(Snapshot::brandStarting(rich, "Studio Satu").name).size(), 96);
    EXPECT_TRUE(Snapshot::brandStarting(rich, "Kopi").logoPNG.has_value());
}

TEST(SettingsPartsCheck, CountsPdfPagesFromThePageObjects) {
    EXPECT_EQ(Snapshot::pdfPageCount("not a pdf"), -1);
    // "/Type /Page" is also the beginning of "/Type /Pages", so a plain text search would find 3
    // here. The expected 2 leaves out the page tree node and takes a page object whether a newline
    // or ">>" follows it.
    EXPECT_EQ(Snapshot::pdfPageCount("%PDF-1.4 /Type /Pages /Count 2 /Type /Page\n/Type /Page>>"), 2);
    const Workspace demo = SampleData::demo();
    Uuid income;
    // Takes the first income account in the books' order; with none, `income` would stay as it was
    // default constructed.
    for (const Account& account : demo.accounts)
        if (account.type == AccountType::income) {
            income = account.id;
            break;
        }
    const BusinessDocument sample = Snapshot::partsSample(Decimal(972), income);
    EXPECT_EQ(sample.subtotal(), Decimal(2430));
    ASSERT_EQ(sample.payments.size(), 1U);
    PaperRequest request;
    request.document = sample;
    // Filled in by documentPDF with the number of sheets it painted, which is then compared with
    // the count read back from the PDF text. Text that is not a PDF counts as -1, so it could not
    // match even an untouched 0.
    int painted = 0;
    const std::string pdf = DocumentPDF::documentPDF(demo, request, sample.issueDate, &painted);
    EXPECT_EQ(Snapshot::pdfPageCount(pdf), painted);
}

TEST(SettingsPartsCheck, PreviewPartsAgreeWithPdfSheets) {
    TempFolder folder;
    CapturedLines captured;
    const int failures = Snapshot::runSettingsPartsCheck(fixture(), folder.path(), true);
    const std::vector<std::string> lines = captured.lines();
    EXPECT_EQ(failures, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "parts check: all good");
    // The verdict lines are counted as well, because zero failures would also be the result of a
    // run that checked nothing.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("ok  ") || line.starts_with("FAIL"); }),
              15);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "parts-classic-part-paid.pdf"));
    EXPECT_EQ(test::filesIn(folder.path()).size(), 15U);
}

TEST(SettingsBooksDriven, OnlyChoosesTheBlocks) {
    using Blocks = std::vector<std::string>;
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(Snapshot::settingsBooksBlocks(std::nullopt), (Blocks{"design", "business", "brands"}));
    // "text" has no block of its own and selects the design block, just as "design" does. An
    // unknown word gives an empty list, not the full one.
    EXPECT_EQ(Snapshot::settingsBooksBlocks("text"), Blocks{"design"});
    EXPECT_EQ(Snapshot::settingsBooksBlocks("design"), Blocks{"design"});
    EXPECT_EQ(Snapshot::settingsBooksBlocks("business"), Blocks{"business"});
    EXPECT_EQ(Snapshot::settingsBooksBlocks("brands"), Blocks{"brands"});
    EXPECT_TRUE(Snapshot::settingsBooksBlocks("other").empty());
}

// The design tabs and the paid states are clicked by their own segment: in right to left the
// first segment is the rightmost, and the labels' widths differ.
TEST(SettingsBooksDriven, ClicksTheSegmentItNamesInEitherDirection) {
    const test::SnapshotCommandLine commandLine({});
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Declared before the drive so that it is destroyed after it; the pick handler holds a
        // reference to it.
        std::vector<std::size_t> picked;
        Drive drive([&picked, direction](ViewContext&) {
            auto* page = new test::SizedView({600, 120});
            // Set on the page alone: Qt passes the layout direction down to child widgets that set
            // none themselves, so the row follows it.
            page->setLayoutDirection(direction);
            auto* row = new ASegmented(page);
            row->setObjectName(QStringLiteral("row"));
            row->setProps(
                {{QStringLiteral("Look"), QStringLiteral("Layout and a long label"), QStringLiteral("Text")}, 0});
            // Leaves 20 on either side of the 600 wide page, so the row covers the same span in
            // both directions and only the order of its segments turns round.
            row->setGeometry(20, 40, 560, 30);
            row->onPick = [&picked](std::size_t index) { picked.push_back(index); };
            return page;
        });
        // The row is created inside the builder, so its object name is the way to reach it from
        // here.
        QWidget* row = drive.window().findChild<QWidget*>(QStringLiteral("row"));
        // Starts at an outer segment because the middle one stays in the middle either way: if the
        // sides were mixed up, the picks 2 and 0 would trade places.
        for (const std::size_t index : {std::size_t{2}, std::size_t{0}, std::size_t{1}})
            EXPECT_TRUE(Snapshot::clickSegment(drive, row, index));
        EXPECT_EQ(picked, (std::vector<std::size_t>{2, 0, 1})) << (direction == Qt::RightToLeft ? "rtl" : "ltr");
        // Index 3 is one past the last of the three segments, and is refused with false.
        EXPECT_FALSE(Snapshot::clickSegment(drive, row, 3));
    }
}

TEST(SettingsMoneyStates, DraftEntriesNeedBothAccounts) {
    const Workspace demo = SampleData::demo();
    const Workspace drafted = Snapshot::withDraftEntries(demo);
    const bool hasAccounts =
        std::any_of(demo.accounts.begin(), demo.accounts.end(), [](const Account& a) { return a.code == "1010"; }) &&
        std::any_of(demo.accounts.begin(), demo.accounts.end(), [](const Account& a) { return a.code == "6100"; });
    // The expected growth depends on the demo accounts: two entries if both codes exist, otherwise
    // none. The parentheses are needed because + binds tighter than the conditional operator.
    EXPECT_EQ(drafted.entries.size(), demo.entries.size() + (hasAccounts ? 2 : 0));
    // Clearing the accounts exercises the case without them, whatever the demo books contain.
    Workspace bare = demo;
    bare.accounts = {};
    EXPECT_EQ(Snapshot::withDraftEntries(bare).entries.size(), bare.entries.size());
}

TEST(SettingsMoneyStress, AddsThreeRulesAndLongNumbering) {
    // Has to exist before the books are built, since the summary line is printed during that call.
    CapturedLines captured;
    const Workspace books = Snapshot::settingsMoneyStressBooks();
    const Workspace stress = SampleData::stress();
    // Asserted, not just expected, because the indexes below count back from the end and would
    // wrap round with fewer than three rules.
    ASSERT_EQ(books.importRules.size(), stress.importRules.size() + 3);
    const ImportRule& longRule = books.importRules[books.importRules.size() - 3];
    EXPECT_EQ(longRule.text.size(), 75U);
    EXPECT_EQ(longRule.uses, 1284);
    EXPECT_EQ(books.importRules[books.importRules.size() - 2].text, "GOJEK");
    EXPECT_TRUE(books.importRules[books.importRules.size() - 1].text.empty());
    EXPECT_EQ(books.numbering.invoices.prefix, "FAKTUR-PENJUALAN-");
    EXPECT_EQ(books.numbering.invoices.digits, 7);
    EXPECT_EQ(books.numbering.bills.prefix, "TAGIHAN-VENDOR-");
    EXPECT_TRUE(books.numbering.yearly);
    // Exactly one line is allowed, and the check stops the test before the first line is read from
    // an empty list.
    ASSERT_EQ(captured.lines().size(), 1U);
    EXPECT_TRUE(captured.lines()[0].starts_with("stress rules: " + std::to_string(books.importRules.size()) + " \u00b7 longest account "));
}

} // namespace
} // namespace kelvo
