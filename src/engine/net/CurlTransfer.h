// One GET on a libcurl easy handle: the options that bound it (schemes, redirects, time, size)
// and the response it builds. Lives on the HTTP worker thread only.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <string>

#include "engine/net/HttpClient.h"

namespace ov {

class CurlTransfer {
 public:
  // Sets up the handle; cancelled aborts the transfer at its next progress call. valid() is false
  // when libcurl could not make a handle.
  CurlTransfer(HttpRequest request, const std::atomic<bool>& cancelled);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  bool valid() const { return handle_ != nullptr; }
  CURL* handle() const { return handle_; }
  HttpRequest& request() { return request_; }

  // The response for the transfer's result code; the body moves into it.
  HttpResponse finish(CURLcode result);

 private:
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  CURL* handle_ = nullptr;
  HttpRequest request_;
  const std::atomic<bool>& cancelled_;
  std::string body_;
  bool bodyTooLarge_ = false;
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace ov
