// What a hook is doing: swinging under the vehicle, reeling in, or flying out.
#pragma once

enum HookState {
  HOOK_SWING = 0,
  HOOK_PULL = 1,  // reeling in
  HOOK_DROP = 2,  // flying out
};
