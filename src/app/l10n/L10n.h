#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/l10n/AppLanguage.h"
#include "core/money/FormatArgument.h"

namespace kelvo {

/// The interface language and its translations.
///
/// Every interface text is written in the sources as its English wording, which is also its
/// key in the translation tables: one Qt translation file per language besides English, built
/// into the program, all keys in the one context `L10n::context`. A key a table lacks, and
/// every key in English, shows as written.
///
/// Process-wide state: the language in use and the tables loaded so far, each loaded once and
/// kept for the life of the process with the translations already looked up, so the lookup of
/// `tr` on every redraw is one hash look-up. Needs no display and no application object: the
/// MCP server mode uses `string` and the document texts too. `use` belongs on the main thread
/// (it installs translators in the application); the look-ups are safe from any thread.
class L10n {
public:
    L10n() = delete;

    /// The context of every key in the translation tables.
    static constexpr const char* context = "Kelvo";

    /// The interface language in use: always a concrete language, `en` until `use` is called.
    [[nodiscard]] static AppLanguage language();

    /// Switches the interface language to what `language` resolves to, at once: the table of
    /// `tr`, Qt's own texts of standard dialogs and buttons (the "qtbase" translations of this
    /// computer's Qt, where it has them) and, with a graphical application running, its layout
    /// direction (right to left for Arabic, else left to right). Widgets get the usual
    /// language-change event.
    static void use(AppLanguage language);

    /// `key` in `language` (resolved), without arguments and without direction marks: for texts
    /// printed in a document's or the books' own language. The key itself where that language
    /// has no table or the table no translation.
    [[nodiscard]] static std::string string(std::string_view key, AppLanguage language);

    /// The form of the count text `key` (its English "other" form; `one` the English form for
    /// one) that `language`'s plural rule gives `count`, without arguments and without direction
    /// marks: for a word printed beside a number in a document's own language ("sessions",
    /// in Arabic "جلستان" for two). Falls back as `countText` does.
    [[nodiscard]] static std::string countString(std::string_view key, std::string_view one, std::int64_t count,
                                                 AppLanguage language);

    /// The translation of `key` in the table of the interface language, its own numbers in the
    /// number style's digits as `text` writes them; none when the table has none or the
    /// interface is English.
    [[nodiscard]] static std::optional<std::string> translation(std::string_view key);

    /// `text` (shown for `key`) with a right-to-left base direction when the interface is
    /// Arabic and `key` has a translation of its own that differs from it; else unchanged, so an
    /// English fallback inside an Arabic interface keeps its left-to-right direction.
    [[nodiscard]] static std::string baseDirection(std::string_view text, std::string_view key);

    /// The interface text of `key` with `arguments` filled in: the translation (or the key),
    /// its placeholders filled by `Placeholders::fill` under `Format::State::locale` (the
    /// number style's digits and marks, as every number, date and amount of the interface), a
    /// doubled period after an inserted text that ends in one collapsed, then `baseDirection`.
    /// Every key passes the formatter, so "%%" always shows as one percent sign. `tr` is this
    /// as a `QString`; this form serves callers with a key known only at run time.
    [[nodiscard]] static std::string text(std::string_view key, std::span<const FormatArgument> arguments = {});

    /// The interface text of a count: `key` is the count text's English "other" form (the key
    /// of its numerus entry in the tables) and `one` its English form for one. The form the
    /// interface language's plural rule gives `count` (Qt's rules, as the table's language
    /// names them: Arabic six forms, French two with 0 as one, Japanese one), filled as `text`
    /// fills a key with `arguments`. In English, and where the table lacks the key, `one` for a
    /// count of exactly one and `key` for every other. Counts are sizes: a table's form is
    /// picked by the count's size, and a form may write its number as a word ("يومان", two
    /// days), so a signed difference is passed as its size. The count itself is not filled in:
    /// the caller passes it among `arguments` (see `trn`).
    [[nodiscard]] static std::string countText(std::string_view key, std::string_view one, std::int64_t count,
                                               std::span<const FormatArgument> arguments);

    /// A whole number as interface texts write one beside their words: no grouping, the
    /// number style's digits ("12", with an Arabic number style "١٢"). For counts shown on their own
    /// (a group's count, a step's number); amounts and dates have their own formats.
    [[nodiscard]] static std::string number(std::int64_t value);

    /// The interface text of `key` in the place `context` names: the table's entry for
    /// "key [context]" where it has one of its own (an entry equal to that key counts as none),
    /// else `text(key)`. The bracketed form never comes back.
    [[nodiscard]] static std::string textInContext(std::string_view key, std::string_view context);

    /// `textInContext` with `arguments` filled into the text found, as `text` fills them.
    [[nodiscard]] static std::string textInContext(std::string_view key, std::string_view context,
                                                   std::span<const FormatArgument> arguments);

    /// While one lives on a thread, the texts filled there put no isolates around their values:
    /// for a text that leaves the interface (a prompt handed to an agent, a file), where the
    /// isolates that keep a Latin value apart in a right-to-left sentence on screen would be
    /// stray marks. The values are still written as the language writes them in a sentence.
    class WithoutIsolates {
    public:
        WithoutIsolates();
        ~WithoutIsolates();
        WithoutIsolates(const WithoutIsolates&) = delete;
        WithoutIsolates& operator=(const WithoutIsolates&) = delete;
    };

private:
    [[nodiscard]] static std::string filledText(std::string_view key, std::string_view looked,
                                                std::span<const FormatArgument> arguments);
};

} // namespace kelvo
