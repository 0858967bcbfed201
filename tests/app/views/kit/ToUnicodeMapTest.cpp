/*
 * Checks ToUnicodeMap::corrected, which takes the text of a PDF's ToUnicode CMap and returns it
 * with look-alike characters replaced by the ones meant, or nullopt where nothing has to change.
 * Results are compared as whole text, so the frame, the glyph codes and the entries left alone
 * must come back byte for byte. An optional SameGlyph function supplies the font's own answer for
 * a look-alike, and the fixed equivalents serve where it has none.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/views/kit/model/ToUnicodeMap.h"

namespace kelvo {
namespace {

// A ToUnicode CMap as Qt's PDF writer frames it, around `entries` (its bfchar and bfrange
// sections).
std::string qtMap(const std::string& entries) {
    // Input and expected output go through this same frame, so a comparison also proves that the
    // frame is left untouched. The entries have to end in a line break, because endcmap is joined
    // straight on to them.
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\n"
           "endcodespacerange\n" +
           entries + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

TEST(ToUnicodeMapTest, GlyphsSharedWithALookAlikeReadAsTheCharacterMeant) {
    struct Case {
        const char* what;
        std::string entries;
        std::optional<std::string> corrected; // none: the map stands
    };
    // The code on the left of an entry is the glyph, the one on the right the character it reads
    // as. In the first case the list starts at glyph 0001, so 2F0A belongs to glyph 0002 and
    // becomes 5165, while 6536 is already an ordinary ideograph and stays. A range that starts at
    // 2F00 stands for 2F00, 2F01 and 2F02; their ideographs 4E00, 4E28 and 4E36 are not
    // consecutive, so only a list can hold them. The range from FEDF needs a list too, as both its
    // forms read as 0644.
    const Case cases[] = {
        {"Kangxi and supplement radicals in Qt's list form: 收入月日页门",
         "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0006> [<6536> <2F0A> <2F49> <2F47> <2EDA> <95E8> ]\nendbfrange\n",
         "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0006> [<6536> <5165> <6708> <65E5> <9875> <95E8> ]\nendbfrange\n"},
        {"one glyph of a bfchar",
         "2 beginbfchar\n<0003> <2F47>\n<0004> <0041>\nendbfchar\n",
         "2 beginbfchar\n<0003> <65E5>\n<0004> <0041>\nendbfchar\n"},
        {"a range that counts up through radicals becomes the list of its ideographs: 一丨丶",
         "1 beginbfrange\n<0010> <0012> <2F00>\nendbfrange\n",
         "1 beginbfrange\n<0010> <0012> [<4E00> <4E28> <4E36>]\nendbfrange\n"},
        {"a stroke whose ideograph lies beyond the first plane, as a surrogate pair",
         "1 beginbfchar\n<0004> <31C6>\nendbfchar\n",
         "1 beginbfchar\n<0004> <D840DCCC>\nendbfchar\n"},
        {"a radical among characters of several units (a ligature) and of a surrogate pair",
         "3 beginbfchar\n<0005> <00660066>\n<0006> <D840DCCC>\n<0007> <2F08>\nendbfchar\n",
         "3 beginbfchar\n<0005> <00660066>\n<0006> <D840DCCC>\n<0007> <4EBA>\nendbfchar\n"},
        {"in a CJK font (it paints kana) the hyphenation point is the katakana middle dot, and the "
         "em space and the division slash are the ideographic space and the full-width solidus",
         "4 beginbfchar\n<0001> <8ACB>\n<0002> <2027>\n<0003> <2003>\n<0004> <2215>\nendbfchar\n"
         "1 beginbfrange\n<0005> <0006> <30EB>\nendbfrange\n",
         "4 beginbfchar\n<0001> <8ACB>\n<0002> <30FB>\n<0003> <3000>\n<0004> <FF0F>\nendbfchar\n"
         "1 beginbfrange\n<0005> <0006> <30EB>\nendbfrange\n"},
        {"in a Latin font those symbols are themselves",
         "3 beginbfchar\n<0001> <0041>\n<0002> <2027>\n<0003> <2215>\nendbfchar\n", std::nullopt},
        {"Arabic shaped forms read as their letters, a lam-alef as its alef and lam in the order "
         "readers turn round: مرحبا, لا, لل",
         "6 beginbfchar\n<0001> <FEE3>\n<0002> <FEAE>\n<0003> <FEA3>\n<0004> <FE92>\n<0005> <FE8E>\n"
         "<0006> <FEFB>\nendbfchar\n1 beginbfrange\n<0007> <0008> <FEDF>\nendbfrange\n",
         "6 beginbfchar\n<0001> <0645>\n<0002> <0631>\n<0003> <062D>\n<0004> <0628>\n<0005> <0627>\n"
         "<0006> <06270644>\nendbfchar\n1 beginbfrange\n<0007> <0008> [<0644> <0644>]\nendbfrange\n"},
        {"the first and last shaped forms: hamza, and yeh's medial form", "2 beginbfchar\n<0001> <FE80>\n<0002> <FEF4>\nendbfchar\n",
         "2 beginbfchar\n<0001> <0621>\n<0002> <064A>\nendbfchar\n"},
        {"the ligatures of Presentation Forms-A read as their letters in the order painted: إلى and "
         "على's lam with alef maksura, الله; a letter with its hamza stays one letter",
         "4 beginbfchar\n<0001> <FC43>\n<0002> <FC86>\n<0003> <FDF2>\n<0004> <FE83>\nendbfchar\n",
         "4 beginbfchar\n<0001> <06490644>\n<0002> <06490644>\n<0003> <0647064406440627>\n<0004> <0623>\n"
         "endbfchar\n"},
        {"a map without look-alikes stands",
         "1 beginbfrange\n<0001> <000A> <0030>\nendbfrange\n1 beginbfchar\n<000B> <00E9>\nendbfchar\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> corrected = ToUnicodeMap::corrected(qtMap(c.entries));
        if (!c.corrected) {
            // An unchanged map has to be reported as nullopt; an identical copy of the text would
            // fail here.
            EXPECT_EQ(corrected, std::nullopt);
        } else {
            EXPECT_EQ(corrected, qtMap(*c.corrected));
        }
    }
}

// A font draws a radical with the glyph of its own region's ideograph, which Qt names by the
// radical: the map names it by the ideograph the font itself draws with that glyph, in the
// Chinese face 户, in the Japanese face 戸, and only without the font by the radical's
// equivalent 戶; a character the font draws with a glyph of its own stays as it is.
TEST(ToUnicodeMapTest, AGlyphReadsAsTheIdeographItsOwnFontDrawsWithIt) {
    // Glyph 0001 is an ordinary ideograph that no case changes. Glyph 0002 is the radical whose
    // reading depends on the font: 6237, 6238, or 6236 without one. Glyph 0003 reads as 80F6 in
    // all three cases.
    const std::string entries = "3 beginbfchar\n<0001> <8D26>\n<0002> <2F3E>\n<0003> <3B35>\nendbfchar\n";
    const auto drawing = [](std::map<char32_t, char32_t> same) -> ToUnicodeMap::SameGlyph {
        // The table is captured by value, so the returned function keeps its own copy after the
        // parameter is gone. A code missing from it gives nullopt, and the fixed equivalent is
        // used: the Japanese table lacks 3B35, which still becomes 80F6.
        return [same](char32_t code) -> std::optional<char32_t> {
            const auto found = same.find(code);
            if (found == same.end()) return std::nullopt;
            return found->second;
        };
    };
    const struct {
        const char* face;
        ToUnicodeMap::SameGlyph sameGlyph;
        const char* read;
    } cases[] = {
        {"the Chinese face", drawing({{0x2F3E, 0x6237}, {0x3B35, 0x80F6}}),
         "3 beginbfchar\n<0001> <8D26>\n<0002> <6237>\n<0003> <80F6>\nendbfchar\n"},
        {"the Japanese face", drawing({{0x2F3E, 0x6238}}),
         "3 beginbfchar\n<0001> <8D26>\n<0002> <6238>\n<0003> <80F6>\nendbfchar\n"},
        {"a font not known", {}, "3 beginbfchar\n<0001> <8D26>\n<0002> <6236>\n<0003> <80F6>\nendbfchar\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(ToUnicodeMap::corrected(qtMap(entries), c.sameGlyph), qtMap(c.read));
    }
    // The font is asked of look-alikes only: an ideograph, a kana, a Latin letter stand.
    int asked = 0;
    const ToUnicodeMap::SameGlyph counting = [&asked](char32_t) -> std::optional<char32_t> {
        ++asked;
        // Answering every question with an ideograph means that a needless question could show in
        // the map as well as in the count.
        return 0x4E00;
    };
    EXPECT_EQ(ToUnicodeMap::corrected(qtMap("3 beginbfchar\n<0001> <8D26>\n<0002> <30AB>\n<0003> <0041>\nendbfchar\n"),
                                      counting),
              std::nullopt);
    // The unchanged map alone would not prove this, since an answer could have been asked for and
    // then dropped.
    EXPECT_EQ(asked, 0);
}

TEST(ToUnicodeMapTest, AMalformedMapChangesNoMoreThanItsReadableEntries) {
    // A list that never closes ends the reading there; what came before it is corrected.
    const std::string map = "1 beginbfchar\n<0001> <2F49>\nendbfchar\n1 beginbfrange\n<0002> <0003> [<2F47> <2F0A>\n";
    // The two radicals in the open list stay as they were, although both would be replaced in a
    // closed one. These maps come without the usual frame, so the reading does not depend on it.
    EXPECT_EQ(ToUnicodeMap::corrected(map), "1 beginbfchar\n<0001> <6708>\nendbfchar\n1 beginbfrange\n<0002> <0003> [<2F47> <2F0A>\n");
    // Three hex digits do not make a whole UTF-16 unit, so the entry is passed over, and with no
    // other entry there is nothing to correct.
    EXPECT_EQ(ToUnicodeMap::corrected("1 beginbfchar\n<0001> <2F4>\nendbfchar\n"), std::nullopt);
    EXPECT_EQ(ToUnicodeMap::corrected(""), std::nullopt);
}

} // namespace
} // namespace kelvo
