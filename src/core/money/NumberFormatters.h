#pragma once

#include <unicode/numberformatter.h>

#include <functional>
#include <string>

namespace kelvo {

/// The number formatter `make` builds for `key` (the locale's identifier and every option
/// `make` sets), built once per key and kept for the run: building one loads the locale's data,
/// which a list or a chart axis writing hundreds of numbers must not do per number. ICU's
/// formatters are immutable and safe to use from any thread; so is this.
[[nodiscard]] const icu::number::LocalizedNumberFormatter&
sharedNumberFormatter(const std::string& key, const std::function<icu::number::LocalizedNumberFormatter()>& make);

} // namespace kelvo
