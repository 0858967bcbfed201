/*
 * Lets the user pick, drop, reframe and remove a logo, and reports each new one to the host
 * through onChange. A chosen or dropped file is read, made into a logo, passed through change()
 * and then opened in the adjust sheet; closing that sheet without saving brings the earlier logo
 * back. What is on screen is rebuilt from props_ by refresh(). Because the host may replace the
 * props or destroy the slot while it is being told, code that runs after change() checks that the
 * slot still exists.
 */
#include "app/views/settings/LogoSlot.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#include "app/l10n/Tr.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/logo/LogoUpload.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/LogoFraming.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/AdjustLogoSheet.h"
#include "app/views/settings/OwnedSheet.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// Height 68 plus padding of 14 on both sides makes 96, the height of the empty zone, so the slot
// keeps its height when a logo comes or goes.
constexpr double slotLogoHeight = 68;
constexpr double slotLogoCap = 300;
constexpr double slotZonePadding = 14;
constexpr QSizeF slotEmptyZone(240, 96);

// The caption under the slot for the decoded `logo` (null when there is none), whether an
// earlier version's icon stands in for it, and the name invoices print without one.
QString captionText(const QImage& logo, bool legacy, const QString& name) {
    // A decoded logo wins over the legacy icon. The size is that of the image passed in, the
    // rendered logo, not of the original kept beside it.
    if (!logo.isNull()) {
        const QString shape =
            LogoFraming::isWide(logo.width(), logo.height()) ? kelvo::tr("Wide") : kelvo::tr("Square");
        return shape + BidiText::separator() +
               kelvo::tr("%ld × %ld px", std::int64_t(logo.width()), std::int64_t(logo.height()));
    }
    if (legacy) return kelvo::tr("An icon from an earlier version of Kelvo. Replace it with an image of your logo.");
    return kelvo::tr("No logo yet: invoices print “%@” as text.", name);
}

} // namespace

/// The slot's clickable picture: the logo as printed on a white plate, the legacy icon tile,
/// or the invitation to choose a file; it takes dropped files, ringed in the accent while one
/// hovers over it.
class LogoDropZone : public KitButton {
public:
    // The tile is a child at a fixed place inside the padding; it stays hidden until display()
    // finds a legacy icon to show.
    explicit LogoDropZone(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("logoDropZone"));
        setAcceptDrops(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        tile_ = new LogoImage(slotLogoHeight, this);
        tile_->setCornerShare(0.24);
        tile_->move(int(slotZonePadding), int(slotZonePadding));
        tile_->hide();
        Painting::followTheme(this);
    }

    // Takes over the new content and resizes the zone to it. The logo and legacy fields are set
    // first because empty() and zoneSize() read them.
    void display(const QImage& logo, const std::optional<std::string>& legacy, const std::optional<std::string>& accent,
                 const QString& name) {
        logo_ = logo;
        // An image always beats the icon, so at most one of the two is shown.
        legacy_ = logo.isNull() && legacy.has_value();
        tile_->setVisible(legacy_);
        if (legacy_) {
            tile_->setPicture(std::nullopt, legacy, accent, name);
        }
        // The invitation it paints while there is no logo, said as its description.
        setAccessibleDescription(empty() ? invitation() + QStringLiteral(", ") + formats() : QString());
        setFixedSize(zoneSize().toSize());
        update();
    }

