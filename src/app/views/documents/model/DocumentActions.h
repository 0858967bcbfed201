#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/base/MailLink.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct Workspace;

/// A document's state in a word or two, with its colour and symbol, for lists, cards and headers.
struct DocumentState {
    std::string title; ///< English source text, translated where shown
    ColorRole color = ColorRole::textTertiary;
    std::string symbol;
    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

// Small operations on one document that the document screens share: its state, the payment
// reminder e-mail and the brand it is issued under.
namespace DocumentActions {

/// The state of `document` in `books` as of `today`.
[[nodiscard]] DocumentState documentState(const Workspace& books, const BusinessDocument& document, LocalDate today);

/// The reminder e-mail of `document`: the contact's e-mail address as its one recipient, a
/// subject and a body, written in the document's print language. None without a contact, or
/// without an address that makes a "mailto:" link (`mailtoLink`: one plain address, so nothing
/// of the books can add headers or recipients).
[[nodiscard]] std::optional<MailMessage> reminderMessage(const Workspace& books, const BusinessDocument& document,
                                                         LocalDate today);

/// Moves the document `documentID` to the brand `brand` (none: the business itself); a brand
/// the books do not have stores none; bills and unknown documents stay as they are.
void setDocumentBrand(Workspace& books, const std::optional<Uuid>& brand, const Uuid& documentID);

/// The brand menu: the business itself, then each brand by name.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> brandMenuOptions(const Workspace& books);

} // namespace DocumentActions
} // namespace kelvo
