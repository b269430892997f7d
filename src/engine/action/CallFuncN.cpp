#include "engine/action/CallFuncN.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
  return ov::create<CallFuncN>(std::move(callback));
}
bool CallFuncN::init(std::function<void(Node*)> callback) {
  callback_ = std::move(callback);
  return true;
}
CallFuncN* CallFuncN::clone() const {
  return create(callback_);
}
void CallFuncN::update(float) {
  if (!callback_) return;
  RefPtr<Action> keep(this);
  auto callback = callback_;
  callback(target_);
}

}  // namespace ov
