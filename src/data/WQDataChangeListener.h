// Something on screen that shows game data and must redraw when the data change. Implementations
// are engine objects; the game data's registry keeps them alive while they are registered.
#pragma once

class WQDataChangeListener {
 public:
  // Called once on registration and then after every change of the game data.
  virtual void datachangeHandler() = 0;

 protected:
  ~WQDataChangeListener() = default;
};
