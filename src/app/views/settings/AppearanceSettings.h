#pragma once

#include <QPointer>

#include "app/views/kit/model/AppearanceSetting.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/settings/SettingsPage.h"

namespace kelvo {

/// The appearance page: the window's appearance chosen on three cards that each draw a small
/// window (the computer's card half light, half dark), and the accent among ten swatches. Both
/// are preferences the store keeps; the books and exports are not touched.
class AppearanceSettings : public SettingsPage {
    Q_OBJECT
public:
    AppearanceSettings(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    void chooseAppearance(AppearanceSetting setting);
    void chooseAccent(AccentColor accent);

protected:
    void refresh() override;

private:
    /// Ten where the page has room for them in one line, else five.
    [[nodiscard]] int accentsPerLine() const;

    QPointer<QWidget> themes_;
    QPointer<QWidget> accents_;
    /// The accent colours in a line as last laid out.
    int accentsPerLine_ = 0;
};

} // namespace kelvo
