#pragma once

#include <vector>

#include "app/views/setup/SetupStageView.h"
#include "app/views/setup/model/SetupStage.h"

namespace kelvo {

class CopiedMark;
class HeaderButton;
class ChoiceGroup;
class KitButton;
class SetupChoiceButton;
class TextLabel;

/// The first stage: which agent app the user works with, the one line that registers this
/// program with it and a copy button, the wait for it to connect, and the two other ways: the
/// built-in chat or setting up by hand. Nothing about the chosen app is kept.
class SetupConnectView : public SetupStageView {
    Q_OBJECT
public:
    SetupConnectView(AppStore& store, AgentChat& chat, QWidget* parent = nullptr);
    void refresh() override;
    [[nodiscard]] SetupApp app() const { return app_; }
    /// Shows the line of `app` and takes the "Copied" mark back.
    void choose(SetupApp app);
    /// The line shown now.
    [[nodiscard]] QString snippet() const;

private:
    void restyle();
    SetupApp app_ = SetupApp::claudeCode;
    CopiedMark* copied_;
    std::vector<KitButton*> apps_;
    ChoiceGroup* appChoice_;
    TextLabel* instruction_;
    TextLabel* snippet_;
    HeaderButton* copy_;
    TextLabel* waiting_;
    SetupChoiceButton* chatChoice_;
};

} // namespace kelvo
