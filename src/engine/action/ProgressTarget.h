// What progress actions drive: a node that shows a percentage (the progress timer).
#pragma once

namespace ov {

class Node;

class ProgressTarget {
 public:
  // The node as a progress target, or null (logged once) when it shows no percentage.
  static ProgressTarget* of(Node* node);

  virtual ~ProgressTarget() = default;
  // 0 to 100.
  virtual void setPercentage(float percentage) = 0;
  virtual float getPercentage() const = 0;
};

}  // namespace ov
