#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QVariant>

#include "app/l10n/AppLanguage.h"
#include "core/money/Locale.h"

namespace kelvo {

class Preferences;

// What the language and region settings show: the language cards, and the choices of the
// number style, the week start, the documents' language and the agents' reply language. Plain
// functions; the texts are in the interface language unless said otherwise.
namespace LanguagePage {

/// One language card.
struct Card {
    AppLanguage language = AppLanguage::system;
    /// The language's own name; "Same as this computer" for the computer's language.
    QString name;
    /// Its English name, never translated; "Currently %@" for the computer's language.
    QString detail;
    bool selected = false;
};
/// The nine languages in their order, then the computer's language; `chosen` is the stored
/// language code ("system" when the interface follows the computer).
[[nodiscard]] std::vector<Card> cards(const std::string& chosen);

/// One choice of a select: its value and its text.
struct Choice {
    QVariant value;
    QString label;
};
/// The region style ("Same as this computer · 12,345.67" in this computer's marks) and the four
/// fixed styles, labelled with their samples.
[[nodiscard]] std::vector<Choice> numberStyles(const Locale& computer);
/// The sample of a number locale: 12345.67 in its digits with its grouping and decimal marks
/// ("12,345.67", "١٢٬٣٤٥٫٦٧"), no-break spaces written as plain spaces.
[[nodiscard]] QString sample(const Locale& locale);
/// Monday, Sunday and Saturday (2, 1, 7) named in the interface language.
[[nodiscard]] std::vector<Choice> weekStarts();
/// "App language · %@" (no code), then each language by its own name (its code).
[[nodiscard]] std::vector<Choice> documentLanguages();
/// "Same as app" (no language), then each language by its own name (its code).
[[nodiscard]] std::vector<Choice> agentLanguages();
/// The agents' reply language stored under "agentLanguage"; none when missing or no language.
[[nodiscard]] std::optional<AppLanguage> agentLanguage(const Preferences& preferences);

} // namespace LanguagePage

} // namespace kelvo
