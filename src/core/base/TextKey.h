#pragma once

#include <string_view>

namespace kelvo {

/// Marks an English source text that is shown through the translation tables somewhere other
/// than where it is written: a name kept in a table or an enumeration, a key handed to a
/// control that translates it when shown. Gives the text back unchanged. The translation
/// tables' check and `scripts/update-translations` collect every literal marked so, as they do
/// the literal keys of `tr` and its kin, so no text the program can show is left out of the
/// tables.
[[nodiscard]] constexpr const char* textKey(const char* key) noexcept { return key; }

/// An English source text that a control translates when it shows it, as a type of its own:
/// a control's props take a `TextKey` where they translate and a `QString` where they show the
/// text as it is, so handing translated text where a key belongs (or a key where shown text
/// belongs) does not compile. Made from a literal (`TextKey("Save")`, which the translation
/// tables' check collects as it collects `textKey`) or from a key the program keeps in a
/// table; it holds the pointer, so the text must outlive it (literals and tables do).
class TextKey {
public:
    constexpr explicit TextKey(const char* key) noexcept : key_(key) {}
    [[nodiscard]] constexpr const char* key() const noexcept { return key_; }
    [[nodiscard]] constexpr std::string_view view() const noexcept { return key_; }
    friend constexpr bool operator==(TextKey a, TextKey b) noexcept { return a.view() == b.view(); }

private:
    const char* key_;
};

/// A count text kept where it is written and shown elsewhere: `many`, its English form for every
/// count but one and the key of its numerus entry in the tables, and `one`, its English form for
/// one. The translation tables' check and `scripts/update-translations` collect it as they
/// collect the count texts of `trn`.
struct CountKey {
    TextKey many;
    const char* one;
};

[[nodiscard]] constexpr CountKey countKey(const char* many, const char* one) noexcept { return {TextKey(many), one}; }

/// A text the tables translate apart for the place `context` names (the key "Recorded a payment
/// on %@" with the context "money in"), kept where it is written; shown as `trc` shows it. The
/// translation tables' check and `scripts/update-translations` collect it as they collect `trc`.
struct ContextKey {
    TextKey key;
    const char* context;
};

[[nodiscard]] constexpr ContextKey contextKey(const char* key, const char* context) noexcept {
    return {TextKey(key), context};
}

} // namespace kelvo
