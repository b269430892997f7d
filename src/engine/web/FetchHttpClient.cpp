// The page's HTTP client: each GET is one fetch of the browser's, which runs beside the page
// and never blocks it. The same bounds hold as for a program: http and https only, the whole
// transfer within its time, the body within its size (an announced length is refused at once,
// and a body is cut off as soon as it grows past the bound). The browser follows redirects and
// applies its own rules of origin.
#include <emscripten/fetch.h>

#include <cstring>
#include <map>
#include <memory>

#include "engine/base/TaskQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlText.h"

namespace ov {
namespace {

bool isSuccessStatus(long status) {
  return status >= 200 && status < 300;
}

}  // namespace

struct HttpClient::Worker {
  struct Transfer {
    HttpRequest request;
    bool bodyTooLarge = false;
  };

  explicit Worker(TaskQueue& mainThreadQueue) : queue(mainThreadQueue) {}

  // Closing a fetch in flight reports it failed at once; those reports find nothing to finish.
  ~Worker() {
    *alive = false;
    const std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> closing = std::move(active);
    active.clear();
    for (const auto& [fetch, transfer] : closing) emscripten_fetch_close(fetch);
  }

  void start(HttpRequest request) {
    if (!isWebUrl(request.url)) {
      fail(std::move(request), "only http and https are fetched");
      return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned>(request.totalTimeoutSeconds * 1000);
    attributes.onsuccess = &Worker::onDone;
    attributes.onerror = &Worker::onDone;
    attributes.onprogress = &Worker::onProgress;
    attributes.userData = this;
    // The browser answers later, never from within this call.
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.url.c_str());
    if (!fetch) {
      fail(std::move(request), "could not start the request");
      return;
    }
    active.emplace(fetch, std::make_unique<Transfer>(Transfer{std::move(request)}));
  }

  static void onProgress(emscripten_fetch_t* fetch) {
    auto* self = static_cast<Worker*>(fetch->userData);
    Transfer* transfer = self->find(fetch);
    if (!transfer) return;
    const std::size_t limit = transfer->request.maxBodyBytes;
    if (fetch->totalBytes > limit || fetch->dataOffset + fetch->numBytes > limit) {
      transfer->bodyTooLarge = true;
      self->finish(fetch);
    }
  }

  static void onDone(emscripten_fetch_t* fetch) {
    auto* self = static_cast<Worker*>(fetch->userData);
    self->finish(fetch);
  }

  Transfer* find(emscripten_fetch_t* fetch) {
    auto found = active.find(fetch);
    return found == active.end() ? nullptr : found->second.get();
  }

  // Builds the response, lets go of the fetch and posts the completion. Closing a fetch in
  // flight (a body too large) reports it failed from within the close: that report finds
  // nothing left to finish.
  void finish(emscripten_fetch_t* fetch) {
    std::unique_ptr<Transfer> transfer;
    auto found = active.find(fetch);
    if (found != active.end()) {
      transfer = std::move(found->second);
      active.erase(found);
    }
    if (!transfer) return;
    HttpResponse response;
    response.statusCode = fetch->status;
    if (transfer->bodyTooLarge || fetch->numBytes > transfer->request.maxBodyBytes) {
      response.error =
          "the body is larger than " + std::to_string(transfer->request.maxBodyBytes) + " bytes";
    } else if (fetch->status == 0) {
      response.error = "no answer (network, time-out or refused by the browser)";
    } else if (!isSuccessStatus(fetch->status)) {
      response.error = "HTTP status " + std::to_string(fetch->status);
    } else {
      response.succeeded = true;
      response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    complete(std::move(transfer->request.onComplete), std::move(response));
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
  std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> active;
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
