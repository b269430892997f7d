// The defaults every device shares.
#include "engine/audio/AudioDevice.h"

namespace ov {

const std::vector<std::string>& AudioDevice::recordedCalls() const {
  static const std::vector<std::string> none;
  return none;
}

}  // namespace ov
