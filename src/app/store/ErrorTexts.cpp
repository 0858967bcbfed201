#include "app/store/ErrorTexts.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// A date as `pattern` writes it ("MMMd": month and day; "yMMMd": with the year) in the
// interface language.
std::string dateText(LocalDate date, std::string_view pattern) { return Format::date(date, pattern); }

// An ISO date of a sentence's value so; empty for none.
std::string dateText(std::string_view iso, std::string_view pattern) {
    const std::optional<LocalDate> date = LocalDate::parse(iso);
    return date ? dateText(*date, pattern) : std::string();
}

// The books' closed-through date, else the sentence's own (ISO), as `pattern` writes it.
std::string closedText(const ErrorSentenceBooks& books, std::string_view iso, std::string_view pattern) {
    return books.closedThrough ? dateText(*books.closedThrough, pattern) : dateText(iso, pattern);
}

// What depends on a removed record: a setting by its key ("controlAccounts.receivable"), which
// the user reads as the setting's own title; any other label as it is.
std::string dependentText(const std::string& dependent) {
    const std::string_view key(dependent);
    if (const std::optional<const char*> setting = ChangeTexts::settingName(key.substr(0, key.find('.'))))
        return kelvo::tr(*setting).toStdString();
    return dependent;
}

FormatArgument valueArgument(const ErrorSentence::Value& value, const ErrorSentenceBooks& books) {
    using Kind = ErrorSentence::Kind;
    switch (value.kind) {
    case Kind::text: return value.text;
    case Kind::userText:
        // Kept whole, in its own direction, inside a right-to-left sentence.
        return BidiText::interfaceIsRightToLeft() ? BidiText::isolated(value.text) : value.text;
    case Kind::path: return BidiText::filePath(QString::fromStdString(value.text)).toStdString();
    case Kind::day: return dateText(value.text, "MMMd");
    case Kind::date: return dateText(value.text, "yMMMd");
    case Kind::count: {
        std::int64_t count = 0;
        const auto [end, fault] = std::from_chars(value.text.data(), value.text.data() + value.text.size(), count);
        if (fault == std::errc() && end == value.text.data() + value.text.size()) return count;
        return value.text;
    }
    case Kind::money: {
        const std::optional<Decimal> amount = Decimal::parse(value.text);
        return amount ? Format::money(*amount, books.reporting) : value.text;
    }
    case Kind::closedThrough: return closedText(books, value.text, "MMMd");
    case Kind::closedThroughDate: return closedText(books, value.text, "yMMMd");
    case Kind::setting: return dependentText(value.text);
    case Kind::phrase: return L10n::text(value.text);
    }
    return value.text;
}

} // namespace

ErrorSentenceBooks ErrorSentenceBooks::of(const Workspace& books) { return {books.reporting, books.closedThrough}; }

QString errorSentenceText(const ErrorSentence& sentence, const ErrorSentenceBooks& books) {
    if (!sentence.key()) return QString::fromStdString(sentence.written());
    std::vector<FormatArgument> values;
    values.reserve(sentence.values().size());
    for (const ErrorSentence::Value& value : sentence.values()) values.push_back(valueArgument(value, books));
    return QString::fromStdString(L10n::text(sentence.key()->view(), values));
}

} // namespace kelvo
