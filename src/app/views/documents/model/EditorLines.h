#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/Locale.h"
#include "core/records/DocumentLine.h"

namespace kelvo {

struct Workspace;

/// One document line as the user types it: every number is held as the typed text and read
/// only when the document is built. The document editor holds its lines in this form; so does
/// the recurring editor for the lines of a repeating invoice or bill.
struct EditorLine {
    /// The id of the stored line it was made from, or a new one; kept through every edit.
    Uuid id = Uuid::random();
    std::string description;
    /// A new line carries "1"; an empty quantity does not read (the line has no amount).
    std::string quantity = "1";
    std::string unit;
    std::string price;
    /// Empty for none, "10%" for a percentage, "5.50" for an amount off the line.
    std::string discount;
    std::optional<Uuid> accountID;
    std::optional<Uuid> taxCodeID;

    /// A new blank line: quantity "1", the account and tax code given, all else empty.
    [[nodiscard]] static EditorLine blank(std::optional<Uuid> accountID = std::nullopt,
                                          std::optional<Uuid> taxCodeID = std::nullopt);
    /// The typed form of a stored line: quantity and price with every decimal they have (2 at
    /// least when not whole), the discount the same way with "%" after a percentage.
    [[nodiscard]] static EditorLine of(const DocumentLine& line, const Locale& locale);
    /// Whether the line was never filled in: no description and no price at all (a description
    /// of blanks counts as filled).
    [[nodiscard]] bool isBlank() const noexcept { return description.empty() && price.empty(); }

    /// The line's figures read (quantity, unit price and discount, under this line's id); none
    /// when one of them does not read.
    [[nodiscard]] std::optional<DocumentLine> figures(const Locale& locale) const;

    /// The stored lines the typed ones describe, in order, blank lines skipped; none when no
    /// line is left or a line lacks an account, or its quantity, price or discount does not read.
    [[nodiscard]] static std::optional<std::vector<DocumentLine>> parse(const std::vector<EditorLine>& lines,
                                                                       const Locale& locale);

    friend bool operator==(const EditorLine&, const EditorLine&) = default;
};

/// `value` as editable text: every decimal it has, no grouping, at least 2 decimals when it is
/// not whole (3 is "3", 2.5 is "2.50", 0.125 is "0.125").
[[nodiscard]] std::string editableNumber(const Decimal& value, const Locale& locale);

/// The calendar days from `from` to `to`: negative when `to` is earlier.
[[nodiscard]] constexpr std::int64_t daysBetween(LocalDate from, LocalDate to) noexcept { return from.daysUntil(to); }

/// The print language a document of the contact `contactID` gets by default: the contact's
/// document language when it has one, else the business's, else the interface language; a code
/// that names no app language gives the interface language (the business is then not asked).
[[nodiscard]] AppLanguage defaultPrintLanguage(const Workspace& books, const std::optional<Uuid>& contactID);

/// The options of a print-language picker: the default entry (no value) labelled
/// `defaultLabel`, then every app language but `system` under its own name, valued by its code.
[[nodiscard]] std::vector<SelectOption<std::optional<std::string>>> documentLanguages(const QString& defaultLabel);

/// The app language of a language code (none for a code that is no app language).
[[nodiscard]] std::optional<AppLanguage> appLanguage(const std::optional<std::string>& code);

} // namespace kelvo
