// The options of every request live here, so no request can skip a bound.
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/AppIdentity.h"

namespace ov {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kAllowedSchemes = "http,https";

// 204 passes; 199, 304 and 404 do not.
bool isSuccessStatus(long status) {
  return status >= 200 && status < 300;
}

}  // namespace

// The handle keeps pointers into this object, so the object must stay at one address; cancelled is
// held by reference and must outlive it.
CurlTransfer::CurlTransfer(HttpRequest request, const std::atomic<bool>& cancelled)
    : handle_(curl_easy_init()), request_(std::move(request)), cancelled_(cancelled) {
  if (!handle_) return;
  curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
  // Redirect targets have their own setting, so a redirect to a file: address fails too.
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, request_.connectTimeoutSeconds);
  // Covers the whole transfer, connecting and redirects included; 0 would switch the limit off.
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT, request_.totalTimeoutSeconds);
  // Refuses an announced length at once; bodies of unknown length are counted in onBody.
  curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<std::uintmax_t>(
                       request_.maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  // libcurl leaves progress calls off by default; without this line onProgress would never run and
  // cancelling would have no effect.
  curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
  curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(handle_, CURLOPT_USERAGENT, app::kName);
  // Signals for time-outs do not mix with threads.
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
}

// The worker takes the handle out of the multi handle before this runs.
CurlTransfer::~CurlTransfer() {
  if (handle_) curl_easy_cleanup(handle_);
}

// Called once per chunk; returning anything but the chunk's size ends the transfer.
std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  std::size_t bytes = size * count;
  // Compares with the room left: with a limit of 10 and 8 stored, 2 more bytes fit and 3 do not.
  // The stored size never passes the limit, so the subtraction cannot wrap.
  if (bytes > transfer->request_.maxBodyBytes - transfer->body_.size()) {
    transfer->bodyTooLarge_ = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer->body_.append(data, bytes);
  return bytes;
}

// A non-zero return aborts the transfer; the flag is atomic because another thread sets it.
int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<CurlTransfer*>(self)->cancelled_.load() ? 1 : 0;
}

HttpResponse CurlTransfer::finish(CURLcode result) {
  HttpResponse response;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response.statusCode);
  // Tested first, because stopping in onBody reaches here as a plain write error that would hide
  // the real cause.
  if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the body is larger than " + std::to_string(request_.maxBodyBytes) + " bytes";
  } else if (result != CURLE_OK) {
    // libcurl may leave the buffer empty, so the code's general text stands in.
    response.error = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(result);
  } else if (!isSuccessStatus(response.statusCode)) {
    // libcurl counts a 404 as a completed transfer, so the status needs its own test; the body is
    // left out of the response.
    response.error = "HTTP status " + std::to_string(response.statusCode);
  } else {
    response.succeeded = true;
    response.body = std::move(body_);
  }
  return response;
}

}  // namespace ov
