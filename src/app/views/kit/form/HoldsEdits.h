#pragma once

namespace kelvo {

/// A sheet that can hold what the user typed and has not saved (an entry being written): Escape
/// then asks before closing it, as losing typed work to a stray key would be a poor trade.
class HoldsEdits {
public:
    virtual ~HoldsEdits() = default;
    /// True once the user changed something in the sheet that it has not saved.
    [[nodiscard]] virtual bool holdsEdits() const = 0;

protected:
    HoldsEdits() = default;
    HoldsEdits(const HoldsEdits&) = default;
    HoldsEdits& operator=(const HoldsEdits&) = default;
};

} // namespace kelvo
