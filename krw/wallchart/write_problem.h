#pragma once

#include <string>

namespace krw::wallchart {

// Why a file could not be written, in words for the prompt line: "the disk is full", "no such folder" and
// the like, from the system's error number.
std::string write_problem(int error_number);

// `text` with the request for a key after it, as a prompt-line message: " <text>.  Press any key to
// continue ", shortened to the 80 columns of the line.
std::string press_any_key(const std::string& text);

}  // namespace krw::wallchart
