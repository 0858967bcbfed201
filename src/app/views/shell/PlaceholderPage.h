#pragma once

#include "app/store/Screen.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class AppStore;

/// The page of a screen whose own page is not built yet: the screen header with its title,
/// its back and forward, sidebar and chat buttons, and a plain note in the middle.
class PlaceholderPage : public ScreenBase {
    Q_OBJECT
public:
    PlaceholderPage(Screen screen, AppStore& store, ViewContext& context, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Screen screen_;
    AppStore& store_;
};

/// Wires a screen header to the store: the sidebar toggle, back and forward, the chat button,
/// and the header's props from the store (title `title`, English).
void connectHeader(ScreenBase& screen, AppStore& store, std::string_view title);

} // namespace kelvo
