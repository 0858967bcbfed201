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

private:
    void follow();
    ViewContext& context_;
    Axis axis_;
    bool showsIndicators_;
};

} // namespace kelvo
