// Strings cross from the page's script into the module as UTF-8 the module frees.
#include "engine/web/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/net/UrlText.h"

// clang-format off
EM_JS(char*, ovPageParameter, (const char* name), {
  var value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || "";
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

// Origin and path are joined by hand, so the current query and fragment are both dropped. Name and
// value are encoded separately, which keeps a "&" or "=" inside them from splitting the parameter.
EM_JS(char*, ovPageLinkWith, (const char* name, const char* value), {
  var link = window.location.origin + window.location.pathname + "?" +
             encodeURIComponent(UTF8ToString(name)) + "=" +
             encodeURIComponent(UTF8ToString(value));
  var size = lengthBytesUTF8(link) + 1;
  var text = _malloc(size);
  stringToUTF8(link, text, size);
  return text;
});

// The first entry of the preference list wins, then the single language property, then the empty
// string.
EM_JS(char*, ovBrowserLanguage, (), {
  var value = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

EM_JS(int, ovOpenInNewTab, (const char* link), {
  var url;
  try {
    // The URL constructor throws on text that is no absolute address, which counts as a refusal.
    // The scheme is tested on the parsed result, where it is already in lower case.
    url = new URL(UTF8ToString(link));
  } catch (error) {
    return 0;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return 0;
  // A tab opened without an opener gives no handle back, blocked or not.
  window.open(url.href, "_blank", "noopener,noreferrer");
  return 1;
});

EM_JS(void, ovConsoleLine, (int isError, int isWarning, const char* line), {
  var text = UTF8ToString(line);
  if (isError)
    console.error(text);
  else if (isWarning)
    console.warn(text);
  else
    console.log(text);
});
// clang-format on

namespace ov::web {
namespace {

// Takes ownership of a string the script allocated with _malloc and frees it once copied; a null
// pointer becomes an empty string.
std::string takeText(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

std::string pageParameter(const std::string& name) {
  return takeText(ovPageParameter(name.c_str()));
}

std::string pageLinkWith(const std::string& name, const std::string& value) {
  return takeText(ovPageLinkWith(name.c_str(), value.c_str()));
}

std::string browserLanguage() {
  return takeText(ovBrowserLanguage());
}

bool openInNewTab(const std::string& url) {
  // The link is checked here first, so the script is not called for one that fails. True means the
  // link was handed to the browser, not that a tab appeared.
  return isWebUrl(url) && ovOpenInNewTab(url.c_str()) != 0;
}

void logToConsole() {
  setLogSink([](LogLevel level, std::string_view line) {
    // The copy supplies the terminating zero that UTF8ToString reads up to and a string_view need
    // not have.
    ovConsoleLine(level == LogLevel::Error, level == LogLevel::Warning, std::string(line).c_str());
  });
}

}  // namespace ov::web