    // The zone wraps its content: a logo drawn 136 wide gives 164 × 96, the legacy tile 96 × 96,
    // and an empty slot the fixed invitation size.
    [[nodiscard]] QSizeF zoneSize() const {
        if (!logo_.isNull())
            return QSizeF(LogoFraming::logoWidth(logo_.width(), logo_.height(), slotLogoHeight, slotLogoCap) +
                              2 * slotZonePadding,
                          slotLogoHeight + 2 * slotZonePadding);
        if (legacy_) return QSizeF(slotLogoHeight + 2 * slotZonePadding, slotLogoHeight + 2 * slotZonePadding);
        return slotEmptyZone;
    }
    [[nodiscard]] bool targeted() const { return targeted_; }
    // Returns whether the file became the logo; the drop is accepted or ignored accordingly.
    std::function<bool(const QString&)> onDrop;
    std::function<void()> onRefused;

protected:
    [[nodiscard]] bool empty() const { return logo_.isNull() && !legacy_; }
    [[nodiscard]] static QString invitation() { return kelvo::tr("Click or drop a logo"); }
    [[nodiscard]] static QString formats() { return kelvo::tr("PNG, SVG or JPG · any shape"); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box(rect());
        const bool empty = this->empty();
        // Logo and legacy tile both get a white plate in every theme, like paper; only the empty
        // zone takes the theme's surface colour.
        Painting::roundedBox(painter, box, 8, empty ? Theme::color(ColorRole::bgSurface) : QColor(Qt::white), QColor(),
                             0);
        if (!logo_.isNull()) {
            const QRectF frame = box.adjusted(slotZonePadding, slotZonePadding, -slotZonePadding, -slotZonePadding);
            // Fits the logo in both directions, so one too wide for its height shrinks and is
            // centred vertically: in a 300 × 68 frame, a 1000 × 100 logo is drawn 300 × 30, 19
            // below the frame's top.
            const double scale = std::min(frame.width() / logo_.width(), frame.height() / logo_.height());
            const QSizeF size(logo_.width() * scale, logo_.height() * scale);
            // The painter does not mirror by itself, so the leading edge is worked out here for
            // right-to-left layouts.
            const double left = layoutDirection() == Qt::RightToLeft ? frame.right() - size.width() : frame.left();
            painter.drawImage(QRectF(QPointF(left, frame.top() + (frame.height() - size.height()) / 2), size), logo_);
        } else if (empty) {
            const QPixmap glyph = Painting::symbol(this, QStringLiteral("photo.badge.plus"), 20, Icons::Weight::regular,
                                                   ColorRole::textTertiary);
            // A pixmap's size is in device pixels: 40 at a ratio of 2 takes 20 in the painter's
            // units, which the centring needs.
            const QSizeF glyphSize = QSizeF(glyph.size()) / glyph.devicePixelRatio();
            const QFont title = Theme::uiMedium();
            const QFont hint = Theme::uiSmall();
            const double titleHigh = QFontMetricsF(title).height();
            const double hintHigh = QFontMetricsF(hint).height();
            // Glyph, title and hint are centred as one block with gaps of 6; y then walks down
            // through them, so the steps below must add the same gaps.
            const double total = glyphSize.height() + 6 + titleHigh + 6 + hintHigh;
            double y = (box.height() - total) / 2;
            painter.drawPixmap(QPointF((box.width() - glyphSize.width()) / 2, y), glyph);
            y += glyphSize.height() + 6;
            painter.setFont(title);
            painter.setPen(Theme::color(ColorRole::textPrimary));
            painter.drawText(QRectF(0, y, box.width(), titleHigh), Qt::AlignCenter, invitation());
            y += titleHigh + 6;
            painter.setFont(hint);
            painter.setPen(Theme::color(ColorRole::textTertiary));
            painter.drawText(QRectF(0, y, box.width(), hintHigh), Qt::AlignCenter, formats());
        }
        // The ring is painted last so that it lies over the plate and the picture.
        const double ring = targeted_ ? 2 : 1;
        Painting::roundedBox(painter, box, 8, QColor(Qt::transparent),
                             Theme::color(targeted_ ? ColorRole::accentMark : ColorRole::border), ring);
    }

