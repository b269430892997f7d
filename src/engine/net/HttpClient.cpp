// The HTTP client: one worker thread drives every transfer through one curl multi handle, so a
// request that hangs never holds up the others, and hands each result to the main thread. At most
// kMaxActiveTransfers run at once, the rest wait their turn in order, so a flood of requests
// never holds more than a few descriptors.
#include "engine/net/HttpClient.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/net/CurlTransfer.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "http";
// How long the worker sleeps when nothing happens; a wake-up cuts it short.
constexpr int kIdlePollMilliseconds = 1000;
constexpr std::size_t kMaxActiveTransfers = 6;

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Worker {
  explicit Worker(TaskQueue& mainThreadQueue) : queue(mainThreadQueue), multi(curl_multi_init()) {
    if (multi) {
      // Idle connections kept for reuse count against the descriptors too.
      curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(kMaxActiveTransfers));
      thread = std::thread([this] { run(); });
    } else {
      logError(kLog, "libcurl could not start; every request will fail");
    }
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    cancelled = true;
    *alive = false;
    if (multi) curl_multi_wakeup(multi);
    if (thread.joinable()) thread.join();
    active.clear();
    if (multi) curl_multi_cleanup(multi);
  }

  void enqueue(HttpRequest request) {
    if (!multi) {
      fail(std::move(request));
      return;
    }
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(request));
    }
    curl_multi_wakeup(multi);
  }

  void run() {
    while (takeIncoming()) {
      int running = 0;
      curl_multi_perform(multi, &running);
      // A finished transfer frees a place for a waiting request: start it without sleeping.
      if (collectFinished()) continue;
      curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    for (auto& [handle, transfer] : active) curl_multi_remove_handle(multi, handle);
  }

  // Starts waiting requests while fewer than the most transfers run; false once the client is
  // stopping.
  bool takeIncoming() {
    std::deque<HttpRequest> batch;
    {
      std::lock_guard lock(mutex);
      if (stopping) return false;
      while (!incoming.empty() && active.size() + batch.size() < kMaxActiveTransfers) {
        batch.push_back(std::move(incoming.front()));
        incoming.pop_front();
      }
    }
    for (HttpRequest& request : batch) start(std::move(request));
    return true;
  }

  void start(HttpRequest request) {
    auto transfer = std::make_unique<CurlTransfer>(std::move(request), cancelled);
    if (!transfer->valid() || curl_multi_add_handle(multi, transfer->handle()) != CURLM_OK) {
      fail(std::move(transfer->request()));
      return;
    }
    CURL* handle = transfer->handle();
    active.emplace(handle, std::move(transfer));
  }

  // True when a transfer finished.
  bool collectFinished() {
    bool finished = false;
    int waiting = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &waiting)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* handle = message->easy_handle;
      CURLcode result = message->data.result;
      curl_multi_remove_handle(multi, handle);
      auto found = active.find(handle);
      if (found == active.end()) continue;
      std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
      active.erase(found);
      HttpResponse response = transfer->finish(result);
      complete(std::move(transfer->request().onComplete), std::move(response));
      finished = true;
    }
    return finished;
  }

  void fail(HttpRequest request) {
    HttpResponse failed;
    failed.error = "could not start the request";
    complete(std::move(request.onComplete), std::move(failed));
  }

  // The completion checks, on the main thread, that its client still lives.
  void complete(std::function<void(const HttpResponse&)> onComplete, HttpResponse response) {
    queue.post(
        [this, alive = alive, onComplete = std::move(onComplete), response = std::move(response)] {
          // Both run on the main thread, so a live client means this worker still exists.
          if (!*alive) return;
          --unfinished;
          if (onComplete) onComplete(response);
        });
  }

  TaskQueue& queue;
  std::atomic<std::size_t> unfinished{0};  // sent and not yet completed
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::deque<HttpRequest> incoming;
  bool stopping = false;
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<CurlTransfer>> active;
  std::thread thread;
};

HttpClient::HttpClient(TaskQueue& mainThreadQueue) {
  initialiseCurlOnce();
  worker_ = std::make_unique<Worker>(mainThreadQueue);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
  ++worker_->unfinished;
  worker_->enqueue(std::move(request));
}

std::size_t HttpClient::unfinishedCount() const {
  return worker_->unfinished;
}

}  // namespace ov
