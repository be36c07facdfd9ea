/*
 * Runs HTTP requests through one libcurl multi handle without blocking the game. Send() answers a
 * request without a host on the spot or starts a transfer, Advance() moves the running ones along
 * and shifts the completed ones to the finished list, and Poll() calls their handlers. Even a
 * reply that is ready at once waits for Poll(), and so do those that complete during Await().
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/strings.h"
#include "platform/stand_in_server.h"

namespace {

constexpr long kTimeoutSeconds = 30;
constexpr size_t kLargestReply = 8'000'000;

size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning less than was offered makes libcurl end the transfer with CURLE_WRITE_ERROR, which
  // DescribeFailure() words as too large a reply. With 7,999,000 bytes held, a piece of 1,000
  // still fits and one of 1,001 does not.
  if (body.size() + count > kLargestReply) return 0;
  body.append(bytes, count);
  return count;
}

std::string Encode(const HttpForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += (body.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
  }
  return body;
}

std::string DescribeFailure(CURL* easy, CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return "The reply is too large";
  if (result != CURLE_OK) return curl_easy_strerror(result);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // An empty text means success. Integer division accepts 200 to 299: 204 gives 2, while 304 gives
  // 3 and becomes an error.
  return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
}

}  // namespace

// Libcurl holds a pointer to the reply's body while the transfer runs, so a Transfer stays at one
// heap address and only its owner changes. A null `easy` tells Send() that there is nothing to
// run, either because the reply is there or because the start failed.
struct CurlHttp::Transfer {
  Handler done;
  HttpReply reply;
  bool awaited = false;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
  if (!multi_) return;
  // Each easy handle must leave the multi handle before clearing the list frees it, and the multi
  // handle goes last. Handlers still waiting are dropped without a call.
  for (const auto& transfer : running_) curl_multi_remove_handle(multi_, transfer->easy.get());
  running_.clear();
  finished_.clear();
  curl_multi_cleanup(multi_);
}

void CurlHttp::Send(HttpRequest request, Handler done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  if (request.host.empty()) {
    transfer->reply = AnswerAsStandIn(request);
  } else {
    Start(*transfer, request);
  }
  (transfer->easy ? running_ : finished_).push_back(std::move(transfer));
}

void CurlHttp::Start(Transfer& transfer, const HttpRequest& request) {
  if (!multi_) multi_ = curl_multi_init();
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    transfer.reply.error = "The network library did not start";
    return;
  }
  transfer.easy.reset(easy);
  // Drops trailing slashes, so "host//" becomes "host". If there is nothing but slashes, npos + 1
  // wraps to 0 and the result is empty.
  const std::string host = request.host.substr(0, request.host.find_last_not_of('/') + 1);
  curl_easy_setopt(easy, CURLOPT_URL, (host + request.path).c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.reply.body);
  // Libcurl copies these fields, which it must, as the encoded text is gone after this statement.
  // Without a form the request stays a GET.
  if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
  curl_multi_add_handle(multi_, easy);
}

void CurlHttp::Advance() {
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    // The message is no longer valid once its handle is removed, so the handle and the result are
    // read before that.
    CURL* easy = message->easy_handle;
    const auto transfer = std::find_if(running_.begin(), running_.end(), [easy](const auto& each) {
      return each->easy.get() == easy;
    });
    (*transfer)->reply.error = DescribeFailure(easy, message->data.result);
    curl_multi_remove_handle(multi_, easy);
    finished_.push_back(std::move(*transfer));
    running_.erase(transfer);
  }
}

void CurlHttp::Poll() {
  if (!running_.empty()) Advance();
  if (finished_.empty()) return;
  // The list is swapped out first, so a handler may call Send() without disturbing this loop. A
  // reply that is ready at once then waits for the next Poll().
  for (const auto& transfer : std::exchange(finished_, {})) transfer->done(transfer->reply);
}

// The time counts from now, not from the sending: a request moves only while it is looked after.
void CurlHttp::Await(std::chrono::milliseconds patience) {
  const auto anyNew = [this] { return !std::ranges::all_of(running_, &Transfer::awaited); };
  if (!anyNew()) return;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (Advance(); anyNew() && std::chrono::steady_clock::now() < deadline; Advance()) {
    // Sleeps until there is traffic or 20 ms have passed, so the deadline may be overrun by about
    // that much.
    curl_multi_poll(multi_, nullptr, 0, 20, nullptr);
  }
  // Marks those that ran out of time, so that a slow request does not hold up a later call again.
  for (const auto& transfer : running_) transfer->awaited = true;
}
