// The HTTP client: GET requests run on a worker thread of their own and every completion runs
// exactly once on the main thread, through the task queue the client was given (the director's),
// also on failure. Only http and https are spoken, also through redirects, and every request is
// bounded in time and size. A few transfers run at once; further requests wait in order. The
// client logs nothing of a request: its caller knows what the request was for.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace ov {

class TaskQueue;

struct HttpResponse {
  bool succeeded = false;  // transfer complete and status 2xx
  long statusCode = 0;     // 0 when no response arrived
  std::string body;        // empty unless succeeded
  std::string error;       // why it failed; empty on success
};

struct HttpRequest {
  std::string url;
  long connectTimeoutSeconds = 10;         // to establish the connection
  long totalTimeoutSeconds = 30;           // for the whole transfer
  std::size_t maxBodyBytes = 1024 * 1024;  // a longer body fails the request
  std::function<void(const HttpResponse&)> onComplete;
};

class HttpClient {
 public:
  // The game's client, posting completions to the queue given to setMainThreadQueue. Without
  // one it logs an error and its completions never run.
  static HttpClient* getInstance();
  static void destroyInstance();
  // The queue the game's client posts to (the director's); call before the first getInstance().
  // The queue must outlive the client.
  static void setMainThreadQueue(TaskQueue* queue);

  // A client posting its completions to the given queue, which must outlive it.
  explicit HttpClient(TaskQueue& mainThreadQueue);
  // Stops the worker within a short bound: requests in flight are abandoned, and no completion
  // runs afterwards, not even one already waiting in the queue.
  ~HttpClient();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a GET for the worker; thread-safe. onComplete runs once on the main thread.
  void send(HttpRequest request);
  // Requests sent whose completion has not run on the main thread yet. Zero
  // means every answer is in, so "nothing more will arrive" can be checked without waiting.
  std::size_t unfinishedCount() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace ov
