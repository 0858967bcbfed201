#pragma once

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <optional>

#include "app/views/kit/model/Layout.h"

namespace kelvo {

/// The frame of every editor sheet: the title block, the form, and the button row, sized to
/// the main window. A form that does not fit scrolls while the title and buttons stay.
class SheetScaffold : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString title;                  ///< English key, translated
        std::optional<QString> subtitle; ///< English key, translated
        double width = 520;
        bool tall = false;
        std::optional<double> height;
        bool scrolls = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    SheetScaffold(QWidget* content, QWidget* footer, QWidget* parent = nullptr);
    void setProps(const Props& props);

    /// The content height of the main window sheets fit into (none without one); a fixed
    /// height when set (snapshot runs set 1500).
    [[nodiscard]] static std::optional<double> windowHeight();
    static void setSnapshotWindowHeight(std::optional<double> height);

    /// True while the whole middle scrolls because it did not fit.
    [[nodiscard]] bool scrollsWhole() const { return scrollsWhole_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fit();
    Props props_;
    bool scrollsWhole_ = false;
    QLabel* title_;
    QLabel* subtitle_;
    QWidget* titleBlock_;
    QWidget* middle_;
    QScrollArea* scroll_;
    QWidget* footer_;
};

} // namespace kelvo
