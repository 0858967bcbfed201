#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/l10n/AppLanguage.h"
#include "core/money/FormatArgument.h"

namespace kelvo {
class Locale;
}

namespace kelvo::ValuesInSentence {

/// Whether `language` writes a value filled into a sentence otherwise than it stands alone, so
/// `L10n` marks the values it fills (`marked`) and hands the sentence to `written`.
[[nodiscard]] bool changesValues(AppLanguage language) noexcept;

/// `value` between the marks `written` reads: private-use characters no text of the program holds.
[[nodiscard]] std::string marked(std::string_view value);

/// A sentence of `language` with its filled values marked, as the language writes it, the marks
/// taken out: French writes "de" and "que" as "d’" and "qu’" before a value opening with a vowel
/// ("la facture d’Orange Pro"; a value opening with "h" or "y" keeps them, as French elides
/// before some such words only); French, Spanish and Portuguese write a month in lower case
/// inside a sentence ("pour décembre 2026"), where a date shown alone as a title opens with a
/// capital. A value at the start of the sentence keeps its capital. Japanese and Chinese set a
/// filled value apart from their words by a blank only where the value's edge is not in their
/// script ("INV-0016 の入金", but "インサイトを隠す"); a value written in their script as a whole,
/// such as a date, joins by its digits as well ("USD の12月31日のレート").
[[nodiscard]] std::string written(std::string_view sentence, AppLanguage language);

/// `format`, a text of `language`, with `arguments` filled in under `locale` and its text values
/// written as `language` writes them inside a sentence (`written`): for a text printed in a
/// document's own language, which the interface's `tr` does not fill ("2026年12月7日に全額…",
/// "la facture d’Orange Pro").
[[nodiscard]] std::string filled(std::string_view format, std::span<const FormatArgument> arguments,
                                 AppLanguage language, const Locale& locale);

} // namespace kelvo::ValuesInSentence
