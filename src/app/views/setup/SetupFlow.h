#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

#include "app/views/setup/model/SetupStage.h"

class QVBoxLayout;

namespace kelvo {

class AgentChat;
class AppStore;
class SetupLink;
class SetupStageView;
class SetupStepper;
class TextLabel;
class ViewContext;

/// The guided setup as the overview shows it for new books: a column at most 640 wide with the
/// welcome heading, the stepper, the view of the current stage and the footer that skips the
/// setup for now. The stage is read from the store every 3 s and after every change of the
/// store or the chat; a new stage gets a new view. The store, the context and the chat outlive
/// the flow.
class SetupFlow : public QWidget {
    Q_OBJECT
public:
    SetupFlow(AppStore& store, ViewContext& context, AgentChat& chat, QWidget* parent = nullptr);

    /// The stage shown now.
    [[nodiscard]] std::optional<SetupStage> stage() const { return stage_; }
    /// The view of the stage shown.
    [[nodiscard]] SetupStageView* stageView() const { return view_; }
    /// Reads the store and shows what it holds now (tests and the renderer call it directly).
    void refresh();
    /// What the 3 s timer does: the stage again from the books' facts already found and the
    /// time, and the stage view's own `tick`; a new stage refreshes all.
    void tick();
    /// How many times the flow has read the books' facts: once per state of the books.
    [[nodiscard]] int booksPasses() const { return booksPasses_; }

protected:
    /// The 3 s tick runs only while the flow is on screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void requestRefresh();
    [[nodiscard]] SetupStage currentStage();
    AppStore& store_;
    AgentChat& chat_;
    std::optional<SetupStage> stage_;
    QWidget* heading_;
    TextLabel* welcome_;
    TextLabel* title_;
    TextLabel* text_;
    SetupStepper* stepper_;
    QVBoxLayout* stageSlot_;
    SetupStageView* view_ = nullptr;
    QWidget* footer_;
    TextLabel* notReady_;
    SetupLink* skip_;
    QTimer tick_;
    bool pending_ = false;
    /// The books' facts of the state of the books shown, found at the first refresh after a
    /// change of the books.
    std::optional<SetupRules::BooksFacts> facts_;
    int booksPasses_ = 0;
};

} // namespace kelvo
