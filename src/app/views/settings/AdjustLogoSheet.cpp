/*
 * Frames a logo for an invoice: it decodes the given picture once, lets the user change a crop
 * over it, and hands the final crop to the opener only on saving. All edits go through the form in
 * `host_`, and the canvas, the segments and the slider are bound to that form, so a change made in
 * one place shows in the others. Drags go through `LogoFraming`, which works on the crop kept from
 * the drag's start, while the previews are rendered from the source bytes rather than from the
 * decoded picture.
 */
#include "app/views/settings/AdjustLogoSheet.h"

#include <QVBoxLayout>

#include <cstdint>

#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ComboField.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/LogoCanvas.h"
#include "app/views/settings/LogoPreviewBox.h"
#include "app/views/settings/OwnedSheet.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using LogoFraming::Shape;
using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// Previews are rendered smaller than the saved logo, which its opener renders at 1024.
constexpr double adjustPreviewSide = 600;
constexpr int adjustPreviewPause = 120;
// The upper end of the padding slider, in the same unit as `LogoCrop::padding`: 0.3 is a fraction,
// not 0.3 percent.
constexpr double adjustLargestPadding = 0.3;

// The order is shared with `shapeLabels()`: a segment's index is used directly as an index here,
// so both lists must change together. Index 2, for example, is labelled 4 : 1 and picks
// `Shape::wide4`.
constexpr Shape adjustShapes[] = {Shape::free, Shape::wide3, Shape::wide4, Shape::square};

// A width-to-height ratio in the number style's digits, as every other figure of the sheet
// ("٣ : ١" in Arabic, which a right-to-left line shows with the width on the right, read first).
QString ratioLabel(std::int64_t width) {
    return QString::fromStdString(L10n::number(width) + " : " + L10n::number(1));
}

// The shapes' segments.
std::vector<QString> shapeLabels() {
    return {kelvo::trc("Free", "shape"), ratioLabel(3), ratioLabel(4), kelvo::tr("Square")};
}

// A label over its control, 5 apart.
QWidget* adjustLabelled(TextLabel* label, QWidget* control, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* parts = column(block, 5);
    // Both widgets arrive with another parent, so they are moved into the block that lays them
    // out.
    label->setParent(block);
    control->setParent(block);
    parts->addWidget(label);
    parts->addWidget(control);
    return block;
}

} // namespace

