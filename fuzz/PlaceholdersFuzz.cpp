// libFuzzer target for the placeholder formatter: any bytes as a format (as a books file or a
// translation table may hold one), filled from no arguments and from a fixed set of every
// kind, without a crash; with no arguments the format comes back as written but for each
// doubled percent sign, so nothing is ever read from arguments that are not there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/Placeholders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    static const kelvo::Locale locale("de_DE");

    std::string undoubled;
    for (std::size_t i = 0; i < format.size(); ++i) {
        undoubled += format[i];
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') ++i;
    }
    if (kelvo::Placeholders::fill(format, {}, locale) != undoubled) std::abort();

    const std::vector<kelvo::FormatArgument> arguments{"Acme Inc.", 42, kelvo::Decimal::fromParts(true, 314159, -5),
                                                       "%n%@", -7LL};
    (void)kelvo::Placeholders::fill(format, arguments, locale);
    for (const auto& placeholder : kelvo::Placeholders::of(format))
        if (placeholder.precision < 0 || placeholder.precision > kelvo::Decimal::maxDigits) std::abort();
    return 0;
}
