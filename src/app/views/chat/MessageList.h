#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QAbstractScrollArea>
#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

namespace kelvo {

class ViewContext;

/// The chat's scrolling column of rows (the context line, the welcome, the messages, the end
/// marker) that keeps widgets only for the rows near what is on screen: a row's widget is made
/// when it comes near, measured at the list's width, and dropped when it is far away; rows
/// never made count with an estimate of their height. So a long thread costs what is visible,
/// and a reply being written refreshes and measures its own row only.
///
/// While its end is on screen the list keeps it there as rows grow; scrolled up, a row that
/// grows or shrinks above the first one visible does not move what is shown. In a snapshot
/// run every row is made and the list is as tall as all of them, shown from the top.
///
/// The keys go through the rows in their order: Tab and Shift+Tab from one row's controls to
/// the next row's, making a row not made yet and bringing it into sight; Up and Down (Home,
/// End) from a row to the row before or after it (the first, the last) that takes the keys. The
/// keys coming in from outside start at the first row in sight (Shift+Tab: the last), and what
/// has them is kept in sight and never let go of. To assistive technologies the list is a list
/// whose items are its rows in order, the ones not made said by the words `Rows::spoken`
/// gives, so a screen reader finds every row of a long thread.
class MessageList : public QAbstractScrollArea {
    Q_OBJECT
public:
    /// What the list shows; every function is called on the main thread while the list lives.
    struct Rows {
        std::function<std::size_t()> count;
        /// A row's identity; a row keeps its widget while its key stays.
        std::function<QString(std::size_t index)> key;
        /// A new widget for the row (parented to `parent`).
        std::function<QWidget*(std::size_t index, QWidget* parent)> make;
        /// Brings a row's widget up to date with its data.
        std::function<void(QWidget* widget, std::size_t index)> update;
        /// A guess of a row's height at `width` before it is made.
        std::function<int(std::size_t index, int width)> estimate;
        /// What a row says to assistive technologies while it is not made; none for a row that
        /// is no item of the list (a marker).
        std::function<std::optional<QString>(std::size_t index)> spoken;
    };

    static constexpr int inset = 16;
    static constexpr int spacing = 18;

    MessageList(ViewContext& context, Rows rows, QWidget* parent = nullptr);

    /// The rows changed (some came, went or moved): rows keep their widgets by key.
    void reload();
    /// The data of the row at `index` changed: its widget is updated and measured again.
    void refreshRow(std::size_t index);
    /// Every made row is updated (a flag all rows read changed).
    void refreshAll();
    /// Brings the end into view and keeps it there while the rows grow.
    void scrollToBottom();
    /// Whether the end marker is on screen.
    [[nodiscard]] bool atBottom() const noexcept { return atBottom_; }

    /// How many rows have a widget now (tests, benchmarks).
    [[nodiscard]] std::size_t madeRows() const;
    /// The rows as the list holds them now, for its element in the accessibility tree: how
    /// many, a row's widget (none while not made), its words, where it lies in the viewport.
    [[nodiscard]] std::size_t rowCount() const noexcept { return rows_.size(); }
    [[nodiscard]] QWidget* rowWidget(std::size_t index) const;
    [[nodiscard]] std::optional<QString> spoken(std::size_t index) const;
    [[nodiscard]] QString rowKey(std::size_t index) const;
    [[nodiscard]] QRect rowRect(std::size_t index) const;
    /// The row whose widget is `widget` or holds it; none for another widget.
    [[nodiscard]] std::optional<std::size_t> rowHolding(const QWidget* widget) const;
    /// The element that stands for row `index` while it is not made.
    [[nodiscard]] QAccessibleInterface* unmadeElement(std::size_t index) const;
    ~MessageList() override;
    /// The height of all rows as now known.
    [[nodiscard]] int contentHeight() const noexcept { return total_; }

    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {100, 60}; }

Q_SIGNALS:
    /// The end marker came on screen (true) or left it (false).
    void atBottomChanged(bool atBottom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        QString key;
        int height = 0;
        bool measured = false;
        QPointer<QWidget> widget;
    };

    void relayout();
    void scheduleRelayout();
    void build(std::size_t index);
    void offsets();
    void place();
    [[nodiscard]] int rowWidth() const;
    void setAtBottom(bool atBottom);
    /// Makes row `index` (brought into sight) and gives its widget, none when it has none.
    QWidget* makeRow(std::size_t index);
    /// The controls Tab stops on in row `index`, made for it, in their order.
    [[nodiscard]] std::vector<QWidget*> stopsOfRow(std::size_t index);
    /// Gives the keys to the first (`first`) or last control of the nearest row from `from`
    /// on, going `step` (1 or -1), that has any; false when none has.
    bool focusRow(std::size_t from, int step, bool first, Qt::FocusReason reason);
    /// Scrolls the least that shows `widget` (in a row), its top first when it is taller than
    /// the list.
    void reveal(const QWidget* widget);
    /// The keys moved: where they came in from outside on a row out of sight, they go to the
    /// first (or last) row in sight instead; what has them is brought into sight.
    void focusMoved(QWidget* old, QWidget* now);
    /// Keeps `widget` in sight (none: nothing), watching the application for the user's next
    /// key, button or wheel, which ends it.
    void holdInSight(QWidget* widget);
    /// Puts the made rows' controls in the window's Tab order right after the list, in row order.
    void chainRows();
    /// Tells assistive technologies that the list's items changed.
    void itemsChanged();

    ViewContext& context_;
    Rows source_;
    std::vector<Row> rows_;
    std::vector<int> tops_;
    int total_ = 2 * inset;
    int measuredWidth_ = -1;
    bool stick_ = true;
    bool atBottom_ = true;
    bool placing_ = false;
    bool scheduled_ = false;
    bool chainDirty_ = true;
    bool movingFocus_ = false;
    /// What the keys just went to, kept in sight as the rows settle (a card made again, a row
    /// measured) until the user next presses a key, a button or the wheel.
    QPointer<QWidget> inSight_;
    /// The elements of the rows not made, by the rows' keys: registered with the accessibility
    /// registry, which owns them; dropped when their row is made or goes, and with the list.
    mutable std::unordered_map<QString, unsigned> unmade_;
};

} // namespace kelvo
