/*
 * Checks that records are written at fixed byte offsets and read back: database individual
 * records, the intermediate person and marriage records, the person part they share, and the name
 * entries. Each test encodes known values and reads single fields with get_i16 and get_i32 at
 * chosen offsets, so a moved field shows as a wrong value at its offset. Files are plain byte
 * vectors of fixed-size records; individual_at and name_entry_text count records from 1 and give
 * an empty result for 0, negative or past-the-end numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/bytes.h"
#include "common/individual_record.h"
#include "common/intermediate_records.h"
#include "common/name_entry.h"

namespace common {
namespace {

// Each field gets its own value, so a 16-bit read at any offset matches one field only.
IndividualRecord sample_individual() {
  IndividualRecord r;
  r.surname = 1;
  r.given1 = 2;
  r.given2 = 3;
  r.given3 = 4;
  r.title = 5;
  r.sex = 'F';
  // An event is a 4-byte date followed by four 16-bit values, 12 bytes in all: birth's date sits
  // at 11 and its places at 15 to 21.
  r.birth = {18500315, {{6, 7, 8, 9}}};
  r.christening = {18500401, {{10, 0, 0, 0}}};
  r.death = {19101231, {{11, 12, 0, 0}}};
  r.burial = {19110102, {{0, 13, 0, 14}}};
  r.father = 15;
  r.marriage = {18750600, {{16, 17, 18, 19}}};
  r.spouse = 20;
  r.main_record = 21;
  r.other_marriage = 22;
  r.next_sibling = 23;
  r.first_child = 24;
  r.last_update = 25;
  r.reserved = 26;
  r.lds_baptism = {1, 2, 3};
  r.lds_endowment = {4, 5, 6, 7, 8};
  r.lds_sealing_parents = {9, 10, 11, 12, 13};
  r.lds_sealing_spouse = {14, 15, 16, 17, 18};
  // 32767 is the largest 16-bit signed value and -300 is negative, so both the top byte and the
  // sign are checked.
  r.index_rank = 32767;
  r.collapse_link = -300;
  return r;
}

TEST(IndividualRecord, FieldsSitAtTheirOffsets) {
  const auto b = encode_individual(sample_individual());
  const std::span<const std::uint8_t> s(b);
  const std::pair<std::size_t, int> fields16[] = {{0, 1},   {2, 2},   {4, 3},   {6, 4},       {8, 5},
                                                  {15, 6},  {21, 9},  {27, 10}, {59, 15},     {65, 16},
                                                  {71, 19}, {73, 20}, {75, 21}, {77, 22},     {79, 23},
                                                  {81, 24}, {83, 25}, {85, 26}, {105, 32767}, {107, -300}};
  for (const auto& [offset, value] : fields16) EXPECT_EQ(get_i16(s, offset), value) << "offset " << offset;
  EXPECT_EQ(b[10], 'F');
  EXPECT_EQ(get_i32(s, 11), 18500315);
  EXPECT_EQ(get_i32(s, 23), 18500401);
  EXPECT_EQ(get_i32(s, 35), 19101231);
  EXPECT_EQ(get_i32(s, 47), 19110102);
  EXPECT_EQ(get_i32(s, 61), 18750600);
  EXPECT_EQ(b[87], 1);
  EXPECT_EQ(b[90], 4);
  EXPECT_EQ(b[95], 9);
  EXPECT_EQ(b[100], 14);
  EXPECT_EQ(b[104], 18);
  // Little-endian: the low byte first.
  EXPECT_EQ(b[105], 0xFF);
  EXPECT_EQ(b[106], 0x7F);
}

TEST(IndividualRecord, RoundTripsAndReadsPartRecordsWithZeros) {
  const auto r = sample_individual();
  EXPECT_EQ(decode_individual(encode_individual(r)), r);

  // Records are counted from 1, so records[1] is record 2 and reads surname 99.
  std::vector<IndividualRecord> records(3, r);
  records[1].surname = 99;
  auto file = encode_individual_file(records);
  EXPECT_EQ(file.size(), 3 * kIndividualRecordSize);
  EXPECT_EQ(individual_at(file, 2).surname, 99);
  EXPECT_EQ(individual_at(file, 0), IndividualRecord{});
  EXPECT_EQ(individual_at(file, 4), IndividualRecord{});

  // Bytes past the cut read as zero: father's low byte at 59 holds 15 and its high byte would be
  // zero anyway, while spouse at 73 lies wholly past the cut.
  file.resize(2 * kIndividualRecordSize + 60);  // record 3 cut after its 60th byte
  const auto part = individual_at(file, 3);
  EXPECT_EQ(part.father, 15);  // offset 59 is inside the part
  EXPECT_EQ(part.spouse, 0);   // offset 73 is not
}

TEST(IntermediateRecords, FieldsSitAtTheirOffsetsAndRoundTrip) {
  PersonRecord p;
  p.surname = 7;
  p.sex = 'f';
  p.burial = {17000000, {{1, 2, 3, 4}}};
  p.next_sibling = 11;
  p.first_family = 12;
  p.child_of = 13;
  const auto pb = encode_person(p);
  EXPECT_EQ(get_i16(pb, 0), 7);
  EXPECT_EQ(pb[10], 'f');
  // The burial event takes the same offsets as in the database record: date at 47, last place at
  // 57.
  EXPECT_EQ(get_i32(pb, 47), 17000000);
  EXPECT_EQ(get_i16(pb, 57), 4);
  EXPECT_EQ(get_i16(pb, 59), 11);
  EXPECT_EQ(get_i16(pb, 61), 12);
  EXPECT_EQ(get_i16(pb, 63), 13);
  EXPECT_EQ(decode_person(pb), p);

  // Three 16-bit values at 0, 2 and 4, the event's date at 6 and places up to 16, then values at
  // 18 and 20.
  MarriageRecord m{3, 4, 5, {18001231, {{6, 7, 8, 9}}}, 10, 11};
  const auto mb = encode_marriage(m);
  EXPECT_EQ(get_i16(mb, 4), 5);
  EXPECT_EQ(get_i32(mb, 6), 18001231);
  EXPECT_EQ(get_i16(mb, 16), 9);
  EXPECT_EQ(get_i16(mb, 18), 10);
  EXPECT_EQ(get_i16(mb, 20), 11);
  EXPECT_EQ(decode_marriage(mb), m);

  const std::vector<MarriageRecord> ms{m, m};
  auto file = encode_marriage_file(ms);
  // Unlike individual_at, the file decoder drops a trailing part record.
  file.push_back(0);  // a stray byte is not a record
  EXPECT_EQ(decode_marriage_file(file).size(), 2u);
}

// dbbuild copies the person part of a PEOPLE.KRW record into the database record unchanged, so both
// files must hold it byte for byte alike.
TEST(PersonPart, BothRecordFilesHoldItAtTheSameOffsets) {
  // The copy keeps only the person part of the individual record; the cast then assigns it into
  // the PersonRecord.
  const PersonPart part = sample_individual();
  PersonRecord person;
  static_cast<PersonPart&>(person) = part;
  // 31 differs from father's 15, so byte 59 of the two encodings must differ.
  person.next_sibling = 31;
  const auto database = encode_individual(sample_individual());
  const auto intermediate = encode_person(person);
  EXPECT_TRUE(std::equal(database.begin(), database.begin() + kPersonPartSize, intermediate.begin()));
  EXPECT_NE(database[kPersonPartSize], intermediate[kPersonPartSize]);  // the parts end where they differ
  EXPECT_EQ(decode_person_part(database), part);
  EXPECT_EQ(decode_person(intermediate), person);
  EXPECT_EQ(get_i16(intermediate, 8), 5);
  EXPECT_EQ(intermediate[10], 'F');
  EXPECT_EQ(get_i32(intermediate, 35), 19101231);
  EXPECT_EQ(get_i16(intermediate, 57), 14);
}

TEST(NameEntry, WritesSixteenBytesAndReadsTheOldWay) {
  // The 17th character is dropped and byte 16 stays zero.
  const auto full = encode_name_entry("ABCDEFGHIJKLMNOPQ");  // 17 characters: cut to 16
  EXPECT_EQ(full[15], 'P');
  EXPECT_EQ(full[16], 0);

  const std::vector<std::string> texts{"  Mary ", "ABCDEFGHIJKLMNOP", "\x81ller"};
  const auto file = encode_names_file(texts);
  ASSERT_EQ(file.size(), 3 * kNameEntrySize);
  // Blanks at both ends are trimmed from the stored text.
  EXPECT_EQ(name_entry_text(file, 1), "Mary");
  EXPECT_EQ(name_entry_text(file, 2), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(name_entry_text(file, 3), "\x81ller");
  // Clearing the top bit turns 0x81 into 0x01.
  EXPECT_EQ(name_entry_text(file, 3, HighBit::clear), "\x01ller");
  // The literal is split because a hex escape takes every hex digit that follows, and "\x80B"
  // would read as one character.
  const std::vector<std::string> cedilla{
      "A\x80"
      "B"};
  EXPECT_EQ(name_entry_text(encode_names_file(cedilla), 1),
            "A\x80"
            "B");
  // With its top bit cleared 0x80 becomes zero, which ends the text before "B".
  EXPECT_EQ(name_entry_text(encode_names_file(cedilla), 1, HighBit::clear), "A");
  EXPECT_EQ(name_entry_text(file, 0), "");
  EXPECT_EQ(name_entry_text(file, -5), "");
  EXPECT_EQ(name_entry_text(file, 4), "");
  // An entry cut by the end of the file reads up to the end.
  const std::vector<std::uint8_t> cut(file.begin(), file.begin() + kNameEntrySize + 3);
  // The cut keeps the first entry and the first three bytes of the second.
  EXPECT_EQ(name_entry_text(cut, 2), "ABC");
}

}  // namespace
}  // namespace common
