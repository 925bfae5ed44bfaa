/*
 * Runs web requests on one worker thread that owns a curl multi handle. Get builds a Transfer on
 * the caller's thread and queues it under the mutex, then wakes the worker. The worker configures
 * each queued transfer, drives them together, and turns each result into an HttpResponse for the
 * transfer's done callback. The queue and the stop flag are shared under the mutex, while the
 * running list belongs to the worker until it is joined.
 */
#include "platform/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A body larger than this is refused: the game only ever asks for short texts.
constexpr size_t kMaxBodyBytes = 4u << 20;

// Several transports may be created, but curl's global setup must run once, before other curl
// calls.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl keeps raw pointers to this object and its error buffer, so it lives behind a unique_ptr:
// moving it between lists leaves its address unchanged.
struct Transfer {
  // Not freed by a destructor, so each path that drops a Transfer must clean this up itself.
  CURL* easy = nullptr;
  std::string url;
  std::string body;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpTransport::Done done;
};

// The limit is checked before appending: with 4194300 bytes held, a chunk of 4 still fits the
// 4194304 allowed and a chunk of 5 is refused.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (t->body.size() + bytes > kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->body.append(data, bytes);
  return bytes;
}

// Needs the easy handle alive, because the status is read from it; without an answer the status
// stays 0.
HttpResponse Finish(Transfer& t, CURLcode code) {
  HttpResponse r;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  if (code != CURLE_OK) {
    // The size check comes first, since curl itself would only report a write error.
    r.error = t.tooLarge ? std::string("answer larger than the allowed size")
                         : std::string(t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code));
    r.error += " (curl " + std::to_string(static_cast<int>(code)) + ")";
  } else if (status < 200 || status >= 300) {
    // A 404 is a completed transfer for curl but a failure here, and its body is dropped.
    r.error = "HTTP status " + std::to_string(status);
  } else {
    r.ok = true;
    r.body = std::move(t.body);
  }
  return r;
}

}  // namespace

struct CurlTransport::Impl {
  HttpSettings settings;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> queued;  // handed over by Get, guarded by mutex
  bool stopping = false;                          // guarded by mutex
  std::vector<std::unique_ptr<Transfer>> running;  // worker thread only
  std::thread worker;

  explicit Impl(HttpSettings s) : settings(std::move(s)) {
    InitCurlOnce();
    multi = curl_multi_init();
    // Started last, because Run uses the multi handle at once.
    worker = std::thread([this] { Run(); });
  }

  ~Impl() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    // Ends a poll in progress, so the join need not wait out its one-second limit.
    curl_multi_wakeup(multi);
    worker.join();
    for (auto& t : running) {
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
    }
    // Handed over but never picked up by the worker: theirs too.
    for (auto& t : queued) curl_easy_cleanup(t->easy);
    curl_multi_cleanup(multi);
  }

  void Configure(Transfer& t) const {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // CAINFO replaces the default bundle file, but the system CA directory (CAPATH) stays in
    // use, so the extra file adds to the system authorities instead of replacing them.
    if (!settings.extraCaFile.empty())
      curl_easy_setopt(e, CURLOPT_CAINFO, settings.extraCaFile.c_str());
    // Curl reads 0 as no time limit, so a setting of 0 becomes 1 ms; 10.0 becomes 10000.
    long timeoutMs = static_cast<long>(std::clamp(settings.timeoutSeconds, 0.001, 3600.0) * 1000.0);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "wobblix/" WOBBLIX_VERSION);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  }

  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> fresh;
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) return;
        // Taking the whole queue at once keeps the lock short, so Get is not held up by network
        // work.
        fresh.swap(queued);
      }
      for (auto& t : fresh) {
        Configure(*t);
        curl_multi_add_handle(multi, t->easy);
        running.push_back(std::move(t));
      }
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Copied now, because the message is no longer valid once its handle is removed below.
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = std::find_if(running.begin(), running.end(),
                               [easy](const auto& t) { return t->easy == easy; });
        if (it == running.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        running.erase(it);
        HttpResponse response = Finish(*t, code);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        // Runs on the worker thread with the mutex free, so a callback may start another Get.
        t->done(std::move(response));
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
};

CurlTransport::CurlTransport(HttpSettings settings)
    : impl_(std::make_unique<Impl>(std::move(settings))) {}

// Defined here, where Impl is a complete type that unique_ptr can delete.
CurlTransport::~CurlTransport() = default;

void CurlTransport::Get(const std::string& url, Done done) {
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  // In this case done runs on the caller's thread, before Get returns.
  if (!t->easy) {
    HttpResponse failed;
    failed.error = "libcurl could not start a request";
    done(std::move(failed));
    return;
  }
  t->url = url;
  t->done = std::move(done);
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->queued.push_back(std::move(t));
  }
  curl_multi_wakeup(impl_->multi);
}

}  // namespace engine
