#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/views/agents/model/PendingSheet.h"

namespace kelvo {

class StyledButton;

/// The lines of the pending changes sheet, painted in one widget from the lines' values (an
/// agent can leave many changes waiting): each line's symbol, title and detail, and its
/// "Decline" and "Approve" buttons in the kit's look. A click on a button leaves through the
/// callbacks with the line's change id; the sheet acts and sets new lines. Its height follows
/// its width (titles wrap).
class PendingList : public QWidget {
    Q_OBJECT
public:
    enum class Button { decline, approve };
    explicit PendingList(QWidget* parent = nullptr);
    ~PendingList() override;
    /// Shows `lines`; nothing is laid out again when they equal the lines shown.
    void setLines(std::vector<PendingSheet::Line> lines);
    [[nodiscard]] const std::vector<PendingSheet::Line>& lines() const { return lines_; }

    /// Runs with the change's id; may change the lines.
    std::function<void(const Uuid&)> onDecline;
    std::function<void(const Uuid&)> onApprove;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    /// Where line `index` lies at the present width.
    [[nodiscard]] QRect lineRect(std::size_t index) const;
    /// Where the button of line `index` lies at the present width.
    [[nodiscard]] QRect buttonRect(std::size_t index, Button button) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;
    void mouseReleaseEvent(class QMouseEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Hit {
        std::size_t index;
        Button button;
        friend bool operator==(const Hit&, const Hit&) = default;
    };
    // `font` as a painter on this list draws it (what it leaves unset comes from the list's own
    // font), so measuring and drawing break lines alike.
    [[nodiscard]] QFont themed(const QFont& font) const { return font.resolve(this->font()); }
    void layOut(int width) const;
    [[nodiscard]] int textWidth(int width) const;
    [[nodiscard]] int lineHeight(const PendingSheet::Line& line, int width) const;
    [[nodiscard]] std::optional<Hit> hitAt(QPoint point) const;

    std::vector<PendingSheet::Line> lines_;
    // Buttons in the kit's look, windows never shown and owned here: each line's buttons are
    // painted from them.
    std::unique_ptr<StyledButton> decline_;
    std::unique_ptr<StyledButton> approve_;
    // The two buttons' pictures, made when first painted and again when the theme changes.
    void makeFaces();
    std::pair<QPixmap, QPixmap> faces_;
    std::optional<Hit> pressed_;
    mutable std::vector<int> tops_;
    mutable int laidOutWidth_ = -1;
};

} // namespace kelvo
