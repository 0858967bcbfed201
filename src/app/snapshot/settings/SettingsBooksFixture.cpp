/*
 * Paints test logos and derives the named sets of books that the settings shots are taken over. A
 * logo is drawn with QPainter, encoded to PNG, decoded again and handed to LogoUpload::make; its
 * picture, source and crop are then stored together on a profile or a brand. Each set starts as a
 * copy of the demo books or of an earlier set, so the order of the blocks matters: "wide" feeds
 * "both" and "styled", and "both" feeds "rich". New brands go in through saveFixtureBrand.
 */
#include "app/snapshot/settings/SettingsBooksFixture.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <stdexcept>
#include <vector>

#include "app/views/kit/logo/LogoUpload.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "core/records/Brand.h"
#include "core/samples/SampleData.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot {

namespace {

const QColor kelvoOrange = QColor::fromRgbF(0.91F, 0.41F, 0.29F);
const QColor labsViolet = QColor::fromRgbF(0.49F, 0.36F, 1.0F);
// Close to the "#2BB3B1" the brand itself gets below: 0.17 × 255 is about 43, which is 2B in hex,
// so the logo tile and the brand colour match.
const QColor zudivuvTeal = QColor::fromRgbF(0.17F, 0.70F, 0.69F);

// The size is set in pixels, so the letters keep their proportion to the fixed canvas whatever the
// screen's resolution. Qt substitutes another family when Inter is not installed, which changes
// the widths.
QFont logoFont(int points, QFont::Weight weight) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(points);
    font.setWeight(weight);
    return font;
}

// The three logo fields belong to one upload and are set together; when no logo can be made the
// profile keeps what it had.
void installLogo(BusinessProfile& profile, bool wide) {
    const std::optional<LogoUpload::Result> logo = settingsLogoUpload(wide, QStringLiteral("kelvo"), kelvoOrange);
    if (!logo) return;
    profile.logoPNG = LogoProcessing::asData(logo->png);
    profile.logoSource = LogoProcessing::asData(logo->source);
    profile.logoCrop = logo->crop;
}

// A brand's logo replaces its symbol tile.
bool installLogo(Brand& brand, bool wide, const QString& name, const QColor& color) {
    const std::optional<LogoUpload::Result> logo = settingsLogoUpload(wide, name, color);
    // Returning before the first assignment leaves the brand untouched, its symbol included, so a
    // caller can ignore the result or skip its own update.
    if (!logo) return false;
    brand.logoPNG = LogoProcessing::asData(logo->png);
    brand.logoSource = LogoProcessing::asData(logo->source);
    brand.logoCrop = logo->crop;
    brand.logoSymbol.reset();
    return true;
}

PaymentDetails bankBlock(CurrencyCode currency, std::string text, std::string bank, std::string number,
                         std::string code) {
    PaymentDetails block;
    // Each block gets an id of its own, so two blocks of one brand stay distinct even with equal
    // texts.
    block.id = Uuid::random();
    block.currency = currency;
    block.text = std::move(text);
    block.bank = std::move(bank);
    block.accountName = "PT Zudivuv Sehat";
    block.accountNumber = std::move(number);
    block.code = std::move(code);
    return block;
}

} // namespace

// Draws, encodes, decodes and then uploads. Going through PNG bytes instead of passing the painted
// image on means the upload works from a decoded file; a failure at any step gives none.
std::optional<LogoUpload::Result> settingsLogoUpload(bool wide, const QString& name, const QColor& color) {
    const std::optional<QByteArray> png = settingsLogo(wide, name, color);
    if (!png) return std::nullopt;
    const QImage image = LogoProcessing::decoded(*png);
    if (image.isNull()) return std::nullopt;
    return LogoUpload::make(image);
}

void saveFixtureBrand(Workspace& books, const Brand& brand) {
    // Only BrandError is absorbed; other exceptions reach the caller. A refused brand is simply
    // not in the books, so a later brandStarting for its name throws unless another brand's name
    // starts the same way.
    try {
        (void)saveBrand(books, brand);
    } catch (const BrandError&) {
    }
}

