/*
 * Checks the model behind invoice design without opening a page: how a design is read from a
 * workspace, edited and stored again, and how brand colours are matched and named. An edit runs
 * through InvoiceDesign::apply as a function on DesignValues, and the result is read back either
 * through DesignRecord::of or straight from the stored profile and brand. Both calls take an
 * optional brand id, where an empty one means the business. The tests that need books build their
 * own BrandBooks, so no edit carries over from one test to the next. The layout and colour tests
 * need no books and compare results with tables of expected values.
 */
#include <gtest/gtest.h>

#include <set>

#include <QBuffer>
#include <QImage>

#include "app/l10n/L10n.h"
#include "app/views/kit/model/BrandColors.h"
#include "app/views/kit/model/BrandPalette.h"
#include "app/views/paper/model/InvoiceDesign.h"
#include "core/books/StarterBooks.h"
#include "core/records/Brand.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// PNG data of a blank picture `width` by `height` pixels.
BinaryData png(int width, int height) {
    // The constructor leaves the pixels uninitialised, so the fill is what makes the picture the
    // same on each run.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    // The buffer writes into `bytes`, which must therefore outlive it. The result is then copied
    // out, as both are locals.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return BinaryData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Books with one business and one brand, the start of each test that designs something. Members
// are built in the order declared, so the books exist before the constructor body appends the
// brand to them.
struct BrandBooks {
    Workspace books = emptyBooks("Harbour Cafe", CurrencyCode::usd());
    Brand brand;
    // English texts while it lives; the language found comes back after it.
    const test::ScopedLanguage english{AppLanguage::en, test::ScopedLanguage::textsOnly};
    BrandBooks() {
        brand.id = Uuid::random();
        brand.name = "Night Market";
        brand.prefix = "NM-";
        books.brands.append(brand);
    }
    // Looks the brand up in the books on each call, so it shows what an edit stored. The `brand`
    // member is a separate value that keeps its first state, and the tests use it for its id.
    [[nodiscard]] const Brand& stored() const { return books.brands[0]; }
};

TEST(InvoiceDesignRecord, AStoredBrandThatIsGoneLeavesTheBusinessToDesign) {
    BrandBooks shop;
    // A fresh random id matches no brand in the books, which stands for a brand deleted while it
    // was still the one chosen.
    const DesignRecord gone = DesignRecord::of(shop.books, Uuid::random());
    EXPECT_FALSE(gone.brand);
    EXPECT_EQ(gone.name, "Harbour Cafe");
    const DesignRecord brand = DesignRecord::of(shop.books, shop.brand.id);
    ASSERT_TRUE(brand.brand);
    EXPECT_EQ(brand.name, "Night Market");

    // An edit for a deleted brand lands on the business profile.
    InvoiceDesign::apply(shop.books, Uuid::random(), InvoiceDesign::choose(&InvoiceStyle::density, Density::compact));
    ASSERT_TRUE(shop.books.profile.invoiceStyle);
    EXPECT_EQ(shop.books.profile.invoiceStyle->density, Density::compact);
    EXPECT_FALSE(shop.stored().style);
}

TEST(InvoiceDesignRecord, ABrandWithoutAStyleShowsTheDefaultsNotTheBusinesss) {
    BrandBooks shop;
    InvoiceStyle business;
    business.details = Details::footer;
    business.separators = Separators::dotComma;
    shop.books.profile.invoiceStyle = business;
    // The brand has no style, so the record carries an empty one. Footer details and the dotComma
    // separators stay with the business and are not inherited.
    EXPECT_EQ(DesignRecord::of(shop.books, shop.brand.id).style, InvoiceStyle{});

    // Its first change stores a style holding that one field.
    InvoiceDesign::apply(shop.books, shop.brand.id, InvoiceDesign::choose(&InvoiceStyle::logoMode, LogoMode::wide));
    InvoiceStyle expected;
    expected.logoMode = LogoMode::wide;
    // Comparing whole styles also proves that the other fields stayed empty: had the edit started
    // from the business's style, its details and separators would show up here.
    EXPECT_EQ(shop.stored().style, expected);
    EXPECT_EQ(shop.books.profile.invoiceStyle, business);
}

TEST(InvoiceDesignEdit, ChoosingEachDefaultStoresNoneAndAllDefaultsStoreNoStyle) {
    BrandBooks shop;
    const auto set = [&](const std::optional<Uuid>& id, const std::function<void(DesignValues&)>& body) {
        InvoiceDesign::apply(shop.books, id, body);
    };
    // The same edits run on the business (empty id) and then on the brand, since each keeps its
    // style in a different place. Six fields are set away from their defaults and then back, one
    // by one.
    for (const std::optional<Uuid>& id : {std::optional<Uuid>(), std::optional<Uuid>(shop.brand.id)}) {
        set(id, InvoiceDesign::choose(&InvoiceStyle::logoMode, LogoMode::none));
        set(id, InvoiceDesign::choose(&InvoiceStyle::density, Density::compact));
        set(id, InvoiceDesign::choose(&InvoiceStyle::details, Details::footer));
        set(id, InvoiceDesign::choose(&InvoiceStyle::discounts, Discounts::underLine));
        set(id, InvoiceDesign::choose(&InvoiceStyle::separators, Separators::spaceComma));
        set(id, InvoiceDesign::choose(&InvoiceStyle::currencyDisplay, CurrencyDisplay::code));
        const InvoiceStyle full = DesignRecord::of(shop.books, id).style;
        EXPECT_EQ(full.logoMode, LogoMode::none);
        EXPECT_EQ(full.currencyDisplay, CurrencyDisplay::code);

        set(id, InvoiceDesign::choose(&InvoiceStyle::logoMode, LogoMode::automatic));
        // Only this field is back at its default here. The other five still hold choices, so the
        // style itself must remain stored until the last of them is reset.
        EXPECT_FALSE(DesignRecord::of(shop.books, id).style.logoMode) << "the default is stored as none";
        set(id, InvoiceDesign::choose(&InvoiceStyle::density, Density::comfortable));
        set(id, InvoiceDesign::choose(&InvoiceStyle::details, Details::besideCustomer));
        set(id, InvoiceDesign::choose(&InvoiceStyle::discounts, Discounts::column));
        set(id, InvoiceDesign::choose(&InvoiceStyle::separators, Separators::language));
        set(id, InvoiceDesign::choose(&InvoiceStyle::currencyDisplay, CurrencyDisplay::symbol));
    }
    EXPECT_FALSE(shop.books.profile.invoiceStyle) << "an empty style is stored as none";
    EXPECT_FALSE(shop.stored().style);
    // A field stored as none still needs a value for its control, and `shown` fills in the
    // default: empty separators read as Separators::language.
    EXPECT_EQ(InvoiceDesign::shown(InvoiceStyle{}, &InvoiceStyle::separators), Separators::language);
}

TEST(InvoiceDesignEdit, TheFirstEditKeepsTheAccentShownFromTheLogoColour) {
    BrandBooks shop;
    // With no accent stored, the record falls back to the logo's colour.
    shop.books.profile.logoColor = "#2BB3B1";
    EXPECT_EQ(DesignRecord::of(shop.books, std::nullopt).accent, "#2BB3B1");
    // The edit touches the spacing alone, yet the accent shown and the classic template are
    // written along with it. The colour moves from a fallback to a stored choice, so what the
    // reader saw before the edit stays the same after it.
    InvoiceDesign::apply(shop.books, std::nullopt, InvoiceDesign::choose(&InvoiceStyle::density, Density::compact));
    EXPECT_EQ(shop.books.profile.invoiceAccent, "#2BB3B1");
    EXPECT_EQ(shop.books.profile.invoiceTemplate, InvoiceTemplate::classic);
}

TEST(InvoiceDesignEdit, TemplateAccentAndFooterGoToTheBrandDesigned) {
    BrandBooks shop;
    InvoiceDesign::apply(shop.books, shop.brand.id, [](DesignValues& values) {
        values.templateDesign = InvoiceTemplate::bold;
        values.accent = "#6D7CF0";
        values.footer = "See you soon ";
    });
    EXPECT_EQ(shop.stored().templateDesign, InvoiceTemplate::bold);
    EXPECT_EQ(shop.stored().color, "#6D7CF0");
    // The trailing blank is kept. The footer is stored while it is typed, and trimming it would
    // swallow the space before the next word.
    EXPECT_EQ(shop.stored().footer, "See you soon ");
    EXPECT_FALSE(shop.books.profile.invoiceTemplate);

    // An edit that changes nothing leaves the brand's record itself in place.
    const Workspace before = shop.books;
    // The copy taken above shares its brand list with the books until one side writes to it.
    // Storage still shared after the edit proves that nothing was written, which comparing values
    // could not show.
    InvoiceDesign::apply(shop.books, shop.brand.id, [](DesignValues&) {});
    EXPECT_TRUE(shop.books.brands.sharesStorageWith(before.brands));
}

TEST(InvoiceDesignLayout, ControlsStandBesideThePreviewFrom696) {
    EXPECT_TRUE(InvoiceDesign::sideBySide(696));
    EXPECT_FALSE(InvoiceDesign::sideBySide(695));
    // Side by side, the controls and gaps take 364 + 32 points and the rest is divided by the
    // sheet width of 595: 696 gives 300 / 595 = 0.5042. Stacked, only the 32 come off and the
    // scale is held between 0.3 and 0.72: 500 would give 0.787 and is cut to 0.72, 300 gives 268 /
    // 595 = 0.4504, and 200 would give 0.282 and is raised to 0.3. So the preview grows when the
    // width drops from 696 to 695.
    const struct {
        double width;
        double scale;
    } cases[] = {{820, (820.0 - 364 - 32) / 595}, {696, 0.5042}, {695, 0.72}, {500, 0.72}, {300, 0.4504}, {200, 0.3}};
    for (const auto& row : cases) EXPECT_NEAR(InvoiceDesign::previewScale(row.width), row.scale, 0.001) << row.width;
}

// A chat panel lying over the page's trailing side leaves the page the room beside it: a
// 1100-point window with the sidebar folded to its rail and the chat open stacks the page.
TEST(InvoiceDesignLayout, APageUnderAFloatingChatKeepsToTheRoomBesideIt) {
    // The page is the content less 300 and less the overlap, with a floor of 340: 1360 - 300 - 400
    // = 660, while 860 - 300 - 400 = 160 is raised to 340. The result goes into sideBySide, whose
    // limit is 696, so 660 stacks and 760 does not.
    const struct {
        double content;
        double overlap;
        double page;
        bool sideBySide;
    } cases[] = {
        {1048, 0, 748, true},   {1048, 400, 348, false}, {1360, 400, 660, false},
        {1460, 400, 760, true}, {860, 400, 340, false}, // never narrower than the controls
    };
    for (const auto& row : cases) {
        const double page = InvoiceDesign::visiblePageWidth(row.content, row.overlap);
        EXPECT_EQ(page, row.page) << row.content << " " << row.overlap;
        EXPECT_EQ(InvoiceDesign::sideBySide(page), row.sideBySide) << row.content << " " << row.overlap;
    }
}

TEST(InvoiceDesignLogo, TheHintReadsTheLogosShapeAndTheIcon) {
    BrandBooks shop;
    EXPECT_EQ(InvoiceDesign::logoHint(DesignRecord::of(shop.books, std::nullopt)),
              "No logo yet. Invoices print the name.");
    // An app icon picture counts as an icon of the business.
    shop.books.profile.appIconPNG = png(8, 8);
    EXPECT_EQ(InvoiceDesign::logoHint(DesignRecord::of(shop.books, std::nullopt)),
              "No logo, only an icon. Auto prints the name; Square prints the icon.");
    // The icon from the step before is still set, so this also shows that a logo takes precedence
    // over it. 320 / 200 = 1.6 is the smallest shape tested as wide; 319 / 200 = 1.595 already
    // reads as square.
    shop.books.profile.logoPNG = png(320, 200);
    EXPECT_EQ(InvoiceDesign::logoHint(DesignRecord::of(shop.books, std::nullopt)),
              "Auto reads its shape: this logo is wide.");
    shop.books.profile.logoPNG = png(319, 200);
    EXPECT_EQ(InvoiceDesign::logoHint(DesignRecord::of(shop.books, std::nullopt)),
              "Auto reads its shape: this logo is square.");
    // Data that is no picture counts as no logo.
    shop.books.profile.logoPNG = BinaryData(std::vector<std::uint8_t>{1, 2, 3});
    // Three bytes decode to no image, so there is no width or height to take a shape from and the
    // aspect stays empty.
    EXPECT_FALSE(DesignRecord::of(shop.books, std::nullopt).logoAspect);
}

TEST(InvoiceDesignLogo, TheNameCheckBoxFollowsTheResolvedLogo) {
    InvoiceStyle style;
    // With showsName unset, the resolved logo decides, and a wide one leaves the name out. A
    // stored true overrides that, but a stored false does not count when no logo prints, or the
    // invoice would carry neither logo nor name.
    EXPECT_FALSE(namePrintsBeside(style, ResolvedLogo::wideImage));
    EXPECT_EQ(InvoiceDesign::nameNote(style, ResolvedLogo::wideImage), "Off because the logo already shows the name.");
    style.showsName = true;
    EXPECT_TRUE(namePrintsBeside(style, ResolvedLogo::wideImage));
    EXPECT_EQ(InvoiceDesign::nameNote(style, ResolvedLogo::wideImage), "Turn off when your logo already spells the name.");
    style.showsName = false;
    EXPECT_TRUE(namePrintsBeside(style, ResolvedLogo::none));
    EXPECT_EQ(InvoiceDesign::nameNote(style, ResolvedLogo::none), "Always on when there’s no logo.");
    // Logo mode none resolves to no logo even with a picture.
    InvoiceStyle none;
    none.logoMode = LogoMode::none;
    EXPECT_EQ(resolvedLogo(none, 2.0, true), ResolvedLogo::none);
}

TEST(InvoiceDesignLanguage, AnUnknownDocumentLanguageLeavesTheAppsLanguage) {
    BrandBooks shop;
    // Declared after `shop`, so it is destroyed first: German gives way to the English set by
    // BrandBooks before that in turn restores the language found.
    const test::ScopedLanguage inGerman(AppLanguage::de, test::ScopedLanguage::textsOnly);
    shop.books.profile.documentLanguage = "xx";
    EXPECT_EQ(InvoiceDesign::defaultLanguage(shop.books), "de");
    shop.books.profile.documentLanguage = "zh-Hans";
    // A known document language wins over the app's, which is still German here.
    EXPECT_EQ(InvoiceDesign::defaultLanguage(shop.books), "zh-Hans");
}

TEST(BrandColors, PaletteSwatchesRingIgnoringLetterCase) {
    ASSERT_EQ(brandPalette.size(), 9u);
    EXPECT_EQ(brandPalette.front(), "#E8684A");
    EXPECT_TRUE(BrandColors::same(std::string("#e8684a"), "#E8684A"));
    EXPECT_FALSE(BrandColors::same(std::nullopt, "#E8684A"));
    EXPECT_FALSE(BrandColors::isCustom(std::string("#e8684a")));
    EXPECT_TRUE(BrandColors::isCustom(std::string("#123456")));
    // No colour chosen is neither a palette match nor a custom colour, so no swatch rings.
    EXPECT_FALSE(BrandColors::isCustom(std::nullopt));
    // Every palette colour, stored in lower case, is still a palette colour and rings its own
    // swatch only.
    for (std::size_t at = 0; at < brandPalette.size(); ++at) {
        std::string lower(brandPalette[at]);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char may hold.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_FALSE(BrandColors::isCustom(lower)) << lower;
        // Comparing with the whole palette, not just the colour's own entry, also proves that no
        // two entries are equal: exactly one of the nine comparisons may be true.
        for (std::size_t other = 0; other < brandPalette.size(); ++other)
            EXPECT_EQ(BrandColors::same(lower, brandPalette[other]), other == at) << lower;
    }
    EXPECT_FALSE(BrandColors::same(std::string("#E8684"), "#E8684A")) << "a shorter text is no match";
}

// A swatch is heard by a colour's name: each palette colour by its own, all nine different; any
// other colour by the nearest one's, white and near black by theirs; a text that is no colour by
// the word for a colour, never by its code.
TEST(BrandColors, SwatchesAreNamedByTheirColoursNotTheirCodes) {
    // A set drops duplicates, so two swatches with the same name would make it smaller than the
    // palette.
    std::set<std::string_view> names;
    for (std::string_view colour : brandPalette) names.insert(BrandColors::nameKey(colour));
    EXPECT_EQ(names.size(), brandPalette.size());
    const struct {
        std::string_view hex, name;
    } cases[] = {
        {"#2BB3B1", "Teal"},  {"#2bb3b1", "Teal"},  {"#E8684A", "Red"},   {"#FF0000", "Red"},
        {"#FFFFFF", "White"}, {"#F8F8F8", "White"}, {"#1A1A1E", "Black"}, {"#000000", "Black"},
        {"#0000FF", "Indigo"}, {"#6B6B75", "Graphite"}, {"", "Colour"},  {"#12", "Colour"}, {"#GGGGGG", "Colour"},
    };
    for (const auto& c : cases) EXPECT_EQ(BrandColors::nameKey(c.hex), c.name) << c.hex;
}

} // namespace
} // namespace kelvo
