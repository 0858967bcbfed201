#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/layout/WrappingWidget.h"
#include "app/views/kit/model/PanelParts.h"

namespace kelvo {

/// What an empty list or page shows: a symbol on a small tile, a title, an optional message and
/// an optional button, in a column at most 380 wide centred in all the space offered.
class ActionEmptyState : public WrappingWidget {
    Q_OBJECT
public:
    struct Action {
        QString title;  ///< English key, translated by the button
        QString symbol; ///< empty: none
        bool primary = false;
        /// Runs on a click; may delete the empty state.
        std::function<void()> run;
        /// The action adds to the books (a first record): off, saying why, while they take no
        /// change (`BooksLock`).
        bool changesBooks = false;
    };
    struct Props {
        QString symbol;
        QString title;                  ///< English key, translated
        std::optional<QString> message; ///< English key, translated
        std::optional<Action> action;
    };
    explicit ActionEmptyState(QWidget* parent = nullptr);
    /// What a list shows when a search for `query` finds nothing: the glass, the no-results
    /// line with the query as typed, the message (an English key) and a "Clear search" button
    /// running `clear`.
    [[nodiscard]] static Props noResults(const QString& query, std::optional<QString> message,
                                         std::function<void()> clear);
    /// Relays out and repaints only when something shown changed; an action's `run` is always
    /// taken over.
    void setProps(Props props);
    /// The button; none without an action.
    [[nodiscard]] HeaderButton* button() const { return props_.action ? button_.data() : nullptr; }
    /// Where the parts are now.
    [[nodiscard]] const PanelParts::EmptyStateLayout& layout() const { return layout_; }
    [[nodiscard]] QRect tileRect() const;

    /// The height of the column at `width`, all parts stacked.
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void relayout() override;
    void retranslate() override;

private:
    // The texts broken to the column and where the parts go in a space `width` by `height`.
    struct Arranged {
        QStringList title;
        QStringList message;
        PanelParts::EmptyStateLayout layout;
    };
    [[nodiscard]] Arranged arrange(int width, int height) const;
    Props props_;
    bool shown_ = false;
    QPointer<HeaderButton> button_;
    QStringList titleLines_;
    QStringList messageLines_;
    PanelParts::EmptyStateLayout layout_;
};

} // namespace kelvo
