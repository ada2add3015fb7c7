#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// File names are matched without regard to case, as the files of the system are named in upper or lower
// case alike, here and nowhere else.
namespace platform {

// True when `name` matches `pattern` (wildcards "*" and "?"), letters compared without regard to case.
bool name_matches(std::string_view pattern, std::string_view name);

// The name, as it is on disk, of the first regular file that matches `pattern`; empty text when none does.
// `pattern` is a file name pattern, optionally behind a folder path (taken as it is, relative to
// `working_folder`). Of several matches the smallest name in byte order is first, so that the answer does
// not depend on the order in which the folder lists its files.
std::string first_match(const std::filesystem::path& working_folder, std::string_view pattern);

// The file called `name` (maybe behind folders, relative to `working_folder`) as it is on disk: the name
// itself when such a regular file exists, otherwise the first file of its folder whose name is the same
// without regard to case. "*" and "?" are ordinary characters here. Nothing when there is no such file.
std::optional<std::filesystem::path> find_file(const std::filesystem::path& working_folder,
                                               std::string_view name);

// The file that a name given for writing stands for: an existing file that matches it without regard to
// case (so that a file is replaced, not joined by a second one that differs only in case), otherwise the
// name as given. Both relative to `working_folder`.
std::filesystem::path path_for_writing(const std::filesystem::path& working_folder, std::string_view name);

// Drive letters on a system that has none. The working folder is the current drive, "C". Another letter
// names the folder set for it (the settings come from the environment, KRW_DRIVE_A=/media/usb and so
// on); without a setting, the folder /mnt/<letter>, where drives are commonly mounted; "C" without a
// setting is the working folder itself.
class DriveMap {
 public:
  DriveMap() = default;
  explicit DriveMap(std::map<char, std::filesystem::path> folders) : folders_(std::move(folders)) {}

  static char current_drive() { return 'C'; }
  // The folder that a capital letter stands for.
  std::filesystem::path folder(char letter, const std::filesystem::path& working_folder) const;

 private:
  std::map<char, std::filesystem::path> folders_;
};

// The KRW_DRIVE_<letter> settings of an environment block (as main receives it).
DriveMap drive_map_from_environment(char** environment);

}  // namespace platform
