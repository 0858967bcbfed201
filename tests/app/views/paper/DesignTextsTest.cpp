/*
 * Checks the wording and controls used when styling a document: number examples, title
 * suggestions, custom titles, the colour picker and the growing text field. The text tests call
 * plain functions and compare strings, while the two control tests set props on a widget and read
 * back what it shows. The colour picker test also acts as the picker's owner, collecting what it
 * reports without handing the new value back.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/l10n/L10n.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/pickers/BrandColorPicker.h"
#include "app/views/paper/model/DesignTexts.h"
#include "core/worktools/BrandBook.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// The style's separators win over the language's: German would write 1.234,56, yet the fixed style
// gives 1,234.56. Rupiah examples drop the decimals and use whole numbers instead. Only the figure
// is searched for, so the words around it are free to change.
TEST(DesignTexts, ExamplesFollowTheCurrencysDecimals) {
    InvoiceStyle fixed;
    fixed.separators = Separators::commaDot;
    fixed.currencyDisplay = CurrencyDisplay::code;
    EXPECT_NE(DesignTexts::written(AppLanguage::de, CurrencyCode::usd(), fixed).find("1,234.56"), std::string::npos);
    EXPECT_NE(DesignTexts::written(AppLanguage::de, CurrencyCode::idr(), fixed).find("1,234,567"), std::string::npos);
    EXPECT_NE(DesignTexts::written(AppLanguage::de, CurrencyCode::idr(), fixed).find("IDR"), std::string::npos);
    EXPECT_NE(DesignTexts::example(AppLanguage::en, Separators::dotComma, CurrencyDisplay::symbol, CurrencyCode::usd())
                  .find("1.234,50"),
              std::string::npos);
    EXPECT_NE(DesignTexts::example(AppLanguage::en, Separators::commaDot, CurrencyDisplay::symbol, CurrencyCode::idr())
                  .find("24,300,000"),
              std::string::npos);
}

TEST(DesignTexts, TitleSuggestionsPutTheStandardWordFirstWithoutRepeats) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    using S = DesignTexts::TitleSuggestion;
    EXPECT_EQ(DesignTexts::titleSuggestions(Title::invoice, "en"),
              (std::vector<S>{{"Invoice", true}, {"Tax invoice", false}}));
    EXPECT_EQ(DesignTexts::titleSuggestions(Title::creditNote, "en"), (std::vector<S>{{"Credit note", true}}));
    // A code that names no language gives the English words.
    EXPECT_EQ(DesignTexts::standardTitle(Title::quote, ""), "Quote");

    // The Indonesian word is read rather than written out, because it may equal one of the other
    // suggestions. The expected list then leaves that one out: if it were "Tagihan", "Invoice" and
    // "Tax invoice" would remain.
    const std::string standard = DesignTexts::standardTitle(Title::invoice, "id");
    const std::vector<S> indonesian = DesignTexts::titleSuggestions(Title::invoice, "id");
    ASSERT_FALSE(indonesian.empty());
    EXPECT_EQ(indonesian.front(), (S{standard, true}));
    std::vector<std::string> rest;
    for (std::size_t at = 1; at < indonesian.size(); ++at) rest.push_back(indonesian[at].text);
    std::vector<std::string> expected;
    for (const char* text : {"Invoice", "Tagihan", "Tax invoice"})
        if (text != standard) expected.push_back(text);
    EXPECT_EQ(rest, expected);
}

TEST(DesignTexts, ABlankTitleIsRemovedAndTheStandardWordComesBack) {
    InvoiceStyle style;
    // Surrounding blanks and the line break are trimmed before the title is stored, and a title
    // set for English leaves French without one.
    setTitle(style, Title::invoice, "en", std::string("  Tax invoice \n"));
    EXPECT_EQ(DesignTexts::customTitle(style, Title::invoice, "en"), "Tax invoice");
    EXPECT_EQ(DesignTexts::customTitle(style, Title::invoice, "fr"), "");
    setTitle(style, Title::invoice, "en", std::string("   "));
    EXPECT_EQ(DesignTexts::customTitle(style, Title::invoice, "en"), "");
    EXPECT_EQ(style, InvoiceStyle{}) << "no title left leaves the style empty";
}

TEST(BrandColorPicker, ATypedColourIsNormalisedOrPutBack) {
    BrandColorPicker picker;
    std::vector<std::optional<std::string>> picked;
    picker.onChange = [&](const std::optional<std::string>& hex) { picked.push_back(hex); };
    picker.setProps({std::string("#6D7CF0"), {}});
    EXPECT_EQ(picker.field()->text(), QStringLiteral("#6D7CF0"));

    // Blanks are trimmed, the missing # is added and the letters are raised, giving #E8684A. The
    // count of one also shows that `setProps` and `setText` report nothing by themselves.
    picker.field()->setText(QStringLiteral(" e8684a\t"));
    picker.commit();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.back(), "#E8684A");

    // The field goes back to #6D7CF0, not to the #E8684A just picked, because the props still hold
    // the first colour. The refused texts are too short, not hexadecimal, a colour name and empty.
    for (const char* refused : {"12345", "#12345G", "teal", ""}) {
        picker.field()->setText(QString::fromUtf8(refused));
        picker.commit();
        EXPECT_EQ(picker.field()->text(), QStringLiteral("#6D7CF0")) << refused;
    }
    EXPECT_EQ(picked.size(), 1u);
    // With no colour in the props, an empty field has nothing to be put back to and stays empty.
    picker.setProps({std::nullopt, {}});
    picker.field()->setText(QString());
    picker.commit();
    EXPECT_EQ(picker.field()->text(), QString());
}

TEST(GrowingTextField, AFooterFieldStandsTwoLinesHighWhileItsTextIsShort) {
    GrowingTextField field;
    // The two calls differ only in the last value, the fewest lines to show: with 2 the short text
    // stands two lines high, without it one.
    field.setProps({QStringLiteral("Thanks"), QString(), 4, true, 2});
    EXPECT_EQ(field.shownLines(), 2);
    field.setProps({QStringLiteral("Thanks"), QString(), 4, true});
    EXPECT_EQ(field.shownLines(), 1);
}

} // namespace
} // namespace kelvo
