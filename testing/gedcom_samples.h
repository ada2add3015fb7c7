#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The public GEDCOM files that the build was set up with (the cache variable KRW_GEDCOM_SAMPLES, which
// the test targets receive as a definition).
namespace testing_support {

inline std::filesystem::path gedcom_sample(std::string_view name) {
  return std::filesystem::path(KRW_GEDCOM_SAMPLES) / name;
}

// Why a test that reads the samples cannot run; empty when their folder is there.
inline std::string why_no_gedcom_samples() {
  std::error_code ec;
  if (std::filesystem::is_directory(KRW_GEDCOM_SAMPLES, ec)) return {};
  return std::string("no GEDCOM samples in ") + KRW_GEDCOM_SAMPLES +
         " (set the cache variable KRW_GEDCOM_SAMPLES to their folder)";
}

}  // namespace testing_support

// Skips the test, saying why, when the GEDCOM samples are missing.
#define SKIP_WITHOUT_GEDCOM_SAMPLES()                                                   \
  if (const std::string why = testing_support::why_no_gedcom_samples(); !why.empty()) { \
    GTEST_SKIP() << why;                                                                \
  }
