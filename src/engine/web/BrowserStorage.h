// The writable folder of a web page: Emscripten's IndexedDB file system mounted over it, loaded
// from the browser's storage before the game starts and copied back after each save.
#pragma once

#include <functional>
#include <string>

namespace ov::web {

// Mounts the browser's storage at folder and loads what it kept there, then calls ready on the
// main thread: with an empty problem when it works, else with why the browser refused it (the
// folder then lives in memory only, and saves do not try the browser's storage again).
void mountBrowserStorage(const std::string& folder,
                         std::function<void(const std::string& problem)> ready);

// Called after each copy of a save to the browser's storage: with an empty problem when the
// browser kept it, else with why not.
void setBrowserStorageListener(std::function<void(const std::string& problem)> listener);

}  // namespace ov::web
