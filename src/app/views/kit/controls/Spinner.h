#pragma once

#include <QTimer>
#include <QWidget>

namespace kelvo {

/// The small turning arc of work in progress, `side` points square, its line a seventh of the
/// side; it stands still in snapshot runs.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr, int side = 14);
    [[nodiscard]] QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};

} // namespace kelvo
