/*
 * Shoots the settings pages that show a business or brand logo, using logos painted in code
 * instead of image files. A painted picture goes through the same `LogoUpload` step for a business
 * and for a brand, and an app icon can then be cut from the stored source. Each shot opens its own
 * store over a prepared copy of the demo books and may click one named button, so that a sheet
 * stands open in the picture. A window narrower than 1200 gets the first two shots only.
 */
#include "app/snapshot/settings/SettingsLogoStates.h"

#include <QAbstractButton>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/logo/LogoUpload.h"
#include "app/views/kit/model/LogoFraming.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"
#include "core/samples/SampleData.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double logoPageHeight = 1400;

// A drawn logo on white: a coloured mark and the name beside it (wide), or the mark over a
// short word (square). White around it, so the upload trims it.
QImage drawnLogo(bool wide, const QColor& mark, const QString& word) {
    // A new QImage holds undefined pixels, so the white fill must come before any painting.
    QImage image(wide ? QSize(1200, 400) : QSize(600, 600), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    // The wide mark spans x 120 to 300 and its text starts at 340, leaving a gap of 40. The square
    // mark spans x 200 to 400, centred in 600, and ends at y 310, above the text box at 340.
    const QRectF circle = wide ? QRectF(120, 110, 180, 180) : QRectF(200, 110, 200, 200);
    painter.drawEllipse(circle);
    painter.setBrush(Qt::white);
    // The inset of 50 on each side turns the disc into a ring 50 thick, with a hole 80 across in
    // the wide logo and 100 in the square one.
    painter.drawEllipse(circle.adjusted(50, 50, -50, -50));
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(wide ? 120 : 90);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    // Text is drawn with the pen, which was switched off for the circles, so it needs one again
    // here.
    painter.setPen(QColor(0x1A, 0x1A, 0x1E));
    if (wide)
        painter.drawText(QRectF(340, 100, 820, 200), Qt::AlignVCenter | Qt::AlignLeft, word);
    else
        painter.drawText(QRectF(0, 340, 600, 140), Qt::AlignCenter, word);
    return image;
}

// Sets the picture, its source and the crop together, since they come from one upload. When the
// upload gives no result, the profile stays as it was.
void applyLogo(BusinessProfile& profile, const QImage& image) {
    const std::optional<LogoUpload::Result> upload = LogoUpload::make(image);
    if (!upload) return;
    profile.logoPNG = LogoProcessing::asData(upload->png);
    profile.logoSource = LogoProcessing::asData(upload->source);
    profile.logoCrop = upload->crop;
}

// The app icon cut from the logo's first square, as the app icon sheet cuts it.
std::optional<BinaryData> cutIcon(const BusinessProfile& profile) {
    // Reads the stored source and not the framed `logoPNG`, so `applyLogo` must have run on the
    // profile first. A source that doesn't decode gives no icon.
    const QImage picture = LogoProcessing::decoded(LogoProcessing::asBytes(profile.logoSource));
    if (picture.isNull()) return std::nullopt;
    const LogoCrop square =
        LogoFraming::firstSquare(LogoProcessing::contentBounds(picture), picture.width(), picture.height());
    const std::optional<QByteArray> icon = LogoProcessing::squareIcon(picture, square, "#FFFFFF", 256);
    return icon ? LogoProcessing::asData(*icon) : std::nullopt;
}

// A brand of its own id with a name, a colour and an invoice prefix.
Brand namedBrand(const std::string& name, const std::string& color, const std::string& prefix) {
    Brand brand;
    brand.id = Uuid::random();
    brand.name = name;
    brand.color = color;
    brand.prefix = prefix;
    return brand;
}

// The view, with the button of `clicked` clicked once the page stands in its window.
SnapshotView clicking(SnapshotView inner, std::optional<QString> clicked) {
    // Without a button name the view is passed through unchanged.
    if (!clicked) return inner;
    return [inner = std::move(inner), name = *clicked](ViewContext& context) {
        QWidget* view = inner(context);
        // The click waits 120 ms on the event loop, after this builder has returned the view. With
        // `view` as the timer's context, the click is dropped if the view is destroyed first. When
        // no button has that name nothing is clicked, and the shot shows the page without its
        // sheet.
        QTimer::singleShot(120, view, [view, name] {
            if (auto* button = view->findChild<QAbstractButton*>(name)) button->click();
        });
        return view;
    };
}

// `editing` goes into the settings state before the section opens; a null value leaves no brand to
// edit. The width comes from the window options and only the height from the caller.
void logoShot(const std::filesystem::path& folder, const std::string& name, const Workspace& books, double height,
              SettingsSection section = SettingsSection::business, std::optional<QString> clicked = std::nullopt,
              std::optional<Uuid> editing = std::nullopt) {
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shown = store(books);
    shown->editState<SettingsState>([&](SettingsState& state) { state.brandToEdit = editing; });
    shown->openSettings(section);
    const SnapshotSize window = windowSize();
    render(clicking(rootView(*shown), clicked), QSizeF(window.width, height), folder / (name + ".png"));
    say("  " + name + ": " + secondsSince(started) + " s");
}

} // namespace

