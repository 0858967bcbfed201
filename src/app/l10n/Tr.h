#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include <QString>

#include "app/l10n/L10n.h"

namespace kelvo {

namespace detail {
inline FormatArgument trArgument(const QString& text) { return FormatArgument(text.toStdString()); }
inline const FormatArgument& trArgument(const FormatArgument& argument) { return argument; }
template <typename T>
FormatArgument trArgument(const T& value) {
    return FormatArgument(value);
}
} // namespace detail

/// The interface text of the English source text `key` in the interface language, with the
/// arguments (texts, `QString`s, integers, `Decimal`s) filled into its placeholders: see
/// `L10n::text`. Inside a `QObject` class write `kelvo::tr`, as `QObject::tr` (which knows
/// nothing of these tables) would hide it.
template <typename... Arguments>
[[nodiscard]] QString tr(std::string_view key, const Arguments&... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
        return QString::fromStdString(L10n::text(key));
    } else {
        const std::array<FormatArgument, sizeof...(Arguments)> filled{detail::trArgument(arguments)...};
        return QString::fromStdString(L10n::text(key, filled));
    }
}

/// The interface text of a count: the form of the count text `key` that the interface
/// language's plural rule gives `count` ("%ld days": in French "%ld jour" for 0 and 1, in
/// Arabic one of six forms), with `count` filled in as the first argument and `arguments`
/// after it (placeholders of the count first, or positional: "%2$@ · %1$ld days").
///
/// Both English forms are written at the call: `key`, the first literal, is the "other" form
/// and the key of the tables' numerus entry; `one`, the second literal, is the form for one
/// ("1 day"), shown in English only. scripts/update-translations writes the key as a numerus
/// entry (one form per form of the language), and the table test wants every form filled. A
/// form may leave the count's own number out ("يومان"); its other placeholders then name
/// their positions. Keep a key of its own ("Tomorrow") only where the sentence itself differs.
template <std::integral Count, typename... Arguments>
[[nodiscard]] QString trn(std::string_view key, std::string_view one, Count count, const Arguments&... arguments) {
    const auto counted = static_cast<std::int64_t>(count);
    const std::array<FormatArgument, sizeof...(Arguments) + 1> filled{FormatArgument(counted),
                                                                      detail::trArgument(arguments)...};
    return QString::fromStdString(L10n::countText(key, one, counted, filled));
}

// The commonest argument lists are compiled once, in Tr.cpp; every other where it is used.
extern template QString tr<>(std::string_view);
extern template QString tr<QString>(std::string_view, const QString&);
extern template QString tr<std::string>(std::string_view, const std::string&);
extern template QString tr<QString, QString>(std::string_view, const QString&, const QString&);
extern template QString tr<std::string, std::string>(std::string_view, const std::string&, const std::string&);
extern template QString tr<std::string, QString>(std::string_view, const std::string&, const QString&);

/// The interface text of the English source text `key` as translated for the place `context`
/// names (the key Debits with the context ledger, for a ledger column, is the table key
/// "Debits [ledger]"), falling back to the plain key's text. Both arguments are literals, so
/// the table check finds every context key.
[[nodiscard]] inline QString trc(std::string_view key, std::string_view context) {
    return QString::fromStdString(L10n::textInContext(key, context));
}

/// `trc` with arguments filled into the placeholders, as `tr` fills them.
template <typename... Arguments>
[[nodiscard]] QString trc(std::string_view key, std::string_view context, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> filled{detail::trArgument(arguments)...};
    return QString::fromStdString(L10n::textInContext(key, context, filled));
}

} // namespace kelvo
