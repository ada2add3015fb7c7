#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace common {

// 1-based position of an IndividualRecord; 0 = none.
using RecordNumber = std::int16_t;
// 1-based number of a NameEntry; 0 = empty text.
using NameNumber = std::int16_t;
// year * 10000 + month * 100 + day; 0 = no date, month or day 00 = not given.
using DateCode = std::int32_t;

inline constexpr int kMaxRecords = 32767;

inline constexpr int date_year(DateCode d) { return d / 10000; }
inline constexpr int date_month(DateCode d) { return (d / 100) % 100; }
inline constexpr int date_day(DateCode d) { return d % 100; }
// Readers count a year of 1000 or less as no year at all.
inline constexpr bool has_year(DateCode d) { return date_year(d) > 1000; }

// The four comma-separated levels of a place, smallest place first; 0 = missing level.
struct Place {
  std::array<NameNumber, 4> level{};
  bool operator==(const Place&) const = default;
};

struct Event {
  DateCode date = 0;
  Place place;
  bool operator==(const Event&) const = default;
};

inline constexpr std::size_t kPlaceSize = 8;
inline constexpr std::size_t kEventSize = 12;

Place decode_place(std::span<const std::uint8_t> b, std::size_t at);
void encode_place(std::span<std::uint8_t> b, std::size_t at, const Place& p);
Event decode_event(std::span<const std::uint8_t> b, std::size_t at);
void encode_event(std::span<std::uint8_t> b, std::size_t at, const Event& e);

}  // namespace common