Brand settingsFixtureBrand(std::string name, std::string color, InvoiceTemplate design, std::string prefix) {
    // The fields not set here keep their defaults, and the brand is in no books until it is saved.
    Brand brand;
    brand.id = Uuid::random();
    brand.name = std::move(name);
    brand.color = std::move(color);
    brand.templateDesign = design;
    brand.prefix = std::move(prefix);
    return brand;
}

std::optional<QByteArray> settingsLogo(bool wide, const QString& name, const QColor& color) {
    QImage image(wide ? QSize(720, 200) : QSize(512, 512), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted; what lies
    // outside the tile and the text stays transparent.
    image.fill(Qt::transparent);
    {
        // The painter has a block of its own so that its destructor ends the painting before the
        // image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Takes the first UTF-16 unit as it stands, so "kelvo" gives a lower-case "k"; an empty
        // name leaves the tile without a letter.
        const QString first = name.left(1);
        if (!wide) {
            QPainterPath tile;
            tile.addRoundedRect(QRectF(0, 0, 512, 512), 110, 110);
            painter.drawPath(tile);
            const QFont font = logoFont(360, QFont::Black);
            const QFontMetricsF metrics(font);
            const double width = metrics.horizontalAdvance(first);
            // Centred, 10 points above the middle.
            const double top = (512 - metrics.height()) * 0.5 - 10;
            painter.setFont(font);
            painter.setPen(Qt::white);
            // The point given to drawText is the left end of the baseline, hence the ascent added
            // to the top. A letter 240 wide starts at (512 - 240) * 0.5 = 136.
            painter.drawText(QPointF((512 - width) * 0.5, top + metrics.ascent()), first);
        } else {
            QPainterPath tile;
            tile.addRoundedRect(QRectF(10, 20, 160, 160), 40, 40);
            painter.drawPath(tile);
            // The name is neither measured nor shortened: a long one runs off the canvas.
            const QFont nameFont = logoFont(132, QFont::Bold);
            painter.setFont(nameFont);
            painter.setPen(QColor::fromRgbF(0.1F, 0.1F, 0.1F));
            // Puts the bottom of the descent 22 pixels above the canvas edge: with a descent of 32
            // the baseline is at 200 - 22 - 32 = 146. The name starts at 200, which is 30 right of
            // the tile's edge at 170.
            painter.drawText(QPointF(200, 200 - 22 - QFontMetricsF(nameFont).descent()), name);
            const QFont letterFont = logoFont(120, QFont::Black);
            painter.setFont(letterFont);
            painter.setPen(Qt::white);
            // The letter's left end is fixed at 52 and not centred by its width, unlike in the
            // square logo.
            painter.drawText(QPointF(52, 200 - 30 - QFontMetricsF(letterFont).descent()), first);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || png.isEmpty()) return std::nullopt;
    return png;
}

SettingsBooksFixture settingsBooksBooks() {
    SettingsBooksFixture fixture;
    const Workspace demo = SampleData::demo();
    // Points into `demo`, which is const and lives to the end of the function; the id is copied
    // out, so the fixture keeps no pointer to it.
    const Brand* labs = nullptr;
    for (const Brand& brand : demo.brands)
        if (brand.name == "Kelvo Labs") {
            labs = &brand;
            break;
        }
    if (labs == nullptr) throw std::logic_error("the demo books have no brand named Kelvo Labs");
    fixture.labs = labs->id;
    std::map<std::string, Workspace>& books = fixture.books;

    books["base"] = demo;
    Workspace wide = demo;
    installLogo(wide.profile, true);
    books["wide"] = wide;
    Workspace square = demo;
    installLogo(square.profile, false);
    books["square"] = square;

    Workspace both = wide;
    if (const std::optional<QByteArray> icon = settingsLogo(false, QStringLiteral("kelvo"), kelvoOrange))
        both.profile.appIconPNG = LogoProcessing::asData(*icon);
    // The brand is edited as a copy and put back at its own index, which keeps its place in the
    // list; without a logo the list is left as it was.
    for (std::size_t index = 0; index < both.brands.size(); ++index)
        if (both.brands[index].id == fixture.labs) {
            Brand labsLogo = both.brands[index];
            if (installLogo(labsLogo, false, QStringLiteral("labs"), labsViolet)) both.brands.replace(index, labsLogo);
            break;
        }
    books["both"] = both;

    Workspace empty = demo;
    // Only the profile and the brands are emptied. The opening date is carried over, and whatever
    // else the demo books hold stays.
    empty.profile = BusinessProfile{};
    empty.profile.openingDate = demo.profile.openingDate;
    empty.brands.clear();
    books["empty"] = empty;
    Workspace onlyMain = demo;
    onlyMain.brands.clear();
    books["only-main"] = onlyMain;
    Workspace taxOff = demo;
    taxOff.profile.taxIDOnInvoices = false;
    taxOff.profile.registrationNumber = "NIB 8120001234567";
    books["tax-off"] = taxOff;

    Workspace styled = wide;
    InvoiceStyle style;
    style.logoMode = LogoMode::wide;
    style.showsName = true;
    style.density = Density::compact;
    style.details = Details::footer;
    style.discounts = Discounts::underLine;
    style.separators = Separators::dotComma;
    style.currencyDisplay = CurrencyDisplay::code;
    setTitle(style, Title::invoice, "en", std::string("Tax invoice"));
    setTitle(style, Title::quote, "en", std::string("Estimate"));
    styled.profile.invoiceStyle = style;
    styled.profile.invoiceTemplate = InvoiceTemplate::bold;
    books["styled"] = styled;
    Workspace indo = demo;
    indo.profile.documentLanguage = "id";
    books["indo"] = indo;

    Workspace rich = both;
    Brand zudivuv = settingsFixtureBrand("Zudivuv", "#2BB3B1", InvoiceTemplate::bold, "FIT-");
    zudivuv.email = "billing@zudivuv.co.id";
    zudivuv.phone = "+62 21 7190 455";
    zudivuv.website = "zudivuv.co.id";
    zudivuv.address = "Jl. Kemang Raya 45\nJakarta Selatan 12730";
    zudivuv.footer = "Terima kasih sudah berlatih bersama Zudivuv.";
    zudivuv.paymentDetails = std::vector<PaymentDetails>{
        bankBlock(CurrencyCode::idr(), "Mohon cantumkan nomor faktur.", "BCA", "012 345 6789", "BCA Kemang"),
        bankBlock(CurrencyCode::usd(), "", "Wise", "9800 1111", "SWIFT TRWIUS35"),
    };
    (void)installLogo(zudivuv, true, QStringLiteral("zudivuv"), zudivuvTeal);
    // Saved last, once the contact fields, both bank blocks and the logo are on the brand.
    saveFixtureBrand(rich, zudivuv);
    // The brand editor shots find this brand, Zudivuv and Atelier by how their names begin, so a
    // renamed one makes brandStarting throw.
    saveFixtureBrand(rich, settingsFixtureBrand("Matahari Pagi \u00b7 Morning Kitchen and Catering Division of the Studio", "#F5E04A",
                            InvoiceTemplate::minimal, "MP-"));
    Brand atelier = settingsFixtureBrand("Atelier", "#E86FA5", InvoiceTemplate::formal, "ATL-");
    // This brand keeps a symbol and gets no drawn logo, which is what the
    // "form-brand-edit-legacy-icon" shot shows.
    atelier.logoSymbol = "paintpalette";
    atelier.taxIDOnInvoices = false;
    saveFixtureBrand(rich, atelier);
    books["rich"] = rich;
    return fixture;
}

} // namespace kelvo::Snapshot
