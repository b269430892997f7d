// The page's HTTP client: each GET is one fetch() of the browser's, run by the page's script
// beside the game, which never blocks. The same bounds hold as for a program: http and https
// only, the whole transfer within its time, the body within its size (an announced length is
// refused at once, and a body is cut off as soon as it grows past the bound). The browser follows
// redirects and applies its own rules of origin.
//
// The script owns everything of a transfer in flight and aborts it for real (its
// AbortController) when it is too large, too slow, or no longer wanted: the module never lends
// the browser memory a late handler could write into. A body reaches the module once, whole, in
// a buffer the module frees.
#include <emscripten.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/TaskQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlText.h"

namespace {

// How a transfer ended, as the script reports it.
enum FetchEnd : int { kFetchDone = 0, kFetchTooLarge = 1, kFetchNoAnswer = 2 };

using FetchReport = std::function<void(FetchEnd end, long status, std::string body)>;

// Who waits for each transfer in flight; ids are never reused, so a report for a transfer no
// client waits for anymore finds nothing.
std::map<int, FetchReport>& waitingFetches() {
  static std::map<int, FetchReport> byId;
  return byId;
}

}  // namespace

// clang-format off
EM_JS(void, ovFetchStart, (int id, const char* address, int timeoutMs, double maxBytes), {
  var fetches = Module["ovFetches"] || (Module["ovFetches"] = {});
  var controller = new AbortController();
  var parts = [];
  var received = 0;
  var report = function(end, status) {
    if (!fetches[id]) return;
    delete fetches[id];
    clearTimeout(timer);
    var data = 0;
    if (end === 0 && received > 0) {
      data = _malloc(received);
      var at = data;
      for (var i = 0; i < parts.length; ++i) {
        HEAPU8.set(parts[i], at);
        at += parts[i].length;
      }
    }
    parts = [];
    _ovFetchFinished(id, end, status, data, end === 0 ? received : 0);
  };
  var stop = function(end, status) {
    if (!fetches[id]) return;
    controller.abort();
    report(end, status);
  };
  var timer = setTimeout(function() { stop(2, 0); }, timeoutMs);
  fetches[id] = {stop : function() {
    if (!fetches[id]) return;
    delete fetches[id];
    clearTimeout(timer);
    controller.abort();
  }};
  fetch(UTF8ToString(address), {signal : controller.signal, credentials : "omit"})
      .then(function(response) {
        var announced = Number(response.headers.get("Content-Length"));
        if (announced > maxBytes) return stop(1, response.status);
        if (!response.ok || !response.body) return stop(0, response.status);
        var reader = response.body.getReader();
        var pump = function() {
          return reader.read().then(function(chunk) {
            if (!fetches[id]) return;
            if (chunk.done) return report(0, response.status);
            received += chunk.value.length;
            if (received > maxBytes) return stop(1, response.status);
            parts.push(chunk.value);
            return pump();
          });
        };
        return pump();
      })
      .catch(function() { stop(2, 0); });
});

EM_JS(void, ovFetchAbort, (int id), {
  var fetches = Module["ovFetches"];
  if (fetches && fetches[id]) fetches[id].stop();
});
// clang-format on

namespace ov {
namespace {

bool isSuccessStatus(long status) {
  return status >= 200 && status < 300;
}

}  // namespace

struct HttpClient::Worker {
  explicit Worker(TaskQueue& mainThreadQueue) : queue(mainThreadQueue) {}

  // Transfers in flight are aborted; the script reports nothing of them afterwards.
  ~Worker() {
    *alive = false;
    for (const auto& [id, request] : active) {
      ovFetchAbort(id);
      waitingFetches().erase(id);
    }
  }

  void start(HttpRequest request) {
    if (!isWebUrl(request.url)) {
      fail(std::move(request), "only http and https are fetched");
      return;
    }
    static int lastId = 0;
    const int id = ++lastId;
    waitingFetches()[id] = [this, id](FetchEnd end, long status, std::string body) {
      finish(id, end, status, std::move(body));
    };
    const std::string url = request.url;
    const int timeoutMs = static_cast<int>(request.totalTimeoutSeconds * 1000);
    const auto maxBytes = static_cast<double>(request.maxBodyBytes);
    active.emplace(id, std::move(request));
    // The browser answers later, never from within this call.
    ovFetchStart(id, url.c_str(), timeoutMs, maxBytes);
  }

  void finish(int id, FetchEnd end, long status, std::string body) {
    auto found = active.find(id);
    if (found == active.end()) return;
    HttpRequest request = std::move(found->second);
    active.erase(found);
    HttpResponse response;
    response.statusCode = status;
    if (end == kFetchTooLarge) {
      response.error = "the body is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (end == kFetchNoAnswer || status == 0) {
      response.error = "no answer (network, time-out or refused by the browser)";
    } else if (!isSuccessStatus(status)) {
      response.error = "HTTP status " + std::to_string(status);
    } else {
      response.succeeded = true;
      response.body = std::move(body);
    }
    complete(std::move(request.onComplete), std::move(response));
  }

  void fail(HttpRequest request, const std::string& why) {
    HttpResponse failed;
    failed.error = why;
    complete(std::move(request.onComplete), std::move(failed));
  }

  // The completion checks, when its turn comes, that its client still lives.
  void complete(std::function<void(const HttpResponse&)> onComplete, HttpResponse response) {
    queue.post(
        [this, alive = alive, onComplete = std::move(onComplete), response = std::move(response)] {
          if (!*alive) return;
          --unfinished;
          if (onComplete) onComplete(response);
        });
  }

  TaskQueue& queue;
  std::size_t unfinished = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  std::map<int, HttpRequest> active;
};

HttpClient::HttpClient(TaskQueue& mainThreadQueue)
    : worker_(std::make_unique<Worker>(mainThreadQueue)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
  ++worker_->unfinished;
  worker_->start(std::move(request));
}

std::size_t HttpClient::unfinishedCount() const {
  return worker_->unfinished;
}

}  // namespace ov

// The script's report of a transfer's end; data, when not null, is the whole body, which the
// module owns from here on.
extern "C" EMSCRIPTEN_KEEPALIVE void ovFetchFinished(int id, int end, int status, char* data,
                                                     int size) {
  const std::unique_ptr<char, decltype(&std::free)> owned(data, &std::free);
  auto& waiting = waitingFetches();
  const auto found = waiting.find(id);
  if (found == waiting.end()) return;
  const FetchReport report = std::move(found->second);
  waiting.erase(found);
  report(static_cast<FetchEnd>(end), status,
         data ? std::string(data, static_cast<std::size_t>(size)) : std::string());
}
