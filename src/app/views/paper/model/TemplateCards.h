#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// The texts and spacing of the template cards, without widgets.
namespace TemplateCards {

/// The template's card title, an English source text ("Classic").
[[nodiscard]] const char* title(InvoiceTemplate design);
/// The line under the title of a full-size card, an English source text ("Ruled and neutral").
[[nodiscard]] const char* description(InvoiceTemplate design);
/// The space between two cards: 6 for compact cards, else 8 below a card width of 134, else 10.
[[nodiscard]] int spacing(bool compact, double cardWidth);
/// The accent the cards print with and the colour row rings: the picked accent, else the
/// colour of the logo; none when neither is set.
[[nodiscard]] std::optional<std::string> shownAccent(const std::optional<std::string>& accent,
                                                     const std::optional<std::string>& logoColor);

} // namespace TemplateCards

} // namespace kelvo
