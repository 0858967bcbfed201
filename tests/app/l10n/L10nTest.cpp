#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <array>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "core/base/BidiText.h"
#include "core/dates/LocalDate.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/BidiMarks.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

constexpr const char* translatedKey = "Same as this computer";
constexpr const char* untranslatedKey = "A text no table translates";

// Every test starts with the English interface and, however it ends, leaves the texts and the
// formats in the language it found.
class L10nTest : public ::testing::Test {
protected:
    const test::ScopedLanguage english{AppLanguage::en};
};

TEST(AppLanguageTest, RawValuesAreTheTenCodes) {
    const struct {
        const char* raw;
        std::optional<AppLanguage> expected;
    } cases[] = {
        {"system", AppLanguage::system},
        {"en", AppLanguage::en},
        {"zh-Hans", AppLanguage::zh},
        {"ar", AppLanguage::ar},
        {"zh", std::nullopt},
        {"zh_Hans", std::nullopt},
        {"EN", std::nullopt},
        {"en-US", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(enumFromName<AppLanguage>(c.raw), c.expected);
    }
    EXPECT_EQ(enumCases(AppLanguage{}).size(), 10u);
    EXPECT_EQ(enumName(AppLanguage::zh), "zh-Hans");
}

TEST(AppLanguageTest, SystemResolvesFromThePreferredLanguagesInOrder) {
    const struct {
        const char* name;
        std::vector<std::string> preferred;
        AppLanguage expected;
    } cases[] = {
        {"Dutch then Austrian German", {"nl-NL", "de-AT"}, AppLanguage::de},
        {"Traditional Chinese (Taiwan)", {"zh-TW"}, AppLanguage::zh},
        {"Traditional Chinese with script", {"zh-Hant-TW"}, AppLanguage::zh},
        {"Simplified Chinese (China)", {"zh-Hans-CN"}, AppLanguage::zh},
        {"Brazilian Portuguese", {"pt-BR"}, AppLanguage::pt},
        {"POSIX locale name", {"pt_BR.UTF-8"}, AppLanguage::pt},
        {"American English", {"en-US"}, AppLanguage::en},
        {"Egyptian Arabic", {"ar-EG"}, AppLanguage::ar},
        {"Indonesian", {"id-ID"}, AppLanguage::id},
        {"none offered", {"sv-SE", "ko-KR"}, AppLanguage::en},
        {"empty list", {}, AppLanguage::en},
        {"a longer language code is not its prefix", {"arn-CL", "fr-CA"}, AppLanguage::fr},
        {"Northern Frisian is not French", {"frr", "ja-JP"}, AppLanguage::ja},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resolvedFromPreferred(c.preferred), c.expected);
    }
    EXPECT_EQ(resolved(AppLanguage::fr), AppLanguage::fr);
    EXPECT_NE(resolved(AppLanguage::system), AppLanguage::system);
}

// "Same as this computer" is the language the desktop session names, read as Qt reads it for
// the window: LANGUAGE's list first, else the one locale of LC_ALL, LC_MESSAGES or LANG, the
// first set. The `kelvo` command, which runs without Qt, reads the same.
TEST(AppLanguageTest, TheDesktopsLanguagesAreReadFromTheEnvironmentAsTheSessionSetsIt) {
    constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const struct {
        const char* what;
        std::array<const char*, 4> values; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; null: not set
        std::vector<std::string> preferred;
        AppLanguage language;
    } cases[] = {
        {"LANGUAGE's list in its order, empty entries skipped",
         {"ar::fr_FR", "de_DE.UTF-8", nullptr, "de_DE.UTF-8"}, {"ar", "fr_FR"}, AppLanguage::ar},
        {"LC_ALL before the others", {nullptr, "ja_JP.UTF-8", "de_DE", "fr_FR"}, {"ja_JP.UTF-8"}, AppLanguage::ja},
        {"an empty one is not set", {"", "", "pt_BR.UTF-8", "fr_FR"}, {"pt_BR.UTF-8"}, AppLanguage::pt},
        {"LANG alone", {nullptr, nullptr, nullptr, "zh_TW.UTF-8"}, {"zh_TW.UTF-8"}, AppLanguage::zh},
        {"the C locale", {nullptr, nullptr, nullptr, "C"}, {"C"}, AppLanguage::en},
        {"none set", {nullptr, nullptr, nullptr, nullptr}, {}, AppLanguage::en},
    };
    std::array<std::optional<std::string>, 4> found;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (const char* value = std::getenv(names[i])) found[i] = value;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (c.values[i] != nullptr) ::setenv(names[i], c.values[i], 1);
            else ::unsetenv(names[i]);
        }
        EXPECT_EQ(desktopLanguages(), c.preferred);
        EXPECT_EQ(resolved(AppLanguage::system), c.language);
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i]) ::setenv(names[i], found[i]->c_str(), 1);
        else ::unsetenv(names[i]);
    }
}

