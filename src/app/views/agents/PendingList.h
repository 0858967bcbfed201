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
///
/// By keys the buttons are stops of Tab in the order they stand, line after line; Up and Down
/// keep to the same button in the next line, Left and Right go to the other button of the line,
/// and Space or Return presses the one the keys stand on, which is drawn with a ring. A button
/// pressed by keys leaves them on the line that takes its place, on the line itself rather than
/// on one of its buttons: the user hears which change it is before a key acts on it, and Tab or
/// the arrows go on to its buttons. While the keys are on no button (the sheet gave the list the
/// focus), Return stays the sheet's, which approves all. Assistive technologies find each line's
/// two buttons as its children, and are told the one the keys stand on.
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
    /// The line and the button the keys stand on.
    [[nodiscard]] std::size_t currentLine() const { return current_; }
    [[nodiscard]] Button currentButton() const { return button_; }
    /// Whether the keys stand on the current line itself, on none of its buttons.
    [[nodiscard]] bool onLineItself() const { return onLine_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(class QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(class QFocusEvent* event) override;
    void focusOutEvent(class QFocusEvent* event) override;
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
    /// Presses `button` of line `index`, as a click does. May change the lines or delete the list.
    void press(std::size_t index, Button button);
    /// Moves the keys `step` buttons on, line after line; false past either end.
    bool stepButton(int step);
    /// Shows where the keys stand: repainted, in sight, told to assistive technologies.
    void showCurrent();

    std::vector<PendingSheet::Line> lines_;
    // Buttons in the kit's look, windows never shown and owned here: each line's buttons are
    // painted from them.
    std::unique_ptr<StyledButton> decline_;
    std::unique_ptr<StyledButton> approve_;
    // Why the buttons are off: the changes wait in books that take no change (`BooksLock`);
    // empty while they can be approved and declined.
    [[nodiscard]] QString offBecause() const;
    // The two buttons' pictures, made when first painted and again when the theme changes or
    // the buttons turn off or on.
    void makeFaces();
    std::pair<QPixmap, QPixmap> faces_;
    bool facesOff_ = false;
    std::optional<Hit> pressed_;
    std::size_t current_ = 0;
    Button button_ = Button::decline;
    /// Whether the keys brought the focus to a line's button (Tab, Shift+Tab, the arrows) since
    /// the list took the focus: only then is Return that button's.
    bool aimed_ = false;
    bool tabbedIn_ = false; ///< the last focus came by Tab or Shift+Tab
    /// The keys stand on the current line, not on a button of it: after a press by keys, until
    /// they move to a button.
    bool onLine_ = false;
    mutable std::vector<int> tops_;
    mutable int laidOutWidth_ = -1;
};

} // namespace kelvo
