/*
 * Keeps the square and the background in a `FormHost` and lets every control follow that form.
 * Drags on the canvas and clicks on the swatches edit the form through `setSquare` and
 * `setBackground`; the host's refresh handlers then update the canvas, the tiles, the swatches and
 * the footer. One of these handlers renders `preview_`, which the tiles and the footer read, so it
 * has to be registered before theirs. The final icon is rendered separately, at its own size, when
 * the user accepts.
 */
#include "app/views/settings/AppIconSheet.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/BrandPalette.h"
#include "app/views/kit/model/ColorPanel.h"
#include "app/views/kit/model/LogoFraming.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/LogoCanvas.h"
#include "app/views/settings/OwnedSheet.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// Twice the largest preview tile of 64, which leaves enough pixels for a screen with a device
// pixel ratio of 2.
constexpr int iconPreviewPixels = 128;
constexpr int appIconPixels = 256;
const char* const useTitle = textKey("Use as app icon");

} // namespace

// A source that can't be decoded leaves `picture_` null: the form then keeps its default whole
// square, `icon` gives none and the footer's main button stays off.
AppIconSheet::AppIconSheet(QByteArray source, std::optional<std::string> accent,
                           std::function<void(const QByteArray&)> save, std::function<void()> close, QWidget* parent)
    : QWidget(parent), picture_(LogoProcessing::decoded(source)), accent_(std::move(accent)), save_(std::move(save)),
      close_(std::move(close)), host_(new FormHost<Form>(Form{}, this)) {
    setObjectName(QStringLiteral("appIconSheet"));
    // The first square sits on the logo's content, as large as it allows.
    if (!picture_.isNull() && picture_.width() > 0 && picture_.height() > 0)
        host_->reset(Form{LogoFraming::firstSquare(LogoProcessing::contentBounds(picture_), picture_.width(),
                                                   picture_.height())});

    auto* content = new QWidget;
    auto* line = row(content, 20);
    // The canvas takes its square from the form, so a drag runs from the canvas through `onMove`
    // or `onResize` to `setSquare`, into the form and back to the canvas.
    canvas_ = host_->bind(new LogoCanvas(content), [this](const Form& form) {
        return LogoCanvas::Props{picture_, QSizeF(340, 220), form.square, false};
    });
    // The offsets are applied to the square the drag began with, not to the latest one. Offsets of
    // 5 and then 12 end at 12, not 17, and a stop at the logo's edge doesn't add up over the drag.
    canvas_->onMove = [this](double dx, double dy, double W, double H) {
        if (!start_) start_ = square();
        setSquare(LogoFraming::moved(*start_, dx, dy, W, H));
    };
    // Only the horizontal position and width are used, since one measure is enough to size a
    // square.
    canvas_->onResize = [this](int, double x, double, double W, double) {
        if (!start_) start_ = square();
        // A null image has a width and height of 0; 1 by 1 stands in for it so that the framing
        // doesn't work with a zero size.
        const double w = picture_.isNull() ? 1 : picture_.width();
        const double h = picture_.isNull() ? 1 : picture_.height();
        setSquare(LogoFraming::squareResized(*start_, x, W, w, h));
    };
    // Without this the next drag would start from the old square and jump back to it.
    canvas_->onEnd = [this] { start_.reset(); };
    line->addWidget(canvas_, 0, Qt::AlignTop);

    auto* side = new QWidget(content);
    auto* sideColumn = column(side, 12);
    auto* strip = new SettingsCard(SettingsCard::Look{ColorRole::bgApp, 1, std::nullopt, 1, 0, 8}, side);
    auto* stripRow = row(strip, 12);
    stripRow->setContentsMargins(12, 12, 12, 12);
    // The icon is made once a refresh, before the tiles and the footer read it.
    host_->onRefresh(strip, [this] { preview_ = icon(iconPreviewPixels).value_or(QByteArray()); });
    for (const double size : {20.0, 36.0, 64.0}) {
        auto* tile = new LogoImage(size, strip);
        host_->onRefresh(tile, [this, tile] {
            tile->setPicture(LogoProcessing::asData(preview_), std::nullopt, std::nullopt, QStringLiteral("?"));
        });
        stripRow->addWidget(tile, 0, Qt::AlignBottom);
    }
    stripRow->addStretch(1);
    sideColumn->addWidget(strip);
    sideColumn->addWidget(text(kelvo::tr("Tile background"), Theme::uiSmall(), ColorRole::textSecondary, false, side));
    auto* swatches = new QWidget(side);
    auto* swatchRow = row(swatches, 8);
    std::vector<ColorDot*> dots;
    for (const std::string& color : backgrounds()) {
        auto* swatch = new ColorDot(color, ColorDot::Look::tile, swatches);
        swatch->setObjectName(QStringLiteral("tileBackground"));
        swatch->onClick = [this, color] { setBackground(color); };
        host_->onRefresh(swatch, [this, swatch, color] { swatch->setChosen(background() == color); });
        swatchRow->addWidget(swatch);
        dots.push_back(swatch);
    }
    swatchRow->addStretch(1);
    // The backgrounds are one stop of the keys, the arrows choosing among them.
    auto* choice = new ChoiceGroup(swatches, dots);
    // Runs at each refresh, so the keyboard's stop moves with the background, whichever way it was
    // changed.
    host_->onRefresh(swatches, [this, choice, dots] {
        choice->chooseWhere(dots, [this](const ColorDot* dot) { return dot->color() == background(); });
    });
    sideColumn->addWidget(swatches);
    sideColumn->addStretch(1);
    line->addWidget(side, 1, Qt::AlignTop);

    SheetFooter* footer = frameSheet(
        this, content, textKey("App icon from your logo"),
        textKey("Drag the square onto the part of your logo that should be the icon, usually the mark."), 600,
        useTitle, QStringLiteral("appIcon"),
        [this] {
            if (close_) close_();
        },
        [this] { useAsIcon(); });
    // The icon can be used only when there is one to show.
    host_->onRefresh(footer, [this, footer] {
        footer->setProps({{{TextKey("Cancel")}, {TextKey(useTitle), SheetFooter::Look::primary, !preview_.isEmpty()}}});
    });
}

