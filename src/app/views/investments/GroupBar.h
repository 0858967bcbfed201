#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace kelvo {

class KitButton;
class Tabs;
class TextLabel;
class Toggle;

/// The bar over the holdings table: "Group by" and the grouping tabs, the chip that clears the
/// account filter, and the check box that lists sold holdings. The page owns the state; picks
/// leave through the callbacks.
class GroupBar : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::string grouping;
        /// "Only 1610 · Stocks & ETFs" while an account filter is set.
        std::optional<QString> filter;
        /// The check box's label with its count; none hides it.
        std::optional<QString> soldLabel;
        bool showClosed = false;
        bool showsLabel = true;
    };
    explicit GroupBar(QWidget* parent = nullptr);
    void setProps(const Props& props);

    std::function<void(const std::string&)> onGrouping;
    std::function<void()> onClearFilter;
    std::function<void(bool)> onShowClosed;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextLabel* label_;
    Tabs* tabs_;
    KitButton* chip_;
    Toggle* sold_;
};

} // namespace kelvo
