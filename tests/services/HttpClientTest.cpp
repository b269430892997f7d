// The HTTP client against servers on 127.0.0.1: answers, errors, limits, refused schemes, and
// completions that run once, on the thread that runs the task queue, and never after shutdown.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/LogCapture.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using ov::HttpResponse;

constexpr std::size_t kLimit = 1000;

// A listening socket on 127.0.0.1 that never accepts: connections complete in the kernel's
// backlog and then hear nothing, like a server that hangs.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 16);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port that was free a moment ago, so connecting to it is refused.
int closedPort() {
  SilentServer probe;
  return probe.port();
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server_.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.get_param_value("bytes")), 'b'), "text/plain");
    });
    server_.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
      std::size_t total = std::stoul(req.get_param_value("bytes"));
      res.set_chunked_content_provider(
          "text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
            std::string piece(std::min<std::size_t>(100, total - offset), 'c');
            sink.write(piece.data(), piece.size());
            if (offset + piece.size() >= total) sink.done();
            return true;
          });
    });
    server_.Get("/loop",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/sized?bytes=1000");
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    // One request per connection, so stopping the server never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    serverThread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }

  void TearDown() override {
    server_.stop();
    serverThread_.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  struct Outcome {
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;
  };
  ov::HttpRequest request(const std::string& address, Outcome& outcome) {
    ov::HttpRequest r;
    r.url = address;
    r.connectTimeoutSeconds = 2;
    r.totalTimeoutSeconds = 5;
    r.maxBodyBytes = kLimit;
    r.onComplete = [&outcome](const HttpResponse& response) {
      ++outcome.calls;
      outcome.response = response;
      outcome.thread = std::this_thread::get_id();
    };
    return r;
  }

  // Runs the queue like the director does, until done() or the deadline.
  void pumpUntil(const std::function<bool()>& done, Clock::duration limit = 10s) {
    Clock::time_point deadline = Clock::now() + limit;
    while (!done() && Clock::now() < deadline) {
      queue.runPending();
      std::this_thread::sleep_for(2ms);
    }
  }

  Outcome fetch(ov::HttpRequest r, Outcome& outcome) {
    client.send(std::move(r));
    pumpUntil([&] { return outcome.calls > 0; });
    pumpUntil([] { return false; }, 50ms);
    return outcome;
  }

  Outcome fetch(const std::string& address) {
    Outcome outcome;
    return fetch(request(address, outcome), outcome);
  }

  ov::TaskQueue queue;
  ov::HttpClient client{queue};
  httplib::Server server_;
  std::thread serverThread_;
  int port_ = 0;
};

TEST_F(HttpClientTest, DeliversTheBodyOnceOnTheThreadThatRunsTheQueue) {
  Outcome outcome;
  client.send(request(url("/ok"), outcome));
  Clock::time_point deadline = Clock::now() + 10s;
  while (queue.empty() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(outcome.calls, 0) << "a completion must wait for the main thread";
  pumpUntil([&] { return outcome.calls > 0; });
  pumpUntil([] { return false; }, 50ms);

  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.thread, std::this_thread::get_id());
  EXPECT_TRUE(outcome.response.succeeded);
  EXPECT_EQ(outcome.response.statusCode, 200);
  EXPECT_EQ(outcome.response.body, "hello");
  EXPECT_EQ(outcome.response.error, "");
}

TEST_F(HttpClientTest, AcceptsBodiesUpToTheLimitAndFollowsHttpRedirects) {
  for (const std::string& path : {std::string("/sized?bytes=1000"),
                                  std::string("/chunked?bytes=1000"), std::string("/moved")}) {
    Outcome outcome = fetch(url(path));
    EXPECT_EQ(outcome.calls, 1) << path;
    EXPECT_TRUE(outcome.response.succeeded) << path << ": " << outcome.response.error;
    EXPECT_EQ(outcome.response.body.size(), kLimit) << path;
  }
}

struct FailureCase {
  const char* name;
  std::function<std::string(const std::function<std::string(std::string)>& url)> address;
  long status;  // -1: whatever the server said before the client gave up
  const char* errorMentions;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, FailsWithAReasonAndDeliversNoBody) {
  const FailureCase& c = GetParam();
  Outcome outcome = fetch(c.address([this](std::string path) { return url(path); }));
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.thread, std::this_thread::get_id());
  EXPECT_FALSE(outcome.response.succeeded);
  EXPECT_EQ(outcome.response.body, "");
  EXPECT_NE(outcome.response.error, "");
  EXPECT_NE(outcome.response.error.find(c.errorMentions), std::string::npos)
      << outcome.response.error;
  if (c.status >= 0) {
    EXPECT_EQ(outcome.response.statusCode, c.status);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, HttpFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", [](auto url) { return url("/missing"); }, 404, "404"},
        FailureCase{"ConnectionRefused",
                    [](auto) { return "http://127.0.0.1:" + std::to_string(closedPort()) + "/"; },
                    0, ""},
        FailureCase{"KnownLengthOverLimit", [](auto url) { return url("/sized?bytes=1001"); }, -1,
                    "larger than 1000 bytes"},
        FailureCase{"ChunkedOverLimit", [](auto url) { return url("/chunked?bytes=5000"); }, -1,
                    "larger than 1000 bytes"},
        FailureCase{"FileScheme", [](auto) { return std::string("file:///etc/hostname"); }, 0,
                    "file"},
        FailureCase{"FtpScheme", [](auto) { return std::string("ftp://127.0.0.1/"); }, 0, "ftp"},
        FailureCase{"RedirectToFile", [](auto url) { return url("/to-file"); }, -1, "file"},
        FailureCase{"EndlessRedirects", [](auto url) { return url("/loop"); }, -1, "redirect"},
        FailureCase{"MalformedUrl", [](auto) { return std::string("http://"); }, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The caller knows what a request was for and logs its failure once; the client adds no line of
// its own, not even with --verbose.
TEST_F(HttpClientTest, AFailureIsLoggedByItsCallerAloneEvenWhenVerbose) {
  ovtest::LogCapture log;
  ov::setLogVerbose(true);
  const Outcome outcome =
      fetch("http://miner:hunter2@127.0.0.1:" + std::to_string(closedPort()) + "/x.json");
  ov::setLogVerbose(false);
  EXPECT_FALSE(outcome.response.succeeded);
  EXPECT_FALSE(outcome.response.error.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(HttpClientTest, ServerThatNeverAnswersFailsAtTheOverallLimit) {
  SilentServer silent;
  Outcome outcome;
  ov::HttpRequest r = request("http://127.0.0.1:" + std::to_string(silent.port()) + "/", outcome);
  r.totalTimeoutSeconds = 1;
  Clock::time_point started = Clock::now();
  fetch(std::move(r), outcome);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.response.succeeded);
  EXPECT_NE(outcome.response.error, "");
  EXPECT_LT(Clock::now() - started, 4s);
}

TEST_F(HttpClientTest, AHangingRequestDoesNotHoldUpTheOthers) {
  SilentServer silent;
  Outcome slow;
  ov::HttpRequest hanging = request("http://127.0.0.1:" + std::to_string(silent.port()), slow);
  hanging.totalTimeoutSeconds = 2;
  client.send(std::move(hanging));
  std::vector<Outcome> quick(8);
  for (Outcome& outcome : quick) client.send(request(url("/ok"), outcome));

  auto allQuickDone = [&] {
    for (const Outcome& outcome : quick) {
      if (outcome.calls == 0) return false;
    }
    return true;
  };
  pumpUntil(allQuickDone);
  EXPECT_EQ(slow.calls, 0);
  for (const Outcome& outcome : quick) EXPECT_TRUE(outcome.response.succeeded);
  pumpUntil([&] { return slow.calls > 0; });
  pumpUntil([] { return false; }, 50ms);
  EXPECT_EQ(slow.calls, 1);
  for (const Outcome& outcome : quick) EXPECT_EQ(outcome.calls, 1);
}

TEST(HttpClientShutdownTest, DestroyingWithRequestsInFlightIsQuickAndRunsNoCompletion) {
  SilentServer silent;
  ov::TaskQueue queue;
  int calls = 0;
  auto client = std::make_unique<ov::HttpClient>(queue);
  for (int i = 0; i < 4; ++i) {
    ov::HttpRequest r;
    r.url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/";
    r.totalTimeoutSeconds = 30;
    r.onComplete = [&calls](const ov::HttpResponse&) { ++calls; };
    client->send(std::move(r));
  }
  std::this_thread::sleep_for(100ms);
  Clock::time_point started = Clock::now();
  client.reset();
  EXPECT_LT(Clock::now() - started, 2s);
  queue.runPending();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CompletionWaitingInTheQueueDoesNotRunAfterTheClientIsGone) {
  ov::TaskQueue ownQueue;
  auto ownClient = std::make_unique<ov::HttpClient>(ownQueue);
  Outcome outcome;
  ownClient->send(request(url("/ok"), outcome));
  Clock::time_point deadline = Clock::now() + 10s;
  while (ownQueue.empty() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  ASSERT_FALSE(ownQueue.empty());
  ownClient.reset();
  ownQueue.runPending();
  EXPECT_EQ(outcome.calls, 0);
}

TEST_F(HttpClientTest, GameClientPostsToTheRegisteredQueue) {
  ov::HttpClient::setMainThreadQueue(&queue);
  Outcome outcome;
  ov::HttpClient::getInstance()->send(request(url("/ok"), outcome));
  pumpUntil([&] { return outcome.calls > 0; });
  ov::HttpClient::destroyInstance();
  ov::HttpClient::setMainThreadQueue(nullptr);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.response.body, "hello");
}

}  // namespace
