#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "core/base/EnumCases.h"
#include "core/dates/LocalDate.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"

namespace kelvo::test {
namespace {

// What the tests after a switch see of the interface language: the text tables, the formats'
// language, a month as the dates name it and, in a graphical application, the layout direction.
struct Seen {
    AppLanguage texts;
    std::string formats;
    std::string month;
    std::optional<Qt::LayoutDirection> direction;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "{texts " << enumName(seen.texts) << ", formats " << seen.formats << ", month " << seen.month
         << ", direction "
         << (!seen.direction                      ? "none"
             : *seen.direction == Qt::RightToLeft ? "right to left"
                                                  : "left to right")
         << "}";
}

Seen seen() {
    std::optional<Qt::LayoutDirection> direction;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        direction = QGuiApplication::layoutDirection();
    return {L10n::language(), Format::state().language, Format::date(LocalDate(2026, 12, 1), "LLLL", true), direction};
}

// The direction a graphical application takes; none without one (the run without an application).
std::optional<Qt::LayoutDirection> direction(Qt::LayoutDirection inApplication) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
    return inApplication;
}

// Every way a switch's scope can end puts back the language found before it: a German one, so a
// helper that went back to a fixed English would show. A failed ASSERT and a throw are caught
// here, as a test's own would end it; what each scope saw inside shows the switch took.
TEST(ScopedLanguageTest, PutsBackTheLanguageItFoundHoweverItsScopeEnds) {
    const ScopedLanguage german(AppLanguage::de);
    const Seen before = seen();
    ASSERT_EQ(before.texts, AppLanguage::de);
    const Seen arabic{AppLanguage::ar, "ar", "ديسمبر", direction(Qt::RightToLeft)};
    const Seen arabicTexts{AppLanguage::ar, "de", "Dezember", direction(Qt::RightToLeft)};
    const Seen arabicDates{AppLanguage::de, "ar", "ديسمبر", direction(Qt::LeftToRight)};
    const Seen japanese{AppLanguage::ja, "ja", "12月", direction(Qt::LeftToRight)};

    const struct {
        const char* name;
        std::function<void(Seen&)> scope;
        Seen inside;
        bool failsAnAssert;
    } cases[] = {
        {"its end",
         [](Seen& inside) {
             const ScopedLanguage switched(AppLanguage::ar);
             inside = seen();
         },
         arabic, false},
        {"an early return",
         [](Seen& inside) {
             const ScopedLanguage switched(AppLanguage::ar);
             inside = seen();
             if (inside.texts == AppLanguage::ar) return;
             inside = Seen{};
         },
         arabic, false},
        {"a thrown exception",
         [](Seen& inside) {
             const ScopedLanguage switched(AppLanguage::ar);
             inside = seen();
             throw std::runtime_error("the test stops here");
         },
         arabic, false},
        {"a failed ASSERT inside a lambda",
         [](Seen& inside) {
             const ScopedLanguage switched(AppLanguage::ar);
             inside = seen();
             ASSERT_EQ(L10n::language(), AppLanguage::en) << "fails on purpose";
             inside = Seen{};
         },
         arabic, true},
        {"a switch by hand inside the scope",
         [](Seen& inside) {
             const ScopedLanguage switched(AppLanguage::ar);
             inside = seen();
             L10n::use(AppLanguage::ja);
             Format::setLanguage("ja");
         },
         arabic, false},
        {"a nested switch, then a throw",
         [](Seen& inside) {
             const ScopedLanguage outer(AppLanguage::ja);
             { const ScopedLanguage inner(AppLanguage::ar); }
             inside = seen();
             throw std::runtime_error("the test stops here");
         },
         japanese, false},
        {"the texts alone, then a failed ASSERT",
         [](Seen& inside) {
             const ScopedLanguage switched(AppLanguage::ar, ScopedLanguage::textsOnly);
             inside = seen();
             ASSERT_TRUE(false) << "fails on purpose";
         },
         arabicTexts, true},
        {"the formats alone, then a throw",
         [](Seen& inside) {
             const ScopedFormatLanguage switched("ar");
             inside = seen();
             throw std::runtime_error("the test stops here");
         },
         arabicDates, false},
        {"the formats alone, then a failed ASSERT",
         [](Seen& inside) {
             const ScopedFormatLanguage switched("ar");
             inside = seen();
             ASSERT_TRUE(false) << "fails on purpose";
         },
         arabicDates, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seen inside = before;
        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            try {
                c.scope(inside);
            } catch (const std::runtime_error&) {
            }
        }
        EXPECT_EQ(inside, c.inside);
        ASSERT_EQ(failures.size(), c.failsAnAssert ? 1 : 0);
        if (c.failsAnAssert) {
            EXPECT_TRUE(failures.GetTestPartResult(0).fatally_failed());
        }
        EXPECT_EQ(seen(), before);
    }
}

// A direction the application was given by hand, not by its language (a snapshot run's), is the
// one that comes back.
TEST(ScopedLanguageTest, PutsBackADirectionSetByHand) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        GTEST_SKIP() << "needs a graphical application";
    const ScopedLanguage english(AppLanguage::en);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    {
        const ScopedLanguage german(AppLanguage::de);
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
} // namespace kelvo::test