// The choice kept in the preferences, as the window's settings write it; anything else is the
// desktop's language.
TEST(AppLanguageTest, TheStoredChoiceIsARawValueElseTheDesktops) {
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    EXPECT_EQ(storedLanguage(preferences), AppLanguage::system);
    const std::pair<JSONValue, AppLanguage> cases[] = {
        {JSONValue("fr"), AppLanguage::fr},   {JSONValue("zh-Hans"), AppLanguage::zh},
        {JSONValue("system"), AppLanguage::system}, {JSONValue("zh"), AppLanguage::system},
        {JSONValue(3), AppLanguage::system},  {JSONValue(), AppLanguage::system},
    };
    for (const auto& [stored, language] : cases) {
        SCOPED_TRACE(stored.text());
        preferences.set("language", stored);
        EXPECT_EQ(storedLanguage(preferences), language);
    }
}

TEST_F(L10nTest, EnglishShowsKeysAndSystemNameIsTranslated) {
    EXPECT_EQ(L10n::language(), AppLanguage::en);
    EXPECT_FALSE(L10n::translation(translatedKey));
    EXPECT_EQ(tr(translatedKey), QString::fromUtf8(translatedKey));
    EXPECT_EQ(nativeName(AppLanguage::system), "Same as this computer");
    EXPECT_EQ(nativeName(AppLanguage::ja), "日本語");

    L10n::use(AppLanguage::de);
    EXPECT_EQ(L10n::language(), AppLanguage::de);
    EXPECT_EQ(nativeName(AppLanguage::system), "Wie auf diesem Computer");
}

// The right-to-left base direction comes from the core's `BidiText`: a mark in front of a text
// whose first letter is not Arabic (an inserted name, a code), nothing where Arabic letters
// already set the direction.
TEST_F(L10nTest, ArabicDirectionOnlyForTranslatedKeys) {
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(tr(translatedKey).toStdString(), BidiText::withBaseDirection("مثل هذا الكمبيوتر", true));
        EXPECT_TRUE(L10n::baseDirection("Acme", translatedKey).starts_with(BidiText::rightToLeftMark));

        EXPECT_EQ(tr(untranslatedKey).toStdString(), untranslatedKey);
        EXPECT_EQ(L10n::baseDirection("Acme", untranslatedKey), "Acme");
    }

    const test::ScopedLanguage inFrench(AppLanguage::fr, test::ScopedLanguage::textsOnly);
    EXPECT_EQ(L10n::baseDirection("Acme", translatedKey), "Acme");
}

// A context without an entry of its own falls back to the plain key's text; the bracketed
// context key never shows.
TEST_F(L10nTest, ContextLookupFallsBackToThePlainKey) {
    EXPECT_EQ(trc(translatedKey, "language menu"), QString::fromUtf8(translatedKey));
    EXPECT_EQ(trc(untranslatedKey, ""), QString::fromUtf8(untranslatedKey));
    {
        const test::ScopedLanguage inGerman(AppLanguage::de, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(trc(translatedKey, "language menu"), QStringLiteral("Wie auf diesem Computer"));
        EXPECT_EQ(trc(untranslatedKey, "x"), QString::fromUtf8(untranslatedKey));
    }
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    EXPECT_EQ(trc(translatedKey, "language menu").toStdString(),
              BidiText::withBaseDirection("مثل هذا الكمبيوتر", true));
}

// A text with placeholders takes its context's entry and is filled as the plain key is: "By"
// a month and "by" a person are different words in most languages.
TEST_F(L10nTest, ContextLookupFillsItsPlaceholders) {
    EXPECT_EQ(trc("By %@", "month", QStringLiteral("Jun 2028")), QStringLiteral("By Jun 2028"));
    const test::ScopedLanguage inGerman(AppLanguage::de, test::ScopedLanguage::textsOnly);
    EXPECT_EQ(trc("By %@", "month", QStringLiteral("Juni 2028")), QStringLiteral("Bis Juni 2028"));
    EXPECT_EQ(tr("By %@", QStringLiteral("Codex")), QStringLiteral("Von Codex"));
    EXPECT_EQ(trc(untranslatedKey, "x", 3), QString::fromUtf8(untranslatedKey));
}

TEST_F(L10nTest, StringInALanguageUsesItsTableWithoutMarks) {
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    const struct {
        AppLanguage language;
        const char* expected;
    } cases[] = {
        {AppLanguage::de, "Wie auf diesem Computer"},
        {AppLanguage::zh, "与此电脑相同"},
        {AppLanguage::ar, "مثل هذا الكمبيوتر"},
        {AppLanguage::en, translatedKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.language));
        EXPECT_EQ(L10n::string(translatedKey, c.language), c.expected);
        EXPECT_EQ(L10n::string(untranslatedKey, c.language), untranslatedKey);
    }
    EXPECT_EQ(L10n::language(), AppLanguage::ar); // asking in other languages switches nothing
}

