#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

struct DesignRecord;

// The made-up document the invoice design page prints its design on, and what decides when its
// pages are split again. Never stored: a fresh document, with fresh ids, on every call.

/// The kinds of sample, in the order the preview offers them.
enum class SampleKind : std::uint8_t { invoice, plan, request, quote, creditNote };
/// The states of a sample invoice or plan.
enum class SampleState : std::uint8_t { unpaid, partPaid, overdue, paid, voided, draft };

namespace DesignSample {

/// The five kinds, in the preview's order.
[[nodiscard]] const std::vector<SampleKind>& kinds();
/// The states the preview offers for `kind`, in order; none for request, quote and credit note.
[[nodiscard]] const std::vector<SampleState>& offeredStates(SampleKind kind);
/// The state shown for `kind`: `state` when offered, else unpaid.
[[nodiscard]] SampleState shownState(SampleKind kind, SampleState state);
/// The English labels.
[[nodiscard]] std::string_view kindLabel(SampleKind kind);
[[nodiscard]] std::string_view stateLabel(SampleState state);
/// The case names that key the page split ("creditNote", "partPaid").
[[nodiscard]] std::string_view kindName(SampleKind kind);
[[nodiscard]] std::string_view stateName(SampleState state);

/// The English text `key` as the sample prints it: in the language `language` names, else
/// (empty, or a code that names none) in the interface language.
[[nodiscard]] std::string printedWord(std::string_view key, const std::string& language);

/// The plan term a sample prints as a payment request: 2 for the request kind, else none.
[[nodiscard]] std::optional<std::int64_t> requestTerm(SampleKind kind);

/// The sample: three lines on the books' first income account, in the reporting currency
/// (amounts times 10000 in a currency without decimals), dated ten days back (45 when
/// overdue), numbered as the next invoice of `brandID` (none: the business), in `language`
/// (empty: none), then shaped by kind and state; a plan's terms are billed once due (all of
/// them when paid). The books are not changed.
[[nodiscard]] BusinessDocument document(const Workspace& books, LocalDate today, SampleKind kind, SampleState state,
                                        const std::string& language, const std::optional<Uuid>& brandID);

/// The key of the page split: brand ("main" for the business), kind, state, language, then all
/// of `record` that can move the page's lines: template, the whole style, the footer, the logo's
/// shape, and the details of the business and of the brand that print (their pictures left
/// out: a logo prints at the style's size whatever its bytes). What is not in it (the accent,
/// the day) redraws the pages without splitting them again.
[[nodiscard]] std::string previewKey(const Workspace& books, const DesignRecord& record, SampleKind kind,
                                     SampleState state, const std::string& language);

/// What the template cards print: the books' latest invoice (no quote, no credit note, any
/// status; the first of the latest day), else none.
[[nodiscard]] const BusinessDocument* latestInvoice(const Workspace& books);
/// The cards' own sample when the books have no invoice: "INV-0001" dated today, two lines
/// (amounts times 1000 in a currency without decimals) on the first income account.
[[nodiscard]] BusinessDocument cardSample(const Workspace& books, LocalDate today);

} // namespace DesignSample

} // namespace kelvo
