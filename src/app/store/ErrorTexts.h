#pragma once

#include <optional>

#include <QString>

#include "core/base/ErrorSentence.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

struct Workspace;

/// What the values of an error's sentence read from the open books.
struct ErrorSentenceBooks {
    /// The currency amounts are written in.
    CurrencyCode reporting;
    /// The books' closed-through date; none: the error's own date is named.
    std::optional<LocalDate> closedThrough;

    /// What `books` give: their reporting currency and closed-through date.
    [[nodiscard]] static ErrorSentenceBooks of(const Workspace& books);
};

/// The sentence the user reads for `sentence` (an error's `sentence()`), in the interface
/// language: its key translated with its values in their slots (dates as month and day,
/// amounts as money in the books' reporting currency, the books' closing date where the books
/// are given one), or the sentence as it is written.
[[nodiscard]] QString errorSentenceText(const ErrorSentence& sentence, const ErrorSentenceBooks& books = {});

} // namespace kelvo
