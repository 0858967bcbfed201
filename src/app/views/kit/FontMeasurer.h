#pragma once

#include "app/views/kit/model/TextMeasurer.h"

namespace kelvo {

/// The app's text measurer: the interface font's exact advances. Main thread only.
[[nodiscard]] const TextMeasurer& interfaceMeasurer();

} // namespace kelvo
