#pragma once

#include <vector>

namespace kelvo {

/// Turns horizontal scrolling over the report table into whole column steps: each wheel notch
/// of a mouse (sideways) is one step; a trackpad gesture steps once per 48 points travelled and
/// keeps the rest for its next event; the coasting after a swipe steps nothing. Vertical and
/// exactly diagonal scrolling are left to the page. Main thread only; one per table.
class SwipeReader {
public:
    /// One scroll event, as the platform reports it.
    struct Event {
        /// Horizontal and vertical travel (points for a trackpad, notches for a wheel); a
        /// positive horizontal travel reveals earlier columns.
        double dx = 0;
        double dy = 0;
        /// The event belongs to the coasting after the fingers left the pad.
        bool momentum = false;
        /// The first event of a trackpad gesture.
        bool begins = false;
        /// A trackpad's exact travel (a wheel's notches are not precise).
        bool precise = false;
    };
    /// What became of an event: whether it is taken (not passed on) and the steps it made, each
    /// +1 (an earlier column) or −1 (a later one).
    struct Outcome {
        bool consumed = false;
        std::vector<int> steps;
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };

    /// The distance of one trackpad step.
    static constexpr double perColumn = 48;

    /// Reads `event` over the table (`inside`), while stepping is possible (`enabled`).
    [[nodiscard]] Outcome read(const Event& event, bool enabled, bool inside);
    /// The trackpad travel not yet turned into steps.
    [[nodiscard]] double travelled() const noexcept { return travelled_; }

private:
    double travelled_ = 0;
};

} // namespace kelvo
