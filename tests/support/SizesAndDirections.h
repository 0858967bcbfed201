#pragma once

// The window sizes and the two directions a keys test tries each case in: the default and the
// least window, in a language drawn left to right and in one drawn right to left.

#include <QSize>

#include "app/l10n/AppLanguage.h"

namespace kelvo::test {

struct SizeAndLanguage {
    const char* name;
    QSize size;
    AppLanguage language;
};
inline constexpr SizeAndLanguage sizesAndDirections[] = {{"1440 en", QSize(1440, 900), AppLanguage::en},
                                                         {"1050 en", QSize(1050, 540), AppLanguage::en},
                                                         {"1440 ar", QSize(1440, 900), AppLanguage::ar},
                                                         {"1050 ar", QSize(1050, 540), AppLanguage::ar}};

} // namespace kelvo::test
