#include "app/l10n/AppLanguage.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <vector>

#include <QLocale>
#include <QStringList>

#include "app/l10n/L10n.h"

namespace kelvo {
namespace {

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

AppLanguage resolved(AppLanguage language) {
    if (language != AppLanguage::system) return language;
    std::vector<std::string> preferred;
    for (const QString& name : QLocale::system().uiLanguages()) preferred.push_back(name.toStdString());
    return resolvedFromPreferred(preferred);
}

std::string nativeName(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return L10n::text("Same as this computer");
    case AppLanguage::en: return "English";
    case AppLanguage::id: return "Bahasa Indonesia";
    case AppLanguage::es: return "Español";
    case AppLanguage::fr: return "Français";
    case AppLanguage::de: return "Deutsch";
    case AppLanguage::pt: return "Português";
    case AppLanguage::ja: return "日本語";
    case AppLanguage::zh: return "简体中文";
    case AppLanguage::ar: return "العربية";
    }
    return {};
}

} // namespace kelvo
