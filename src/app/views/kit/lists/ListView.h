#pragma once

#include <QListView>

namespace kelvo {

class ViewContext;

/// The base of every long list on a screen: a list view that keeps no selection of its own (the
/// screen's is in its models), has no frame, never scrolls sideways, scrolls by the pixel, and
/// leaves its background to the page beneath; its rows are painted by the subclass's delegate
/// from the theme, so the viewport repaints when the theme changes. A subclass sets its object
/// and accessible names, its model and its delegate, and what it does otherwise.
class ListView : public QListView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

protected:
    /// Hides the vertical scroll bar while `context` renders a snapshot (which shows the start of
    /// the list) and shows it as needed otherwise, following the context as it changes. The
    /// context belongs to the window and outlives the list.
    void followSnapshot(ViewContext& context);
};

} // namespace kelvo
