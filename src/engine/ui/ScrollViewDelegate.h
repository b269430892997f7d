// What a scroll view tells its owner. Both notifications do nothing unless overridden.
#pragma once

namespace ov {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  // The content offset changed (by a drag, a set or a step of an animation).
  virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
  // Kept for owners written against zooming views; this view does not zoom.
  virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

}  // namespace ov
