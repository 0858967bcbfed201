/*
 * Checks the contact search and the JSON form of a contact. The search takes a trimmed query as
 * text, or as digits when it looks like a number; the coding part watches the archived flag, whose
 * key differs from its field name.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/Contact.h"

namespace kelvo {
namespace {

// The parse result is used unchecked, so this text has to stay a valid UUID.
const Uuid contactId = *Uuid::parse("5EED0000-0000-4000-8000-000000000064");

Contact muller() {
    Contact contact(contactId, "Müller GmbH", Contact::Kind::vendor);
    contact.phone = "+1 555 01 23";
    contact.taxID = "DE 123 456 789";
    contact.email = "info@mueller.example";
    return contact;
}

TEST(ContactTest, MatchesByTextIgnoringCaseAndDiacriticsOrByPhoneDigits) {
    struct Case {
        const char* query;
        bool matches;
    };
    // The phone's digits are 15550123, so "(555) 01-23" is found once its separators are dropped.
    // "12.345" is found in the tax ID in the same way. A letter or a slash rules out the digit
    // search, and "50" is too short for it although the digits contain it.
    const Case cases[] = {
        {"", true},          {" \t ", true},        {"muller", true},   {"MÜLLER", true},     {"  gmbh ", true},
        {"INFO@", true},     {"(555) 01-23", true}, {"12.345", true},   {"555-0123x", false}, {"50", false},
        {"5550123/", false}, {"999", false},        {"Schmidt", false}, {"EUR", false},
    };
    const Contact contact = muller();
    for (const Case& c : cases) {
        EXPECT_EQ(contact.matches(c.query), c.matches) << '"' << c.query << '"';
    }
    Contact shortPhone(contactId, "Shop", Contact::Kind::customer);
    shortPhone.phone = "+44 1234";
    EXPECT_TRUE(shortPhone.matches("12")) << "a substring of the phone text";
    EXPECT_FALSE(Contact(contactId, "Shop", Contact::Kind::customer).matches("555 01"));
}

TEST(ContactTest, CodesArchivedFlagAndLeavesOutUnsetFields) {
    const Contact plain(contactId, "Shop", Contact::Kind::both);
    EXPECT_EQ(encodeJson(plain),
              R"({"archived":false,"id":"5EED0000-0000-4000-8000-000000000064","kind":"both","name":"Shop"})");
    Contact full = muller();
    full.currency = CurrencyCode::eur();
    full.documentLanguage = "de";
    full.address = "Straße 1";
    full.contactPerson = "Anna";
    full.paymentTermsDays = 30;
    full.isArchived = true;
    EXPECT_EQ(decodeJson<Contact>(encodeJson(full)), full);

    // A null email reads as unset, and the id is accepted in lower case.
    const Contact read = decodeJson<Contact>(
        R"({"id":"5eed0000-0000-4000-8000-000000000064","name":"Shop","kind":"vendor","email":null,"isArchived":true})");
    EXPECT_FALSE(read.isArchived) << "the flag is read only from \"archived\"";
    EXPECT_FALSE(read.email);
    EXPECT_EQ(read.kind, Contact::Kind::vendor);
    EXPECT_THROW(
        (void)decodeJson<Contact>(R"({"id":"5EED0000-0000-4000-8000-000000000064","name":"S","kind":"Vendor"})"),
        DecodingError);
    EXPECT_THROW((void)decodeJson<Contact>(R"({"id":"5EED0000-0000-4000-8000-000000000064","name":"S"})"),
                 DecodingError);
}

} // namespace
} // namespace kelvo
