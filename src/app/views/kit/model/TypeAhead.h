#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The letters typed in a row at a list without a search field (a short select, a menu), which
/// mark the first choice whose title (or name after its code) begins with them. A pause longer than `pauseMs` between two
/// keys starts the text anew. Owned by the open list; lives as long as one opening.
class TypeAhead {
public:
    static constexpr std::int64_t pauseMs = 1000;
    /// Adds `text`, typed at `atMs` (a steady clock's milliseconds), to the text typed so far
    /// and returns the whole of it.
    const std::string& add(std::string_view text, std::int64_t atMs);
    /// Adds `text` typed now.
    const std::string& add(std::string_view text);
    /// Whether a key at `atMs` goes on with the text typed (a Space between words) rather than
    /// doing what it does alone (a Space picks).
    [[nodiscard]] bool goesOn(std::int64_t atMs) const;
    [[nodiscard]] bool goesOn() const;
    /// Of `count` choices, read by `title`, the first whose title begins with `typed`, or whose
    /// name after its code does ("Wise" in "1020 · Wise"), ignoring letter case and accents; none
    /// for an empty `typed` or when none does.
    [[nodiscard]] static std::optional<std::size_t> firstBeginning(std::size_t count,
                                                                   const std::function<std::string(std::size_t)>& title,
                                                                   std::string_view typed);
    /// Whether a key's `text` with `modifiers` types: a character that shows, not a shortcut
    /// (Ctrl, Alt or Meta held), a Tab, a Return or an arrow.
    [[nodiscard]] static bool types(const QString& text, Qt::KeyboardModifiers modifiers);

private:
    std::string typed_;
    std::int64_t last_ = 0;
};

} // namespace kelvo
