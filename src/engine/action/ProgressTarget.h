// What progress actions drive: a node that shows a percentage (the progress timer).
#pragma once

namespace ov {

class ProgressTarget {
 public:
  virtual ~ProgressTarget() = default;
  // 0 to 100.
  virtual void setPercentage(float percentage) = 0;
  virtual float getPercentage() const = 0;
};

}  // namespace ov
