/*
 * Finds the ProgressTarget side of a node by dynamic_cast; a null node also gives null and the log
 * entry.
 */
#include "engine/action/ProgressTarget.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace ov {

ProgressTarget* ProgressTarget::of(Node* node) {
  auto* target = dynamic_cast<ProgressTarget*>(node);
  if (!target) logErrorOnce("action", "a progress action was run on a node without a percentage");
  return target;
}

}  // namespace ov
