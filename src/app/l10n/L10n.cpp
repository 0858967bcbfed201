#include "app/l10n/L10n.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <unordered_map>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVariant>

#include "app/l10n/DigitSeparator.h"
#include "app/l10n/ValuesInSentence.h"
#include "core/base/BidiText.h"
#include "core/base/SentenceEnd.h"
#include "core/money/Format.h"
#include "core/money/Placeholders.h"

namespace kelvo {
namespace {

// Hashes `std::string` keys so that a `std::string_view` finds them without a copy.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// One language's translation table, with the answers it has given so far. Agent-written keys
// (pending change summaries) also pass through here, so the answers kept are bounded.
class Table {
public:
    static constexpr std::size_t maxRemembered = 1 << 14;

    /// The table built into the program for `language`, or nullptr when it has none (English).
    static std::unique_ptr<Table> load(AppLanguage language) {
        std::string code(enumName(language));
        std::replace(code.begin(), code.end(), '-', '_');
        auto table = std::make_unique<Table>();
        if (!table->translator.load(QStringLiteral(":/translations/kelvo_%1.qm").arg(QString::fromStdString(code))))
            return nullptr;
        return table;
    }

    /// The translation of `key`; none when the table has none.
    const std::optional<std::string>& translate(std::string_view key) {
        if (auto found = answers_.find(key); found != answers_.end()) return found->second;
        if (answers_.size() >= maxRemembered) answers_.clear();
        const std::string source(key);
        const QString translated = translator.translate(L10n::context, source.c_str());
        std::optional<std::string> answer;
        if (!translated.isEmpty()) answer = translated.toStdString();
        return answers_.emplace(source, std::move(answer)).first->second;
    }

    /// The form of the numerus entry `key` for the count `n` (0 or more), by the plural rule of
    /// the table's language; none when the table has no such entry. Remembered per key and
    /// count, in the same bounded store.
    const std::optional<std::string>& translate(std::string_view key, int n) {
        std::string remembered(key);
        remembered.append(1, countSeparator).append(std::to_string(n));
        if (auto found = answers_.find(remembered); found != answers_.end()) return found->second;
        if (answers_.size() >= maxRemembered) answers_.clear();
        const std::string source(key);
        const QString translated = translator.translate(L10n::context, source.c_str(), nullptr, n);
        std::optional<std::string> answer;
        if (!translated.isEmpty()) answer = translated.toStdString();
        return answers_.emplace(std::move(remembered), std::move(answer)).first->second;
    }

    QTranslator translator;

private:
    // Joins a numerus key and its count in the remembered answers; no key holds it.
    static constexpr char countSeparator = '\x1F';

    std::unordered_map<std::string, std::optional<std::string>, KeyHash, std::equal_to<>> answers_;
};

// The process-wide state; every member is guarded by `mutex`.
struct State {
    std::mutex mutex;
    AppLanguage language = AppLanguage::en;
    Table* current = nullptr;
    std::map<AppLanguage, std::unique_ptr<Table>> tables;
    // Qt's own texts in the interface language, installed in the application.
    std::unique_ptr<QTranslator> qtTexts;
    QTranslator* installed = nullptr;
    // The application and language the translators above were installed for.
    const QCoreApplication* appliedTo = nullptr;
    AppLanguage appliedLanguage = AppLanguage::en;

