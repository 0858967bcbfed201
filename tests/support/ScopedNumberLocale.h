#pragma once

// The locale the formats write numbers and amounts in, put back when a test's scope ends.

#include "core/money/Format.h"

namespace kelvo::test {

/// Remembers the formats' number locale and whether it is a fixed number style when made, and
/// puts both back when destroyed, however the scope ends: so a test that chooses a number style
/// (directly or through a settings page) never leaves the tests after it writing "16’350".
/// `ScopedNumberLocale(locale, fixed)` also switches to `locale` for the scope.
class ScopedNumberLocale {
public:
    ScopedNumberLocale() : previous_(Format::state().locale), previousFixed_(Format::state().fixedNumberStyle) {}
    ScopedNumberLocale(const Locale& locale, bool fixedNumberStyle) : ScopedNumberLocale() {
        Format::setNumberLocale(locale, fixedNumberStyle);
    }
    ~ScopedNumberLocale() { Format::setNumberLocale(previous_, previousFixed_); }
    ScopedNumberLocale(const ScopedNumberLocale&) = delete;
    ScopedNumberLocale& operator=(const ScopedNumberLocale&) = delete;

private:
    Locale previous_;
    bool previousFixed_;
};

} // namespace kelvo::test
