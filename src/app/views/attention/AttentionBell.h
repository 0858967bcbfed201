#pragma once

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/attention/model/AttentionCentre.h"
#include "app/views/attention/model/AttentionItem.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

class AppStore;
class AttentionList;
class PopoverSurface;
class ViewContext;

/// The bell among the window's corner controls: how many things need the user (a filled bell
/// with a count badge, or an outlined one), and the attention list in a popover below it.
///
/// The list of items comes from the store's `AttentionFeed`, made once per change of the books
/// or the day for every bell of the window (each screen's header has one), and that one list
/// feeds the badge, the help text, the launcher count and the popover. The popover is open exactly while the store's
/// `isAttentionOpen` is: a click toggles it, a dismissal clears it. `launcher` (may be empty) receives the launcher
/// icon's count when the bell is first shown and whenever the number of items changes.
class AttentionBell : public KitButton {
    Q_OBJECT
public:
    AttentionBell(AppStore& store, ViewContext& context, std::function<void(int)> launcher = {},
                  QWidget* parent = nullptr);
    ~AttentionBell() override;

    /// The store's items as they stand (its feed's list); the bell's face shows them as of its
    /// last refresh.
    [[nodiscard]] const std::vector<AttentionItem>& items() const;
    [[nodiscard]] const BellFace& face() const { return face_; }
    /// The open popover's list; none while it is closed.
    [[nodiscard]] AttentionList* list() const;
    /// Takes the store's list as it stands now (its feed tells when it changed).
    void refresh();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followOpen();
    void openPopover();
    void closePopover();
    [[nodiscard]] int badgeWidth() const;

    AppStore& store_;
    ViewContext& context_;
    std::function<void(int)> launcher_;
    // How many items the face shows.
    std::size_t count_ = 0;
    BellFace face_;
    std::optional<std::size_t> toldCount_;
    QPointer<PopoverSurface> popover_;
};

} // namespace kelvo
