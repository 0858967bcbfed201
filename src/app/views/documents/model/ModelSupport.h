#pragma once

#include <QString>

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

struct Account;
struct BusinessDocument;
struct Contact;
struct Workspace;

// The small texts and look-ups the documents screens' models share: how an amount, a date and
// a document's number are written, and finding a contact, account or document by id. Pointers
// point into the books given and live as long as that state of the books.
namespace ModelSupport {

[[nodiscard]] inline QString qs(const std::string& text) { return QString::fromStdString(text); }
/// `amount` as money in `currency`, with a "+" before a positive amount when `showPlus`; in one
/// left-to-right isolate in a right-to-left interface.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// `text` (a name, a document number) in a first-strong isolate in a right-to-left interface, so
/// Latin names joined with " · " keep their order in the line; unchanged otherwise.
[[nodiscard]] QString own(const QString& text);
/// "Mar 4" and "Mar 4, 2026" in the interface language.
[[nodiscard]] QString shortDate(LocalDate date);
[[nodiscard]] QString longDate(LocalDate date);
/// The document's number, or "Draft" (translated) before it has one.
[[nodiscard]] QString numberText(const BusinessDocument& document);

[[nodiscard]] const Contact* contactOf(const Workspace& books, const std::optional<Uuid>& id);
[[nodiscard]] const Account* accountOf(const Workspace& books, const std::optional<Uuid>& id);
/// The first document of the books with `id`, found through the documents' index.
[[nodiscard]] const BusinessDocument* documentWith(const Workspace& books, const std::optional<Uuid>& id);

} // namespace ModelSupport
} // namespace kelvo
