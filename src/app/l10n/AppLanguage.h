#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"

namespace kelvo {

class Preferences;

/// The interface languages the program offers, in the order a language picker lists them.
/// `system` leaves the choice to the desktop's preferred languages; every other case is a
/// concrete language.
enum class AppLanguage : std::uint8_t { system, en, id, es, fr, de, pt, ja, zh, ar };

/// The raw values: the code kept in the preferences ("language") and the name of the language's
/// translation table ("zh-Hans" for Simplified Chinese, so "zh" is no raw value).
/// `enumFromName` accepts exactly these ten texts.
constexpr auto enumCases(AppLanguage) {
    return std::to_array<EnumCase<AppLanguage>>({{AppLanguage::system, "system"},
                                                 {AppLanguage::en, "en"},
                                                 {AppLanguage::id, "id"},
                                                 {AppLanguage::es, "es"},
                                                 {AppLanguage::fr, "fr"},
                                                 {AppLanguage::de, "de"},
                                                 {AppLanguage::pt, "pt"},
                                                 {AppLanguage::ja, "ja"},
                                                 {AppLanguage::zh, "zh-Hans"},
                                                 {AppLanguage::ar, "ar"}});
}

/// The concrete language `language` stands for: itself, or for `system` the language the
/// desktop's preferred languages choose (`resolvedFromPreferred` of `desktopLanguages`).
[[nodiscard]] AppLanguage resolved(AppLanguage language);

/// The desktop's preferred languages, most preferred first, as this process's environment names
/// them: the colon-separated list of LANGUAGE, else the first of LC_ALL, LC_MESSAGES and LANG
/// that is set; empty when none is. Read at each call.
[[nodiscard]] std::vector<std::string> desktopLanguages();

/// The interface language `preferences` keep under "language", as the window's settings store
/// it: `system` when they keep none or a text that is no raw value. Every process of the program
/// reads the user's choice here, the MCP server as the window.
[[nodiscard]] AppLanguage storedLanguage(const Preferences& preferences);

/// The offered language chosen by a list of preferred languages (locale names or language
/// tags, most preferred first): for each in turn, its minimal form ("en" for "en-US", "zh-TW"
/// for "zh-Hant-TW") is matched against the offered languages in their order, a raw value
/// matching the whole language subtag or the whole minimal form; failing that, any Chinese
/// gives `zh`. With no match at all: `en`.
[[nodiscard]] AppLanguage resolvedFromPreferred(std::span<const std::string> preferred);

/// The language's name in itself ("Deutsch"); for `system` the interface's text for "Same as
/// this computer".
[[nodiscard]] std::string nativeName(AppLanguage language);

/// Whether the language is written right to left (only Arabic).
[[nodiscard]] constexpr bool isRightToLeft(AppLanguage language) noexcept { return language == AppLanguage::ar; }

} // namespace kelvo
