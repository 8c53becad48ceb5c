#include "engine/runtime/variants/ole_date.h"

#include <chrono>
#include <cmath>

#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/conversion/calendar_conversions.h"

namespace engine::runtime {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 100;
constexpr chrono::sys_days kDayZero = chrono::year{1899} / chrono::December / 30;

// The fields are read as they stand: before 1752 the engine's own day numbers follow another calendar.
int DaysFromDayZero(DateValue date) {
    if (!date.IsSet()) return 0;
    const chrono::year_month_day day = chrono::year{date.year} / date.month / date.day;
    if (!day.ok() || date.year < kFirstYear) RaiseRuntimeError(EngineError::DateOutOfRange);
    return (chrono::sys_days{day} - kDayZero).count();
}

// A time read as "10時30分" has no second; it still means half past ten, so an absent field counts as zero.
double FractionOfDay(TimeValue time) {
    time.hundredths = 0;
    return static_cast<double>(TimeToHundredths(time)) / kHundredthsPerDay;
}

}  // namespace

void DateTimeFromOleDate(ValueRecord& value, DATE date) {
    SYSTEMTIME parts;
    if (std::isnan(date) || !VariantTimeToSystemTime(date, &parts)) {
        RaiseRuntimeError(EngineError::DateOutOfRange);
    }
    DateTimeValue dateTime;
    RaiseIfCalendarFailed(DateTimeFromOleFields(dateTime, parts.wYear, parts.wMonth, parts.wDay, parts.wHour,
                                                parts.wMinute, parts.wSecond));
    InitDateTimeValue(value, dateTime);
}

DATE OleDateFromDateTime(DateTimeValue dateTime) {
    const int days = DaysFromDayZero(dateTime.date);
    const double fraction = FractionOfDay(dateTime.time);
    // The fraction always counts away from zero.
    return days < 0 ? days - fraction : days + fraction;
}

}  // namespace engine::runtime
