/*
 * Gathers the letters typed at an open list into one text and finds the choice that text points
 * to. `add` and `goesOn` share the text and the time of its last key, so the pause is measured
 * from key to key, not from the first. `firstBeginning` and `types` keep no state and work on
 * their arguments alone.
 */
#include "app/views/kit/model/TypeAhead.h"

#include <algorithm>
#include <chrono>

#include "core/base/UnicodeText.h"

namespace kelvo {

namespace {

// The steady clock does not jump when the system time is set, so the difference of two readings is
// a true pause.
std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

const std::string& TypeAhead::add(std::string_view text, std::int64_t atMs) {
    if (!goesOn(atMs)) typed_.clear();
    typed_ += text;
    last_ = atMs;
    return typed_;
}

const std::string& TypeAhead::add(std::string_view text) { return add(text, nowMs()); }

// A pause of exactly 1000 ms still goes on; 1001 ms does not. With nothing typed there is nothing
// to go on with, whatever the time.
bool TypeAhead::goesOn(std::int64_t atMs) const { return !typed_.empty() && atMs - last_ <= pauseMs; }

bool TypeAhead::goesOn() const { return goesOn(nowMs()); }

std::optional<std::size_t> TypeAhead::firstBeginning(std::size_t count,
                                                      const std::function<std::string(std::size_t)>& title,
                                                      std::string_view typed) {
    if (typed.empty()) return std::nullopt;
    const std::string wanted = UnicodeText::folded(typed, true);
    // A coded title ("1020 · Wise") begins with its code, and with its name after the mark.
    static constexpr std::string_view mark = " \u00B7 ";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string folded = UnicodeText::folded(title(i), true);
        if (folded.starts_with(wanted)) return i;
        // Only the first mark splits a title: "wi" fails on the start of "1020 · Wise" but matches
        // the rest after the mark.
        if (const std::size_t at = folded.find(mark); at != std::string::npos &&
                                                      std::string_view(folded).substr(at + mark.size()).starts_with(wanted))
            return i;
    }
    return std::nullopt;
}

bool TypeAhead::types(const QString& text, Qt::KeyboardModifiers modifiers) {
    // Shift is not in the mask, so capitals type.
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || text.isEmpty()) return false;
    // A control character (Tab, Return, Backspace, Escape, Delete) types nothing.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace kelvo
