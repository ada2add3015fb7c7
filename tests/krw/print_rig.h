#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "testing/files.h"
#include "testing/temp_folder.h"

namespace krw::testing {

// A translation table that prints the box characters as plain ASCII, as for a printer without them:
// corners and crossings "+", lines "-", "|", "=", "#", the middle dot ".".
inline const std::string kAsciiBoxes = "++++-|+++++++++++=#++++++.++++";

// The printed bytes cut at every CR LF; a page eject stays at the start of the line that follows it.
inline std::vector<std::string> printed_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(bytes.substr(at, end - at));
  }
  if (at < bytes.size()) lines.push_back(bytes.substr(at));
  return lines;
}

// The printed pages: the bytes between page ejects, each cut into lines.
inline std::vector<std::vector<std::string>> printed_pages(const std::string& bytes) {
  std::vector<std::vector<std::string>> pages;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\f', at)) != std::string::npos; at = end + 1) {
    pages.push_back(printed_lines(bytes.substr(at, end - at)));
  }
  return pages;
}

// What Ghostscript makes of a PostScript print file with the font that the project ships.
struct Rendering {
  int exit_code = -1;
  std::string text;    // as Ghostscript extracts it, UTF-8
  std::string errors;  // what it wrote to its error output
};

inline Rendering render_with_ghostscript(const std::string& postscript) {
  testing_support::TempFolder folder;
  const auto input = folder.path() / "print.ps";
  const auto output = folder.path() / "text.txt";
  const auto errors = folder.path() / "errors.txt";
  std::ofstream(input, std::ios::binary) << postscript;
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=" + output.string() + " " +
      KRW_SOURCE_DIR + "/krw/print/fonts/DOSfont.ps " + input.string() + " >" + errors.string() + " 2>&1";
  Rendering r;
  r.exit_code = std::system(command.c_str());
  r.text = testing_support::read_file(output);
  r.errors = testing_support::read_file(errors);
  return r;
}

}  // namespace krw::testing
