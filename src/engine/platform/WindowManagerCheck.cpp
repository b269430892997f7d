// An X window manager announces itself with the _NET_SUPPORTING_WM_CHECK property of the root
// window. Xlib is reached through SDL's loader (SDL has it loaded already), so the program
// needs no X library of its own and builds where there is no X at all.
#include "engine/platform/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace ov {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using InternAtom = Atom (*)(Display*, const char*, Bool);
using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                  unsigned long*, unsigned long*, unsigned char**);
using FreeData = int (*)(void*);

bool x11WindowManagerRuns(Display* display) {
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return true;
  const auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
  const auto getProperty =
      reinterpret_cast<GetWindowProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
  const auto freeData = reinterpret_cast<FreeData>(SDL_LoadFunction(xlib, "XFree"));
  bool runs = true;
  if (internAtom && getProperty && freeData) {
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    runs = check != None &&
           getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                       &format, &items, &after, &data) == Success &&
           items == 1;
    if (data) freeData(data);
  }
  SDL_UnloadObject(xlib);
  return runs;
}

}  // namespace
#endif

bool windowManagerHonoursFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return x11WindowManagerRuns(info.info.x11.display);
#endif
  return true;
}

}  // namespace ov
