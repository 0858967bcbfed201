#pragma once

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace kelvo {

class ASegmented;
class TextLabel;

/// The frames every tab of the invoice design page builds its sections from. The texts
/// are English source texts, translated here.
namespace DesignParts {

/// A section: the title (13, semibold) over its optional hint (small, tertiary, wrapping), 2
/// apart, then `content` (taken over) 10 below. `hintLabel` receives the hint's label.
[[nodiscard]] QWidget* group(const char* title, const char* hint, QWidget* content, QWidget* parent,
                             TextLabel** hintLabel = nullptr);
/// A column of `items` (taken over), leading aligned, `spacing` apart.
[[nodiscard]] QWidget* stack(const std::vector<QWidget*>& items, int spacing, QWidget* parent);
/// A segmented control over `labels` (shown as they are).
[[nodiscard]] ASegmented* segmented(const std::vector<QString>& labels, bool fitsText, QWidget* parent);

} // namespace DesignParts

} // namespace kelvo
