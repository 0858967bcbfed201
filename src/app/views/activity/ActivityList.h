#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/activity/model/ActivityRows.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {

class ViewContext;
class ActivityListModel;

/// The activity log's list: day headers, rows and the member rows of open groups, as a list
/// view over `ActivityLine` values keyed by id and painted by a delegate (no widget per row).
/// A click on a row selects it; the row's Undo, Redo and show/hide controls answer where they
/// are painted. The screen owns the selection and sets new lines.
class ActivityList : public ListView {
    Q_OBJECT
public:
    ActivityList(ViewContext& context, QWidget* parent = nullptr);
    void setLines(std::vector<ActivityLine> lines);
    [[nodiscard]] const std::vector<ActivityLine>& lines() const;
    /// Where the line with `id` lies now, in viewport coordinates; empty when not listed.
    [[nodiscard]] QRect lineRect(const Uuid& id) const;
    /// Scrolls the line with `id` into sight, when listed. Before the list is first shown its
    /// viewport has no size yet, so it waits for the show: else it would scroll to fit a line in
    /// a sliver and leave the top cut though the line was in sight all along.
    void bringIntoView(const Uuid& id);
    /// Where the named control of the row `id` lies ("undo", "redo", "toggle"), in viewport
    /// coordinates; empty when the row shows none.
    [[nodiscard]] QRect controlRect(const Uuid& id, const QString& control) const;
    /// The width at the list's trailing end that something floating lies over (the change panel
    /// in a narrow window): the lines lay out in what is left, so no text runs under it.
    void setCoveredWidth(int width);
    [[nodiscard]] int coveredWidth() const { return covered_; }

    std::function<void(const Uuid&)> onSelect;
    std::function<void(const Uuid&)> onToggle;
    std::function<void(const Uuid&)> onUndo;
    std::function<void(const Uuid&)> onRedo;

    [[nodiscard]] QSize sizeHint() const override;


protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    /// The selected line.
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    /// The part of a line's rectangle its parts are laid out in: all of it less the covered width.
    [[nodiscard]] QRect laidOut(const QRect& whole) const;

    ActivityListModel* model_;
    int covered_ = 0;
    // The line to bring into sight once the list is shown.
    std::optional<Uuid> awaitsShow_;
};

} // namespace kelvo
