#pragma once

#include <QWidget>

#include <functional>
#include <map>

#include "core/records/InvestmentSettings.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ASegmented;
class SheetScaffold;
class StyledButton;
class TextLabel;
class ViewContext;

/// The sheet in which the user chooses how each type of holding is valued and which cost a
/// sale takes, with a worked example on one of the books' own holdings and the accounts the
/// investments post to. It edits a working copy and writes it back in one undoable step on
/// saving. The store outlives it.
class InvestmentSettingsSheet : public QWidget {
    Q_OBJECT
public:
    InvestmentSettingsSheet(AppStore& store, ViewContext& context, InvestmentSettings settings,
                            std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const InvestmentSettings& settings() const noexcept { return settings_; }
    /// Saves as the primary button does; true when the books took it.
    bool save();

private:
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    /// The settings as the sheet opened: saving writes only what differs from them.
    InvestmentSettings opened_;
    InvestmentSettings settings_;
    bool saved_ = false;
    std::map<InvestmentType, ASegmented*> valuations_;
    ASegmented* method_ = nullptr;
    QWidget* example_ = nullptr;
    TextLabel* exampleHeader_ = nullptr;
    TextLabel* averageTitle_ = nullptr;
    TextLabel* averageFigures_ = nullptr;
    TextLabel* fifoTitle_ = nullptr;
    TextLabel* fifoFigures_ = nullptr;
    TextLabel* methodNote_ = nullptr;
    StyledButton* primary_ = nullptr;
};

} // namespace kelvo
