// The game's one client and the queue its completions go to, whichever transfer backend the
// build has (libcurl in a program, the browser's fetch in a web page).
#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/net/HttpClient.h"

namespace ov {
namespace {

// Registered before the client is made, so it outlives any one client.
TaskQueue*& mainThreadQueue() {
  static TaskQueue* queue = nullptr;
  return queue;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  return InstanceSlot<HttpClient>::get([] {
    static TaskQueue unattended;
    TaskQueue* queue = mainThreadQueue();
    if (!queue) logError("http", "no main-thread queue registered; completions will not run");
    return new HttpClient(queue ? *queue : unattended);
  });
}

void HttpClient::destroyInstance() {
  InstanceSlot<HttpClient>::reset();
}

void HttpClient::setMainThreadQueue(TaskQueue* queue) {
  mainThreadQueue() = queue;
}

}  // namespace ov
