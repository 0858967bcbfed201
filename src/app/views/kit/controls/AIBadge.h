#pragma once

#include <QWidget>

namespace kelvo {

/// The small badge that marks an agent: the sparkles and the agent's name on the agent colour's
/// tint; `compact` shows the sparkles alone. The name is shown as plain text.
class AIBadge : public QWidget {
    Q_OBJECT
public:
    AIBadge(const QString& name, bool compact, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    bool compact_;
};

} // namespace kelvo
