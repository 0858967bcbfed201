#pragma once

#include <QObject>

#include <functional>

namespace kelvo {

/// Where the views of one window stand: the values the window shell, the snapshot renderer and
/// the screen header hand down. One per main window, owned by it; screens keep a reference.
/// Setting a value to what it holds emits nothing.
class ViewContext : public QObject {
    Q_OBJECT
public:
    explicit ViewContext(QObject* parent = nullptr) : QObject(parent) {}

    /// True in snapshot runs: scroll areas become clipped stacks, nothing animates.
    [[nodiscard]] bool isSnapshot() const { return isSnapshot_; }
    /// Width of the screen area beside the sidebar.
    [[nodiscard]] double contentWidth() const { return contentWidth_; }
    /// Width of the screen area's trailing side that an open chat panel lies over when the
    /// window has no room for it beside the page; 0 when it stands beside or is closed. A page
    /// that must stay wholly in sight lays itself out in `contentWidth` less this.
    [[nodiscard]] double chatOverlap() const { return chatOverlap_; }
    /// True while the sidebar is folded to a rail.
    [[nodiscard]] bool sidebarRail() const { return sidebarRail_; }
    /// True when that rail was forced by a narrow window.
    [[nodiscard]] bool sidebarAutoRail() const { return sidebarAutoRail_; }
    /// Extra width of amount columns: 48 for books whose reporting currency has no decimals.
    [[nodiscard]] double amountExtra() const { return amountExtra_; }
    /// The width the screen area would have were its page to ask for the room `minWidth` and
    /// `wants` (a page working out whether a row's panel would stand beside its list once a row
    /// is chosen, the sidebar folded to make room); `contentWidth` where the window measures no
    /// room (a snapshot's page, a test's).
    [[nodiscard]] double contentWidthAsking(double minWidth, double wants) const {
        return roomMeasure_ ? roomMeasure_(minWidth, wants) : contentWidth_;
    }
    /// The window's measure of the room a page asks for (`contentWidthAsking`); the window that
    /// sets it outlives its pages.
    void setRoomMeasure(std::function<double(double minWidth, double wants)> measure) { roomMeasure_ = std::move(measure); }

    void setSnapshot(bool value) { assign(isSnapshot_, value); }
    void setContentWidth(double value) { assign(contentWidth_, value); }
    void setChatOverlap(double value) { assign(chatOverlap_, value); }
    void setSidebarRail(bool value) { assign(sidebarRail_, value); }
    void setSidebarAutoRail(bool value) { assign(sidebarAutoRail_, value); }
    void setAmountExtra(double value) { assign(amountExtra_, value); }

Q_SIGNALS:
    /// One of the values changed.
    void changed();

private:
    template <typename T>
    void assign(T& field, T value) {
        if (field == value) return;
        field = value;
        Q_EMIT changed();
    }

    bool isSnapshot_ = false;
    double contentWidth_ = 1200;
    double chatOverlap_ = 0;
    bool sidebarRail_ = false;
    bool sidebarAutoRail_ = false;
    double amountExtra_ = 0;
    std::function<double(double, double)> roomMeasure_;
};

} // namespace kelvo
