#include "framework/io/DateTime.h"

namespace Thalor::Framework::IO {

template <class Self, class YearType, class PartType>
Self& CalendarRecord<Self, YearType, PartType>::FromSystem(CalendarTime time, bool isPersian, bool isUniversal)
{
    auto& self = static_cast<Self&>(*this);
    Year = static_cast<YearType>(time.Year());
    Month = static_cast<PartType>(time.Month());
    Day = static_cast<PartType>(time.Day());
    Hour = static_cast<PartType>(time.Hour());
    Minute = static_cast<PartType>(time.Minute());
    Second = static_cast<PartType>(time.Second());
    if constexpr (std::same_as<Self, DateTime>)
        self.Millisecond = time.Millisecond();
    IsPersian = isPersian;
    IsUniversal = isUniversal;
    SetDirty();
    return self;
}

template <class Self, class YearType, class PartType>
CalendarTime CalendarRecord<Self, YearType, PartType>::ToSystem() const
{
    return {Year, Month, Day, Hour, Minute, Second, MillisecondOrZero()};
}

template <class Self, class YearType, class PartType>
bool CalendarRecord<Self, YearType, PartType>::IsCalendarDate() const
{
    return CalendarTime::IsValid(Year, Month, Day, Hour, Minute, Second, MillisecondOrZero());
}

template <class Self, class YearType, class PartType>
void CalendarRecord<Self, YearType, PartType>::Validate()
{
    if (!IsPersian && Year < 1)
        FromSystem(CalendarTime());
}

template <class Self, class YearType, class PartType>
Self CalendarRecord<Self, YearType, PartType>::Clone() const
{
    Self copy = static_cast<const Self&>(*this);
    copy.ClearDirty();
    return copy;
}

template <class Self, class YearType, class PartType>
bool CalendarRecord<Self, YearType, PartType>::Equals(const Self& other) const
{
    return Year == other.Year && Month == other.Month && Day == other.Day && Hour == other.Hour &&
           Minute == other.Minute && Second == other.Second && MillisecondOrZero() == other.MillisecondOrZero() &&
           IsPersian == other.IsPersian && IsUniversal == other.IsUniversal;
}

template <class Self, class YearType, class PartType>
void CalendarRecord<Self, YearType, PartType>::ListFields(FieldList& fields)
{
    fields("Y", Year);
    fields("MT", Month);
    fields("D", Day);
    fields("H", Hour);
    fields("MN", Minute);
    fields("S", Second);
    if constexpr (std::same_as<Self, DateTime>)
        fields("MS", static_cast<Self&>(*this).Millisecond);
    fields("P", IsPersian);
    fields("U", IsUniversal);
}

template <class Self, class YearType, class PartType>
void CalendarRecord<Self, YearType, PartType>::OnLoaded()
{
    Validate();
    ClearDirty();
}

template <class Self, class YearType, class PartType>
template <class Other>
void CalendarRecord<Self, YearType, PartType>::CopyFields(const Other& other)
{
    Year = static_cast<YearType>(*other.Year);
    Month = static_cast<PartType>(*other.Month);
    Day = static_cast<PartType>(*other.Day);
    Hour = static_cast<PartType>(*other.Hour);
    Minute = static_cast<PartType>(*other.Minute);
    Second = static_cast<PartType>(*other.Second);
    IsPersian = other.IsPersian;
    IsUniversal = other.IsUniversal;
    SetDirty();
}

template <class Self, class YearType, class PartType>
int CalendarRecord<Self, YearType, PartType>::MillisecondOrZero() const
{
    if constexpr (std::same_as<Self, DateTime>)
        return static_cast<const Self&>(*this).Millisecond;
    else
        return 0;
}

template class CalendarRecord<DateTime, int32_t, int32_t>;
template class CalendarRecord<DateTimeShort, uint16_t, uint8_t>;

DateTime::DateTime(CalendarTime time, bool isPersian, bool isUniversal)
{
    FromSystem(time, isPersian, isUniversal);
}

DateTime::DateTime(const DateTimeShort& time)
{
    CopyFields(time);
}

DateTimeShort DateTime::ToShort() const
{
    return DateTimeShort(*this);
}

DateTimeShort::DateTimeShort(CalendarTime time, bool isPersian, bool isUniversal)
{
    FromSystem(time, isPersian, isUniversal);
}

DateTimeShort::DateTimeShort(const DateTime& time)
{
    CopyFields(time);
}

}  // namespace Thalor::Framework::IO
