/*
 * Sums trackpad travel across events and pays it out in whole column steps.
 */
#include "app/views/reports/model/SwipeReader.h"

#include <cmath>

namespace kelvo {

SwipeReader::Outcome SwipeReader::read(const Event& event, bool enabled, bool inside) {
    if (!enabled || !inside) return {};
    if (std::fabs(event.dx) <= std::fabs(event.dy)) return {};
    if (event.momentum) return {true, {}};
    if (event.begins) travelled_ = 0;
    if (!event.precise) return {true, {event.dx > 0 ? 1 : -1}};
    Outcome outcome{true, {}};
    travelled_ += event.dx;
    // With 40 left over, travel of 60 makes 100: two steps of +1, and 4 stays.
    while (std::fabs(travelled_) >= perColumn) {
        const int step = travelled_ > 0 ? 1 : -1;
        travelled_ -= perColumn * step;
        outcome.steps.push_back(step);
    }
    return outcome;
}

} // namespace kelvo
