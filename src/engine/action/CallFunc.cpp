#include "engine/action/CallFunc.h"

#include "engine/base/RefPtr.h"

namespace ov {

CallFunc* CallFunc::create(std::function<void()> callback) {
  return ov::create<CallFunc>(std::move(callback));
}
bool CallFunc::init(std::function<void()> callback) {
  callback_ = std::move(callback);
  return true;
}
CallFunc* CallFunc::clone() const {
  return create(callback_);
}
void CallFunc::update(float) {
  if (!callback_) return;
  RefPtr<Action> keep(this);  // the callback may stop this action
  auto callback = callback_;
  callback();
}

}  // namespace ov
