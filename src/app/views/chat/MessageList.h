#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QAbstractScrollArea>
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
};

} // namespace kelvo
