#include <QString>

#include <gtest/gtest.h>

#include "app/views/kit/model/SpokenText.h"

namespace kelvo {
namespace {

// What the tree is given for a drawn text: its words, without the marks that only steer the
// drawing; a gap drawn wide is one plain space, and none is left at either end.
TEST(SpokenTextTest, PlainWordsKeepNoMarkThatOnlySteersTheDrawing) {
    const struct {
        const char16_t* drawn;
        const char16_t* said;
    } cases[] = {
        {u"\u2068Kelvo Studio\u2069\u2002·\u2002\u2068كلاسيكي\u2069", u"Kelvo Studio · كلاسيكي"},
        {u"\u2009ابحث بالاسم أو الرمز", u"ابحث بالاسم أو الرمز"},
        {u"\u200f\u2068Claude Code\u2069 غير مثبّت", u"Claude Code غير مثبّت"},
        {u"\u2066$1,234.56\u2069", u"$1,234.56"},
        {u"a\u200bb\u2060c\ufeff", u"abc"},
        {u"\u202aINV-0019\u202c", u"INV-0019"},
        // The spaces of a number's format are the number's own.
        {u"1\u202f234,56\u00a0€", u"1\u202f234,56\u00a0€"},
        {u"Payroll · Nov 2026", u"Payroll · Nov 2026"},
        {u"\u2002\u2009", u""},
    };
    for (const auto& [drawn, said] : cases) {
        const QString text = QString::fromUtf16(drawn);
        EXPECT_EQ(SpokenText::plain(text), QString::fromUtf16(said)) << text.toStdString();
    }
}

TEST(SpokenTextTest, JoinedPartsArePlainWords) {
    EXPECT_EQ(SpokenText::joined({QString::fromUtf16(u"\u20681010\u2069\u2002·\u2002\u2068بنك\u2069"), QStringLiteral("—"),
                                  QStringLiteral("$81,474.27")}),
              QString::fromUtf16(u"1010 · بنك, $81,474.27"));
}

} // namespace
} // namespace kelvo