void renderSettingsLogoStates(const std::filesystem::path& folder) {
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace demo = SampleData::demo();
    const QString booksName = QString::fromStdString(demo.name);

    // These books are used again for the app icon sheet and the design page further down, so later
    // variants must copy them and not change them.
    Workspace wide = demo;
    applyLogo(wide.profile, drawnLogo(true, QColor(0xE8, 0x68, 0x4A), booksName));
    logoShot(folder, prefix + "business-logo", wide, logoPageHeight);
    logoShot(folder, prefix + "business-logo-adjust", wide, 1000, SettingsSection::business,
             QStringLiteral("adjustLogo"));
    if (narrow) return;

    Workspace square = demo;
    applyLogo(square.profile, drawnLogo(false, QColor(0x2B, 0xB3, 0xB1), QStringLiteral("Kopi")));
    // The icon is cut from the logo source, so this has to follow `applyLogo`.
    square.profile.appIconPNG = cutIcon(square.profile);
    logoShot(folder, "business-logo-square", square, logoPageHeight);

    // A copy keeps the cut icon out of `wide`, which the last shot still uses without it.
    Workspace cut = wide;
    cut.profile.appIconPNG = cutIcon(cut.profile);
    logoShot(folder, "business-app-icon-sheet", cut, 1000, SettingsSection::business, QStringLiteral("chooseSquare"));

    Workspace iconOnly = demo;
    iconOnly.profile.logoSymbol = "cup.and.saucer";
    iconOnly.profile.logoColor = "#E5A33A";
    logoShot(folder, "business-app-icon-tile", iconOnly, logoPageHeight);

    // Brands with a logo, an icon and only a name.
    Workspace branded = demo;
    // `applyLogo` writes to a business profile, so a scratch profile takes the upload and its
    // three logo fields are then copied to the brand. `kopi` stays a variable because the editor
    // shot needs its id.
    Brand kopi = namedBrand("Kopi Pagi", "#2BB3B1", "KOP-");
    BusinessProfile kopiLogo;
    applyLogo(kopiLogo, drawnLogo(true, QColor(0x2B, 0xB3, 0xB1), QStringLiteral("Kopi Pagi")));
    kopi.logoPNG = kopiLogo.logoPNG;
    kopi.logoSource = kopiLogo.logoSource;
    kopi.logoCrop = kopiLogo.logoCrop;
    saveBrand(branded, kopi);
    Brand fit = namedBrand("Fit Studio", "#E86FA5", "FIT-");
    fit.logoSymbol = "heart";
    saveBrand(branded, fit);
    // The name starts with two spaces and a small letter and the colour is white, so the thumbnail
    // made from a name alone is shown with awkward input.
    saveBrand(branded, namedBrand("  atelier nord", "#FFFFFF", "ATN-"));
    logoShot(folder, "brands-thumbnails", branded, 1000, SettingsSection::brands);
    // The editor shows whole: its sheet fits a window as tall as the shot.
    logoShot(folder, "brands-editor-logo", branded, 1500, SettingsSection::brands, std::nullopt, kopi.id);

    // The invoice design of a business with a logo: the accent offers the logo's colours.
    logoShot(folder, "design-logo-colours", wide, 1400, SettingsSection::invoiceDesign);
}

} // namespace kelvo::Snapshot
