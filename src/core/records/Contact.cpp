/*
 * Defines the JSON form of a contact and the search over contacts. A query is trimmed, folded and
 * looked for as a substring in the name and five optional fields. Only if that fails are its bare
 * digits compared with those of the phone and tax id, so that differing punctuation does not hide
 * a number.
 */
#include "core/records/Contact.h"
#include "core/base/IcuText.h"
#include "core/base/UnicodeText.h"

#include <array>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kelvo {

constexpr auto Contact::jsonFields() {
    using C = Contact;
    return jsonFieldList(jsonRequired<&C::id>("id"), jsonRequired<&C::name>("name"), jsonRequired<&C::kind>("kind"),
                         jsonDefaulted<&C::email>("email"), jsonDefaulted<&C::currency>("currency"),
                         jsonDefaulted<&C::documentLanguage>("documentLanguage"), jsonDefaulted<&C::phone>("phone"),
                         jsonDefaulted<&C::address>("address"), jsonDefaulted<&C::taxID>("taxID"),
                         jsonDefaulted<&C::contactPerson>("contactPerson"),
                         jsonDefaulted<&C::paymentTermsDays>("paymentTermsDays"),
                         jsonDefaulted<&C::isArchived>("archived"));
}

namespace {

// Text folded for searching: decomposed, combining marks dropped, case folded, so "MÜLLER"
// and "muller" compare equal.
icu::UnicodeString searchForm(std::string_view text) {
    return icu::UnicodeString::fromUTF8(UnicodeText::folded(text, true));
}

// Wider than 0 to 9: any character with a Unicode numeric value counts, such as a fraction sign.
bool isNumber(UChar32 c) { return u_getNumericValue(c) != U_NO_NUMERIC_VALUE; }

// Keeps the numeric characters as they are, without converting between scripts, and steps by whole
// code points so that surrogate pairs stay intact.
icu::UnicodeString digitsOf(const icu::UnicodeString& text) {
    icu::UnicodeString digits;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        if (isNumber(c)) {
            digits.append(c);
        }
        i += U16_LENGTH(c);
    }
    return digits;
}

// Trims spaces, tabs and the other Unicode space separators, but not line breaks.
icu::UnicodeString trimmedBlanks(const icu::UnicodeString& text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && u_isblank(text.char32At(start))) {
        start += U16_LENGTH(text.char32At(start));
    }
    while (end > start) {
        // Steps back one whole code point, since end - 1 could land in the middle of a surrogate
        // pair. For all-blank text start has already reached end, and the result is empty.
        const int32_t last = text.moveIndex32(end, -1);
        if (!u_isblank(text.char32At(last))) {
            break;
        }
        end = last;
    }
    return icu::UnicodeString(text, start, end - start);
}

} // namespace

Contact::Contact(Uuid id, std::string name, Kind kind, std::optional<std::string> email,
                 std::optional<CurrencyCode> currency, std::optional<std::string> documentLanguage)
    : id(id),
      name(std::move(name)),
      kind(kind),
      email(std::move(email)),
      currency(std::move(currency)),
      documentLanguage(std::move(documentLanguage)) {}

bool Contact::matches(std::string_view query) const {
    const icu::UnicodeString trimmed =
        trimmedBlanks(icu::UnicodeString::fromUTF8(icu::StringPiece(query.data(), static_cast<int32_t>(query.size()))));
    if (trimmed.isEmpty()) {
        return true;
    }
    const icu::UnicodeString needle = searchForm(toUtf8(trimmed));
    const std::array<const std::optional<std::string>*, 5> optionalFields{&email, &phone, &address, &taxID,
                                                                          &contactPerson};
    if (searchForm(name).indexOf(needle) >= 0) {
        return true;
    }
    for (const auto* field : optionalFields) {
        if (*field && searchForm(**field).indexOf(needle) >= 0) {
            return true;
        }
    }

    // For example, "(555) 12" is no substring of "+1 555-123", but its digits 55512 occur in
    // 1555123, so the contact matches.
    const icu::UnicodeString queryDigits = digitsOf(trimmed);
    if (queryDigits.countChar32() < 3) {
        return false;
    }
    static constexpr std::u16string_view phoneMarks = u" -+().";
    // One character that is neither numeric nor a phone mark rules out the digit comparison, so
    // "INV 123" does not find a phone number containing 123.
    for (int32_t i = 0; i < trimmed.length();) {
        const UChar32 c = trimmed.char32At(i);
        // The range test must come before the cast, which would cut U+1002B down to U+002B, the
        // plus sign.
        if (!isNumber(c) && (c > 0xFFFF || phoneMarks.find(static_cast<char16_t>(c)) == std::u16string_view::npos)) {
            return false;
        }
        i += U16_LENGTH(c);
    }
    for (const auto* field : {&phone, &taxID}) {
        if (*field && digitsOf(icu::UnicodeString::fromUTF8(**field)).indexOf(queryDigits) >= 0) {
            return true;
        }
    }
    return false;
}

template struct RecordCoding<Contact>;

} // namespace kelvo
