/*
 * Builds the choices of the language settings: interface language cards, number styles, week
 * starts, and the languages for documents and the agent. The concrete array feeds the cards and
 * both language lists, so they share one order. Choices pair a stored value with its label, and an
 * empty QVariant stands for following the app's language. agentLanguage reads the agent's
 * preference back, giving none for that same case.
 */
#include "app/views/settings/model/LanguagePage.h"

#include <array>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/l10n/RegionPreferences.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/EnumCases.h"
#include "core/money/Format.h"
#include "core/money/Placeholders.h"
#include "core/preferences/Preferences.h"

namespace kelvo::LanguagePage {

namespace {

// The order here is the order shown. AppLanguage::system is left out because it names no language
// of its own, so each list adds its own "same as" entry; a language missing here would be offered
// in none of them.
constexpr AppLanguage concrete[] = {AppLanguage::en, AppLanguage::id, AppLanguage::es, AppLanguage::fr, AppLanguage::de,
                                    AppLanguage::pt, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar};

const char* englishName(AppLanguage language) noexcept {
    // Without a default case, compilers that check enum switches can point out a language added to
    // the enum but not here.
    switch (language) {
    case AppLanguage::en: return "English";
    case AppLanguage::id: return "Indonesian";
    case AppLanguage::es: return "Spanish";
    case AppLanguage::fr: return "French";
    case AppLanguage::de: return "German";
    case AppLanguage::pt: return "Portuguese";
    case AppLanguage::ja: return "Japanese";
    case AppLanguage::zh: return "Simplified Chinese";
    case AppLanguage::ar: return "Arabic";
    case AppLanguage::system: break;
    }
    return "";
}

QString ownName(AppLanguage language) { return QString::fromStdString(nativeName(language)); }

} // namespace

// The chosen language arrives as an enum name, such as "fr". A name that matches no case leaves
// every card unselected.
std::vector<Card> cards(const std::string& chosen) {
    std::vector<Card> made;
    for (AppLanguage language : concrete)
        made.push_back({language, ownName(language), QString::fromUtf8(englishName(language)),
                        chosen == enumName(language)});
    made.push_back({AppLanguage::system, tr("Same as this computer"), tr("Currently %@", ownName(L10n::language())),
                    chosen == enumName(AppLanguage::system)});
    return made;
}

QString sample(const Locale& locale) {
    // The digits are the locale's as well as its marks: an Arabic computer writes "١٢٬٣٤٥٫٦٧",
    // and Latin digits between its marks would show a number no amount is written in.
    const std::array<FormatArgument, 5> parts{12, locale.groupingSeparator(), 345, locale.decimalSeparator(), 67};
    // The pieces are filled in one by one: 12, grouping mark, 345, decimal mark, 67, giving
    // "12,345.67" with a comma and a point as marks.
    QString text = QString::fromStdString(Placeholders::fill("%lld%@%lld%@%lld", parts, locale));
    // Some locales group with a narrow no-break space (U+202F) or a no-break space (U+00A0); both
    // become plain spaces in the sample.
    text.replace(QChar(0x202F), QChar(' '));
    text.replace(QChar(0x00A0), QChar(' '));
    return text;
}

std::vector<Choice> numberStyles(const Locale& computer) {
    std::vector<Choice> made;
    for (const auto& style : enumCases(NumberStyle{})) {
        // The enum's integer is the stored value, so renumbering NumberStyle would change what a
        // stored choice means.
        const QVariant value(static_cast<int>(style.value));
        // The samples read left to right also in an Arabic list, where "1 234,56" would
        // otherwise show its groups the other way round.
        if (style.value == NumberStyle::region)
            made.push_back(
                {value, tr("Same as this computer") + BidiText::separator() + FigureText::isolated(sample(computer))});
        else
            made.push_back({value, FigureText::isolated(QString::fromUtf8(style.name.data(),
                                                                          static_cast<qsizetype>(style.name.size())))});
    }
    return made;
}

std::vector<Choice> weekStarts() {
    const std::string language(enumName(L10n::language()));
    std::vector<Choice> made;
    // 2026-01-04 is a Sunday: weekday n (1 Sunday to 7 Saturday) falls n − 1 days after it.
    for (int weekday : {2, 1, 7}) {
        // Weekday 2 gives 5 January, a Monday; 1 gives the 4th, a Sunday; 7 gives the 10th, a
        // Saturday. The list therefore reads Monday, Sunday, Saturday.
        const LocalDate day = LocalDate(2026, 1, 4).addingDays(weekday - 1);
        made.push_back({QVariant(weekday), QString::fromStdString(Format::formatted(day, "EEEE", true, language))});
    }
    return made;
}

std::vector<Choice> documentLanguages() {
    // The label names the interface language of the moment, so the list has to be built again
    // after that language changes.
    std::vector<Choice> made{{QVariant(), tr("App language · %@", ownName(L10n::language()))}};
    for (AppLanguage language : concrete)
        made.push_back({QVariant(QString::fromUtf8(enumName(language).data())), ownName(language)});
    return made;
}

std::vector<Choice> agentLanguages() {
    std::vector<Choice> made{{QVariant(), tr("Same as app")}};
    for (AppLanguage language : concrete)
        made.push_back({QVariant(QString::fromUtf8(enumName(language).data())), ownName(language)});
    return made;
}

std::optional<AppLanguage> agentLanguage(const Preferences& preferences) {
    const std::optional<std::string> stored = preferences.value("agentLanguage").string();
    if (!stored) return std::nullopt;
    const std::optional<AppLanguage> language = enumFromName<AppLanguage>(*stored);
    // An unknown name and "system" both count as no choice, like a missing value, so callers never
    // receive AppLanguage::system and need only handle none.
    if (!language || *language == AppLanguage::system) return std::nullopt;
    return language;
}

} // namespace kelvo::LanguagePage
