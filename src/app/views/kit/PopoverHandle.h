#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// A control's one popover on its window's overlay layer: opened with fresh content each
/// time, closed by the control or dismissed by the layer, after which the control repaints
/// (its field shows focus while open). Lives inside the control it serves. The control that
/// opens it (the owner, when a kit button; else the part `setOpener` names, or an anchor marked
/// by `opensPopup`, one of several chips) is heard as one that opens a popup, open while it is.
class PopoverHandle {
public:
    explicit PopoverHandle(QWidget* owner) : owner_(owner), opener_(qobject_cast<KitButton*>(owner)) {
        opensPopup(opener_);
    }
    /// A control deleted while its popover is open (an item's action rebuilt the screen)
    /// takes the popover with it, and is not given the focus back while it goes.
    ~PopoverHandle() {
        if (surface_ && layer_) layer_->dropPopover(surface_);
    }
    PopoverHandle(const PopoverHandle&) = delete;
    PopoverHandle& operator=(const PopoverHandle&) = delete;
    /// The part of the owner that opens the popover (a picker's title), heard as opening it.
    void setOpener(QWidget* opener) {
        opener_ = opener;
        opensPopup(opener);
    }
    [[nodiscard]] bool isOpen() const { return surface_ != nullptr; }
    [[nodiscard]] PopoverSurface* surface() const { return surface_; }
    /// Opens below `anchor` (or on `edge`) with content from `factory`.
    void open(QWidget* anchor, Edge edge, const std::function<QWidget*()>& factory) {
        const QPointer<QWidget> owner(owner_);
        layer_ = OverlayLayer::of(owner_);
        setPopupOpen(shownFrom_, false);
        shownFrom_ = isPopupOpener(anchor) ? anchor : opener_.data();
        surface_ = layer_->openPopover(anchor, edge, factory, [owner, this] {
            if (!owner) return;
            surface_ = nullptr;
            setPopupOpen(shownFrom_, false);
            owner->update();
        });
        setPopupOpen(shownFrom_, surface_ != nullptr);
        owner_->update();
    }
    /// Closes the popover when open, else opens it (a second click on a control).
    void toggle(QWidget* anchor, Edge edge, const std::function<QWidget*()>& factory) {
        if (isOpen())
            close();
        else
            open(anchor, edge, factory);
    }
    /// Closes the popover, if open, without a dismissal.
    void close() {
        if (!surface_) return;
        PopoverSurface* surface = surface_;
        surface_ = nullptr;
        if (layer_) layer_->closePopover(surface);
        setPopupOpen(shownFrom_, false);
        owner_->update();
    }

private:
    QWidget* owner_;
    QPointer<QWidget> opener_;
    QPointer<QWidget> shownFrom_; // the control the popover open now was opened from
    QPointer<OverlayLayer> layer_;
    QPointer<PopoverSurface> surface_;
};

} // namespace kelvo
