#pragma once

#include <QWidget>

#include <optional>

class QPainter;

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/GroupHeader.h"

namespace kelvo {

/// The 32-high header line of one group inside a list: an icon, the title, the count of items,
/// and at the trailing end an optional note and the group's total.
class ListGroupHeader : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString title; ///< shown as it is (callers translate)
        QString symbol;
        ColorRole color = ColorRole::textSecondary; ///< of the icon
        int count = 0;                              ///< shown from 1 on
        std::optional<QString> total;               ///< formatted, shown whole
        std::optional<QString> note;                ///< shown before the total
        ColorRole totalColor = ColorRole::textPrimary;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit ListGroupHeader(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Where the parts are now (left to right; mirrored when drawn right to left).
    [[nodiscard]] const GroupHeaderModel::Placement& placement() const { return placement_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    /// Paints a header of `props` into `rect`, as the widget paints itself; long lists paint
    /// their headers with it from a delegate.
    static void paint(QPainter& painter, const QRect& rect, const Props& props, Qt::LayoutDirection direction,
                      double devicePixelRatio);
    /// What a screen reader says for a header of `props`: the words it paints, title, count,
    /// note and total, in that order.
    [[nodiscard]] static QString spokenText(const Props& props);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    [[nodiscard]] static GroupHeaderModel::Widths widths(const Props& props, const QString& count);
    Props props_;
    QString count_;
    GroupHeaderModel::Placement placement_;
};

} // namespace kelvo
