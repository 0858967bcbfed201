#pragma once

#include "app/store/DocumentPaperParts.h"

namespace kelvo {

/// The printed-page parts of the invoice and bill screens, made from the paper area's painter,
/// page split, preview window and PDF writer: the program and the snapshot renderer both hand
/// these to the document screens, which cannot include the paper area themselves.
[[nodiscard]] DocumentPaperParts documentPaperParts();

} // namespace kelvo
