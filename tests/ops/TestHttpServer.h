// A real HTTP server on 127.0.0.1 for one test: serves fixed bodies by path, counts the requests
// of each path, and can accept a request and never answer it until the server goes away.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace opstest {

class TestHttpServer {
 public:
  TestHttpServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      answer(request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }

  ~TestHttpServer() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // Answers GET path with body and status.
  void serve(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{std::move(body), status, false};
  }

  // Accepts GET path and holds the connection open without a byte of answer.
  void hang(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{{}, 200, true};
  }

  int hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
  }

  // "http://127.0.0.1:<port>", without a trailing slash.
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string url(const std::string& path) const { return base() + path; }
  bool isRunning() const { return port_ > 0; }

 private:
  struct Route {
    std::string body;
    int status = 200;
    bool hangs = false;
  };

  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    ++hits_[request.path];
    const auto found = routes_.find(request.path);
    if (found == routes_.end()) {
      response.status = 404;
      return;
    }
    if (found->second.hangs) {
      released_.wait(lock, [this] { return closing_; });
      response.status = 503;
      return;
    }
    response.status = found->second.status;
    response.set_content(found->second.body, "application/octet-stream");
  }

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool closing_ = false;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
};

}  // namespace opstest
