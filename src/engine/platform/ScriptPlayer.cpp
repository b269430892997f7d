// Commands are compared with game time with a little slack, because frame times are sums of
// 1/60 s and "at 2.0" must land on frame 120, not 121.
#include "engine/platform/ScriptPlayer.h"

#include <algorithm>
#include <utility>

namespace ov {
namespace {

constexpr double kTimeSlack = 1e-6;

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

void ScriptPlayer::advance(double gameTime, ScriptSink& sink) {
  for (const HeldButton& held : std::exchange(heldButtons_, {})) {
    sink.padButton(held.pad, held.button, false);
  }
  moveGestures(gameTime, sink);
  while (next_ < commands_.size() && commands_[next_].at <= gameTime + kTimeSlack) {
    start(commands_[next_++], gameTime, sink);
  }
}

bool ScriptPlayer::finished() const {
  return next_ == commands_.size() && gestures_.empty() && heldButtons_.empty();
}

void ScriptPlayer::moveGestures(double gameTime, ScriptSink& sink) {
  std::erase_if(gestures_, [&](const Gesture& g) {
    if (gameTime + kTimeSlack >= g.end) {
      // A finger reaches its target before it lifts; screens that add up the moves (pagers,
      // scrolling grids) would otherwise come one frame's distance short.
      if (g.to != g.from) sink.touchMoved(g.id, g.to);
      sink.touchEnded(g.id, g.to);
      return true;
    }
    const float f = static_cast<float>((gameTime - g.start) / (g.end - g.start));
    sink.touchMoved(g.id, g.from + (g.to - g.from) * f);
    return false;
  });
}

void ScriptPlayer::startPad(const ScriptCommand& command, ScriptSink& sink) {
  using Action = ScriptCommand::PadAction;
  if (command.padAction == Action::Connect || command.padAction == Action::Disconnect) {
    sink.padConnected(command.pad, command.padAction == Action::Connect);
    return;
  }
  sink.padButton(command.pad, command.padAction, true);
  heldButtons_.push_back({command.pad, command.padAction});
}

void ScriptPlayer::start(const ScriptCommand& command, double gameTime, ScriptSink& sink) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::Tap:
    case Kind::Drag: {
      const Vec2 to = command.kind == Kind::Tap ? command.from : command.to;
      const Gesture gesture{nextTouchId_++, command.from, to, gameTime,
                            gameTime + command.duration};
      sink.touchBegan(gesture.id, gesture.from);
      gestures_.push_back(gesture);
      return;
    }
    case Kind::Key:
      sink.keyPressed(command.key);
      return;
    case Kind::Screenshot:
      sink.screenshot(command.file);
      return;
    case Kind::Quit:
      sink.quit();
      return;
    case Kind::Down:
      sink.touchBegan(command.touchId, command.from);
      return;
    case Kind::Move:
      sink.touchMoved(command.touchId, command.from);
      return;
    case Kind::Up:
      sink.touchEnded(command.touchId, command.from);
      return;
    case Kind::Cancel:
      sink.touchCancelled(command.touchId, command.from);
      return;
    case Kind::Press:
    case Kind::Release:
      sink.keyChanged(command.key, command.device, command.kind == Kind::Press);
      return;
    case Kind::Pad:
      startPad(command, sink);
      return;
    case Kind::Background:
    case Kind::Foreground:
      sink.lifecycle(command.kind == Kind::Background);
      return;
    case Kind::Seed:
      // Applied before the launch, where the whole script is read.
      return;
  }
}

}  // namespace ov
