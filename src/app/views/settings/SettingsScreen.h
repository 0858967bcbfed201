#pragma once

#include <QPointer>

#include <string>

#include "app/views/kit/ScreenBase.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SectionColumn;
struct SettingsParts;

/// The settings screen: under the header "Settings", the section column and the page of the
/// selected section, at most 900 wide with its paddings, scrolling. The section lives in the
/// store (`SettingsState`); a new section or help topic makes the page anew, at the top. While
/// shown, the screen asks the window for 810 points of page (1124 wanted for the invoice
/// design) and gives the room back when the window moves to another screen. The store, the
/// context and the parts outlive it.
class SettingsScreen : public ScreenBase {
    Q_OBJECT
public:
    SettingsScreen(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent = nullptr);
    ~SettingsScreen() override;

    /// The page shown now (tests).
    [[nodiscard]] QWidget* page() const { return page_; }
    [[nodiscard]] SectionColumn* sections() const { return sections_; }

protected:
    void refresh() override;
    void onAppear() override;

private:
    void showPage();
    void updateRoom();

    AppStore& store_;
    const SettingsParts& parts_;
    SectionColumn* sections_;
    class ScrollArea* scroll_;
    QVBoxLayout* pageColumn_;
    QWidget* inner_;
    QPointer<QWidget> page_;
    std::string identity_;
};

} // namespace kelvo
