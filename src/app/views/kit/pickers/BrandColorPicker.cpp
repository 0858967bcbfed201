#include "app/views/kit/pickers/BrandColorPicker.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/ColorPanel.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/BrandColors.h"
#include "app/views/kit/model/BrandPalette.h"
#include "app/views/kit/model/ColorPanel.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The colours suggested from `logo`. The last logo scanned and its colours are kept (main
// thread only): the design page makes its controls anew when its shape changes, as on every
// step of a window resize, and a new picker over the same logo takes them without a new scan.
const std::vector<std::string>& logoColours(const std::optional<BinaryData>& logo) {
    static std::optional<BinaryData> scanned;
    static std::vector<std::string> colours;
    if (logo != scanned) {
        colours = logo ? LogoProcessing::suggestedColors(LogoProcessing::asBytes(logo)) : std::vector<std::string>();
        scanned = logo;
    }
    return colours;
}

// The 12-point chip of the colour being edited; empty when there is none.
class BrandChip : public QWidget {
public:
    explicit BrandChip(QWidget* parent) : QWidget(parent) { setFixedSize(12, 12); }
    void setHex(const std::optional<std::string>& hex) {
        colour_ = hex ? ColorPanelModel::colorFromHex(*hex) : std::nullopt;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!colour_) return;
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 3, *colour_, {}, 0);
    }

private:
    std::optional<QColor> colour_;
};

} // namespace

BrandColorPicker::BrandColorPicker(QWidget* parent)
    : QWidget(parent), palette_(new QWidget(this)), custom_(nullptr), chip_(nullptr), field_(nullptr),
      logoRow_(new QWidget(this)) {
    setObjectName(QStringLiteral("brandColorPicker"));
    auto* column = SettingsLayout::column(this, 10);
    column->addWidget(palette_, 0, Qt::AlignLeading);

    auto* box = new SettingsCard(SettingsCard::Look{ColorRole::bgSurface, 1, ColorRole::border, 1, 1, 6}, this);
    box->setFixedHeight(28);
    auto* fieldRow = new QHBoxLayout(box);
    fieldRow->setContentsMargins(8, 0, 8, 0);
    fieldRow->setSpacing(6);
    auto* chip = new BrandChip(box);
    chip_ = chip;
    fieldRow->addWidget(chip);
    field_ = new QLineEdit(box);
    field_->setObjectName(QStringLiteral("brandColorHex"));
    field_->setAccessibleName(trKit("Colour"));
    field_->setFont(Theme::amount(12));
    field_->setPlaceholderText(QStringLiteral("#RRGGBB"));
    field_->setFixedWidth(80);
    field_->setFrame(false);
    // A colour text reads left to right on every screen.
    field_->setLayoutDirection(Qt::LeftToRight);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    // A typed colour is the colour as soon as it reads as one, so a save by the sheet's button
    // takes what the field shows; Return or leaving the field writes it out in full, or puts
    // back the colour when what is left reads as none.
    connect(field_, &QLineEdit::textEdited, this, &BrandColorPicker::take);
    connect(field_, &QLineEdit::editingFinished, this, &BrandColorPicker::commit);
    fieldRow->addWidget(field_);
    column->addWidget(box, 0, Qt::AlignLeading);
    column->addWidget(logoRow_, 0, Qt::AlignLeading);
    rebuild();
}

void BrandColorPicker::setProps(const Props& props) {
    if (built_ && props == props_) return;
    if (props.logo != props_.logo) {
        suggested_ = logoColours(props.logo);
        suggestionsShown_ = false;
    }
    props_ = props;
    rebuild();
}

void BrandColorPicker::pick(const std::optional<std::string>& hex) {
    if (onChange) onChange(hex);
}

void BrandColorPicker::commit() {
    const ColorPanelModel::Commit result = ColorPanelModel::commit(field_->text().toStdString(), props_.hex);
    field_->setText(QString::fromStdString(result.typed));
    if (result.accepted && result.hex != props_.hex) pick(result.hex);
}

void BrandColorPicker::take(const QString& typed) {
    const ColorPanelModel::Commit result = ColorPanelModel::commit(typed.toStdString(), props_.hex);
    if (result.accepted && result.hex != props_.hex) pick(result.hex);
}

void BrandColorPicker::rebuild() {
    // The swatches stay while the colour changes (the custom colour's panel stays open while
    // the user drags in it); only the logo's suggestions are made again, when the logo changes.
    if (!custom_) {
        auto* row = SettingsLayout::row(palette_, 6);
        for (std::string_view listed : brandPalette) {
            const std::string colour(listed);
            auto* swatch = new ColorDot(colour, ColorDot::Look::brand, palette_);
            swatch->onClick = [this, colour] { pick(colour); };
            row->addWidget(swatch);
            paletteSwatches_.push_back(swatch);
        }
        custom_ = new CustomColorSwatch(palette_);
        custom_->setObjectName(QStringLiteral("customColor"));
        custom_->onChange = [this](const std::optional<std::string>& hex) { pick(hex); };
        row->addWidget(custom_);
        // The palette's colours are one stop of the keys (the custom colour another): the
        // arrows choose among them.
        paletteChoice_ = new ChoiceGroup(palette_, paletteSwatches_);
    }
    const auto isChosen = [this](const ColorDot* swatch) { return BrandColors::same(props_.hex, swatch->color()); };
    for (ColorDot* swatch : paletteSwatches_) swatch->setChosen(isChosen(swatch));
    paletteChoice_->chooseWhere(paletteSwatches_, isChosen);
    custom_->setProps({props_.hex, BrandColors::isCustom(props_.hex)});

    if (!suggestionsShown_) {
        suggestionsShown_ = true;
        delete logoRow_->layout();
        qDeleteAll(logoRow_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        logoSwatches_.clear();
        auto* logo = SettingsLayout::row(logoRow_, 6);
        logo->addWidget(
            TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, trKit(textKey("From your logo")), logoRow_));
        for (const std::string& colour : suggested_) {
            auto* swatch = new ColorDot(colour, ColorDot::Look::brand, logoRow_);
            swatch->setToolTip(QString::fromStdString(colour));
            swatch->onClick = [this, colour] { pick(colour); };
            logo->addWidget(swatch);
            logoSwatches_.push_back(swatch);
        }
        logoRow_->setVisible(!suggested_.empty());
    }
    for (ColorDot* swatch : logoSwatches_) swatch->setChosen(BrandColors::same(props_.hex, swatch->color()));
    built_ = true;

    static_cast<BrandChip*>(chip_)->setHex(props_.hex);
    // The field follows the colour, whoever set it, but a text that already reads as it (the
    // one being typed, "e5a33a") is left as it is, caret and all.
    const ColorPanelModel::Commit shown = ColorPanelModel::commit(field_->text().toStdString(), std::nullopt);
    if (!shown.accepted || shown.hex != props_.hex)
        field_->setText(QString::fromStdString(props_.hex.value_or(std::string())));
}

} // namespace kelvo
