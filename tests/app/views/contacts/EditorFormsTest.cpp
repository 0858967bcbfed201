/*
 * Checks the state behind the contact and tax code editors without any window: a form is opened
 * from a stored record or from nothing, its fields are set as a user would type them, and the test
 * reads whether it can be saved and what it would store. Saving has two paths here: saved() builds
 * the record from the form alone, while applied() lays the user's changes over the record the
 * books hold at that moment. Other tests cover the texts around the forms, such as titles, usage
 * counts, filing deadlines and the sample line of a contact's paper. Texts are compared in English
 * unless a ScopedLanguage is alive.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/contacts/model/ContactForm.h"
#include "app/views/contacts/model/TaxCodeForm.h"
#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"
#include "core/records/Journal.h"
#include "support/ScopedLanguage.h"
#include "views/contacts/ContactsTestBooks.h"

namespace kelvo::editor_forms_test {
namespace {

using namespace test;

// The two locales differ in their decimal sign, which decides how a typed rate is read: "7.125" in
// English and "7,125" in German are the same number.
const Locale english("en_US");
const Locale german("de_DE");

TEST(ContactFormTerms, TypedTermsDecideSaveAndTheDaysStored) {
    struct Case {
        const char* typed;
        bool saves;
        std::optional<std::int64_t> days;
    };
    // Empty or blank terms are valid and store no days, which is not the same as "0", stored as
    // zero days. Spaces around a number are dropped, but a sign, a fraction or a trailing word is
    // refused. The last row has twenty digits, more than a signed 64-bit integer holds, so it must
    // be refused and not wrapped or cut.
    for (const Case& c : {Case{"30", true, 30}, Case{"0", true, 0}, Case{"", true, std::nullopt},
                          Case{"   ", true, std::nullopt}, Case{" 45 ", true, 45}, Case{"-5", false, std::nullopt},
                          Case{"2.5", false, std::nullopt}, Case{"30 days", false, std::nullopt},
                          Case{"abc", false, std::nullopt}, Case{"99999999999999999999", false, std::nullopt}}) {
        ContactForm form = ContactForm::open(std::nullopt);
        // A valid name is needed in each round. Without it the form could not be saved whatever
        // the terms, and the rows that expect a refusal would pass for the wrong reason.
        form.contact.name = "Acme";
        form.terms = c.typed;
        EXPECT_EQ(form.canSave(), c.saves) << c.typed;
        // The name is there: terms that keep Save off are the problem the footer names.
        EXPECT_EQ(form.problem().has_value(), !c.saves) << c.typed;
        // saved() is dereferenced only for rows that can be saved; on the others it may be empty,
        // and reading through an empty optional is undefined.
        if (c.saves) {
            EXPECT_EQ(form.saved()->paymentTermsDays, c.days) << c.typed;
        }
    }
}

// The word after the terms field agrees with the days typed, as the language counts them; while
// nothing or no number is typed it agrees with the 30 days the field suggests.
TEST(ContactFormTerms, TheUnitAfterTheFieldTakesTheFormOfTheDaysTyped) {
    struct Case {
        AppLanguage language;
        const char* typed;
        const char* unit;
    };
    // The Arabic rows cover different plural forms: 5, 60 and 100 each take another word. The
    // empty field gives the same word as 60 because it counts as the suggested 30, and "x" gives
    // the English plural for the same reason.
    const Case cases[] = {
        {AppLanguage::ar, "60", "يومًا"}, {AppLanguage::ar, "5", "أيام"},
        {AppLanguage::ar, "", "يومًا"},   {AppLanguage::ar, "100", "يوم"},
        {AppLanguage::en, "1", "day"},    {AppLanguage::en, "60", "days"},
        {AppLanguage::en, "x", "days"},   {AppLanguage::de, "1", "Tag"},
        {AppLanguage::de, "14", "Tagen"},
    };
    for (const Case& c : cases) {
        // The text is made inside a lambda so that the language is set back as soon as it is
        // returned, before the check runs and before the next row picks its own language.
        const QString unit = [&] {
            const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
            ContactForm form = ContactForm::open(std::nullopt);
            form.terms = c.typed;
            return form.termsUnit();
        }();
        // The unit may carry invisible direction marks in a right-to-left language, so they are
        // taken off before the plain words are compared.
        EXPECT_EQ(BidiText::unwrapped(unit).toStdString(), c.unit) << c.typed;
    }
}

TEST(ContactFormName, BlankNamesCannotBeSavedAndNamesAreSavedTrimmed) {
    ContactForm form = ContactForm::open(std::nullopt);
    EXPECT_TRUE(form.isNew);
    EXPECT_EQ(form.contact.kind, Contact::Kind::customer);
    // A new contact has its id from the moment the form opens, before anything is saved.
    EXPECT_FALSE(form.contact.id.isNil());
    EXPECT_EQ(form.title(), QStringLiteral("New contact"));
    // A tab counts as blank just as spaces do, and saved() has to agree with canSave() by
    // returning nothing.
    form.contact.name = " \t ";
    EXPECT_FALSE(form.canSave());
    EXPECT_FALSE(form.saved());
    form.contact.name = "  Acme Robotics\t";
    ASSERT_TRUE(form.saved());
    EXPECT_EQ(form.saved()->name, "Acme Robotics");
}

TEST(ContactFormFields, StoredTermsShowAndEmptyFieldsStoreNothing) {
    Contact stored(id(3), "Acme", Contact::Kind::vendor, std::string("a@b.example"));
    stored.paymentTermsDays = 45;
    ContactForm form = ContactForm::open(stored);
    EXPECT_FALSE(form.isNew);
    EXPECT_EQ(form.terms, "45");
    EXPECT_EQ(form.title(), QStringLiteral("Edit Acme"));
    // The title follows the name as it stands in the form, not the stored one.
    form.contact.name = "Acme Two";
    EXPECT_EQ(form.title(), QStringLiteral("Edit Acme Two"));
    form.terms.clear();
    // An empty text becomes no value at all, so clearing the field removes the stored address.
    // typed() does not trim, though: two spaces come back as two spaces, as checked below.
    form.contact.email = ContactForm::typed(QString());
    const std::optional<Contact> saved = form.saved();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->paymentTermsDays);
    EXPECT_FALSE(saved->email);
    EXPECT_EQ(ContactForm::typed(QStringLiteral("  ")), std::optional<std::string>("  "));
    EXPECT_EQ(ContactForm::shown(std::nullopt), QString());
}

// A save applies the fields the form changed to the contact as the books hold it now: a field
// the user left keeps what another writer stored meanwhile; a contact gone is not made again.
TEST(ContactFormApplied, OnlyTheChangedFieldsOntoTheContactAsItIsNow) {
    ContactsShop shop;
    ContactForm form = ContactForm::open(shop.customer);
    form.contact.phone = "+1 555";
    form.terms = "21";
    // The other writer starts from the same stored contact and changes three things: the email and
    // the archived flag, which the form leaves alone, and the phone, which the form changed too.
    // On the phone both sides collide, and the user's value must win.
    Contact agent = shop.customer;
    agent.email = "agent@acme.example";
    agent.phone = "+1 000";
    agent.isArchived = true;
    // The store has to come after the form was opened, since applied() tells the user's changes
    // from the rest by what the form was opened with.
    shop.store(agent);
    const std::optional<Contact> applied = form.applied(shop.books);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->phone, std::optional<std::string>("+1 555")) << "changed by the user";
    EXPECT_EQ(applied->paymentTermsDays, 21);
    EXPECT_EQ(applied->email, std::optional<std::string>("agent@acme.example")) << "left by the user";
    EXPECT_TRUE(applied->isArchived);
    EXPECT_EQ(applied->name, shop.customer.name);
    EXPECT_FALSE(form.removedSinceOpened(shop.books));

    // A new contact is not in the books either, yet applied() returns it. Only a contact that was
    // opened from the books and has since gone is refused.
    ContactForm fresh = ContactForm::open(std::nullopt);
    fresh.contact.name = " New one ";
    ASSERT_TRUE(fresh.applied(shop.books));
    EXPECT_EQ(fresh.applied(shop.books)->name, "New one");
    fresh.contact.name = " ";
    EXPECT_FALSE(fresh.applied(shop.books)) << "Save is off";

    // Emptying the list stands for the contact being deleted while its form is open.
    shop.books.contacts = RecordList<Contact>();
    EXPECT_FALSE(form.applied(shop.books));
    EXPECT_TRUE(form.removedSinceOpened(shop.books));
}

TEST(ContactPaperLine, SpeaksOfThisContactWhileBlankAndMarksAnotherCurrency) {
    ContactsShop shop;
    Contact contact(id(9), " ", Contact::Kind::customer);
    PaperLook look = ContactPaper::look(shop.books, contact, DocumentPaperParts{});
    EXPECT_EQ(look.currency, CurrencyCode::usd());
    EXPECT_EQ(ContactPaper::infoRole(look), ColorRole::textTertiary);
    EXPECT_TRUE(ContactPaper::sampleLine(contact, look).startsWith(QStringLiteral("New invoices for this contact start in "
                                                                                  "English and USD, written $1,234.56.")));
    // The look is worked out again after each change to the contact, because sampleLine() and
    // infoRole() take it as an argument and would otherwise describe the earlier currency or
    // language.
    contact.name = "Acme";
    contact.currency = CurrencyCode::eur();
    look = ContactPaper::look(shop.books, contact, DocumentPaperParts{});
    EXPECT_EQ(ContactPaper::infoRole(look), ColorRole::info);
    EXPECT_TRUE(ContactPaper::sampleLine(contact, look).contains(QStringLiteral("Acme start in English and EUR")));
    // The currency goes back to the default first, so the language alone must be what turns the
    // line to the info colour.
    contact.currency.reset();
    contact.documentLanguage = "fr";
    look = ContactPaper::look(shop.books, contact, DocumentPaperParts{});
    EXPECT_EQ(look.language, AppLanguage::fr);
    EXPECT_EQ(ContactPaper::infoRole(look), ColorRole::info);
    EXPECT_TRUE(ContactPaper::sampleLine(contact, look).contains(QStringLiteral("start in French")));
}

TEST(ContactPaperLine, KeepsALatinNameCodeAndAmountInOnePieceRightToLeft) {
    ContactsShop shop;
    Contact contact(id(9), "Acme Robotics", Contact::Kind::customer);
    const PaperLook look = ContactPaper::look(shop.books, contact, DocumentPaperParts{});
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const QString line = ContactPaper::sampleLine(contact, look);
        const QString title = ContactForm::open(contact).title();
        // U+2068 opens an isolate whose direction comes from its first strong letter, which suits
        // a name in an unknown script. U+2066 forces left to right, for the code and the amount,
        // and U+2069 closes either. Without them the Latin pieces could be reordered within the
        // Arabic sentence.
        EXPECT_TRUE(line.contains(QStringLiteral("\u2068Acme Robotics\u2069"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("\u2066USD\u2069"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("\u2066$1,234.56\u2069"))) << line.toStdString();
        EXPECT_TRUE(title.contains(QStringLiteral("\u2068Acme Robotics\u2069"))) << title.toStdString();
    }
    // Left to right, nothing is added.
    EXPECT_EQ(ContactForm::open(contact).title(), QStringLiteral("Edit Acme Robotics"));
}

TEST(ContactPaperLanguages, DefaultOptionNamesTheBusinessLanguageThenEveryLanguage) {
    ContactsShop shop;
    auto options = ContactPaper::languageOptions(shop.books);
    // Ten options are the default plus nine languages. The default carries no value, so a contact
    // that picks it follows the business language, even when that changes later.
    ASSERT_EQ(options.size(), 10u);
    EXPECT_EQ(options[0].label, "Default · English");
    EXPECT_FALSE(options[0].value);
    EXPECT_EQ(options[1].value, std::optional<std::string>("en"));
    shop.books.profile.documentLanguage = "de";
    EXPECT_EQ(ContactPaper::languageOptions(shop.books)[0].label, "Default · Deutsch");
}

TEST(TaxCodeFormRate, StoredRateShowsEveryDigitAndStaysUnlessRetyped) {
    TaxCode stored;
    stored.id = id(5);
    stored.code = "VAT-11";
    stored.name = "Value added tax";
    // Rates are stored as fractions and shown as percentages: 0.07125 is shown as 7.125, with no
    // digit rounded away.
    stored.rate = dec("0.07125");
    TaxCodeForm form = TaxCodeForm::open(stored, english);
    EXPECT_EQ(form.rateText, "7.125");
    EXPECT_FALSE(form.hasChanges());
    // An unchanged form cannot be saved, and typing the same text again is no change.
    EXPECT_FALSE(form.canSave(Workspace(), english));
    form.rateText = "7.125"; // typed again exactly as shown
    EXPECT_FALSE(form.canSave(Workspace(), english));
    // A new name makes the form savable, and the rate must come through with its stored digits
    // untouched.
    form.code.name = "VAT";
    ASSERT_TRUE(form.canSave(Workspace(), english));
    EXPECT_EQ(form.saved(english)->rate.toString(), "0.07125");
    form.rateText = "21";
    EXPECT_EQ(form.saved(english)->rate, dec("0.21"));
    form.rateText = "abc";
    EXPECT_FALSE(form.canSave(Workspace(), english));
    EXPECT_FALSE(form.saved(english));

    TaxCodeForm comma = TaxCodeForm::open(std::nullopt, german);
    comma.code.code = "MwSt";
    comma.code.name = "Umsatzsteuer";
    comma.rateText = "7,125";
    ASSERT_TRUE(comma.canSave(Workspace(), german));
    EXPECT_EQ(comma.saved(german)->rate, dec("0.07125"));
}

// A new code's rate opens empty (the field's placeholder shows 0) and saves as 0 untouched; the
// rate typed is the rate stored.
TEST(TaxCodeFormNew, StartsEmptyAtZeroAndNeedsACodeAndNameAsTyped) {
    TaxCodeForm form = TaxCodeForm::open(std::nullopt, english);
    EXPECT_EQ(form.rateText, "");
    EXPECT_EQ(form.title(), QStringLiteral("New tax code"));
    EXPECT_TRUE(form.subtitle(0).startsWith(QStringLiteral("Use the rates")));
    form.code.code = " ";
    EXPECT_FALSE(form.canSave(Workspace(), english));
    // The code is still a single space here, and adding a name is enough to save: unlike a
    // contact's name, the code is taken as typed.
    form.code.name = "n";
    EXPECT_TRUE(form.canSave(Workspace(), english));
    EXPECT_EQ(form.saved(english)->rate, Decimal(0));
    form.rateText = "7";
    EXPECT_EQ(form.saved(english)->rate, dec("0.07"));
}

// The refusal shows in place and keeps Save off; a stored code keeps what it already holds.
TEST(TaxCodeFormRefusal, ACodeInUseOrARateOutside0To100IsRefusedWithASentence) {
    ContactsShop shop;
    TaxCode old = shop.vat;
    old.id = id(9);
    // A fraction of 1.5 is 150 percent, outside the allowed range. This copy also keeps the code
    // of shop.vat under another id, so the books now hold the same code twice.
    old.rate = dec("1.5"); // saved before rates were checked
    shop.books.taxCodes.append(old);
    // The bounds 0 and 100 are themselves allowed. Codes are compared without regard to case, but
    // the sentence repeats the code as the user typed it. Rows opened from a stored record pass
    // with their own code, although the other record holds it too, and 150 percent passes until it
    // is retyped as 151.
    const struct {
        const char* name;
        std::optional<TaxCode> opened;
        const char* code;
        const char* rate;
        std::optional<const char*> refusal;
    } cases[] = {
        {"a new code", std::nullopt, "GST", "15", std::nullopt},
        {"a code in use", std::nullopt, "VAT", "15", "Tax code VAT is already used."},
        {"in other letters", std::nullopt, "vat", "15", "Tax code vat is already used."},
        {"rate 100", std::nullopt, "GST", "100", std::nullopt},
        {"rate 0", std::nullopt, "GST", "0", std::nullopt},
        {"rate 150", std::nullopt, "GST", "150", "A tax rate must be between 0 and 100 percent."},
        {"a negative rate", std::nullopt, "GST", "-5", "A tax rate must be between 0 and 100 percent."},
        {"the code itself", shop.vat, "VAT", "21", std::nullopt},
        {"a stored 150 % kept", old, "VAT", "150", std::nullopt},
        {"a stored 150 % retyped", old, "VAT", "151", "A tax rate must be between 0 and 100 percent."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaxCodeForm form = TaxCodeForm::open(c.opened, english);
        form.code.code = c.code;
        // The name also gives the form something to save: in the row that keeps 150 percent,
        // neither the code nor the rate differs from what is stored, and without a change Save
        // would stay off.
        form.code.name = "Goods and services tax";
        form.rateText = c.rate;
        const std::optional<QString> refusal = form.refusal(shop.books, english);
        // Both sides are turned into optional strings so that the words are compared, not the
        // addresses of two C strings, and so that no refusal equals no refusal.
        EXPECT_EQ(refusal ? std::optional(refusal->toStdString()) : std::nullopt,
                  c.refusal ? std::optional<std::string>(*c.refusal) : std::nullopt);
        EXPECT_EQ(form.canSave(shop.books, english), !c.refusal);
    }
}

// The same for a tax code: the rate the user retyped onto the code as it is now, the name an
// agent gave it meanwhile kept; an untouched rate keeps the stored fraction; a code gone is not
// made again.
TEST(TaxCodeFormApplied, OnlyTheChangedFieldsOntoTheCodeAsItIsNow) {
    ContactsShop shop;
    TaxCodeForm form = TaxCodeForm::open(shop.vat, english);
    form.rateText = "12.5";
    TaxCode agent = shop.vat;
    agent.name = "Renamed by an agent";
    agent.kind = TaxCode::Kind::purchase;
    // Index 0 relies on the shop's VAT code being the first in its list.
    shop.books.taxCodes.replace(0, agent);
    const std::optional<TaxCode> applied = form.applied(shop.books, english);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->rate, dec("0.125"));
    EXPECT_EQ(applied->name, "Renamed by an agent");
    EXPECT_EQ(applied->kind, TaxCode::Kind::purchase);
    EXPECT_EQ(applied->code, shop.vat.code);

    // This form is opened with the shop's original rate, and the books then move to 0.07125. As
    // the rate was not typed, the result must carry the books' new rate and not the one the form
    // was opened with.
    TaxCodeForm untouched = TaxCodeForm::open(shop.vat, english);
    untouched.code.code = "VAT-A";
    agent.rate = dec("0.07125");
    shop.books.taxCodes.replace(0, agent);
    ASSERT_TRUE(untouched.applied(shop.books, english));
    EXPECT_EQ(untouched.applied(shop.books, english)->rate, dec("0.07125"));
    EXPECT_EQ(untouched.applied(shop.books, english)->code, "VAT-A");

    form.rateText = "x";
    EXPECT_FALSE(form.applied(shop.books, english)) << "no number";
    // The rate is made valid again before the list is emptied, so the missing code is the only
    // reason left for applied() to return nothing.
    form.rateText = "12.5";
    shop.books.taxCodes = RecordList<TaxCode>();
    EXPECT_FALSE(form.applied(shop.books, english));
    EXPECT_TRUE(form.removedSinceOpened(shop.books));
    // A form for a new code was never in the books, so it does not count as removed.
    EXPECT_FALSE(TaxCodeForm::open(std::nullopt, english).removedSinceOpened(shop.books));
}

TEST(TaxCodeFormUsage, CountsTheLinesOfPostedEntriesOnly) {
    ContactsShop shop;
    const Uuid posted = shop.entry(shop.customer.id, "2026-03-01", "Software", "Sales", "5");
    const Uuid draft = shop.entry(shop.customer.id, "2026-03-01", "Software", "Sales", "5", false, EntryStatus::draft);
    for (std::size_t at = 0; at < shop.books.entries.size(); ++at) {
        JournalEntry entry = shop.books.entries[at];
        if (entry.id != posted && entry.id != draft) continue;
        // Both entries get the tax code on their lines. The posted one has two, which gives the
        // expected 2; counting the draft as well would give more.
        for (JournalLine& line : entry.lines) line.taxCodeID = shop.vat.id;
        shop.books.entries.replace(at, entry);
    }
    EXPECT_EQ(TaxCodeTexts::usage(shop.books, shop.vat.id), 2);
    TaxCodeForm form = TaxCodeForm::open(shop.vat, english);
    // The subtitle uses the count it is handed and does not look at the books, so 1 and 0 can be
    // tried here although the books hold 2.
    EXPECT_EQ(form.subtitle(1), QStringLiteral("VAT · used on 1 line"));
    EXPECT_EQ(form.subtitle(0), QStringLiteral("VAT · used on 0 lines"));
    // Counted as the language counts: Arabic has its zero, its dual and its forms for 3 to 10 and 11 on.
    struct Case {
        std::int64_t usage;
        const char* used;
    };
    // One number for each form: 0 and 2 are written without a digit, 5 takes the form for 3 to 10,
    // and 20 the one for 11 on.
    for (const Case c : {Case{0, "غير مستخدم في أي بند"}, Case{2, "مستخدم في بندين"}, Case{5, "مستخدم في 5 بنود"},
                         Case{20, "مستخدم في 20 بندًا"}}) {
        const QString subtitle = [&] {
            const test::ScopedLanguage inArabic(AppLanguage::ar);
            return form.subtitle(c.usage);
        }();
        EXPECT_TRUE(subtitle.contains(QString::fromUtf8(c.used))) << subtitle.toStdString();
    }
}

TEST(TaxCodeFormSchedule, FrequenciesKeepTheDayAndMonthUntilTheScheduleGoes) {
    TaxCodeForm form = TaxCodeForm::open(std::nullopt, english);
    // With no schedule yet, the first choice creates one due on April 15.
    form.chooseFrequency(FilingSchedule::Every::yearly);
    ASSERT_TRUE(form.code.filing);
    EXPECT_EQ(form.code.filing->month, 4);
    EXPECT_EQ(form.code.filing->day, 15);
    EXPECT_EQ(TaxCodeTexts::calendarHint(*form.code.filing),
              QStringLiteral("The deadline (Apr 15 each year) shows on your Calendar."));
    form.chooseDay(20);
    form.chooseFrequency(FilingSchedule::Every::quarterly);
    EXPECT_EQ(form.code.filing->day, 20);
    // Choosing no frequency drops the whole schedule, and the day with it. The 3 picked next has
    // nowhere to go, so the monthly schedule made afterwards starts at 15 again, not at 3 or 20.
    form.chooseFrequency(std::nullopt);
    EXPECT_FALSE(form.code.filing);
    form.chooseDay(3); // nothing without a schedule
    form.chooseFrequency(FilingSchedule::Every::monthly);
    EXPECT_EQ(form.code.filing->day, 15);
}

TEST(TaxCodeHints, DaysAreWrittenAsOrdinalsAndLongDaysFitTheMonth) {
    // The values are frequency, day and month. The month shows only for a yearly schedule; the
    // monthly and quarterly sentences count the day from the end of the period.
    EXPECT_EQ(TaxCodeTexts::calendarHint({FilingSchedule::Every::monthly, 1, 4}),
              QStringLiteral("The deadline (the 1st after each month) shows on your Calendar."));
    EXPECT_EQ(TaxCodeTexts::calendarHint({FilingSchedule::Every::quarterly, 22, 4}),
              QStringLiteral("The deadline (the 22nd after each quarter) shows on your Calendar."));
    // February is given 28 days since the sentence speaks of each year, so 29, 30 and 31 all read
    // as Feb 28.
    for (int day : {29, 30, 31})
        EXPECT_EQ(TaxCodeTexts::calendarHint({FilingSchedule::Every::yearly, day, 2}),
                  QStringLiteral("The deadline (Feb 28 each year) shows on your Calendar."));
    // Stored oddities never fail.
    EXPECT_FALSE(TaxCodeTexts::calendarHint({FilingSchedule::Every::yearly, -3, 14}).isEmpty());
    // The first choice means no schedule, and its wording depends on the kind of tax code.
    EXPECT_EQ(TaxCodeTexts::frequencies(TaxCode::Kind::exempt)[0].label, "No return to file");
    EXPECT_EQ(TaxCodeTexts::frequencies(TaxCode::Kind::sales)[0].label, "Not tracked");
    EXPECT_EQ(TaxCodeTexts::months()[0].label, "January");
    // The lists start at index 0, so index 1 is the second day.
    EXPECT_EQ(TaxCodeTexts::days()[1].label, "2nd");
}

TEST(TaxCodeAccounts, OnlyLiabilitiesThatAreNoBankTakeTheTax) {
    ContactsShop shop;
    // The liability passes; a bank account and an income account are turned down.
    EXPECT_TRUE(TaxCodeTexts::postsTo(shop.account("Sales Tax Payable")));
    EXPECT_FALSE(TaxCodeTexts::postsTo(shop.account("Bank account")));
    EXPECT_FALSE(TaxCodeTexts::postsTo(shop.account("Sales")));
}

} // namespace
} // namespace kelvo::editor_forms_test