    // The table of `language`, loaded at its first use and kept; nullptr when it has none (a
    // language without a table is looked for again next time).
    Table* tableFor(AppLanguage language) {
        if (auto found = tables.find(language); found != tables.end()) return found->second.get();
        std::unique_ptr<Table> loaded = Table::load(language);
        Table* table = loaded.get();
        if (loaded) tables.emplace(language, std::move(loaded));
        return table;
    }
};

State& state() {
    static State shared;
    return shared;
}

// Whether a text of `key` gets a right-to-left base direction.
bool takesRightToLeft(AppLanguage language, const std::optional<std::string>& translation, std::string_view key) {
    return isRightToLeft(language) && translation && *translation != key;
}

// The count Qt's plural rules are asked about for `count`: its size, and beyond what an `int`
// holds a number with the same last six digits (the rules look at most at the last two), so a
// huge count still takes the form of "many".
int pluralCount(std::int64_t count) {
    const std::uint64_t size = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    if (size <= 1'000'000'000) return static_cast<int>(size);
    return static_cast<int>(1'000'000 + size % 1'000'000);
}

// How many `L10n::ValuesAsGiven` live on this thread.
thread_local int withoutIsolatesDepth = 0;

// The translation `format` with the Arabic-Indic digits, marks and percent signs its translator
// wrote ("آخر ١٢ شهرًا", "١٠٠٪") in Latin ones where the number style writes Latin digits, so a
// text's own numbers read as the numbers filled into it and the amounts beside it. A percent
// sign becomes `percent` ("%%" in a format still to be filled). Unchanged where the style writes
// Arabic-Indic digits, and without a byte to look at twice where the translation has none.
std::string inNumberStyleDigits(const std::string& format, std::string_view percent) {
    // U+0660 to U+066C are 0xD9 0xA0 to 0xD9 0xAC in UTF-8.
    const auto arabicAt = [&format](std::size_t at) {
        return at + 1 < format.size() && static_cast<unsigned char>(format[at]) == 0xD9 &&
               static_cast<unsigned char>(format[at + 1]) >= 0xA0 && static_cast<unsigned char>(format[at + 1]) <= 0xAC;
    };
    std::size_t first = format.find('\xD9');
    while (first != std::string::npos && !arabicAt(first)) first = format.find('\xD9', first + 1);
    if (first == std::string::npos || !Format::writesLatinDigits()) return format;
    const Locale numbers = Format::state().locale;
    std::string written = format.substr(0, first);
    for (std::size_t at = first; at < format.size(); ++at) {
        if (!arabicAt(at)) {
            written += format[at];
            continue;
        }
        const int code = static_cast<unsigned char>(format[at + 1]) - 0xA0;
        if (code <= 9)
            written += static_cast<char>('0' + code);
        else if (code == 10)
            written += percent;
        else
            written += code == 11 ? numbers.decimalSeparator() : numbers.groupingSeparator();
        ++at;
    }
    return written;
}

// The text of a translation (or of the English `english` where there is none) with `arguments`
// filled in: numbers in the number style's digits and marks, a doubled period after an inserted
// text that ends in one collapsed, and in Arabic the base direction of a translated `key`. In a
// right-to-left interface each inserted text goes into a first-strong isolate: a Latin name
// ("«Old pass»") would otherwise take the sentence's closing quote or stop into its own
// left-to-right run and turn it round. These texts are for the screen; a text printed in a
// document's language comes from `string`, filled by `ValuesInSentence::filled`.
std::string filledTranslation(std::string_view english, const std::optional<std::string>& translation,
                              std::string_view key, AppLanguage language, std::span<const FormatArgument> arguments) {
    std::vector<FormatArgument> isolatedArguments;
    if (isRightToLeft(language) && withoutIsolatesDepth == 0) {
        isolatedArguments.reserve(arguments.size());
        for (const FormatArgument& argument : arguments)
            isolatedArguments.push_back(argument.kind() == FormatArgument::Kind::text
                                            ? FormatArgument(BidiText::isolatedValue(argument.text()))
                                            : argument);
        arguments = isolatedArguments;
    }
    // A translated sentence writes its values as its language does there ("d’Orange Pro"); the
    // English key shows them as given.
    const std::string format = translation ? inNumberStyleDigits(*translation, "%%") : std::string(english);
    std::string text = translation ? ValuesInSentence::filled(format, arguments, language, Format::state().locale)
                                   : Placeholders::fill(format, arguments, Format::state().locale);
    std::vector<std::string> inserted;
    for (const FormatArgument& argument : arguments)
        if (argument.kind() == FormatArgument::Kind::text) inserted.push_back(argument.text());
    if (!inserted.empty()) text = collapsingRepeatedPeriod(text, inserted);
    if (isRightToLeft(language)) text = DigitSeparator::besideDigits(std::move(text));
    if (takesRightToLeft(language, translation, key)) return BidiText::withBaseDirection(text, true);
    return text;
}

} // namespace

AppLanguage L10n::language() {
    State& s = state();
    const std::lock_guard guard(s.mutex);
    return s.language;
}

void L10n::use(AppLanguage language) {
    const AppLanguage chosen = resolved(language);
    State& s = state();
    QCoreApplication* application = QCoreApplication::instance();
    // What leaves the application and what comes in is decided under the lock, and done after
    // it: installing a translator or setting the direction makes widgets and event filters
    // translate themselves again at once, through this library, on this thread. The tables live
    // as long as the process, so a table's translator outlives the lock; Qt's old texts are
    // taken out of the application before they go.
    QTranslator* leaving = nullptr;
    std::unique_ptr<QTranslator> leavingQtTexts;
    QTranslator* comingQtTexts = nullptr;
    QTranslator* coming = nullptr;
    {
        const std::lock_guard guard(s.mutex);
        s.language = chosen;
        s.current = s.tableFor(chosen);
        if (application == nullptr) return;
        // Installing translators tells every widget to translate itself again: only on a change.
        if (s.appliedTo == application && s.appliedLanguage == chosen) return;
        s.appliedTo = application;
        s.appliedLanguage = chosen;
        leaving = std::exchange(s.installed, nullptr);
        leavingQtTexts = std::move(s.qtTexts);
        if (chosen != AppLanguage::en) {
            auto qtTexts = std::make_unique<QTranslator>();
            if (qtTexts->load(QLocale(QString::fromUtf8(enumName(chosen))), QStringLiteral("qtbase"),
                              QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                s.qtTexts = std::move(qtTexts);
                comingQtTexts = s.qtTexts.get();
            }
        }
        if (s.current != nullptr) {
            s.installed = &s.current->translator;
            coming = s.installed;
        }
    }
    if (leaving != nullptr) QCoreApplication::removeTranslator(leaving);
    if (leavingQtTexts) QCoreApplication::removeTranslator(leavingQtTexts.get());
    if (comingQtTexts != nullptr) QCoreApplication::installTranslator(comingQtTexts);
    if (coming != nullptr) QCoreApplication::installTranslator(coming);
    // A graphical application's direction follows; set through its property, so this library
    // needs Qt Core only and the MCP server's program never loads the window toolkit.
    if (application->metaObject()->indexOfProperty("layoutDirection") >= 0)
        application->setProperty("layoutDirection",
                                 QVariant::fromValue(isRightToLeft(chosen) ? Qt::RightToLeft : Qt::LeftToRight));
}

std::string L10n::string(std::string_view key, AppLanguage language) {
    const AppLanguage chosen = resolved(language);
    State& s = state();
    const std::lock_guard guard(s.mutex);
    Table* table = chosen == s.language ? s.current : s.tableFor(chosen);
    if (table == nullptr) return std::string(key);
    const std::optional<std::string>& translation = table->translate(key);
    return translation ? *translation : std::string(key);
}

namespace {

// A count key may name its place as a context key does ("weeks [unit]", apart from the plain
// "weeks"); English shows it without that name.
std::string_view countKeyEnglish(std::string_view key) {
    if (const std::size_t open = key.rfind(" ["); open != std::string_view::npos && key.ends_with(']'))
        return key.substr(0, open);
    return key;
}

} // namespace

std::string L10n::countString(std::string_view key, std::string_view one, std::int64_t count, AppLanguage language) {
    const AppLanguage chosen = resolved(language);
    const int n = pluralCount(count);
    std::optional<std::string> translation;
    {
        State& s = state();
        const std::lock_guard guard(s.mutex);
        Table* table = chosen == s.language ? s.current : s.tableFor(chosen);
        if (table != nullptr) translation = table->translate(key, n);
    }
    if (translation) return *translation;
    return std::string(count == 1 ? one : countKeyEnglish(key));
}

std::optional<std::string> L10n::translation(std::string_view key) {
    State& s = state();
    const std::lock_guard guard(s.mutex);
    if (s.current == nullptr) return std::nullopt;
    const std::optional<std::string>& found = s.current->translate(key);
    if (!found) return std::nullopt;
    return inNumberStyleDigits(*found, "%");
}

std::string L10n::baseDirection(std::string_view text, std::string_view key) {
    State& s = state();
    const std::lock_guard guard(s.mutex);
    if (s.current != nullptr && takesRightToLeft(s.language, s.current->translate(key), key))
        return BidiText::withBaseDirection(text, true);
    return std::string(text);
}

// `key`'s interface text with `arguments` filled in, looking the translation up under
// `looked` (the key itself, or the key placed in a context). A context's entry that is the
// bracketed key itself counts as none, and the plain key's translation serves.
std::string L10n::filledText(std::string_view key, std::string_view looked,
                             std::span<const FormatArgument> arguments) {
    std::optional<std::string> translation;
    std::string_view translated = key;
    AppLanguage language = AppLanguage::en;
    {
        State& s = state();
        const std::lock_guard guard(s.mutex);
        language = s.language;
        if (s.current != nullptr) {
            if (looked != key) translation = s.current->translate(looked);
            if (translation && *translation != looked) {
                translated = looked;
            } else {
                translation = s.current->translate(key);
            }
        }
    }
    return filledTranslation(key, translation, translated, language, arguments);
}

std::string L10n::countText(std::string_view key, std::string_view one, std::int64_t count,
                            std::span<const FormatArgument> arguments) {
    const int n = pluralCount(count);
    std::optional<std::string> translation;
    AppLanguage language = AppLanguage::en;
    {
        State& s = state();
        const std::lock_guard guard(s.mutex);
        language = s.language;
        if (s.current != nullptr) translation = s.current->translate(key, n);
    }
    return filledTranslation(count == 1 ? one : countKeyEnglish(key), translation, key, language, arguments);
}

std::string L10n::number(std::int64_t value) {
    const std::array<FormatArgument, 1> argument{FormatArgument(value)};
    return Placeholders::fill("%lld", argument, Format::state().locale);
}

L10n::WithoutIsolates::WithoutIsolates() { ++withoutIsolatesDepth; }

L10n::WithoutIsolates::~WithoutIsolates() { --withoutIsolatesDepth; }

std::string L10n::text(std::string_view key, std::span<const FormatArgument> arguments) {
    return filledText(key, key, arguments);
}

std::string L10n::textInContext(std::string_view key, std::string_view context) {
    std::string placed;
    placed.reserve(key.size() + context.size() + 3);
    placed.append(key).append(" [").append(context).append("]");
    const std::optional<std::string> found = translation(placed);
    if (found && *found != placed) return baseDirection(*found, placed);
    return text(key);
}

std::string L10n::textInContext(std::string_view key, std::string_view context,
                                std::span<const FormatArgument> arguments) {
    std::string placed;
    placed.reserve(key.size() + context.size() + 3);
    placed.append(key).append(" [").append(context).append("]");
    return filledText(key, placed, arguments);
}

} // namespace kelvo
