#pragma once

#include <QDateTime>
#include <QString>

namespace kelvo::MomentText {

/// A moment of the books' history (seconds since 2001-01-01 00:00 UTC) on this computer's clock.
[[nodiscard]] QDateTime local(double moment);

/// The time of day of `moment` in the interface language's short form ("5:48 PM", "17:48"),
/// the one form every list, panel and prompt writes a change's time in. The locale is made once
/// per language: long lists write it for every row.
[[nodiscard]] QString timeOfDay(double moment);

/// The day of `moment` by the date template `dayTemplate` ("yMMMd", "MMMd") in the interface
/// language, a comma and its time of day ("Dec 19, 2026, 5:48 PM").
[[nodiscard]] QString dayAndTime(double moment, const char* dayTemplate);

} // namespace kelvo::MomentText
