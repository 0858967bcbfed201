/*
 * Supplies the welcome view's choices and languages and the lock card's name, as values with no
 * link to a widget or the store.
 */
#include "app/views/shell/model/WelcomeModel.h"

#include <optional>
#include <string>

#include "core/base/UnicodeText.h"

namespace kelvo {

const std::vector<WelcomeChoiceFace>& welcomeChoices() {
    // Made once and shared by all callers. The last field marks the primary choice, which here is
    // the first alone.
    static const std::vector<WelcomeChoiceFace> choices{
        {WelcomeChoice::startBooks, "plus", "Start my books",
         "Name your business, pick a chart of accounts and your currency. About two minutes.", true},
        {WelcomeChoice::exploreSample, "safari", "Explore the sample",
         "Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.", false},
        {WelcomeChoice::openFile, "folder", "Open a file…",
         "A .kelvo file from a backup, your accountant, or another computer.", false},
    };
    return choices;
}

std::vector<LanguageOption> interfaceLanguages() {
    std::vector<LanguageOption> options;
    // The options follow the order of the enum's cases, so reordering those reorders the list.
    for (const auto& option : enumCases(AppLanguage{})) {
        options.push_back({option.value, QString::fromStdString(nativeName(option.value))});
    }
    return options;
}

QString lockCardName(const std::optional<std::string>& legalName, const std::string& booksName) {
    // Trimming only decides whether the legal name is blank: "  " falls back to the books' name,
    // while " Ana Ltd" is shown with its leading space.
    if (legalName && !UnicodeText::trimmingWhitespace(*legalName).empty()) return QString::fromStdString(*legalName);
    return QString::fromStdString(booksName);
}

} // namespace kelvo