    void dragEnterEvent(QDragEnterEvent* event) override {
        // Anything with URLs is let in here; whether the first is a local file is checked only at
        // the drop. Without accepting this event, the zone would get no drop at all.
        if (!event->mimeData()->hasUrls()) return event->ignore();
        targeted_ = true;
        update();
        event->acceptProposedAction();
    }
    void dragLeaveEvent(QDragLeaveEvent*) override {
        targeted_ = false;
        update();
    }
    void dropEvent(QDropEvent* event) override {
        // Qt sends no leave event after a drop, so the highlight has to be cleared here as well.
        targeted_ = false;
        update();
        const QList<QUrl> urls = event->mimeData()->urls();
        // Several files: the first is the logo.
        if (urls.isEmpty() || !urls.first().isLocalFile()) {
            event->ignore();
            if (onRefused) onRefused();
            return;
        }
        // A file that gives no logo is refused, and the slot says why.
        if (onDrop && onDrop(urls.first().toLocalFile()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

private:
    // Null when there is no logo to show; paintEvent() and zoneSize() divide or scale by its size
    // only after checking that.
    QImage logo_;
    bool legacy_ = false;
    bool targeted_ = false;
    LogoImage* tile_;
};

// Builds the zone, caption, error line and buttons and wires them to the slot. The callbacks hold
// the slot directly, as the widgets that own them are its children.
LogoSlot::LogoSlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("logoSlot"));
    auto* parts = column(this, 8);
    zone_ = new LogoDropZone(this);
    zone_->onClick = [this] {
        const QString path = LogoUpload::choosePath(this);
        // An empty path means that no file was chosen, and the current logo and message stay.
        if (!path.isEmpty()) (void)useFile(path);
    };
    zone_->onDrop = [this](const QString& path) { return useFile(path); };
    zone_->onRefused = [this] { showError(kelvo::tr("Drop a picture file of your logo here.")); };
    parts->addWidget(zone_, 0, Qt::AlignLeading);
    caption_ = text(QString(), Theme::uiSmall(), ColorRole::textTertiary, true, this);
    caption_->setObjectName(QStringLiteral("logoCaption"));
    parts->addWidget(caption_);
    error_ = text(QString(), Theme::uiSmall(), ColorRole::negative, true, this);
    error_->setObjectName(QStringLiteral("logoError"));
    error_->hide();
    parts->addWidget(error_);

    auto* buttons = new QWidget(this);
    auto* buttonRow = row(buttons, 8);
    adjust_ = new HeaderButton(HeaderButton::Kind::secondary, buttons);
    adjust_->setObjectName(QStringLiteral("adjustLogo"));
    adjust_->setProps({QString::fromUtf8(textKey("Adjust…")), QStringLiteral("crop")});
    adjust_->onClick = [this] { adjust(); };
    choose_ = new HeaderButton(HeaderButton::Kind::secondary, buttons);
    choose_->setObjectName(QStringLiteral("chooseLogo"));
    // Copies the zone's handler, so it must come after that handler is set; an earlier copy would
    // be empty.
    choose_->onClick = zone_->onClick;
    remove_ = new HeaderButton(HeaderButton::Kind::secondary, buttons);
    remove_->setObjectName(QStringLiteral("removeLogo"));
    remove_->setProps({QString::fromUtf8(textKey("Remove"))});
    remove_->onClick = [this] { remove(); };
    buttonRow->addWidget(adjust_, 0, Qt::AlignVCenter);
    buttonRow->addWidget(choose_, 0, Qt::AlignVCenter);
    buttonRow->addWidget(remove_, 0, Qt::AlignVCenter);
    buttonRow->addStretch(1);
    parts->addWidget(buttons);
    // Has to come last, because it touches the zone, the caption and the buttons made above.
    refresh();
}

// Equal props change nothing. An error goes away only when the logo itself differs, so a new name
// or accent leaves the message standing.
void LogoSlot::setProps(const Props& props) {
    if (props == props_) return;
    const bool otherLogo = props.logo != props_.logo;
    props_ = props;
    if (otherLogo) error_->hide();
    refresh();
}

// The old icon counts only while no image bytes are stored, even if those bytes fail to decode.
std::optional<std::string> LogoSlot::legacySymbol() const {
    if (!props_.logo.png.isEmpty()) return std::nullopt;
    return props_.logo.symbol;
}

QString LogoSlot::caption() const { return caption_->text(); }

// Asks isHidden() rather than isVisible(), so the message can be read even while the slot's window
// is not shown.
QString LogoSlot::error() const { return error_->isHidden() ? QString() : error_->text(); }

// Brings the widgets in line with props_. Zone and caption go by the decoded image, the buttons by
// the stored bytes: bytes that do not decode show the empty invitation, yet Adjust, Replace and
// Remove stay available.
void LogoSlot::refresh() {
    const QImage logo = LogoProcessing::decoded(props_.logo.png);
    const bool hasLogo = !logo.isNull() && logo.height() > 0;
    const std::optional<std::string> legacy = legacySymbol();
    zone_->display(hasLogo ? logo : QImage(), legacy, props_.accent, props_.name);
    zone_->setToolTip(hasLogo || legacy ? kelvo::tr("Replace the logo") : kelvo::tr("Choose a logo"));
    zone_->setAccessibleName(zone_->toolTip());
    caption_->setText(captionText(hasLogo ? logo : QImage(), legacy.has_value(), props_.name));
    // Either the original or the rendered image is enough, as adjust() falls back from the first
    // to the second.
    adjust_->setVisible(!props_.logo.source.isEmpty() || !props_.logo.png.isEmpty());
    const char* choose = legacy                       ? textKey("Replace with an image…")
                         : !props_.logo.png.isEmpty() ? textKey("Replace…")
                                                      : textKey("Choose file…");
    choose_->setProps({QString::fromUtf8(choose), QStringLiteral("square.and.arrow.up")});
    remove_->setVisible(!props_.logo.png.isEmpty() || legacy.has_value());
}

// Hands a new logo to the host, then adopts it here if the host has not already done so through
// setProps(). Callers pass a logo of their own rather than props_.logo, which the host may
// overwrite during the call.
void LogoSlot::change(const Logo& logo) {
    // The host may show the change at once, building this slot's props anew.
    QPointer<LogoSlot> alive(this);
    if (onChange) onChange(logo);
    // If the host has set the same logo, refresh() has already run and is not repeated.
    if (alive && props_.logo != logo) {
        props_.logo = logo;
        refresh();
    }
}

// An empty sentence hides the line, which is how callers clear an old error.
void LogoSlot::showError(const QString& sentence) {
    error_->setText(sentence);
    error_->setVisible(!sentence.isEmpty());
}

// Shared by the file chooser and the drop. False means that the file gave no logo and the reason
// is on screen; the current logo is then untouched.
bool LogoSlot::useFile(const QString& path) {
    const LogoUpload::Read read = LogoUpload::readFile(path);
    if (read.image.isNull()) {
        showError(read.error);
        return false;
    }
    return useImage(read.image);
}

// Makes the picture the logo straight away and then opens the sheet to frame it, so the new logo
// is in place even if no sheet can open.
bool LogoSlot::useImage(const QImage& image) {
    const std::optional<LogoUpload::Result> upload = LogoUpload::make(image);
    if (!upload) {
        showError(kelvo::tr("This picture couldn’t be turned into a logo. Try a PNG or JPG of it."));
        return false;
    }
    showError(QString());
    QPointer<LogoSlot> alive(this);
    // Copied before change() replaces it, so that closing the sheet unsaved can restore it.
    const Logo before = props_.logo;
    // The empty last field drops the legacy icon, which the image now replaces.
    change(Logo{upload->png, upload->source, upload->crop, std::nullopt});
    // The host has already received the logo, so the upload counts as done even though the slot is
    // gone.
    if (!alive) return true;
    adjust();
    // Kept only when a sheet is open; otherwise there would be no close to use it, and a later
    // sheet could bring back the wrong logo.
    if (sheet_) beforeUpload_ = before;
    return true;
}

// Replaces the whole logo, not just its image, so the original, the crop and a legacy icon go with
// it.
void LogoSlot::remove() {
    showError(QString());
    change(Logo{});
}

// Renders from the kept original instead of the last result, so a later crop can widen again and
// repeated framing does not pile up losses.
void LogoSlot::saveCrop(const LogoCrop& crop) {
    Logo next = props_.logo;
    // A logo saved before originals were kept becomes its own original.
    if (next.source.isEmpty()) next.source = next.png;
    next.crop = crop;
    // A failed render leaves the image empty, while the original and the crop are kept for another
    // try.
    next.png = LogoProcessing::render(next.source, crop, LogoUpload::renderedSide).value_or(QByteArray());
    change(next);
}

// Opens the sheet on the original if there is one, else on the rendered image. It does nothing
// without a picture, with a sheet already open, or outside an overlay layer.
void LogoSlot::adjust() {
    const QByteArray picture = !props_.logo.source.isEmpty() ? props_.logo.source : props_.logo.png;
    if (picture.isEmpty() || sheet_ || !OverlayLayer::of(this)) return;
    QPointer<LogoSlot> slot(this);
    const auto close = [slot] {
        if (!slot) return;
        // Closed without Save over a new upload: the logo of before comes back.
        if (std::optional<Logo> before = std::exchange(slot->beforeUpload_, std::nullopt)) {
            slot->change(*before);
            if (!slot) return;
        }
        slot->closeSheet();
    };
    auto* sheet = new AdjustLogoSheet(
        picture, props_.logo.crop.value_or(LogoCrop::whole()), props_.accent,
        [slot](const LogoCrop& crop) {
            if (!slot) return;
            // Saving accepts the upload: the earlier logo is dropped first, so the close that
            // follows does not bring it back.
            slot->beforeUpload_.reset();
            slot->saveCrop(crop);
        },
        close);
    sheet_ = sheet;
    (void)openOwnedSheet(this, sheet, close);
}

// A repeated call returns at once. Clearing sheet_ is what lets adjust() open the next sheet.
void LogoSlot::closeSheet() {
    if (!sheet_) return;
    if (OverlayLayer* layer = OverlayLayer::of(this)) layer->closeSheet(sheet_);
    sheet_ = nullptr;
}

} // namespace kelvo
