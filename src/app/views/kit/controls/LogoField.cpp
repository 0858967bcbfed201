/*
 * Builds the logo input and keeps its look in step with the props the caller sets. A change of
 * image, symbol or colour is made on a copy of props_ and handed to onChange; props_ itself
 * changes only in setProps, so the new value shows once the caller sends it back. The mode is
 * different: setMode and useFile change it here and refresh before they report. refresh derives
 * everything but the error line from props_ and mode_, so it can run only after the constructor
 * has made the child widgets.
 */
#include "app/views/kit/controls/LogoField.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/SymbolCell.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/logo/LogoUpload.h"
#include "app/views/kit/model/BrandPalette.h"
#include "app/views/kit/model/LogoProcessing.h"

namespace kelvo {

namespace {

constexpr int tileSide = 64;
// The tile's corners are 0.24 of its side; its outline follows them.
constexpr double tileCornerShare = 0.24;

// The rounded outline over the tile's edge: the accent mark while a file is dragged over it.
class TileOutline : public QWidget {
public:
    explicit TileOutline(QWidget* parent) : QWidget(parent) {
        // The outline covers the whole tile, so mouse events have to pass through it to what lies
        // beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Painting::followTheme(this);
    }
    void setTargeted(bool targeted) {
        targeted_ = targeted;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double width = targeted_ ? 2 : 1;
        // The box moves in by half the line's width and the radius shrinks by the same amount,
        // which keeps the curve concentric with the tile's corner: 0.24 * 64 = 15.36, less 0.5 is
        // 14.86 for the plain line, less 1 is 14.36 for the accent one.
        const double inset = width / 2;
        Painting::roundedBox(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                             tileCornerShare * tileSide - inset, QColor(Qt::transparent),
                             Theme::color(targeted_ ? ColorRole::accentMark : ColorRole::borderStrong), width);
    }

private:
    bool targeted_ = false;
};

// The icon grid's panel: the surface fill in a 1-point border, 8-point corners, and a hairline
// over the colour row while it shows.
class GridPanel : public QWidget {
public:
    explicit GridPanel(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }
    void setColorRow(QWidget* row) { colorRow_ = row; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8,
                             Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        // The row's visibility is read at each paint, so hiding the colours also drops the line
        // above them.
        if (colorRow_ && colorRow_->isVisible())
            Painting::hairline(painter, QRectF(1, colorRow_->y(), width() - 2, colorRow_->height()),
                               Painting::LineEdge::top, ColorRole::border, layoutDirection());
    }

private:
    QWidget* colorRow_ = nullptr;
};

} // namespace

/// The mark's tile, a drop target for picture files: it outlines itself while one is dragged
/// over it and hands the dropped URLs to the field.
class LogoDropTile : public QWidget {
public:
    explicit LogoDropTile(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("logoTile"));
        setFixedSize(tileSide, tileSide);
        setAcceptDrops(true);
        image = new LogoImage(tileSide, this);
        image->setCornerShare(tileCornerShare);
        // Made after the image, so it stacks above it. No layout places it: it takes the tile's
        // rectangle once, after setFixedSize has set that, and the tile never resizes.
        outline_ = new TileOutline(this);
        outline_->setGeometry(rect());
    }
    [[nodiscard]] bool isTargeted() const { return targeted_; }
    LogoImage* image;
    std::function<bool(const QList<QUrl>&)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Any URL is let in here; whether it is a local file that gives a picture is settled only
        // at the drop, where the field can show a reason.
        if (!event->mimeData()->hasUrls()) return event->ignore();
        setTargeted(true);
        event->acceptProposedAction();
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { setTargeted(false); }
    void dropEvent(QDropEvent* event) override {
        // A drop ends the drag without a leave event, so the mark is taken off here, before the
        // file is read.
        setTargeted(false);
        if (onDrop && onDrop(event->mimeData()->urls()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

private:
    void setTargeted(bool targeted) {
        targeted_ = targeted;
        static_cast<TileOutline*>(outline_)->setTargeted(targeted);
    }
    QWidget* outline_; // a TileOutline, over the image

    bool targeted_ = false;
};

namespace {

// The segments of the two ways to make a logo, the icon's chosen or the upload's.
ASegmented::Props modeProps(bool icon) { return {{kelvo::tr("Upload image"), kelvo::tr("Choose icon")}, icon ? 1u : 0u}; }

} // namespace

LogoField::LogoField(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("logoField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, kelvo::tr("Logo"), this));

    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    tile_ = new LogoDropTile(this);
    tile_->onDrop = [this](const QList<QUrl>& urls) { return dropUrls(urls); };
    row->addWidget(tile_, 0, Qt::AlignTop);

    auto* controls = new QVBoxLayout;
    controls->setSpacing(8);
    modes_ = new ASegmented(this);
    modes_->setObjectName(QStringLiteral("logoMode"));
    modes_->setFixedWidth(260);
    // The index follows the order of the segments in modeProps: 0 is the upload, 1 the icon. The
    // two must change together.
    modes_->onPick = [this](std::size_t index) { setMode(index == 0 ? Mode::image : Mode::icon); };
    // Its segments made now, before the controls under it, so that Tab reaches them first.
    modes_->setProps(modeProps(false));
    controls->addWidget(modes_, 0, Qt::AlignLeading);

    imageControls_ = new QWidget(this);
    auto* imageColumn = new QVBoxLayout(imageControls_);
    imageColumn->setContentsMargins(0, 0, 0, 0);
    imageColumn->setSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // It gets no title here: refresh gives it one, since the wording depends on whether an image
    // is set.
    choose_ = new StyledButton(imageControls_);
    choose_->setObjectName(QStringLiteral("chooseLogo"));
    choose_->onClick = [this] { chooseFile(); };
    buttons->addWidget(choose_);
    remove_ = new StyledButton(imageControls_);
    remove_->setObjectName(QStringLiteral("removeLogo"));
    remove_->setProps({QString::fromUtf8(textKey("Remove"))});
    // Only the image is taken out of the copy; the symbol and colour stay in the props. The mode
    // stays too, so the tile falls back to the letter when the caller sets the result.
    remove_->onClick = [this] {
        Props next = props_;
        next.image.reset();
        error_->hide();
        if (onChange) onChange(next);
    };
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    imageColumn->addLayout(buttons);
    imageColumn->addWidget(TextLabel::made(
        Theme::uiSmall(), ColorRole::textTertiary,
        kelvo::tr("PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too."),
        imageControls_, true)->keepLeading(Qt::AlignTop));
    controls->addWidget(imageControls_);

    iconHint_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                kelvo::tr("No logo yet? Pick an icon and a color. You can upload an image anytime."), this,
                                true)
                    ->keepLeading(Qt::AlignTop);
    controls->addWidget(iconHint_);
    error_ = TextLabel::made(Theme::uiSmall(), ColorRole::negative, QString(), this, true);
    error_->keepLeading(Qt::AlignTop);
    error_->setObjectName(QStringLiteral("logoError"));
    error_->hide();
    controls->addWidget(error_);
    controls->addStretch(1);
    row->addLayout(controls, 1);
    column->addLayout(row);

    auto* panel = new GridPanel(this);
    grid_ = panel;
    grid_->setObjectName(QStringLiteral("iconGrid"));
    auto* gridColumn = new QVBoxLayout(grid_);
    gridColumn->setContentsMargins(8, 8, 8, 8);
    gridColumn->setSpacing(4);
    // Two rows of ten: row 0 takes symbols 0 to 9 and row 1 takes 10 to 19, so brandSymbols needs
    // at least 20 entries, and any past those get no cell.
    for (std::size_t r = 0; r < 2; ++r) {
        auto* cellRow = new QHBoxLayout;
        cellRow->setSpacing(2);
        for (std::size_t at = r * 10; at < r * 10 + 10; ++at) {
            const std::string symbol(brandSymbols[at]);
            auto* cell = new SymbolCell(QString::fromStdString(symbol), 30, 14, grid_);
            // The symbol is captured by value as a string of its own, so each cell keeps its
            // symbol after the loop has moved on.
            cell->onClick = [this, symbol] {
                Props next = props_;
                next.symbol = symbol;
                if (onChange) onChange(next);
            };
            cells_.push_back(cell);
            cellRow->addWidget(cell, 1);
        }
        gridColumn->addLayout(cellRow);
    }
    colorRow_ = new QWidget(grid_);
    colorRow_->setObjectName(QStringLiteral("iconColors"));
    auto* dots = new QHBoxLayout(colorRow_);
    // The 8 points on top keep the dots clear of the hairline that the panel draws along this
    // row's upper edge.
    dots->setContentsMargins(0, 8, 0, 0);
    dots->setSpacing(4);
    for (std::string_view listed : brandPalette) {
        const std::string color(listed);
        auto* dot = new ColorDot(color, ColorDot::Look::palette, colorRow_);
        dot->onClick = [this, color] {
            Props next = props_;
            next.color = color;
            if (onChange) onChange(next);
        };
        dots_.push_back(dot);
        dots->addWidget(dot);
    }
    dots->addStretch(1);
    // The symbols are one stop of the keys and the colours another: the arrows choose among them.
    symbolChoice_ = new ChoiceGroup(this, cells_);
    colorChoice_ = new ChoiceGroup(this, dots_);
    gridColumn->addWidget(colorRow_);
    // Goes through the local pointer because grid_ is held as a plain QWidget, which has no
    // setColorRow.
    panel->setColorRow(colorRow_);
    column->addWidget(grid_);
    // Gives the field a complete look before any props arrive: image mode, an empty logo and "?"
    // for the name.
    refresh();
}

// Callers may run this from inside onChange. Only the first call picks the mode, and only if
// setMode or useFile has not done so already; later props leave it alone, so removing the image
// does not throw the user into icon mode. With both an image and a symbol set, the image wins.
void LogoField::setProps(const Props& props) {
    props_ = props;
    if (!modeChosen_) {
        modeChosen_ = true;
        mode_ = !props.image && props.symbol ? Mode::icon : Mode::image;
    }
    refresh();
}

void LogoField::setMode(Mode mode) {
    // Set even when the mode stays the same, so that asking for image mode before the first props
    // holds against props that carry only a symbol.
    modeChosen_ = true;
    if (mode == mode_) return;
    mode_ = mode;
    error_->hide();
    refresh();
    // Going to image mode reports nothing. The symbol and colour stay in props_, ready for a
    // return to the icon.
    if (mode != Mode::icon) return;
    // An icon replaces the uploaded image; an empty icon starts from the default tile.
    Props next = props_;
    // With an image and nothing else set, the caller receives no image, "building.2" and
    // "#2BB3B1"; a symbol or colour already set is kept.
    next.image.reset();
    if (!next.symbol) next.symbol = std::string(defaultSymbol);
    if (!next.color) next.color = std::string(defaultColor);
    if (onChange) onChange(next);
}

// The result goes back to the tile, which accepts or ignores the drop by it. The empty check must
// come first, as first() needs a non-empty list. A web address, such as a picture dragged from a
// page, is not a local file and is refused.
bool LogoField::dropUrls(const QList<QUrl>& urls) {
    // Several files: the first is the logo.
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        showError(kelvo::tr("Drop a picture file of your logo here."));
        return false;
    }
    return useFile(urls.first().toLocalFile());
}

void LogoField::chooseFile() {
    const QString path = LogoUpload::choosePath(this);
    // An empty path changes nothing, and an error already shown stays. The result is dropped
    // because useFile shows its own error.
    if (!path.isEmpty()) (void)useFile(path);
}

// Shared by the file chooser and the drop. Empty PNG data means failure: the mode and the values
// then stay as they were and only the error line changes. On success a symbol and colour already
// set travel on beside the new image.
bool LogoField::useFile(const QString& path) {
    const LogoUpload::FieldLogo logo = LogoUpload::fieldLogo(path);
    if (logo.png.isEmpty()) {
        showError(logo.error);
        return false;
    }
    error_->hide();
    modeChosen_ = true;
    mode_ = Mode::image;
    Props next = props_;
    next.image = LogoProcessing::asData(logo.png);
    // This shows the new mode with the old props; the picture itself appears when the caller sets
    // the new ones. onChange comes last because it may lead straight back into setProps, which
    // refreshes again.
    refresh();
    if (onChange) onChange(next);
    return true;
}

// The sentence stays until a file works, the image is removed or the mode changes; new props alone
// do not hide it.
void LogoField::showError(const QString& sentence) {
    error_->setText(sentence);
    error_->show();
}

void LogoField::refresh() {
    const bool icon = mode_ == Mode::icon;
    // The name feeds the letter tile and is also the picture's accessible name, so an empty one is
    // replaced by "?" for both.
    const QString name = props_.name.isEmpty() ? QStringLiteral("?") : props_.name;
    // In icon mode the image is withheld even if props_ still has one, as it does between
    // setMode's refresh and the caller's new props; otherwise it would cover the icon.
    if (icon)
        tile_->image->setPicture(std::nullopt, props_.symbol.value_or(std::string(defaultSymbol)), props_.color, name);
    else
        // The letter tile of an image-less upload stands on the accent, not on the icon's colour.
        tile_->image->setPicture(props_.image, std::nullopt, std::nullopt, name);
    // Set from mode_ each time, because the mode also changes without a click on the segments: by
    // a dropped file or by the first props.
    modes_->setProps(modeProps(icon));
    imageControls_->setVisible(!icon);
    choose_->setProps({QString::fromUtf8(props_.image ? textKey("Change…") : textKey("Choose…")), false, false, true,
                       QStringLiteral("square.and.arrow.up")});
    remove_->setVisible(props_.image.has_value());
    iconHint_->setVisible(icon);
    grid_->setVisible(icon);
    // This is the row's own setting; inside a hidden grid it stays unseen whatever the value.
    colorRow_->setVisible(props_.showsColors);
    // With no symbol set nothing matches: the tile may show the default symbol while no cell is
    // marked. The comparison is exact, and for colours the case of the hex digits counts.
    const auto isSymbol = [this](const SymbolCell* cell) {
        return props_.symbol && cell->symbol().toStdString() == *props_.symbol;
    };
    const auto isColor = [this](const ColorDot* dot) { return props_.color && dot->color() == *props_.color; };
    for (SymbolCell* cell : cells_) cell->setSelected(isSymbol(cell));
    for (ColorDot* dot : dots_) dot->setChosen(isColor(dot));
    // The choice groups get the same tests as the cells and dots, so the marked item and the
    // group's chosen one agree.
    symbolChoice_->chooseWhere(cells_, isSymbol);
    colorChoice_->chooseWhere(dots_, isColor);
}

} // namespace kelvo
