#pragma once

// The interface language switched for the length of a test, or of a block of one. For the app's
// tests: it includes the app's l10n, which the core's tests may not (they use
// ScopedFormatLanguage).

#include <QCoreApplication>
#include <QVariant>

#include <string>
#include <utility>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "core/base/EnumCases.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo::test {

/// Switches the interface language for the lifetime of the object as the program's language
/// setting does: the tables of `tr` (`L10n::use`; with a graphical application also Qt's own
/// texts and the layout direction) and the formats' language (`Format::setLanguage` with the
/// language's code: dates, times and the digits filled into texts). With `textsOnly` the
/// formats keep their language, for a test that checks translated texts beside English dates.
///
/// However the scope ends (its end, a return, a thrown exception, a failed ASSERT), it puts back
/// what was there when it was made: the interface language, the formats' language and the
/// application's layout direction; not a fixed English. So a failing test never leaves the
/// tests after it in its language. Switches nest. Main thread, as `L10n::use`.
class ScopedLanguage {
public:
    /// What the switch changes besides the text tables.
    enum Sides { textsAndFormats, textsOnly };

    explicit ScopedLanguage(AppLanguage language, Sides sides = textsAndFormats)
        : ScopedLanguage(language,
                         sides == textsOnly ? Format::state().language : std::string(enumName(resolved(language)))) {}
    /// The texts in `language` and the formats in the language of the code `formats`, for a
    /// table of cases that names both.
    ScopedLanguage(AppLanguage language, std::string formats)
        : texts_(L10n::language()), direction_(applicationDirection()), formats_(std::move(formats)) {
        L10n::use(language);
    }
    // The texts and the direction go back here; the formats' language with `formats_` after.
    ~ScopedLanguage() {
        L10n::use(texts_);
        if (direction_.isValid()) QCoreApplication::instance()->setProperty("layoutDirection", direction_);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    // The application's layout direction; none without an application or without a graphical
    // one (the property belongs to the window toolkit's application).
    static QVariant applicationDirection() {
        const QCoreApplication* application = QCoreApplication::instance();
        return application != nullptr ? application->property("layoutDirection") : QVariant();
    }

    AppLanguage texts_;
    QVariant direction_;
    ScopedFormatLanguage formats_;
};

} // namespace kelvo::test
