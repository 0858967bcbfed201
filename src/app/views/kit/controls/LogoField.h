#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/json/BinaryData.h"

class QLabel;

namespace kelvo {

class ASegmented;
class ChoiceGroup;
class ColorDot;
class LogoDropTile;
class StyledButton;
class SymbolCell;
class TextLabel;

/// The logo input of a business or a brand: the caption "Logo", a 64-point tile of the mark
/// beside a choice between uploading an image and choosing an icon, and, for an icon, the grid
/// of the brand symbols (`BrandPalette.h`) with the brand colours under it when `showsColors`.
/// The tile takes a dropped picture file. The caller owns the values: a change leaves through
/// `onChange` and the caller sets new props; the mode is the field's own.
class LogoField : public QWidget {
    Q_OBJECT
public:
    enum class Mode { image, icon };
    struct Props {
        std::optional<BinaryData> image; ///< PNG data
        std::optional<std::string> symbol;
        std::optional<std::string> color; ///< "#RRGGBB"
        QString name;                     ///< whose initial a letter tile shows
        bool showsColors = true;
    };
    /// What the icon mode fills in when no symbol or colour is set.
    static constexpr std::string_view defaultSymbol = "building.2";
    static constexpr std::string_view defaultColor = "#2BB3B1";

    explicit LogoField(QWidget* parent = nullptr);
    /// The first props also choose the mode: icon when there is no image and a symbol is set.
    void setProps(const Props& props);
    [[nodiscard]] Mode mode() const { return mode_; }
    /// As a click on the segmented control: to icon mode discards the image and fills in the
    /// default symbol and colour where none is set; to image mode changes no value.
    void setMode(Mode mode);
    /// Uses the first of dropped `urls` as the logo: true when it gave one (the field then is in
    /// image mode); else nothing changes and the field says why.
    bool dropUrls(const QList<QUrl>& urls);
    std::function<void(const Props&)> onChange;

private:
    void chooseFile();
    bool useFile(const QString& path);
    void showError(const QString& sentence);
    void refresh();
    Props props_;
    Mode mode_ = Mode::image;
    bool modeChosen_ = false;
    LogoDropTile* tile_;
    ASegmented* modes_;
    QWidget* imageControls_;
    StyledButton* choose_;
    StyledButton* remove_;
    QWidget* iconHint_;
    TextLabel* error_;
    QWidget* grid_;
    QWidget* colorRow_;
    std::vector<SymbolCell*> cells_;
    std::vector<ColorDot*> dots_;
    ChoiceGroup* symbolChoice_;
    ChoiceGroup* colorChoice_;
};

} // namespace kelvo
