#pragma once

#include <QWidget>

class QPainter;

namespace kelvo {

/// The small badge that marks an agent: the sparkles and the agent's name as `agentName` writes
/// it on the agent colour's tint; `compact` shows the sparkles alone. The name is shown as plain
/// text; the hover help and the accessible name say "Made by" with the whole name.
class AIBadge : public QWidget {
    Q_OBJECT
public:
    AIBadge(const QString& name, bool compact, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    /// The size of a badge naming `name` (20 high).
    [[nodiscard]] static QSize sizeFor(const QString& name, bool compact);
    /// Paints a badge into `rect`, as the widget paints itself; lists paint their rows' badges
    /// with it from a delegate.
    static void paint(QPainter& painter, const QRect& rect, const QString& name, bool compact,
                      Qt::LayoutDirection direction, double devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    bool compact_;
};

} // namespace kelvo
