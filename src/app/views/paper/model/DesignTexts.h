#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "core/money/CurrencyCode.h"
#include "core/records/InvoiceStyle.h"

namespace kelvo {

// The number examples and document titles of the design page's layout and text tabs, in the
// languages documents print in. Plain functions without a display.

namespace DesignTexts {

/// The languages a document prints in, in the picker's order (every app language but system).
[[nodiscard]] const std::vector<AppLanguage>& documentLanguages();
/// The document titles, in the text tab's order.
[[nodiscard]] const std::vector<Title>& titles();
/// The English word of a title ("Credit note"), the key of its standard text.
[[nodiscard]] std::string_view titleWord(Title title);

/// 1234.56 (1234567 without minor units) as a document in `language` writes it under `style`.
[[nodiscard]] std::string written(AppLanguage language, const CurrencyCode& currency, const InvoiceStyle& style);
/// 1234.5 (24300000 without minor units) in `language` with the given marks and display.
[[nodiscard]] std::string example(AppLanguage language, Separators separators, CurrencyDisplay display,
                                  const CurrencyCode& currency);

/// The language a title code names, English when it names none.
[[nodiscard]] AppLanguage titleLanguage(std::string_view code);
/// The custom title of `title` in `code`; empty when there is none.
[[nodiscard]] std::string customTitle(const InvoiceStyle& style, Title title, const std::string& code);
/// The standard word of `title` in the language `code` names (English for none).
[[nodiscard]] std::string standardTitle(Title title, std::string_view code);

/// One suggestion of a title field: its text and whether it is the standard word.
struct TitleSuggestion {
    std::string text;
    bool standard = false;
    friend bool operator==(const TitleSuggestion&, const TitleSuggestion&) = default;
};
/// The standard word first, then the Indonesian extras (only for "id") and the common
/// suggestions, each once and none equal to the standard word.
[[nodiscard]] std::vector<TitleSuggestion> titleSuggestions(Title title, std::string_view code);

} // namespace DesignTexts

} // namespace kelvo
