// Keys the game reacts to. Back is the Android back key; Escape is the same key (the desktop
// loop also delivers Backspace as Back).
#pragma once

namespace ov {

enum class KeyCode {
  None = 0,
  Back,
  Escape = Back,
  Backspace,
  Enter,
  Space,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Menu,
  Pause,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

}  // namespace ov
