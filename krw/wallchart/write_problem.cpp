/*
 * Words a system error number for the prompt line and fits a key request into the line's 80
 * columns.
 */
#include "krw/wallchart/write_problem.h"

#include <cerrno>
#include <cstring>

namespace krw::wallchart {

// Several numbers share one wording; any number not listed falls back to the text of strerror.
std::string write_problem(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the disk is write-protected";
    case EACCES:
    case EPERM: return "no permission to write there";
    case ENOENT:
    case ENOTDIR: return "no such folder";
    case EISDIR: return "a folder has that name";
    case ENAMETOOLONG: return "the name is too long";
    default: return std::strerror(error_number);
  }
}

// The long tail is tried first, then the short one, then a cut: a 60-character text gives 90
// columns with the long tail and 78 with the short one, which fits.
std::string press_any_key(const std::string& text) {
  constexpr std::size_t kLine = 80;
  std::string message = " " + text + ".  Press any key to continue ";
  if (message.size() > kLine) message = " " + text + ".  Press any key ";
  if (message.size() > kLine) message.resize(kLine);
  return message;
}

}  // namespace krw::wallchart
