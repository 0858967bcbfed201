#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/l10n/AppLanguage.h"

namespace kelvo {

/// The three ways to begin that the welcome view offers, in order.
enum class WelcomeChoice : std::uint8_t { startBooks, exploreSample, openFile };

struct WelcomeChoiceFace {
    WelcomeChoice choice;
    std::string_view symbol;
    /// English title and detail.
    std::string_view title;
    std::string_view detail;
    bool primary = false;
};
[[nodiscard]] const std::vector<WelcomeChoiceFace>& welcomeChoices();

/// The interface languages offered, "Same as this computer" first, each labelled in its own
/// name.
struct LanguageOption {
    AppLanguage language;
    QString label;
    friend bool operator==(const LanguageOption&, const LanguageOption&) = default;
};
[[nodiscard]] std::vector<LanguageOption> interfaceLanguages();

/// The help page the welcome view's link opens.
inline constexpr std::string_view welcomeHelpTopic = "accounting-basics";

/// The business name the lock card shows: the legal name when the profile has one (not
/// blank), else the books' name.
[[nodiscard]] QString lockCardName(const std::optional<std::string>& legalName, const std::string& booksName);

} // namespace kelvo
