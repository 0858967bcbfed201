#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

#include "app/views/settings/model/AppIconMode.h"

namespace kelvo {

class AppStore;
class ASegmented;
class HeaderButton;
class IconPicker;
class LogoImage;
class TextLabel;

/// The business's app icon: the icon at four sizes, the choice between a square cut from the
/// logo and an icon with a colour, and the controls of that choice. It reads the open books
/// when told to refresh, and each change is one step of the books titled "Couldn’t save".
class AppIconCard : public QWidget {
    Q_OBJECT
public:
    explicit AppIconCard(AppStore& store, QWidget* parent = nullptr);
    /// Shows the books as they are now.
    void refresh();
    [[nodiscard]] AppIconMode mode() const;
    /// The mode control's pick: true "Square of the logo", false "Icon & colour".
    void choose(bool fromLogo);
    void openSheet();
    void useWholeLogo();
    void setSymbol(const std::string& symbol);
    void setColor(const std::optional<std::string>& color);
    void setIcon(const QByteArray& png);
    [[nodiscard]] QWidget* sheet() const { return sheet_; }

private:
    void closeSheet();
    AppStore& store_;
    std::optional<bool> useLogo_;
    // What the card last showed: a refresh of the page for another field changes nothing here.
    struct Shown {
        std::optional<BinaryData> logo, icon;
        std::optional<std::string> symbol, color;
        std::string name;
        std::optional<bool> useLogo;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
    std::vector<LogoImage*> sizes_;
    TextLabel* squareNote_;
    ASegmented* choice_;
    QWidget* logoActions_;
    HeaderButton* chooseSquare_;
    HeaderButton* wholeLogo_;
    IconPicker* picker_;
    QPointer<QWidget> sheet_;
};

} // namespace kelvo
