#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/views/goals/GoalActions.h"
#include "app/views/goals/model/GoalBarModel.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"

class QPainter;
class QVBoxLayout;

namespace kelvo {

class CardLink;

/// Paints a goal's progress bar into `rect` (as wide as offered, the track `height` thick and
/// centred): track, fill from the leading edge, and the tick standing 3 points out of the track.
void paintGoalBar(QPainter& painter, const QRectF& rect, const GoalBarModel& bar, double height,
                  Qt::LayoutDirection direction);

/// The goal's menu: "Open" (when asked), "Edit…", "Archive" or "Restore", "Delete…", each
/// through `actions`.
[[nodiscard]] std::vector<DropdownItem> goalMenuItems(const GoalActions& actions, const Goal& goal, bool withOpen);

/// The progress bar of one goal as a widget, 6 thick and 12 high.
class GoalBar : public QWidget {
    Q_OBJECT
public:
    explicit GoalBar(QWidget* parent = nullptr);
    void setStatus(const GoalStatus& status);
    [[nodiscard]] QSize sizeHint() const override { return {120, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<GoalBarModel> bar_;
};

/// The card frame of the Goals page: a 44-high header with the title, a count pill, an
/// optional tally and an optional link, over the card's content, on the home screen's card
/// surface.
class GoalCard : public QWidget {
    Q_OBJECT
public:
    explicit GoalCard(QWidget* parent = nullptr);
    /// Texts as shown (translated). `link` empty: no link.
    void setHeader(QString title, int count, std::optional<QString> tally, QString link);
    /// The content under the header; the card takes ownership.
    void setContent(QWidget* content);
    std::function<void()> onLink;
    [[nodiscard]] CardLink* link() const { return link_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLink();
    QString title_;
    int count_ = 0;
    std::optional<QString> tally_;
    CardLink* link_ = nullptr;
    QWidget* header_ = nullptr; ///< the header's room, laid out above the content; holds the link
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
};

/// One line of a list of link rows: icon, title, sub line, amount and whether it leads somewhere.
struct GoalLink {
    QString symbol;
    QString title;
    std::optional<QString> sub;
    std::optional<QString> amount;
    bool clickable = true;
    friend bool operator==(const GoalLink&, const GoalLink&) = default;
};

/// The clickable link rows of the goal views, painted in one widget: icon, title over an
/// optional sub line, an amount, and a chevron on rows that lead somewhere; a row under the
/// pointer that leads somewhere lights up. Its highlight reaches 8 beyond the text on each side.
class GoalLinkList : public QWidget {
    Q_OBJECT
public:
    explicit GoalLinkList(QWidget* parent = nullptr);
    void setRows(std::vector<GoalLink> rows);
    /// Runs with the index of the row clicked.
    std::function<void(std::size_t)> onClick;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int) const override { return sizeHint().height(); }
    [[nodiscard]] QRect rowRect(std::size_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] std::optional<std::size_t> rowAt(QPoint point) const;
    std::vector<GoalLink> rows_;
    std::optional<std::size_t> hovered_;
};

/// The agent-tinted button that asks the chat about a goal: sparkles and the title.
class AskAIButton : public KitButton {
    Q_OBJECT
public:
    explicit AskAIButton(QString title, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

} // namespace kelvo
