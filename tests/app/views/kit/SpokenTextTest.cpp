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
        // The narrow space of a number's groups and of a time is the plain no-break space: the
        // figure and the time stay one word.
        {u"1\u202f234,56\u00a0€", u"1\u00a0234,56\u00a0€"},
        {u"10:30\u202fAM", u"10:30\u00a0AM"},
        {u"Payroll · Nov 2026", u"Payroll · Nov 2026"},
        {u"\u2002\u2009", u""},
    };
    for (const auto& [drawn, said] : cases) {
        const QString text = QString::fromUtf16(drawn);
        EXPECT_EQ(SpokenText::plain(text), QString::fromUtf16(said)) << text.toStdString();
    }
}

// A text a screen reader walks by offsets: each offset of the words told stands for the place of
// the same character in the text drawn, and each place drawn for the first character told at or
// after it (a mark left out stands for the character after it).
TEST(SpokenTextTest, PlainWordsKeepTheirPlacesInTheTextDrawn) {
    const QString drawn = QString::fromUtf16(u"\u2009\u2068Kelvo\u2069\u2002·\u2002\u2068حديث\u2069");
    const SpokenText::Plain said = SpokenText::plainWithPlaces(drawn);
    EXPECT_EQ(said.text, SpokenText::plain(drawn));
    ASSERT_EQ(said.text, QString::fromUtf16(u"Kelvo · حديث"));
    for (qsizetype at = 0; at < said.text.size(); ++at) {
        const qsizetype place = said.inText(at);
        EXPECT_EQ(said.text[at] == QLatin1Char(' ') ? QChar(0x2002) : said.text[at], drawn[place]) << at;
        EXPECT_EQ(said.inPlain(place), at);
    }
    // The marks before a word stand for its first letter; the end for the end.
    EXPECT_EQ(said.inPlain(0), 0);
    EXPECT_EQ(said.inPlain(1), 0);
    EXPECT_EQ(said.inText(said.text.size()), drawn.size() - 1);
    EXPECT_EQ(said.inPlain(drawn.size()), said.text.size());
    const SpokenText::Plain none = SpokenText::plainWithPlaces(QString::fromUtf16(u"\u2068\u2069"));
    EXPECT_TRUE(none.text.isEmpty());
    EXPECT_EQ(none.inText(0), 2);
    EXPECT_EQ(none.inPlain(1), 0);
}

TEST(SpokenTextTest, JoinedPartsArePlainWords) {
    EXPECT_EQ(SpokenText::joined({QString::fromUtf16(u"\u20681010\u2069\u2002·\u2002\u2068بنك\u2069"), QStringLiteral("—"),
                                  QStringLiteral("$81,474.27")}),
              QString::fromUtf16(u"1010 · بنك, $81,474.27"));
}

} // namespace
} // namespace kelvo
