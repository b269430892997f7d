// Whether a fullscreen request will be honoured. On X it takes a window manager: without one
// (a bare X server, Xvfb, some kiosks) SDL takes the window for fullscreen and draws for the
// whole screen while the window itself keeps its size, so the picture is cut and clicks land
// wrong. Other window systems always honour it.
#pragma once

struct SDL_Window;

namespace ov {

bool windowManagerHonoursFullscreen(SDL_Window* window);

}  // namespace ov
