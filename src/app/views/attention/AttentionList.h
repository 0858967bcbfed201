#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "app/views/attention/model/AttentionItem.h"

namespace kelvo {

class AppStore;
class NeedsYouList;
class RecentActivityList;
class ScrollArea;
class Tabs;
class TextLabel;
class ViewContext;

/// The popover under the bell, 440 wide on the elevated background: the tab strip ("Needs
/// you" with the number of items when there are any, "Activity") and the gear that opens the
/// notification settings, over the tab's content. The tab is the list's own state: it starts
/// at `tab` and only the strip changes it. Every action that leaves the list calls `close`.
class AttentionList : public QWidget {
    Q_OBJECT
public:
    AttentionList(AppStore& store, ViewContext& context, std::vector<AttentionItem> items, std::function<void()> close,
                  QString tab, QWidget* parent = nullptr);

    /// Shows `items`, the bell's fresh list (the "Needs you" count follows).
    void setItems(std::vector<AttentionItem> items);
    [[nodiscard]] const QString& tab() const { return tab_; }
    /// The painted list of the "Needs you" tab.
    [[nodiscard]] NeedsYouList* needsYou() const { return needsYou_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showTab(QString tab);
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    std::vector<AttentionItem> items_;
    QString tab_;
    Tabs* tabs_;
    QWidget* needsYouPage_;
    ScrollArea* scroll_;
    NeedsYouList* needsYou_;
    TextLabel* allClear_;
    RecentActivityList* activity_;
};

} // namespace kelvo
