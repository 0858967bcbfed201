#pragma once

namespace kelvo {

/// A sheet of steps (a file, then its columns, then a review): Escape takes it back a step, as
/// its Back button does, and closes it only from its first step or its last.
class StepBack {
public:
    virtual ~StepBack() = default;
    /// Goes back one step; false when there is none to go back to, and Escape closes the sheet.
    virtual bool stepBack() = 0;

protected:
    StepBack() = default;
    StepBack(const StepBack&) = default;
    StepBack& operator=(const StepBack&) = default;
};

} // namespace kelvo
