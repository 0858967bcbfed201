#include "app/store/ErrorTexts.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "core/base/Decimal.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

std::string monthDay(LocalDate date) { return Format::formatted(date, "MMMd", false, Format::state().language); }

// An ISO date of a sentence's value as month and day; empty for none.
std::string monthDay(std::string_view iso) {
    const std::optional<LocalDate> date = LocalDate::parse(iso);
    return date ? monthDay(*date) : std::string();
}

// A code, number or name the user wrote, kept in one piece in its own direction inside a
// right-to-left sentence.
std::string isolated(const std::string& text) {
    if (!Format::isRightToLeft(Format::state().language)) return text;
    return "\u2068" + text + "\u2069";
}

// What depends on a removed record: a setting by its key ("controlAccounts.receivable"), which
// the user reads as the setting's own title; any other label as it is.
std::string dependentText(const std::string& dependent) {
    const std::string_view key(dependent);
    if (const std::optional<const char*> setting = ChangeTexts::settingName(key.substr(0, key.find('.'))))
        return kelvo::tr(*setting).toStdString();
    return dependent;
}

std::string valueText(const ErrorSentence::Value& value, const ErrorSentenceBooks& books) {
    using Kind = ErrorSentence::Kind;
    switch (value.kind) {
    case Kind::text: return value.text;
    case Kind::userText: return isolated(value.text);
    case Kind::day: return monthDay(value.text);
    case Kind::money: {
        const std::optional<Decimal> amount = Decimal::parse(value.text);
        return amount ? Format::money(*amount, books.reporting) : value.text;
    }
    case Kind::closedThrough: return books.closedThrough ? monthDay(*books.closedThrough) : monthDay(value.text);
    case Kind::setting: return dependentText(value.text);
    }
    return value.text;
}

} // namespace

QString errorSentenceText(const ErrorSentence& sentence, const ErrorSentenceBooks& books) {
    if (!sentence.key()) return QString::fromStdString(sentence.written());
    std::vector<FormatArgument> values;
    values.reserve(sentence.values().size());
    for (const ErrorSentence::Value& value : sentence.values()) values.emplace_back(valueText(value, books));
    return QString::fromStdString(L10n::text(sentence.key()->view(), values));
}

} // namespace kelvo