TEST_F(L10nTest, TrFillsArgumentsCollapsesPeriodsAndUndoublesPercent) {
    const struct {
        const char* name;
        QString actual;
        const char* expected;
    } cases[] = {
        {"inserted name ends the sentence", tr("Invoice sent to %@.", "Acme Inc."), "Invoice sent to Acme Inc."},
        {"QString argument", tr("Invoice sent to %@.", QStringLiteral("Acme Inc.")), "Invoice sent to Acme Inc."},
        {"period inside the sentence stays", tr("%@ paid.", "Dr."), "Dr. paid."},
        {"numbers are not words", tr("%d.", 3), "3."},
        {"doubled percent with argument", tr("%@%% of weekly limit", "80"), "80% of weekly limit"},
        {"doubled percent without arguments", tr("100%% done"), "100% done"},
        {"decimal argument", tr("Rate %.2f%%", dec("12.5")), "Rate 12.50%"},
        {"stored format cannot reach missing arguments", tr("%@ %n %s %d"), "%@ %n %s %d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual.toStdString(), c.expected);
    }
    std::vector<FormatArgument> runtime{"Ann"};
    EXPECT_EQ(L10n::text("%@ approved %@", runtime), "Ann approved %@");
}

// A value filled into a sentence reads as the sentence's language writes it there: French elides
// "de" before a vowel but not before "h" or "y"; French, Spanish and Portuguese write a month
// inside a sentence in lower case, while a name that opens like a month, and a value opening the
// sentence, keep their capital; Japanese and Chinese join a value in their script to its words,
// a date written in it by its digits too, and set a Latin one apart.
TEST_F(L10nTest, ValuesFilledIntoASentenceAreWrittenAsItsLanguageWritesThemThere) {
    const struct {
        AppLanguage language;
        const char* key;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {AppLanguage::fr, "Bill from %@", {"Orange Pro"}, "Facture fournisseur d’Orange Pro"},
        {AppLanguage::fr, "Setup from %@ applied", {"Atelier Agent"}, "Configuration d’Atelier Agent appliquée"},
        {AppLanguage::fr, "Bill from %@", {"Émile & fils"}, "Facture fournisseur d’Émile & fils"},
        {AppLanguage::fr, "Bill from %@", {"Hôtel du Nord"}, "Facture fournisseur de Hôtel du Nord"},
        {AppLanguage::fr, "Bill from %@", {"Yuzu"}, "Facture fournisseur de Yuzu"},
        {AppLanguage::fr, "Bill from %@", {"Lumen"}, "Facture fournisseur de Lumen"},
        {AppLanguage::fr, "Bill from %@", {"Avril Studio"}, "Facture fournisseur d’Avril Studio"},
        {AppLanguage::fr, "Statement for %@", {"Décembre 2026"}, "Relevé pour décembre 2026"},
        {AppLanguage::fr, "%@ profit", {"Avril 2026"}, "Bénéfice d’avril 2026"},
        {AppLanguage::fr, "%@ is clear for %@.", {"Avril 2026", "Mars 2026"}, "Avril 2026 est soldé pour mars 2026."},
        {AppLanguage::es, "Statement for %@", {"Diciembre de 2026"}, "Extracto para diciembre de 2026"},
        {AppLanguage::es, "Bill from %@", {"Orange Pro"}, "Factura de proveedor de Orange Pro"},
        {AppLanguage::pt, "Statement for %@", {"Dezembro de 2026"}, "Extrato para dezembro de 2026"},
        {AppLanguage::de, "Statement for %@", {"Dezember 2026"}, "Kontoauszug für Dezember 2026"},
        {AppLanguage::ja, "Hide %@", {"インサイト"}, "インサイトを隠す"},
        {AppLanguage::ja, "Price per %@", {"株"}, "株あたりの価格"},
        {AppLanguage::ja, "Hide %@", {"AI"}, "AI を隠す"},
        {AppLanguage::ja, "Add %@ rate", {"12月31日"}, "12月31日のレートを追加"},
        {AppLanguage::ja, "No %@ rate for %@ yet", {"USD", "12月31日"}, "USD の12月31日のレートはまだありません"},
        {AppLanguage::ja, "No %@ rate for %@ yet", {"USD", "Dec 31"}, "USD の Dec 31 のレートはまだありません"},
        {AppLanguage::zh, "Bill from %@", {"橙子2号"}, "来自橙子2号的供应商账单"},
        {AppLanguage::zh, "Bill from %@", {"橙子科技"}, "来自橙子科技的供应商账单"},
        {AppLanguage::zh, "Bill from %@", {"Orange Pro"}, "来自 Orange Pro 的供应商账单"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        const std::vector<FormatArgument> values(c.values.begin(), c.values.end());
        EXPECT_EQ(L10n::text(c.key, values), c.expected);
        // A text written to a file drops the screen's isolates, not the language's way of writing.
        const L10n::WithoutIsolates withoutIsolates;
        EXPECT_EQ(L10n::text(c.key, values), c.expected);
    }
}

// In a right-to-left interface a text with a Latin letter filled into a sentence sits in its own
// isolate, so it cannot take the sentence's closing quote into its run and show two quotes
// pointing the same way; the quotes and the words around stay outside it. Arabic words and digits
// need none; a value already isolated is not wrapped again; a left-to-right interface, and a text
// filled for outside the interface, get no marks.
TEST_F(L10nTest, ValuesFilledIntoARightToLeftSentenceAreIsolated) {
    const std::string open(BidiText::firstStrongIsolate);
    const std::string close(BidiText::popIsolate);
    const std::string ltrCode = std::string(BidiText::leftToRightIsolate) + "GB-204" + close;
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    const struct {
        const char* name;
        QString actual;
        std::string expected;
    } cases[] = {
        {"Latin name in quotes", tr("Edit “%@”", QStringLiteral("Old coworking pass · Shoreditch")),
         "تعديل «" + open + "Old coworking pass · Shoreditch" + close + "»"},
        {"Arabic name in quotes", tr("Edit “%@”", QStringLiteral("اشتراك المكتب")),
         "تعديل «اشتراك المكتب»"},
        {"digits only", tr("Edit “%@”", QStringLiteral("٢٠٢٦")), "تعديل «٢٠٢٦»"},
        // A name mixing the two reads right to left, its English part isolated in turn.
        {"mixed name in quotes", tr("Moved “%@” to the Trash", QStringLiteral("Acme مكتب")),
         "نُقل «" + open + open + "Acme" + close + " مكتب" + close + "» إلى سلة المهملات"},
        {"two values", tr("Created “%@” for %@", "Q3 books", "Ledger bot"),
         "تم إنشاء «" + open + "Q3 books" + close + "» لـ " + open + "Ledger bot" + close},
        {"value already isolated", tr("Edit “%@”", QString::fromStdString(ltrCode)), "تعديل «" + ltrCode + "»"},
        {"empty value", tr("Edit “%@”", QString()), "تعديل «»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual.toStdString(), c.expected);
        // Both quotes belong to the Arabic sentence's right-to-left run, whatever the name.
        const qsizetype opening = c.actual.indexOf(u'«');
        const qsizetype closing = c.actual.lastIndexOf(u'»');
        ASSERT_GE(opening, 0);
        ASSERT_GT(closing, opening);
        EXPECT_EQ(test::rightToLeftLevel(c.actual, opening), 1);
        EXPECT_EQ(test::rightToLeftLevel(c.actual, closing), 1);
    }
    {
        const test::ScopedLanguage inFrench(AppLanguage::fr, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(tr("Edit “%@”", QStringLiteral("Old pass")).toStdString().find(open), std::string::npos);
    }
    {
        const L10n::WithoutIsolates withoutIsolates;
        EXPECT_EQ(tr("Edit “%@”", QStringLiteral("Old pass")).toStdString(), "تعديل «Old pass»");
    }
    EXPECT_EQ(tr("Edit “%@”", QStringLiteral("Old pass")).toStdString(), "تعديل «" + open + "Old pass" + close + "»");
    // Texts printed in a language of their own are not filled here and carry no marks.
    EXPECT_EQ(L10n::string("Edit “%@”", AppLanguage::ar), "تعديل «%@»");
}

// A tax number, a phone, an account or a document number filled into an Arabic sentence reads on
// screen as it was typed: after the Arabic words its digit groups would otherwise be set from the
// right ("3816205-47", "0136 555 415 1+").
TEST_F(L10nTest, IdentifiersFilledIntoAnArabicSentenceReadAsTyped) {
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    const struct {
        const char* key;
        QString value;
    } cases[] = {
        {"Tax ID %@", QStringLiteral("47-3816205")},
        {"Tax ID %@", QStringLiteral("01.234.567.8-012.000")},
        {"Invoice numbers: %@ next", QStringLiteral("2026-0001")},
        {"Will be %@ on issue", QStringLiteral("2026-0023")},
        {"Tax ID %@", QStringLiteral("+1 415 555 0136")},
        {"Tax ID %@", QStringLiteral("8420 1937")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const QString sentence = tr(c.key, c.value);
        EXPECT_TRUE(test::rightToLeftVisual(sentence).contains(c.value))
            << test::rightToLeftVisual(sentence).toStdString();
    }
}

// Counts in interface texts are written in the number style's digits, whether filled into a text
// or shown alone, as the dates and amounts beside them: an Arabic interface with a Latin number
// style writes Latin digits, with an Arabic one Arabic-Indic digits; a language whose digits
// match its number style's is unchanged.
TEST_F(L10nTest, NumbersInTextsTakeTheNumberStylesDigits) {
    const struct {
        AppLanguage language;
        const char* code;
        const char* numbers;
        const char* twelve;
        const char* tenths;
    } cases[] = {
        {AppLanguage::en, "en", "en_US", "12", "2.5"}, {AppLanguage::de, "de", "de_DE", "12", "2,5"},
        {AppLanguage::ja, "ja", "en_US", "12", "2.5"}, {AppLanguage::zh, "zh-Hans", "fr_FR", "12", "2,5"},
        {AppLanguage::ar, "ar", "en_US", "12", "2.5"}, {AppLanguage::ar, "ar", "de_CH", "12", "2.5"},
        {AppLanguage::ar, "ar", "ar_EG", "١٢", "٢٫٥"}, {AppLanguage::en, "en", "ar_EG", "١٢", "٢٫٥"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.numbers);
        const test::ScopedLanguage inLanguage(c.language, c.code);
        const test::ScopedNumberLocale style{Locale(c.numbers), true};
        EXPECT_EQ(L10n::number(12), c.twelve);
        EXPECT_EQ(L10n::text(untranslatedKey + std::string(" %ld"), std::vector<FormatArgument>{12}),
                  untranslatedKey + std::string(" ") + c.twelve);
        EXPECT_EQ(L10n::text("%.1f", std::vector<FormatArgument>{dec("2.5")}), c.tenths);
        EXPECT_NE(Format::date(LocalDate(2026, 3, 12), "d").find(c.twelve), std::string::npos);
    }
}

// The numbers a translation writes of its own ("آخر ١٢ شهرًا") follow the number style too, as the
// numbers filled into it: Latin digits and percent sign with a Latin style, the translator's
// Arabic-Indic ones with an Arabic style.
TEST_F(L10nTest, ATranslationsOwnNumbersTakeTheNumberStylesDigits) {
    const struct {
        const char* numbers;
        const char* months;
        const char* page;
    } cases[] = {
        {"en_US", "آخر 12 شهرًا", "ملاءمة الصفحة أو عرضها بحجم 100%"},
        {"de_CH", "آخر 12 شهرًا", "ملاءمة الصفحة أو عرضها بحجم 100%"},
        {"ar_EG", "آخر ١٢ شهرًا", "ملاءمة الصفحة أو عرضها بحجم ١٠٠٪"},
    };
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers);
        const test::ScopedNumberLocale style{Locale(c.numbers), true};
        EXPECT_EQ(tr("Last 12 months").toStdString(), BidiText::withBaseDirection(c.months, true));
        EXPECT_EQ(tr("Fit the page, or show it at 100%").toStdString(), BidiText::withBaseDirection(c.page, true));
        // A label looked up without filling (a summary bar's) reads the same, its sign single.
        EXPECT_EQ(L10n::translation("Fit the page, or show it at 100%"), std::optional<std::string>(c.page));
    }
}

// A day of the month keeps its language's ordinal form and takes the number style's digits;
// Chinese is known by its table's name ("zh-Hans") and still gets its own form.
TEST_F(L10nTest, DayOfMonthLabelsTakeTheInterfaceLanguagesFormAndTheNumberStylesDigits) {
    const struct {
        AppLanguage language;
        const char* code;
        const char* numbers;
        std::int64_t day;
        const char* label;
    } cases[] = {
        {AppLanguage::en, "en", "en_US", 3, "3rd"}, {AppLanguage::en, "en", "en_US", 21, "21st"},
        {AppLanguage::de, "de", "de_DE", 5, "5."},  {AppLanguage::zh, "zh-Hans", "en_US", 3, "3日"},
        {AppLanguage::ar, "ar", "en_US", 3, "3"},   {AppLanguage::ar, "ar", "en_US", 28, "28"},
        {AppLanguage::ar, "ar", "ar_EG", 3, "٣"},   {AppLanguage::ar, "ar", "ar_EG", 28, "٢٨"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.numbers + " " + std::to_string(c.day));
        const test::ScopedLanguage inLanguage(c.language, c.code);
        const test::ScopedNumberLocale style{Locale(c.numbers), true};
        EXPECT_EQ(CountText::dayOfMonth(c.day), c.label);
    }
}

// Durations beside words keep their decimals exactly and take the number style's digits and
// mark, whatever the interface language.
TEST_F(L10nTest, DecimalCountsTakeTheNumberStylesDigits) {
    EXPECT_EQ(CountText::decimal(dec("8"), 1), "8.0");
    EXPECT_EQ(CountText::decimal(dec("8.65"), 1), "8.7");
    EXPECT_EQ(CountText::decimal(dec("1234.5"), 1), "1234.5");
    EXPECT_EQ(CountText::decimal(dec("12"), 0), "12");
    const test::ScopedFormatLanguage formatsInArabic("ar");
    EXPECT_EQ(CountText::decimal(dec("8.6"), 1), "8.6");
    const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
    EXPECT_EQ(CountText::decimal(dec("8.6"), 1), "٨٫٦");
    EXPECT_EQ(CountText::decimal(dec("45"), 0), "٤٥");
}

// A percentage inside a sentence takes the number style's digits, marks and percent sign, the
// interface language's space before the sign (French, whatever the number style), the decimals
// it has up to the most asked for, and no grouping, as every number filled into an interface
// text does.
TEST_F(L10nTest, PercentagesInSentencesTakeTheNumberStylesDigitsAndSign) {
    const struct {
        const char* language;
        const char* numbers;
        const char* fraction;
        int decimals;
        const char* text;
    } cases[] = {
        {"en", "en_US", "0.87", 0, "87%"},
        {"en", "en_US", "0.0725", 8, "7.25%"},
        {"en", "en_US", "14.3", 0, "1430%"},
        {"en", "en_US", "0.8749", 0, "87%"},
        {"en", "en_US", "0.875", 0, "88%"},
        {"en", "en_US", "0.2", 3, "20%"},
        {"ar", "en_US", "0.87", 0, "\u206687%\u2069"},
        {"ar", "en_US", "0.0725", 8, "\u20667.25%\u2069"},
        {"ar", "ar_EG", "0.87", 0, "٨٧٪؜"},
        {"ar", "ar_EG", "0.0725", 8, "٧٫٢٥٪؜"},
        {"ar", "ar_EG", "14.3", 0, "١٤٣٠٪؜"},
        {"fr", "en_US", "0.87", 0, "87\u00A0%"},
        {"fr", "fr_FR", "0.0725", 8, "7,25 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.numbers + " " + c.fraction);
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        const test::ScopedNumberLocale style{Locale(c.numbers), true};
        EXPECT_EQ(CountText::percent(dec(c.fraction), c.decimals), c.text);
    }
}

// A list takes its language's comma, so an Arabic line has no Latin comma in it; empty items
// leave no doubled comma.
TEST_F(L10nTest, ListsTakeTheLanguagesComma) {
    const struct {
        const char* language;
        std::vector<std::string> items;
        std::string joined;
    } cases[] = {
        {"en", {"a.csv", "b.pdf", "c.png"}, "a.csv, b.pdf, c.png"},
        {"ar", {"a.csv", "b.pdf", "c.png"}, "a.csv، b.pdf، c.png"},
        {"ja", {"a.csv", "b.pdf"}, "a.csv、b.pdf"},
        {"zh-Hans", {"a", "b"}, "a、b"},
        {"de", {"a", "", "b"}, "a, b"},
        {"ar", {"", "a", ""}, "a"},
        {"ar", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        EXPECT_EQ(ListText::joined(c.items), c.joined);
        QStringList shown;
        for (const std::string& item : c.items) shown << QString::fromStdString(item);
        EXPECT_EQ(ListText::joined(shown).toStdString(), c.joined);
    }
    // A weekday and its date (or a date and its time) take the Arabic comma in Arabic only.
    for (const auto& [language, comma] : {std::pair{"ar", "\u060C "}, std::pair{"en", ", "}, std::pair{"ja", ", "}}) {
        const test::ScopedFormatLanguage formatsInLanguage(language);
        EXPECT_EQ(ListText::dateComma(), comma) << language;
    }
}

// Sentences follow each other after a blank, but straight after a full-width stop, as Japanese
// and Chinese write them; an empty one leaves no doubled blank.
TEST_F(L10nTest, SentencesFollowEachOtherAsTheirLanguageSetsThem) {
    const struct {
        QStringList sentences;
        QString joined;
    } cases[] = {
        {{"Prepared from the books.", "Not audited."}, "Prepared from the books. Not audited."},
        {{QString::fromUtf8("帳簿から作成。"), QString::fromUtf8("監査を受けていません。")},
         QString::fromUtf8("帳簿から作成。監査を受けていません。")},
        {{QString::fromUtf8("还没有？"), QString::fromUtf8("好！"), "OK."}, QString::fromUtf8("还没有？好！OK.")},
        {{"A.", "", "B."}, "A. B."},
        {{"", "A."}, "A."},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ListText::sentences(c.sentences), c.joined) << c.joined.toStdString();
}

TEST_F(L10nTest, ADotBesideArabicIndicDigitsStandsApart) {
    // In Arabic a middle dot one space from an Arabic-Indic digit reads as its zero: beside one
    // number the dot gets en spaces, between two numbers it becomes an Arabic comma (isolates
    // around the numbers aside); beside words, beside Latin digits and in other languages, it
    // keeps plain spaces. The Arabic cases write an Arabic number style's digits.
    const std::string spaced = "\u2002\u00B7\u2002";
    const std::string number = "\u2068\u0663\u2069";
    const std::string otherNumber = "\u2066\u0661\u0662\u2069";
    using Arguments = std::vector<FormatArgument>;
    const struct {
        AppLanguage language;
        std::string key;
        Arguments arguments;
        std::string filled;
    } cases[] = {
        {AppLanguage::ar, "%ld · %ld", Arguments{3, 12}, "٣\u060C ١٢"},
        {AppLanguage::ar, "%@ · %@", Arguments{number, otherNumber}, number + "\u060C " + otherNumber},
        {AppLanguage::ar, "%ld · %ld · %@", Arguments{3, 12, std::string("\u2068x\u2069")},
         "٣\u060C ١٢" + spaced + "\u2068x\u2069"},
        {AppLanguage::ar, "%ld · %@", Arguments{4, std::string("\u2068x\u2069")}, "٤" + spaced + "\u2068x\u2069"},
        {AppLanguage::ar, untranslatedKey + std::string(" · %@"), Arguments{std::string("\u2068Acme\u2069")},
         untranslatedKey + std::string(" · \u2068Acme\u2069")},
        {AppLanguage::en, "%ld · %ld", Arguments{3, 12}, "3 · 12"},
        {AppLanguage::de, "%ld · %ld · %@", Arguments{3, 12, std::string("x")}, "3 · 12 · x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " in " + std::string(enumName(c.language)));
        const test::ScopedLanguage inLanguage(c.language);
        const test::ScopedNumberLocale style{Locale(c.language == AppLanguage::ar ? "ar_EG" : "en_US"), true};
        EXPECT_EQ(L10n::text(c.key, c.arguments), c.filled);
    }
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
        EXPECT_EQ(trn("in the chat · %ld changes", "in the chat · 1 change", 3).toStdString(),
                  "في المحادثة" + spaced + "٣ تغييرات");
    }
    EXPECT_EQ(trn("in the chat · %ld changes", "in the chat · 1 change", 3), QStringLiteral("in the chat · 3 changes"));
}

// A count text takes the form its language's plural rule gives the count, through the real
// tables: English one and other, French 0 and 1 singular, Arabic its six forms (no number
// for 1 and 2, the plural for 3-10, the accusative singular for 11-99, the singular for 0
// and from 100), with the number in the number style's digits (an Arabic one in Arabic).
TEST_F(L10nTest, CountTextsTakeTheFormOfTheLanguagesPluralRule) {
    constexpr std::array<std::int64_t, 10> counts = {0, 1, 2, 3, 10, 11, 99, 100, 101, 102};
    const struct {
        AppLanguage language;
        const char* code;
        std::array<const char*, 10> days;
        std::array<const char*, 10> added; // "%ld transactions added to %@" with "Acme", isolated in Arabic
    } cases[] = {
        {AppLanguage::en, "en",
         {"0 days", "1 day", "2 days", "3 days", "10 days", "11 days", "99 days", "100 days", "101 days", "102 days"},
         {"0 transactions added to Acme", "1 transaction added to Acme", "2 transactions added to Acme",
          "3 transactions added to Acme", "10 transactions added to Acme", "11 transactions added to Acme",
          "99 transactions added to Acme", "100 transactions added to Acme", "101 transactions added to Acme",
          "102 transactions added to Acme"}},
        {AppLanguage::fr, "fr",
         {"0 jour", "1 jour", "2 jours", "3 jours", "10 jours", "11 jours", "99 jours", "100 jours", "101 jours",
          "102 jours"},
         {"0 opération ajoutée à Acme", "1 opération ajoutée à Acme", "2 opérations ajoutées à Acme",
          "3 opérations ajoutées à Acme", "10 opérations ajoutées à Acme", "11 opérations ajoutées à Acme",
          "99 opérations ajoutées à Acme", "100 opérations ajoutées à Acme", "101 opérations ajoutées à Acme",
          "102 opérations ajoutées à Acme"}},
        {AppLanguage::ar, "ar",
         {"٠ يوم", "يوم واحد", "يومان", "٣ أيام", "١٠ أيام", "١١ يومًا", "٩٩ يومًا", "١٠٠ يوم", "١٠١ يوم", "١٠٢ يوم"},
         {"أُضيفت ٠ معاملة إلى \u2068Acme\u2069", "أُضيفت معاملة واحدة إلى \u2068Acme\u2069", "أُضيفت معاملتان إلى \u2068Acme\u2069",
          "أُضيفت ٣ معاملات إلى \u2068Acme\u2069", "أُضيفت ١٠ معاملات إلى \u2068Acme\u2069", "أُضيفت ١١ معاملةً إلى \u2068Acme\u2069",
          "أُضيفت ٩٩ معاملةً إلى \u2068Acme\u2069", "أُضيفت ١٠٠ معاملة إلى \u2068Acme\u2069", "أُضيفت ١٠١ معاملة إلى \u2068Acme\u2069",
          "أُضيفت ١٠٢ معاملة إلى \u2068Acme\u2069"}},
    };
    for (const auto& c : cases) {
        const test::ScopedLanguage inLanguage(c.language, c.code);
        const bool arabic = c.language == AppLanguage::ar;
        const test::ScopedNumberLocale style{Locale(arabic ? "ar_EG" : "en_US"), true};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            SCOPED_TRACE(std::string(c.code) + " " + std::to_string(counts[i]));
            const std::string days = trn("%ld days", "1 day", counts[i]).toStdString();
            EXPECT_EQ(days, arabic ? BidiText::withBaseDirection(c.days[i], true) : c.days[i]);
            const std::string added =
                trn("%ld transactions added to %@", "1 transaction added to %2$@", counts[i], "Acme").toStdString();
            EXPECT_EQ(added, arabic ? BidiText::withBaseDirection(c.added[i], true) : c.added[i]);
        }
    }
}

// Counts beyond what Qt's rules take keep the form of their last digits; a count the table
// lacks falls back to the English forms; German and Japanese take their own forms.
TEST_F(L10nTest, CountTextsOfHugeCountsAndMissingKeys) {
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
        EXPECT_EQ(trn("%ld days", "1 day", std::int64_t{5'000'000'011}).toStdString(),
                  BidiText::withBaseDirection("٥٠٠٠٠٠٠٠١١ يومًا", true));
        EXPECT_EQ(trn("%ld days", "1 day", std::int64_t{5'000'000'003}).toStdString(),
                  BidiText::withBaseDirection("٥٠٠٠٠٠٠٠٠٣ أيام", true));
        EXPECT_EQ(trn("%ld things no table has", "1 thing no table has", 1).toStdString(), "1 thing no table has");
        EXPECT_EQ(trn("%ld things no table has", "1 thing no table has", 4).toStdString(), "٤ things no table has");
    }
    {
        const test::ScopedLanguage inGerman(AppLanguage::de);
        EXPECT_EQ(trn("%ld days", "1 day", 1), QStringLiteral("1 Tag"));
        EXPECT_EQ(trn("%ld days", "1 day", 0), QStringLiteral("0 Tage"));
    }
    {
        const test::ScopedLanguage inJapanese(AppLanguage::ja);
        EXPECT_EQ(trn("%ld days", "1 day", 1), trn("%ld days", "1 day", 7).replace(QLatin1Char('7'), QLatin1Char('1')));
    }
    EXPECT_EQ(trn("%ld days", "1 day", -1), QStringLiteral("-1 days"));
    // A count key that names its place ("weeks [unit]", apart from the plain "weeks") shows in
    // English without the name; its table forms as any other.
    EXPECT_EQ(trn("weeks [unit]", "week", 2), QStringLiteral("weeks"));
    EXPECT_EQ(trn("weeks [unit]", "week", 1), QStringLiteral("week"));
    // Beside a typed figure two reads as a figure does, not with the dual that says two itself.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    EXPECT_EQ(trn("weeks [unit]", "week", 2).toStdString(), BidiText::withBaseDirection("أسبوع", true));
    EXPECT_EQ(trn("weeks [unit]", "week", 3).toStdString(), BidiText::withBaseDirection("أسابيع", true));
}

TEST_F(L10nTest, UseSwitchesQtTextsAndLayoutDirection) {
    if (QCoreApplication::instance() == nullptr) GTEST_SKIP() << "needs a running application";
    L10n::use(AppLanguage::ar);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate(L10n::context, translatedKey), QStringLiteral("مثل هذا الكمبيوتر"));

    L10n::use(AppLanguage::de);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    L10n::use(AppLanguage::id); // Qt has no Indonesian texts: its own stay English
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(tr(translatedKey), QStringLiteral("Sama seperti komputer ini"));

    // Choosing the language in use again changes nothing, so widgets are not told to
    // translate themselves again.
    struct LanguageChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LanguageChange) ++count;
            return false;
        }
    } changes;
    QCoreApplication::instance()->installEventFilter(&changes);
    L10n::use(AppLanguage::id);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(changes.count, 0);
    L10n::use(AppLanguage::en);
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(changes.count, 0);
    QCoreApplication::instance()->removeEventFilter(&changes);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate(L10n::context, translatedKey), QString::fromUtf8(translatedKey));
}

// Widgets lay themselves out again, and so translate their texts, while the direction changes
// inside a switch: what they read then is already the new language's, and the switch does not
// wait on itself.
TEST_F(L10nTest, WhatTranslatesItselfDuringASwitchReadsTheNewLanguage) {
    if (qGuiApp == nullptr) GTEST_SKIP() << "needs a graphical application";
    std::vector<QString> read;
    const QMetaObject::Connection relaid =
        QObject::connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, [&read] { read.push_back(tr(translatedKey)); });
    L10n::use(AppLanguage::ar);
    L10n::use(AppLanguage::en);
    QObject::disconnect(relaid);

    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0], QString::fromStdString(L10n::string(translatedKey, AppLanguage::ar)));
    EXPECT_NE(read[0], QString::fromUtf8(translatedKey));
    EXPECT_EQ(read[1], QString::fromUtf8(translatedKey));
}

} // namespace
} // namespace kelvo