// Backgrounds are compared as text, so the white here must be spelled as in the form's default;
// that is what marks the white swatch as chosen at the start.
std::vector<std::string> AppIconSheet::backgrounds() const {
    return {"#FFFFFF", accent_.value_or(std::string(brandPalette.front())), "#1A1A1E"};
}

void AppIconSheet::setSquare(const LogoCrop& square) {
    // A drag held at an edge can give the same square again and again; returning here spares an
    // edit, and with it another rendering of the preview.
    if (square == this->square()) return;
    host_->edit([&square](Form& form) { form.square = square; });
}

void AppIconSheet::setBackground(const std::string& background) {
    if (background == this->background()) return;
    host_->edit([&background](Form& form) { form.background = background; });
}

std::optional<QByteArray> AppIconSheet::icon(int side) const {
    // A null picture ends here; for any other, the result is whatever `squareIcon` gives, which
    // may also be none.
    if (picture_.isNull()) return std::nullopt;
    return LogoProcessing::squareIcon(picture_, square(), background(), side);
}

void AppIconSheet::useAsIcon() {
    // No icon (an unreadable logo, a square under a pixel) saves nothing and keeps the sheet
    // open; its button is off then.
    const std::optional<QByteArray> made = icon(appIconPixels);
    if (!made) return;
    // Saving may take the sheet away: nothing of it is used after.
    std::function<void(const QByteArray&)> save = save_;
    std::function<void()> close = close_;
    // Saves first, then closes. `made` and both callbacks are locals, so the bytes passed by
    // reference stay valid even if saving destroys the sheet.
    if (save) save(*made);
    if (close) close();
}

} // namespace kelvo
