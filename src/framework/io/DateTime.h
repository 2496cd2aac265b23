#pragma once

#include "engine/core/Calendar.h"
#include "framework/io/Record.h"

namespace Thalor::Framework::IO {

/// What DateTime and DateTimeShort share: calendar fields that are stored one by one. A default value is all zero,
/// which means "never set". Conversion, ordering and arithmetic read the fields as Gregorian whatever the two flags
/// say, and throw std::out_of_range when they form no date.
template <class Self, class YearType, class PartType>
class CalendarRecord : public SavableRecord {
public:
    Tracked<YearType> Year;
    Tracked<PartType> Month, Day, Hour, Minute, Second;
    Tracked<bool> IsPersian, IsUniversal;

    /// The first moment of year 1, which readers start from.
    static Self CreateBlank() { return Self(CalendarTime()); }

    Self& FromSystem(CalendarTime time, bool isPersian = false, bool isUniversal = false);
    CalendarTime ToSystem() const;
    /// Whether ToSystem would succeed.
    bool IsCalendarDate() const;

    /// Turns a value whose year is below 1 into the first moment of year 1, unless it is flagged Persian.
    void Validate();
    /// A copy that is not dirty.
    Self Clone() const;
    size_t GetHashCode() const { return std::hash<int64_t>()(ToSystem().Ticks()); }

    /// Every field and both flags.
    bool Equals(const Self& other) const;
    friend bool operator==(const Self& left, const Self& right) { return left.Equals(right); }
    friend std::weak_ordering operator<=>(const Self& left, const Self& right)
    {
        return left.ToSystem() <=> right.ToSystem();
    }

    // The results have both flags off.
    friend Self operator+(const Self& time, TimeSpan span) { return Self(time.ToSystem() + span); }
    friend Self operator-(const Self& time, TimeSpan span) { return Self(time.ToSystem() - span); }
    friend TimeSpan operator-(const Self& left, const Self& right) { return left.ToSystem() - right.ToSystem(); }

protected:
    void ListFields(FieldList& fields) override;
    void OnLoaded() override;

    /// Takes every field but the millisecond, cut to this type's widths.
    template <class Other>
    void CopyFields(const Other& other);

private:
    int MillisecondOrZero() const;
};

class DateTimeShort;

/// A stored date and time, to the millisecond.
class DateTime final : public CalendarRecord<DateTime, int32_t, int32_t> {
public:
    Tracked<int32_t> Millisecond;

    DateTime() = default;
    explicit DateTime(CalendarTime time, bool isPersian = false, bool isUniversal = false);
    explicit DateTime(const DateTimeShort& time);

    static DateTime CreateDateTime() { return CreateBlank(); }

    DateTime CloneCopy() const { return Clone(); }
    DateTimeShort ToShort() const;
};

/// A stored date and time, to the second, in nine bytes.
class DateTimeShort final : public CalendarRecord<DateTimeShort, uint16_t, uint8_t> {
public:
    DateTimeShort() = default;
    explicit DateTimeShort(CalendarTime time, bool isPersian = false, bool isUniversal = false);
    explicit DateTimeShort(const DateTime& time);

    static DateTimeShort CreateDateTimeShort() { return CreateBlank(); }

    DateTime ToLong() const { return DateTime(*this); }
};

extern template class CalendarRecord<DateTime, int32_t, int32_t>;
extern template class CalendarRecord<DateTimeShort, uint16_t, uint8_t>;

}  // namespace Thalor::Framework::IO
