#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace kelvo {

class LinkButton;
class TextLabel;

/// The plain block a list shows when a search finds nothing: the glass, "No results for" the
/// query as typed, an optional message and a "Clear search" link, centred in all the space it
/// is given and at most 360 wide.
class NoResultsState : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString query;                  ///< shown as typed
        std::optional<QString> message; ///< English key, translated
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit NoResultsState(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Runs on a click of "Clear search".
    std::function<void()> onClear;
    [[nodiscard]] TextLabel* title() const { return title_; }
    [[nodiscard]] TextLabel* message() const { return message_; }

private:
    Props props_;
    TextLabel* title_;
    TextLabel* message_;
    LinkButton* clear_;
};

} // namespace kelvo
