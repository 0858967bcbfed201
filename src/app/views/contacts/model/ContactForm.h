#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/store/DocumentPaperParts.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"

namespace kelvo {

/// The contact editor's state: the contact as edited and the payment terms as typed, kept apart
/// from the books until Save. A plain value; the sheet holds one for its life.
struct ContactForm {
    bool isNew = true;
    Contact contact;
    /// The payment-terms days as typed.
    std::string terms;
    /// The contact as the books held it when the form opened (none for a new one).
    std::optional<Contact> original;

    /// The form on `contact`, or on a new customer with a fresh id.
    [[nodiscard]] static ContactForm open(const std::optional<Contact>& contact);

    /// "New contact", or "Edit %@" with the name as typed.
    [[nodiscard]] QString title() const;
    /// A name other than blanks and terms that read as days or as nothing.
    [[nodiscard]] bool canSave() const;
    /// Why Save waits on what was typed: terms that read neither as days nor as nothing; none
    /// otherwise (a name not typed yet is no fault).
    [[nodiscard]] std::optional<QString> problem() const;
    /// The word after the terms field ("days"), in the form the interface language
    /// gives the days typed ("٦٠ يومًا", "٣ أيام"); while nothing or no number is typed, the
    /// form of the 30 days the field suggests.
    [[nodiscard]] QString termsUnit() const;
    /// The contact Save stores: the name trimmed of spaces and tabs, the typed terms (none when
    /// empty or blank); none while Save is disabled.
    [[nodiscard]] std::optional<Contact> saved() const;
    /// The contact Save stores into `books`: a new one as `saved` gives it; an edited one as it
    /// is in the books now, by id, with only the fields the form changed since it opened taken
    /// from the form (a field the user left keeps what an agent may have written meanwhile).
    /// None while Save is disabled, and none for an edited contact no longer in the books: it is
    /// not made again.
    [[nodiscard]] std::optional<Contact> applied(const Workspace& books) const;
    /// An edited contact that is no longer in `books`.
    [[nodiscard]] bool removedSinceOpened(const Workspace& books) const;

    /// The text of an optional field as a text field shows it.
    [[nodiscard]] static QString shown(const std::optional<std::string>& field);
    /// An optional field as typed: empty text stores none, any other text as it stands.
    [[nodiscard]] static std::optional<std::string> typed(const QString& text);

    friend bool operator==(const ContactForm&, const ContactForm&) = default;
};

/// The "Paper for this contact" panel of the editor.
namespace ContactPaper {

/// The look of new documents for the contact as edited: its currency (else the reporting one),
/// its usual brand, and the document language chosen in the editor (else the business's, else
/// the app's), so the panel follows the choice before it is saved. Without `look` (no paper
/// area), the app's own language and number style.
[[nodiscard]] PaperLook look(const Workspace& books, const Contact& contact, const DocumentPaperParts& parts);

/// The options of the document language: "Default · %@" (no value) with the default language's
/// name, then each language by its own name.
[[nodiscard]] std::vector<SelectOption<std::optional<std::string>>> languageOptions(const Workspace& books);

/// The info symbol's colour: tertiary while new documents are written as the app writes amounts
/// (its language, the reporting currency, the language's own separators), else the info colour.
[[nodiscard]] ColorRole infoRole(const PaperLook& look);
/// "New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed."
[[nodiscard]] QString sampleLine(const Contact& contact, const PaperLook& look);

/// The name of `language` in the app's language, else its own name.
[[nodiscard]] std::string languageName(AppLanguage language);

} // namespace ContactPaper

} // namespace kelvo
