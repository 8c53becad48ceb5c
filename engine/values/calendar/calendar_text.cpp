#include "engine/values/calendar/calendar_text.h"

#include <cwchar>

#include "engine/values/text/radix_text.h"

namespace engine {
namespace {

constexpr unsigned kDecimalRadix = 10;

class TextWriter {
public:
    explicit TextWriter(wchar_t* out) : start_(out), end_(out) {}

    void Put(wchar_t unit) { *end_++ = unit; }

    void PutDate(DateValue date) {
        if (date.year != 0) {
            PutTwoDigits(date.year / 100);
            PutTwoDigits(date.year % 100);
        }
        Put(L'/');
        if (date.month != 0) PutTwoDigits(date.month);
        Put(L'/');
        if (date.day != 0) PutTwoDigits(date.day);
    }

    void PutTime(TimeValue time) {
        if (time.hourPlusOne != 0) PutTwoDigits(time.Hour());
        PutAfterHours(time);
    }

    /// Writes an interval that is not negative.
    void PutMagnitude(IntervalValue interval) {
        FormatInt64Radix(end_, kDecimalRadix, std::int64_t{interval.days} * kHoursPerDay + interval.hours);
        end_ += std::wcslen(end_);
        PutAfterHours(TimeValue::FromFields(0, interval.minutes, interval.seconds, interval.hundredths));
    }

    std::size_t Finish() {
        *end_ = 0;
        return static_cast<std::size_t>(end_ - start_);
    }

private:
    void PutTwoDigits(int number) {
        Put(static_cast<wchar_t>(L'0' + number / 10));
        Put(static_cast<wchar_t>(L'0' + number % 10));
    }

    void PutAfterHours(TimeValue time) {
        Put(L':');
        if (time.minutePlusOne != 0) PutTwoDigits(time.Minute());
        Put(L':');
        if (time.secondPlusOne != 0) PutTwoDigits(time.Second());
        if (time.hundredths != 0) {
            Put(L'.');
            PutTwoDigits(time.hundredths);
        }
    }

    wchar_t* const start_;
    wchar_t* end_;
};

}  // namespace

std::size_t DateToText(DateValue date, wchar_t* out) {
    TextWriter writer(out);
    writer.PutDate(date);
    return writer.Finish();
}

std::size_t TimeToText(TimeValue time, wchar_t* out) {
    TextWriter writer(out);
    writer.PutTime(time);
    return writer.Finish();
}

std::size_t DateTimeToText(DateTimeValue dateTime, wchar_t* out) {
    if (!dateTime.time.IsSet()) return DateToText(dateTime.date, out);
    if (!dateTime.date.IsSet()) return TimeToText(dateTime.time, out);
    TextWriter writer(out);
    writer.PutDate(dateTime.date);
    writer.Put(L';');
    writer.PutTime(dateTime.time);
    return writer.Finish();
}

std::size_t IntervalToText(IntervalValue interval, wchar_t* out) {
    TextWriter writer(out);
    if (interval.IsNegative()) {
        writer.Put(L'-');
        interval = -interval;
    }
    writer.PutMagnitude(interval);
    return writer.Finish();
}

}  // namespace engine
