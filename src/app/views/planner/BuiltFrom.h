#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/planner/model/ForecastSources.h"

namespace kelvo {

class AppStore;
class PlannerBooks;
class TextLabel;
class SourceChipButton;
class ReadOnlyNote;

/// The foot of the forecast chart card: what the forecast is built from, as four chips that
/// open their popovers (two of them change the forecast settings), and the read-only note that
/// leads to Scenarios. At most one popover is open at a time.
class BuiltFrom : public QWidget {
    Q_OBJECT
public:
    BuiltFrom(AppStore& store, QWidget* parent = nullptr);
    void setBooks(std::shared_ptr<const PlannerBooks> books, double contentWidth);
    std::function<void()> onOpenScenarios;

    /// The key of the chip whose popover is open; empty when none is.
    [[nodiscard]] std::string openKey() const;
    /// Opens the popover of `key`, or closes it when it is open (a click on its chip).
    void toggle(const std::string& key);
    [[nodiscard]] SourceChipButton* chip(std::size_t index) const { return chips_[index]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QWidget* popover(const std::string& key);
    void fitNote();
    void close();
    AppStore& store_;
    std::shared_ptr<const PlannerBooks> books_;
    double contentWidth_ = 1200;
    TextLabel* builtFrom_;
    std::array<SourceChipButton*, 4> chips_{};
    ReadOnlyNote* note_;
    std::string key_;
    PopoverHandle popover_{this};
};

} // namespace kelvo