// The form opens with the given crop but with the free shape, since a crop does not record which
// shape it was once locked to. Opening the sheet therefore never alters a saved crop by locking
// it.
AdjustLogoSheet::AdjustLogoSheet(QByteArray source, const LogoCrop& opened, std::optional<std::string> accent,
                                 std::function<void(const LogoCrop&)> save, std::function<void()> close,
                                 QWidget* parent)
    : QWidget(parent),
      source_(std::move(source)),
      host_(new FormHost<Form>(Form{opened, Shape::free}, this)),
      save_(std::move(save)),
      close_(std::move(close)) {
    setObjectName(QStringLiteral("adjustLogoSheet"));
    // Decoded before any control is bound, because the canvas draws this picture and
    // `pixelAspect()` measures it. A picture that does not decode stays null, which
    // `pixelAspect()` and `trim()` allow for.
    picture_ = LogoProcessing::decoded(source_);
    auto* content = new QWidget;
    auto* parts = column(content, 14);

    canvas_ = host_->bind(new LogoCanvas(content), [this](const Form& form) {
        return LogoCanvas::Props{picture_, QSizeF(600, 260), form.crop, true};
    });
    // The first move of a drag keeps the crop as it stood, and every later move is worked out from
    // that kept crop. So `dx` and `dy` have to be the distance from the start of the drag, not
    // from the previous event, or the frame would lag behind the pointer.
    canvas_->onMove = [this](double dx, double dy, double W, double H) {
        if (!start_) start_ = crop();
        setCrop(LogoFraming::moved(*start_, dx, dy, W, H));
    };
    // Resizing starts from the same kept crop, but also passes the locked shape and the picture's
    // aspect. A crop is relative to the picture, so its shape on screen can't be known without
    // that aspect.
    canvas_->onResize = [this](int handle, double x, double y, double W, double H) {
        if (!start_) start_ = crop();
        setCrop(LogoFraming::resized(*start_, handle, x, y, W, H, shape(), pixelAspect()));
    };
    // Without this the next drag would start from the crop of the previous one and undo whatever
    // was changed in between.
    canvas_->onEnd = [this] { start_.reset(); };
    parts->addWidget(canvas_, 0, Qt::AlignHCenter);

    auto* actions = new QWidget(content);
    auto* actionRow = row(actions, 8);
    auto* trimButton = SettingsControls::secondary(
        kelvo::tr("Trim empty space"), QStringLiteral("wand.and.stars"), [this] { trim(); }, actions);
    trimButton->setObjectName(QStringLiteral("trimLogo"));
    auto* resetButton = SettingsControls::secondary(
        kelvo::tr("Reset"), QStringLiteral("arrow.counterclockwise"), [this] { reset(); }, actions);
    resetButton->setObjectName(QStringLiteral("resetLogo"));
    actionRow->addWidget(trimButton);
    actionRow->addWidget(resetButton);
    actionRow->addStretch(1);
    parts->addWidget(actions);

    ASegmented* shapes = host_->bind(
        SettingsControls::segmented(shapeLabels(), 0, std::nullopt, nullptr, false, content), [](const Form& form) {
            // The selection is looked up from the form, so `trim()` and `reset()` move it back to
            // Free without touching the control. Index 0, Free, also stands if no shape matches.
            std::size_t shapeIndex = 0;
            for (std::size_t at = 0; at < std::size(adjustShapes); ++at)
                if (adjustShapes[at] == form.shape) shapeIndex = at;
            return ASegmented::Props{shapeLabels(), shapeIndex};
        });
    // The index is held to 3, the last entry of `adjustShapes`; adding a shape means raising this
    // bound too.
    shapes->onPick = [this](std::size_t at) { pickShape(adjustShapes[std::min<std::size_t>(at, 3)]); };
    shapes->setObjectName(QStringLiteral("logoShape"));
    parts->addWidget(adjustLabelled(
        text(kelvo::tr("Shape"), Theme::uiSmall(), ColorRole::textSecondary, false, content), shapes, content));

    auto* settings = new QWidget(content);
    auto* settingsRow = row(settings, 20);
    TextLabel* paddingLabel = text(QString(), Theme::uiSmall(), ColorRole::textSecondary, false, settings);
    // `paddingPercent` counts in whole percent while `CountText::percent` is given a fraction, so
    // a padding of 12 percent is passed as 12 / 100 = 0.12.
    host_->onRefresh(paddingLabel, [this, paddingLabel] {
        paddingLabel->setText(kelvo::tr("Space around the logo · %@",
                                        CountText::percent(Decimal(static_cast<std::int64_t>(LogoFraming::paddingPercent(crop().padding))) / Decimal(100))));
    });
    auto* padding = host_->bind(new ASlider(settings), [](const Form& form) {
        return ASlider::Props{form.crop.padding, 0, adjustLargestPadding};
    });
    padding->setObjectName(QStringLiteral("logoPadding"));
    // The whole crop is copied and one field changed, so the frame and the background choice
    // survive a move of the slider.
    padding->onChange = [this](double value) {
        LogoCrop next = crop();
        next.padding = value;
        setCrop(next);
    };
    settingsRow->addWidget(adjustLabelled(paddingLabel, padding, settings), 1, Qt::AlignTop);
    ASegmented* background = host_->bind(
        SettingsControls::segmented({kelvo::tr("Keep"), kelvo::tr("Remove white")}, 0, std::nullopt, nullptr, false,
                                    settings),
        [](const Form& form) {
            return ASegmented::Props{{kelvo::tr("Keep"), kelvo::tr("Remove white")}, form.crop.removeWhite ? 1u : 0u};
        });
    // Index 1 has to stay "Remove white": the binding above selects 1 when `removeWhite` is set,
    // and this reads it back the same way.
    background->onPick = [this](std::size_t at) {
        LogoCrop next = crop();
        next.removeWhite = at == 1;
        setCrop(next);
    };
    background->setObjectName(QStringLiteral("logoBackground"));
    settingsRow->addWidget(
        adjustLabelled(text(kelvo::tr("Background"), Theme::uiSmall(), ColorRole::textSecondary, false, settings),
                       background, settings),
        1, Qt::AlignTop);
    parts->addWidget(settings);

    auto* previews = new QWidget(content);
    auto* previewRow = row(previews, 12);
    onPaper_ = new LogoPreviewBox(false, previews);
    onColor_ = new LogoPreviewBox(true, previews);
    onColor_->setColor(accent);
    previewRow->addWidget(onPaper_, 1);
    previewRow->addWidget(onColor_, 1);
    parts->addWidget(previews);

    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(adjustPreviewPause);
    connect(&previewTimer_, &QTimer::timeout, this, &AdjustLogoSheet::renderPreview);
    // While the crop keeps changing the previews follow at once, but no more often than one
    // render a pause; the pause after the last change renders the final crop. The first
    // preview is there when the sheet appears.
    host_->onRefresh(previews, [this] {
        if (rendered_ == crop()) return;
        if (!previewTimer_.isActive()) renderPreview();
        if (rendered_ != crop()) previewTimer_.start();
    });

    // The first callback only closes, so the edited crop is dropped with the sheet; the second
    // hands the crop over before closing.
    frameSheet(
        this, content, textKey("Adjust logo"),
        textKey("Crop away empty space and place your logo. The original is kept, so you can change this "
                "any time."),
        640, textKey("Save"), QStringLiteral("adjust"),
        [this] {
            if (close_) close_();
        },
        [this] { saveAndClose(); });
}

