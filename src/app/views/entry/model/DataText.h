#pragma once

#include <QString>

namespace kelvo {

/// A text from the books (an account's name, a memo, a file name) as a label of a right-to-left
/// layout shows it: in a first-strong isolate, so "5000 · Hosting" keeps its own order inside an
/// Arabic screen. Unchanged in a left-to-right interface. Pure but for the interface language.
[[nodiscard]] QString dataText(const QString& text);

} // namespace kelvo
