#pragma once

#include <QString>

#include "core/base/Decimal.h"
#include "core/money/CurrencyCode.h"

/// Figures written into sentences: an amount or a rate reads left to right wherever it stands,
/// also inside an Arabic sentence.
namespace kelvo::FigureText {

/// In a right-to-left interface, `text` between a left-to-right isolate and its end, so that a
/// figure ("16,350 Rp = $1", "+$2,643.27") keeps its order inside a right-to-left sentence;
/// unchanged otherwise and when empty.
[[nodiscard]] QString isolated(const QString& text);

/// A figure ("+$639", "−$40.00", "15%") set among right-to-left words: digits and signs alone
/// go into a left-to-right isolate opened by a left-to-right mark, so "$", "+" and "−" stay in
/// front of the digits also where a renderer skips the isolate; a figure written with words or
/// spaces ("6.0 months", "1 234,50 €") into a first-strong isolate, or the isolate it came in.
/// An isolate and mark `text` came in are taken off first, so a piece is never wrapped twice;
/// left to right it is given back without them.
[[nodiscard]] QString piece(const QString& text);

/// `Format::money` as interface text ("−" before a negative amount, "+" before a positive one
/// with `plus`), isolated as a whole in a right-to-left interface: left to right, or, where it is
/// written in Arabic script ("+١٠٤٫٠٠ ر.س."), in Format's own isolate, which reads right to left
/// with the sign beside the digits.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool plus = false);

/// `figure` ("−$1,234.50", "+$250.00") with a word joiner after its leading sign, also inside
/// the isolate it came in: set in a sentence that wraps, the sign never ends a line apart
/// from its digits. Unchanged without a leading sign.
[[nodiscard]] QString unbroken(const QString& figure);

} // namespace kelvo::FigureText
