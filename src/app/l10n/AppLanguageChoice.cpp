// Which offered language stands for the desktop's choice and for the preferences' one: without
// Qt, so the `kelvo` command, which runs the MCP server without it, chooses as the window does.
#include "app/l10n/AppLanguage.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

// The value of the environment variable `name`; empty when it is not set.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The minimal form of a preferred language: ICU's likely-subtags reduction of its locale.
std::string minimalIdentifier(const std::string& preferred) {
    char canonical[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    // Language tags ("zh-Hant-TW") and POSIX names ("pt_BR.UTF-8", "sr_RS@latin") both become
    // ICU names. The "-" of a character set ("UTF-8") does not make a POSIX name a tag.
    const std::string name = preferred.substr(0, preferred.find_first_of(".@"));
    if (name.find('-') != std::string::npos)
        uloc_forLanguageTag(name.c_str(), canonical, sizeof canonical, nullptr, &status);
    else
        uloc_canonicalize(preferred.c_str(), canonical, sizeof canonical, &status);
    if (U_FAILURE(status)) return {};
    char minimal[ULOC_FULLNAME_CAPACITY] = {};
    uloc_minimizeSubtags(canonical, minimal, sizeof minimal, &status);
    if (U_FAILURE(status)) return canonical;
    return minimal;
}

// Whether `code` is the language subtag of `identifier`, or `identifier` starts with it followed
// by a separator ("de" in "de_AT", "zh-Hans" in "zh-Hans-SG"), but not a longer language
// ("ar" is not Mapudungun's "arn").
bool begins(std::string_view identifier, std::string_view code) {
    if (!identifier.starts_with(code)) return false;
    return identifier.size() == code.size() || identifier[code.size()] == '_' || identifier[code.size()] == '-' ||
           identifier[code.size()] == '@';
}

} // namespace

AppLanguage resolvedFromPreferred(std::span<const std::string> preferred) {
    for (const std::string& each : preferred) {
        std::string minimal = minimalIdentifier(each);
        for (const auto& offered : enumCases(AppLanguage{})) {
            if (offered.value == AppLanguage::system) continue;
            std::string code(offered.name);
            // Raw values are language tags, ICU names use underscores.
            std::replace(code.begin(), code.end(), '-', '_');
            if (begins(minimal, code)) return offered.value;
        }
        char language[ULOC_LANG_CAPACITY] = {};
        UErrorCode status = U_ZERO_ERROR;
        uloc_getLanguage(minimal.c_str(), language, sizeof language, &status);
        if (U_SUCCESS(status) && std::string_view(language) == "zh") return AppLanguage::zh;
    }
    return AppLanguage::en;
}

std::vector<std::string> desktopLanguages() {
    std::vector<std::string> preferred;
    const std::string_view list = environment("LANGUAGE");
    if (!list.empty()) {
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (end > start) preferred.emplace_back(list.substr(start, end - start));
            start = end + 1;
        }
        return preferred;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = environment(name);
        if (!value.empty()) {
            preferred.emplace_back(value);
            break;
        }
    }
    return preferred;
}

AppLanguage resolved(AppLanguage language) {
    if (language != AppLanguage::system) return language;
    return resolvedFromPreferred(desktopLanguages());
}

AppLanguage storedLanguage(const Preferences& preferences) {
    const std::optional<std::string> code = preferences.value("language").string();
    return code ? enumFromName<AppLanguage>(*code).value_or(AppLanguage::system) : AppLanguage::system;
}

} // namespace kelvo
