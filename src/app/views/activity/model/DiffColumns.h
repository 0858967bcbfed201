#pragma once

namespace kelvo {

/// The widths of the old and the new value of a card's "from → to" rows, shared fairly out of
/// the room the two have together: both their full widths when they fit side by side (the new
/// value taking what is left over); else a value narrower than half keeps its width and the
/// other takes the rest; else half each. A value wider than its column wraps in it, so neither
/// is ever cut while the other takes all the room.
struct DiffColumns {
    int before = 0;
    int after = 0;
    friend bool operator==(const DiffColumns&, const DiffColumns&) = default;

    /// The share of `room` for values `before` and `after` wide (all in points; none negative).
    [[nodiscard]] static DiffColumns share(int room, int before, int after);
};

} // namespace kelvo
