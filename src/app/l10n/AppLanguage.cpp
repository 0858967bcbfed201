/*
 * Gives each interface language its label in its own script, so that a reader finds it whatever
 * language is shown.
 */
#include "app/l10n/AppLanguage.h"

#include "app/l10n/L10n.h"

namespace kelvo {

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
    // Reached only by a value outside the enumeration, as every case above returns.
    return {};
}

} // namespace kelvo
