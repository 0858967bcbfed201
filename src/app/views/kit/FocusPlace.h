#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace kelvo {

/// Where the keys are in a part of the window that is about to be built anew (a page in new
/// formats, the window in a new language): the focused control's object name and those of the
/// named parts it stands in, so the control of the same place in the new part takes the keys,
/// rather than whatever follows the old part in the window. A value; holds no widget.
class FocusPlace {
public:
    /// The place of the focused control when it is inside `root`; none otherwise, or when the
    /// control has no name to be found again by.
    [[nodiscard]] static std::optional<FocusPlace> inside(const QWidget* root);
    /// Gives the keys to the shown control of `root` at the same place, if there is one.
    /// Returns whether one took them.
    bool restoreIn(QWidget* root) const;

private:
    /// The control's name, then the names of the named parts around it, nearest first.
    std::vector<QString> names_;
};

} // namespace kelvo
