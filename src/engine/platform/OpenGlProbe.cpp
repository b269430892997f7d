/*
 * Finds out which renderer OpenGL would use by making a throwaway hidden window and context, and
 * gives none as soon as a step fails.
 */
#include "engine/platform/OpenGlProbe.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <memory>

namespace ov {

std::optional<std::string> probeOpenGlRenderer() {
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
      SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), &SDL_DestroyWindow);
  if (!window) return std::nullopt;
  // Declared after the window, so it is destroyed first, while its window still exists.
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context(SDL_GL_CreateContext(window.get()),
                                                                 &SDL_GL_DeleteContext);
  if (!context) return std::nullopt;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  if (!name) return std::nullopt;
  // Copied because the driver owns the text and the context ends on return.
  return std::string(reinterpret_cast<const char*>(name));
}

}  // namespace ov
