#include <gtest/gtest.h>

#include <QSet>

#include "app/views/kit/ScriptFaces.h"

namespace kelvo {
namespace {

TEST(ScriptFacesTest, EachLanguageTakesItsOwnFaceAfterTheFontsOwn) {
    const struct {
        const char* language;
        QStringList families;
    } cases[] = {
        {"en", {"Inter", "Noto Sans", "Noto Sans Arabic", "Noto Sans CJK JP"}},
        {"fr", {"Inter", "Noto Sans", "Noto Sans Arabic", "Noto Sans CJK JP"}},
        {"ar", {"Inter", "Noto Sans Arabic", "Noto Sans", "Noto Sans CJK JP"}},
        {"ja", {"Inter", "Noto Sans CJK JP", "Noto Sans", "Noto Sans Arabic"}},
        {"zh-Hans", {"Inter", "Noto Sans CJK SC", "Noto Sans", "Noto Sans Arabic", "Noto Sans CJK JP"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptFaces::families(c.language, {"Inter"}), c.families) << c.language;
    EXPECT_EQ(ScriptFaces::families("ja", {"JetBrains Mono", "Inter"}).mid(0, 3),
              (QStringList{"JetBrains Mono", "Inter", "Noto Sans CJK JP"}));
}

// Qt hands a font the faces of an earlier font of the same first family that has as many
// faces after it: so fonts of one first family in two languages hold the same faces, or a
// different number of them.
TEST(ScriptFacesTest, FontsOfOneFamilyInTwoLanguagesHoldTheSameFacesOrADifferentNumber) {
    const char* languages[] = {"en", "fr", "ar", "ja", "zh-Hans"};
    for (const QStringList& faces : {QStringList{"Inter"}, QStringList{"JetBrains Mono", "Inter"},
                                     QStringList{"Noto Serif", "Noto Naskh Arabic"}, QStringList{"Noto Sans Arabic"},
                                     QStringList{"Noto Sans CJK JP"}}) {
        for (const char* one : languages) {
            for (const char* other : languages) {
                const QStringList a = ScriptFaces::families(one, faces);
                const QStringList b = ScriptFaces::families(other, faces);
                if (a.size() == b.size())
                    EXPECT_EQ(QSet<QString>(a.begin(), a.end()), QSet<QString>(b.begin(), b.end()))
                        << one << " " << other << " " << faces.join(u',').toStdString();
            }
        }
    }
}

} // namespace
} // namespace kelvo
