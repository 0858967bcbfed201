#pragma once

#include <functional>

class QWidget;

namespace kelvo {

/// Makes Return (and Enter) anywhere in `sheet` run `accept`, as a sheet's default button does;
/// the button's own rules (disabled while the input is incomplete) are `accept`'s to check.
/// Escape stays with whoever presents the sheet.
void acceptOnReturn(QWidget* sheet, std::function<void()> accept);

} // namespace kelvo
