#include "app/views/kit/lists/ListView.h"

#include "app/views/kit/Painting.h"
#include "app/views/kit/ViewContext.h"

namespace kelvo {

ListView::ListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setAutoFillBackground(false);
    Painting::followTheme(viewport());
}

void ListView::followSnapshot(ViewContext& context) {
    const auto follow = [this, &context] {
        setVerticalScrollBarPolicy(context.isSnapshot() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    };
    follow();
    connect(&context, &ViewContext::changed, this, follow);
}

} // namespace kelvo

#include "moc_ListView.cpp"
