#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/intermediate_records.h"

namespace dbbuild {

// What gedscan hands over: the people, the families and the name texts.
struct IntermediateFiles {
  std::vector<common::PersonRecord> people;
  std::vector<common::MarriageRecord> marriages;
  std::vector<std::uint8_t> names;
};

// The first inconsistency that would lead the builder to a person or family that does not exist, or
// round a list of brothers and sisters for ever; empty when the files can be converted.
std::string find_damage(const IntermediateFiles& files);

}  // namespace dbbuild
