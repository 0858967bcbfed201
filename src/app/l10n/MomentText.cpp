/*
 * Turns moments counted from 2001 into local clock times and interface texts. Both text functions
 * go through `local`, so a day and its time follow the same time zone.
 */
#include "app/l10n/MomentText.h"

#include <QTimeZone>

#include <string>

#include "app/l10n/ListText.h"
#include "core/dates/LocalDate.h"
#include "core/money/Format.h"

namespace kelvo::MomentText {

namespace {

constexpr double referenceDateInUnixSeconds = 978307200.0; // 2001-01-01 00:00 UTC

} // namespace

QDateTime local(double moment) {
    // Moment 0 becomes 978307200000 ms; the cast drops any fraction of a millisecond.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((moment + referenceDateInUnixSeconds) * 1000),
                                          QTimeZone::systemTimeZone());
}

QString timeOfDay(double moment) {
    const QTime time = local(moment).time();
    // One unit in running text: a prompt's wrapping never parts "5:48" from its "PM".
    return QString::fromStdString(Format::time(time.hour(), time.minute())).replace(QLatin1Char(' '), QChar(0x00A0));
}

QString dayAndTime(double moment, const char* dayTemplate) {
    const QDate day = local(moment).date();
    const std::string date = Format::date(LocalDate(day.year(), day.month(), day.day()), dayTemplate);
    // The blank after the comma stays an ordinary one, so a line may break before the time.
    return QString::fromStdString(date + ListText::dateComma()) + timeOfDay(moment);
}

} // namespace kelvo::MomentText
