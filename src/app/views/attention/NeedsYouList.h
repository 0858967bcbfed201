#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/attention/model/AttentionCentre.h"
#include "app/views/attention/model/AttentionItem.h"

namespace kelvo {

class PopoverSurface;
class RowCursor;

/// The "Needs you" tab's items under their group headings, painted in one widget (the list has
/// no cap, so no widget per row): a heading 30 high per group shown, a row per item as high as
/// its texts wrapped at the list's width need (50 for a line each), each painted as
/// `AttentionRow` paints one. Pointing at a row shows its action; a click runs
/// it and then `close`, or first opens the item's question beside its action. Each heading and
/// row is an element for assistive technologies named by its words; Tab brings the keys to the
/// rows, Up and Down move among them and Return or Space acts as a click.
class NeedsYouList : public QWidget {
    Q_OBJECT
public:
    explicit NeedsYouList(std::function<void()> close, QWidget* parent = nullptr);
    ~NeedsYouList() override;

    /// Shows `items` (in group order). A question left open stays while its item is listed.
    void setItems(std::vector<AttentionItem> items);
    [[nodiscard]] const std::vector<AttentionItem>& items() const { return items_; }
    [[nodiscard]] const std::vector<NeedsYouLine>& lines() const { return lines_; }
    /// Where line `index` lies.
    [[nodiscard]] QRect lineRect(std::size_t index) const;
    /// The id of the item whose question is open; none while none is.
    [[nodiscard]] const std::optional<std::string>& askingID() const { return asking_; }
    /// The line under the pointer; none while it is over none.
    [[nodiscard]] std::optional<std::size_t> hoveredLine() const { return hovered_; }
    /// Activates the item on line `index` as a click does (tests, keyboard).
    void activate(std::size_t index);

    [[nodiscard]] QSize sizeHint() const override;
    /// The height of the whole list at `width`, its texts wrapped there.
    [[nodiscard]] int heightForWidth(int width) const override;

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] std::optional<std::size_t> lineAt(QPoint point) const;
    [[nodiscard]] std::optional<std::size_t> lineOf(const std::string& id) const;
    [[nodiscard]] std::vector<int> topsAt(int width) const;
    // Places the lines at `width` and takes the height they need.
    void layOut(int width);
    void placeAnchor();
    void setHovered(std::optional<std::size_t> line);

    std::function<void()> close_;
    std::vector<AttentionItem> items_;
    std::vector<NeedsYouLine> lines_;
    std::vector<int> tops_;
    int laidOutWidth_ = -1;
    // The widest action pill, so the amounts line up.
    int slotWidth_ = 0;
    std::optional<std::size_t> hovered_;
    std::optional<std::size_t> pressed_;
    std::optional<std::string> asking_;
    // What the question points at: the trailing slot of the asking row.
    QWidget* anchor_;
    QPointer<PopoverSurface> confirmation_;
    RowCursor* cursor_;
};

} // namespace kelvo
