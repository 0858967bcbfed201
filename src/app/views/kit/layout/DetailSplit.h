#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include "app/views/kit/ViewContext.h"

namespace kelvo {

/// The list-plus-detail frame of list screens: the detail panel docks beside the list when the
/// content is wide enough, and floats over the list's trailing part (leaving 48 of it in sight)
/// when it is not. The screen owns the selection and hands the detail widget; the split only
/// shows it, sliding along the drawer curve (fading only where motion is reduced).
class DetailSplit : public QWidget {
    Q_OBJECT
public:
    struct Props {
        double panelWidth = 400;
        double minListWidth = 560;
        bool hasSelection = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    DetailSplit(ViewContext& context, QWidget* list, QWidget* detail, QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// True while the panel docks beside the list.
    [[nodiscard]] bool docks() const;
    [[nodiscard]] QWidget* list() const { return list_; }
    /// The panel holding the detail widget.
    [[nodiscard]] QWidget* panel() const { return detail_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    ViewContext& context_;
    Props props_;
    QWidget* list_;
    QWidget* detail_;
    QVariantAnimation slide_;
    double shown_ = 0; // 0 hidden, 1 in place
};

} // namespace kelvo
