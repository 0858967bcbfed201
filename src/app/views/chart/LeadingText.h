#pragma once

#include <Qt>

namespace kelvo {

class TextLabel;

/// Keeps `label`'s text at the leading edge of the interface, whichever way its own letters
/// run. A label lines plain text up by the direction of its first letter otherwise, so a name,
/// a code or an amount would stand on the left of a right-to-left screen. Gives `label`.
TextLabel* leadingText(TextLabel* label, Qt::Alignment vertical = Qt::AlignVCenter);

} // namespace kelvo
