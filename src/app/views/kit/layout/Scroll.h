#pragma once

#include <QScrollArea>

#include "app/views/kit/ViewContext.h"

namespace kelvo {

/// The scroll container of screens, panels and sheet bodies, vertical or horizontal. In a
/// snapshot run it shows no scroll bar and keeps its content at the top (or leading) edge,
/// clipped, so a grab shows the beginning of the content.
class ScrollArea : public QScrollArea {
    Q_OBJECT
public:
    enum class Axis { vertical, horizontal };
    ScrollArea(ViewContext& context, Axis axis, bool showsIndicators = true, QWidget* parent = nullptr);

    /// A vertical area that asks for the whole height of its content, up to its maximum height,
    /// rather than the few lines a scroll area asks for: it is as tall as what it holds where
    /// there is room for it, and scrolls where its place is lower (a popover in a low window).
    void setAsksForItsContent(bool asks);

    [[nodiscard]] QSize sizeHint() const override;

private:
    void follow();
    ViewContext& context_;
    Axis axis_;
    bool showsIndicators_;
    bool asksForItsContent_ = false;
};

} // namespace kelvo
