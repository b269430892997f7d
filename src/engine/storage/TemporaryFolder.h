// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes: the writable folder of a run that must leave no trace.
#pragma once

#include <string>

namespace ov {

class TemporaryFolder {
 public:
  // `stem` names the folder ("orevault-simulate" makes orevault-simulate-XXXXXX).
  explicit TemporaryFolder(const std::string& stem);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  // The folder; empty when none could be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace ov
