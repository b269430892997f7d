// What a panel over a level offers the back key: closing itself as its resume or back choice
// would. The pause and level-end panels implement it beside their layer base.
#pragma once

class WQExitableNode {
 public:
  virtual ~WQExitableNode() = default;
  // Closes the panel as its own resume or back choice would.
  virtual void onQuit() = 0;
};
