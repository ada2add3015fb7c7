#pragma once

#include <string>

#include "common/file_system.h"
#include "testing/temp_folder.h"

namespace conversion::testing {

// A working folder with the shipped grammar, in which gedscan and dbbuild run as a user runs them.
class ConversionFolder : public testing_support::TempFolder {
 public:
  ConversionFolder();

  // gedscan on the GEDCOM file `name` of the folder (typed at its prompt); the exit code. What it showed
  // is kept in `screen`.
  int gedscan(const std::string& name, common::FileSystem& files = common::real_file_system());
  int dbbuild(common::FileSystem& files = common::real_file_system());

  std::string screen;
};

}  // namespace conversion::testing
