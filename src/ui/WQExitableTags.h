// The node tags and z-orders by which the back key finds the panel to close: panels are added
// straight to the running scene under one of two tags, so the topmost one is a tag look-up away.
#pragma once

// A WQExitableLayer panel while it is shown, on the running scene.
inline constexpr int EXITABLE_LAYER_TAG = 0x0e71;
// The pause and level-end panels, on the game scene.
inline constexpr int GAME_PANEL_TAG = 0x0e72;
// The dimming layer inside a WQExitableLayer.
inline constexpr int EXITABLE_DIM_TAG = 0x0e73;

inline constexpr int kExitableLayerZOrder = 127;
inline constexpr int kPausePanelZOrder = 10;
inline constexpr int kLevelEndPanelZOrder = 128;
inline constexpr int kExitableDimZOrder = -1;
