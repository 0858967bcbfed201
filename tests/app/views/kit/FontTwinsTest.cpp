#include <gtest/gtest.h>

#include <QFontDatabase>

#include "app/views/kit/FontTwins.h"

namespace kelvo {
namespace {

// The installed CJK faces draw the radical ⼾ with the glyph of their own region's ideograph:
// the Chinese face with 户's, the Japanese face with 戸's; a font no one installed tells nothing.
TEST(FontTwinsTest, EachFaceNamesARadicalByTheIdeographItDrawsItWith) {
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        GTEST_SKIP() << "Noto Sans CJK is not installed";
    const struct {
        const char* face;
        char32_t meant;
    } cases[] = {{"NotoSansCJKsc-Regular", 0x6237}, {"NotoSansCJKjp-Regular", 0x6238}, {"NotoSansCJKsc-Bold", 0x6237}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        const ToUnicodeMap::SameGlyph sameGlyph = FontTwins::of(c.face);
        ASSERT_TRUE(sameGlyph);
        EXPECT_EQ(sameGlyph(0x2F3E), std::optional<char32_t>(c.meant));
        EXPECT_EQ(sameGlyph(0x2F49), std::optional<char32_t>(0x6708)) << "⽉ is 月";
        EXPECT_EQ(sameGlyph(0x0041), std::nullopt) << "a Latin letter is no ideograph's glyph";
    }
    EXPECT_FALSE(FontTwins::of("NoSuchFace-Regular"));
}

} // namespace
} // namespace kelvo
