// One copy to the browser's storage runs at a time: a save made while one is under way asks for
// another once it is done, so the last save always reaches the storage. The browser's own words
// about a refusal go to the console; the game hears a refusal as a plain sentence.
#include "engine/web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/storage/StorageSync.h"

// clang-format off
EM_JS(void, ovMountIndexedDb, (const char* folder), {
  var path = UTF8ToString(folder);
  while (path.length > 1 && path.endsWith("/")) path = path.slice(0, -1);
  var sync = Module["ovStorageSync"] = {busy : false, again : false, waiting : []};
  // For the page: calls back once every save made so far has reached the browser's storage (or
  // failed to), as a tab that hands the game to another must wait for.
  Module["ovWhenStored"] = function(callback) {
    if (sync.busy)
      sync.waiting.push(callback);
    else
      callback();
  };
  var report = function(error) {
    if (error) console.warn("IndexedDB refused:", error);
    _ovBrowserStorageLoaded(error ? 1 : 0);
  };
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (error) {
    report(error);
    return;
  }
  FS.syncfs(true, report);
});

EM_JS(void, ovCopyToIndexedDb, (), {
  var sync = Module["ovStorageSync"];
  // clang-format on
  if (sync.busy) {
    sync.again = true;
    return;
  }
  sync.busy = true;
  var run = function() {
    FS.syncfs(
        false, function(error) {
          if (error) console.warn("IndexedDB did not keep the save:", error);
          _ovBrowserStorageCopied(error ? 0 : 1);
          if (sync.again) {
            sync.again = false;
            run();
            return;
          }
          sync.busy = false;
          var waiting = sync.waiting;
          sync.waiting = [];
          waiting.forEach(function(callback) { callback(); });
        });
  };
  run();
});

namespace ov::web {
namespace {

constexpr const char* kRefused = "the browser keeps no data for this page (private mode?)";
constexpr const char* kNotKept = "the browser did not keep the last save";

struct StorageState {
  std::function<void(const std::string&)> ready;
  std::function<void(const std::string&)> listener;
  bool usable = false;
};

StorageState& state() {
  static StorageState instance;
  return instance;
}

}  // namespace

void mountBrowserStorage(const std::string& folder,
                         std::function<void(const std::string& problem)> ready) {
  state().ready = std::move(ready);
  ovMountIndexedDb(folder.c_str());
}

void setBrowserStorageListener(std::function<void(const std::string& problem)> listener) {
  state().listener = std::move(listener);
}

}  // namespace ov::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void ovBrowserStorageLoaded(int refused) {
  ov::web::StorageState& s = ov::web::state();
  s.usable = refused == 0;
  std::function<void(const std::string&)> ready = std::move(s.ready);
  if (ready) ready(s.usable ? std::string() : ov::web::kRefused);
}

EMSCRIPTEN_KEEPALIVE void ovBrowserStorageCopied(int kept) {
  const ov::web::StorageState& s = ov::web::state();
  if (s.listener) s.listener(kept ? std::string() : ov::web::kNotKept);
}

}  // extern "C"

namespace ov {

void syncStorage() {
  if (web::state().usable) ovCopyToIndexedDb();
}

}  // namespace ov
