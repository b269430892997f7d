// Where a script's screenshots may go. A script is a file anyone may send, so its screenshot
// names stay inside one folder (the current folder, or the one the command line names): no
// absolute path, no "..", no hidden name, only names of PNG files, no folder that a link leads
// elsewhere, and nothing but a PNG is ever replaced.
#pragma once

#include <string>
#include <string_view>

namespace ov {

class ScriptScreenshot {
 public:
  // Whether a script may name this screenshot: a relative path ending in ".png" none of whose
  // parts starts with a dot (so no ".." either). False with the reason in error.
  static bool isAllowedName(std::string_view name, std::string& error);

  // The file for the name in the folder (empty: the current folder).
  static std::string pathIn(const std::string& folder, const std::string& name);

  // Whether the screenshot may be written at path now: its folder, links resolved, lies inside
  // the screenshot folder (empty: the current folder), and nothing is there yet or a regular
  // file that is a PNG. False with the reason in problem.
  static bool mayWrite(const std::string& folder, const std::string& path, std::string& problem);
};

}  // namespace ov
