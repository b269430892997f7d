// Where a script's screenshots may go. A script is a file anyone may send, so its screenshot
// names stay inside one folder (the current folder, or the one the command line names): no
// absolute path, no "..", and nothing but a PNG is ever overwritten.
#pragma once

#include <string>
#include <string_view>

namespace ov {

class ScriptScreenshot {
 public:
  // Whether a script may name this screenshot: a relative path without a ".." part. False with
  // the reason in error.
  static bool isAllowedName(std::string_view name, std::string& error);

  // The file for the name in the folder (empty: the current folder).
  static std::string pathIn(const std::string& folder, const std::string& name);

  // Whether the screenshot may be written at path now: nothing is there yet, or a regular file
  // that is a PNG. False with the reason in problem.
  static bool mayWrite(const std::string& path, std::string& problem);
};

}  // namespace ov