// Width over height in pixels: 1200 by 400 gives 3. The height is raised to at least 1 so the
// division can't be by zero.
double AdjustLogoSheet::pixelAspect() const {
    if (picture_.isNull()) return 1;
    return double(picture_.width()) / std::max(picture_.height(), 1);
}

// An unchanged crop makes no edit, so a control reporting the value it already shows does not set
// off another round of refreshes. The parameter hides the accessor, hence `this->crop()`.
void AdjustLogoSheet::setCrop(const LogoCrop& crop) {
    if (crop == this->crop()) return;
    host_->edit([&crop](Form& form) { form.crop = crop; });
}

// The shape and the crop locked to it change in one edit, so no bound control is shown the new
// shape with a crop that doesn't fit it.
void AdjustLogoSheet::pickShape(Shape shape) {
    const double aspect = pixelAspect();
    host_->edit([shape, aspect](Form& form) {
        form.shape = shape;
        form.crop = LogoFraming::locked(form.crop, shape, aspect);
    });
}

// The content's bounds can have any ratio, so the shape lock is released in the same edit. With no
// decoded picture there is nothing to measure and the form stays as it is.
void AdjustLogoSheet::trim() {
    if (picture_.isNull()) return;
    const LogoCrop content = LogoProcessing::contentBounds(picture_);
    host_->edit([&content](Form& form) {
        form.shape = Shape::free;
        form.crop = LogoFraming::trimmed(form.crop, content);
    });
}

// Goes back to the whole picture, not to the crop the sheet was opened with.
void AdjustLogoSheet::reset() {
    host_->edit([](Form& form) { form = Form{LogoCrop::whole(), Shape::free}; });
}

void AdjustLogoSheet::saveAndClose() {
    // A copy, since `crop()` returns a reference into the form, which goes away with the sheet.
    const LogoCrop saved = crop();
    // Saving may take the sheet away: nothing of it is used after.
    std::function<void(const LogoCrop&)> save = save_;
    std::function<void()> close = close_;
    if (save) save(saved);
    if (close) close();
}

// Notes the crop it renders in `rendered_`, which the refresh callback compares with the form to
// skip a crop already shown. A failed render gives both boxes an empty logo instead of leaving the
// previous one.
void AdjustLogoSheet::renderPreview() {
    rendered_ = crop();
    preview_ = LogoProcessing::render(source_, *rendered_, adjustPreviewSide).value_or(QByteArray());
    onPaper_->setLogo(preview_);
    onColor_->setLogo(preview_);
}

} // namespace kelvo
