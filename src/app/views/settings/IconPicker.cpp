/*
 * Shows the brand symbols as a grid of tiles above a row of palette dots that ends in a custom
 * swatch. The constructor makes the tiles and dots once, and setTilesPerRow only rearranges the
 * tiles. A click leaves through onSymbol or onColor without changing the stored props; the host
 * answers with setProps, which brings tiles, dots, keyboard choice and swatch in line with one
 * value.
 */
#include "app/views/settings/IconPicker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/ColorPanel.h"
#include "app/views/kit/controls/SymbolCell.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/BrandColors.h"
#include "app/views/kit/model/BrandPalette.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;

} // namespace

IconPicker::IconPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("iconPicker"));
    auto* rows = column(this, 6);
    symbols_ = new QGridLayout;
    symbols_->setContentsMargins(0, 0, 0, 0);
    symbols_->setHorizontalSpacing(4);
    symbols_->setVerticalSpacing(6);
    for (const std::string_view listed : brandSymbols) {
        const std::string symbol(listed);
        auto* tile = new SymbolCell(QString::fromStdString(symbol), 28, 13, this);
        // Holds its own copy of the symbol, as the click comes long after the loop. The callback
        // is tested at the click because the host sets it after construction, and calling an empty
        // std::function throws.
        tile->onClick = [this, symbol] {
            if (onSymbol) onSymbol(symbol);
        };
        symbolTiles_.push_back(tile);
    }
    rows->addLayout(symbols_);
    // Has to follow the loop: the count is clamped to the number of tiles, so with none made yet
    // 10 would become 1.
    setTilesPerRow(10);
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
    custom_->setObjectName(QStringLiteral("customColor"));
    // Unlike a dot, the swatch can report no colour at all, and that is passed on as it is.
    custom_->onChange = [this](const std::optional<std::string>& color) {
        if (onColor) onColor(color);
    };
    colors->addWidget(custom_);
    colors->addStretch(1);
    rows->addLayout(colors);
    // The symbols are one stop of the keys and the palette's colours another (the custom colour,
    // which opens a panel, a third): the arrows choose among them.
    symbolChoice_ = new ChoiceGroup(this, symbolTiles_);
    colorChoice_ = new ChoiceGroup(this, colorDots_);
    // Stands last because setProps uses the swatch and both choice groups, which have no value
    // until the lines above set them.
    setProps(props_);
}

void IconPicker::setTilesPerRow(int count) {
    // The inner max keeps the upper bound at 1 or more even without tiles, as std::clamp needs
    // ordered bounds, and a count of at least 1 keeps the divisions below defined.
    count = std::clamp(count, 1, std::max(1, static_cast<int>(symbolTiles_.size())));
    if (count == perRow_) return;
    // A grid layout remembers the stretch of emptied columns: going from 10 to 6 without this,
    // columns 6 to 9 would still take width.
    for (int at = 0; at < perRow_; ++at) symbols_->setColumnStretch(at, 0);
    perRow_ = count;
    // Only takes the tiles out of the layout; they remain the picker's children. With 6 to a row,
    // the tile at index 9 then lands in row 1, column 3.
    for (SymbolCell* tile : symbolTiles_) symbols_->removeWidget(tile);
    for (std::size_t at = 0; at < symbolTiles_.size(); ++at)
        symbols_->addWidget(symbolTiles_[at], static_cast<int>(at) / count, static_cast<int>(at) % count);
    // The tiles share the picker's width, as wide as it is.
    for (int at = 0; at < count; ++at) symbols_->setColumnStretch(at, 1);
}

void IconPicker::setProps(const Props& props) {
    props_ = props;
    // An unset symbol equals no tile's string, so no tile is selected then.
    const auto isSymbol = [&props](const SymbolCell* tile) { return props.symbol == tile->symbol().toStdString(); };
    const auto isColor = [&props](const ColorDot* dot) { return props.color == dot->color(); };
    for (SymbolCell* tile : symbolTiles_) tile->setSelected(isSymbol(tile));
    for (ColorDot* dot : colorDots_) dot->setChosen(isColor(dot));
    // The same tests drive the marks and the keyboard groups, so the arrows start from the tile or
    // dot that is shown as chosen.
    symbolChoice_->chooseWhere(symbolTiles_, isSymbol);
    colorChoice_->chooseWhere(colorDots_, isColor);
    custom_->setProps({props.color, BrandColors::isCustom(props.color)});
}

} // namespace kelvo
