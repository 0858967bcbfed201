/*
 * Splits a width in two so that both parts always add up to the clamped room.
 */
#include "app/views/activity/model/DiffColumns.h"

#include <algorithm>

namespace kelvo {

DiffColumns DiffColumns::share(int room, int before, int after) {
    room = std::max(0, room);
    before = std::max(0, before);
    after = std::max(0, after);
    if (before + after <= room) return {before, room - before};
    const int half = room / 2;
    if (before <= half) return {before, room - before};
    if (after <= half) return {room - after, after};
    // Halving rounds down, so room 101 gives 50 and 51.
    return {half, room - half};
}

} // namespace kelvo
