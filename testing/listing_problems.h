#pragma once

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

namespace testing_support {

// The problems of a gedscan listing (OUTPUT.LST), each as its message and the tags of its path ("Invalid
// date INDI BIRT DATE"), counted: cross-references and values differ between two files of one family
// history, the kind and place of a problem not. A listing gives each problem as its message followed by
// a line of "-->"-separated path steps.
inline std::map<std::string, int> listing_problems(const std::string& listing) {
  std::map<std::string, int> counts;
  std::istringstream in(listing);
  std::string previous, line;
  while (std::getline(in, line)) {
    if (line.starts_with("-->") && !previous.empty()) {
      std::string key = previous;
      for (std::size_t at = 3; at < line.size();) {
        const auto next = std::min(line.find("-->", at), line.size());
        std::istringstream words(line.substr(at, next - at));
        std::string tag;
        words >> tag;
        if (tag.starts_with('@')) words >> tag;
        key += " " + tag;
        at = next + 3;
      }
      ++counts[key];
    }
    previous = line;
  }
  return counts;
}

// The problems of `after` that `before` does not have as often, with the number of extra reports.
inline std::map<std::string, int> new_problems(const std::string& before, const std::string& after) {
  const auto known = listing_problems(before);
  std::map<std::string, int> added;
  for (const auto& [problem, count] : listing_problems(after)) {
    const auto it = known.find(problem);
    const int extra = count - (it == known.end() ? 0 : it->second);
    if (extra > 0) added[problem] = extra;
  }
  return added;
}

}  // namespace testing_support
