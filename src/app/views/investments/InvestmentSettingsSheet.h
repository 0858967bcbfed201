#pragma once

#include <QWidget>

#include <functional>

#include "app/views/kit/form/FormHost.h"
#include "core/records/InvestmentSettings.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetFooter;
class TextLabel;
class ViewContext;

/// The sheet in which the user chooses how each type of holding is valued and which cost a
/// sale takes, with a worked example on one of the books' own holdings and the accounts the
/// investments post to. Its form lives in a form host; saving writes what the user changed into
/// the settings as they are then, in one undoable step. The store outlives it.
class InvestmentSettingsSheet : public QWidget {
    Q_OBJECT
public:
    InvestmentSettingsSheet(AppStore& store, ViewContext& context, InvestmentSettings settings,
                            std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const InvestmentSettings& settings() const noexcept;
    /// Saves as the primary button does; true when the books took it.
    bool save();

private:
    /// The worked example and which of its lines stands out.
    void refreshExample();

    AppStore& store_;
    std::function<void()> close_;
    /// The settings as the sheet opened: saving writes only what differs from them.
    /// The form: the settings as the sheet shows them (owned by this sheet).
    FormHost<InvestmentSettings>* host_;
    bool saved_ = false;
    QWidget* example_ = nullptr;
    TextLabel* exampleHeader_ = nullptr;
    TextLabel* averageTitle_ = nullptr;
    TextLabel* averageFigures_ = nullptr;
    TextLabel* fifoTitle_ = nullptr;
    TextLabel* fifoFigures_ = nullptr;
    TextLabel* methodNote_ = nullptr;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
