#include "app/views/settings/IconPicker.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/ColorPanel.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/BrandColors.h"
#include "app/views/kit/model/BrandPalette.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;

// A symbol tile: an equal share of its row, 28 high; selected with a fill and an outline.
class SymbolTile : public KitButton {
public:
    SymbolTile(QString symbol, QWidget* parent) : KitButton(parent), symbol_(std::move(symbol)) {
        setFixedHeight(28);
        setMinimumWidth(24);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(symbol_);
        Painting::followTheme(this);
    }
    void setSelected(bool selected) {
        if (selected == selected_) return;
        selected_ = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        if (selected_)
            Painting::roundedBox(painter, QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 6,
                                 Theme::color(ColorRole::bgActive), Theme::color(ColorRole::accentMark), 1.5);
        const QPixmap glyph = Painting::symbol(this, symbol_, 13, Icons::Weight::regular,
                                               selected_ ? ColorRole::textPrimary : ColorRole::textSecondary);
        const QSizeF size = QSizeF(glyph.size()) / glyph.devicePixelRatio();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), glyph);
    }

private:
    QString symbol_;
    bool selected_ = false;
};

} // namespace

IconPicker::IconPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("iconPicker"));
    auto* rows = column(this, 6);
    for (std::size_t r = 0; r < 2; ++r) {
        auto* line = row(nullptr, 4);
        for (std::size_t at = r * 10; at < r * 10 + 10; ++at) {
            const std::string symbol(brandSymbols[at]);
            auto* tile = new SymbolTile(QString::fromStdString(symbol), this);
            tile->onClick = [this, symbol] {
                if (onSymbol) onSymbol(symbol);
            };
            symbolTiles_.push_back(tile);
            line->addWidget(tile, 1);
        }
        rows->addLayout(line);
    }
    auto* colors = row(nullptr, 6);
    for (std::string_view listed : brandPalette) {
        const std::string color(listed);
        auto* dot = new ColorDot(color, ColorDot::Look::palette, this);
        dot->onClick = [this, color] {
            if (onColor) onColor(color);
        };
        colorDots_.push_back(dot);
        colors->addWidget(dot);
    }
    custom_ = new CustomColorSwatch(this);
    custom_->onChange = [this](const std::optional<std::string>& color) {
        if (onColor) onColor(color);
    };
    colors->addWidget(custom_);
    colors->addStretch(1);
    rows->addLayout(colors);
    setProps(props_);
}

void IconPicker::setProps(const Props& props) {
    props_ = props;
    for (std::size_t at = 0; at < symbolTiles_.size(); ++at)
        static_cast<SymbolTile*>(symbolTiles_[at])->setSelected(props.symbol == brandSymbols[at]);
    for (std::size_t at = 0; at < colorDots_.size(); ++at)
        colorDots_[at]->setChosen(props.color == std::string(brandPalette[at]));
    custom_->setProps({props.color, BrandColors::isCustom(props.color)});
}

} // namespace kelvo
