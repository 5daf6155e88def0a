/*
 * Fetches URLs one after another on a worker thread and hands the responses to callbacks on the
 * main thread. get queues a callback and a URL; the worker takes the URL, runs the transfer and
 * queues a response, which deliver pairs with the oldest callback. The mutex guards the two queues
 * that both threads use, and the pairing holds because each request yields one response in order.
 * Destroying the client interrupts a running transfer and drops the callbacks still waiting.
 */
#include "stage/service/HttpClient.h"

#include "stage/base/Log.h"

#include <curl/curl.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace stage {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallTimeoutSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodySize = size_t{512} << 20;
constexpr int kPollMilliseconds = 1000;

HttpClient* instance = nullptr;

size_t appendToBody(char* bytes, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::vector<char>*>(target);
    const size_t length = size * count;
    // Returning less than was offered makes curl end the transfer with a write error, so a body
    // never grows beyond 512 MiB.
    if (body.size() + length > kMaxBodySize) return 0;
    body.insert(body.end(), bytes, bytes + length);
    return length;
}

void configure(CURL* transfer, const std::string& url, std::vector<char>* body) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Transfers run on the worker thread, where curl must not use signals for its timeouts.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Together with the next option this gives up after 60 seconds below one byte per second,
    // while a slow but steady download may take as long as it needs.
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    // An idle connection would keep a server that is asked to stop waiting.
    curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, body);
}

// Goes through the multi interface, whose wait another thread can interrupt.
CURLcode perform(CURLM* multi, CURL* transfer, const std::stop_token& stop) {
    curl_multi_add_handle(multi, transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int remaining = 0;
    // Must be read before the handle is removed, which discards the message. There is none when a
    // stop broke off the loop, and the transfer then counts as aborted.
    const CURLMsg* message = curl_multi_info_read(multi, &remaining);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, transfer);
    return result;
}

HttpResponse fetch(CURLM* multi, const std::string& url, const std::stop_token& stop) {
    HttpResponse response;
    CURL* transfer = curl_easy_init();
    configure(transfer, url, &response.body);
    const CURLcode result = perform(multi, transfer, stop);
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(transfer);

    response.status = static_cast<int>(status);
    // Says only that the transfer ran to its end: a 404 page is complete as well, and its status
    // tells the rest.
    response.isComplete = result == CURLE_OK;
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (!response.succeeded()) {
        response.error = format("HTTP status %ld", status);
    }
    return response;
}

}  // namespace

struct HttpClient::State {
    // Main thread only, in the order of the requests, which is also the order of the responses.
    std::deque<Callback> callbacks;

    std::mutex mutex;
    std::condition_variable_any requested;
    std::deque<std::string> urls;
    std::deque<HttpResponse> responses;

    CURLM* multi = nullptr;
    std::jthread worker;

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait also returns true when a stop is requested while URLs are queued, hence the
        // second check; without it the worker would go on through the queue.
        while (requested.wait(lock, stop, [this] { return !urls.empty(); }) && !stop.stop_requested()) {
            const std::string url = std::move(urls.front());
            urls.pop_front();
            // Released during the transfer, so that the main thread can queue requests and collect
            // responses meanwhile.
            lock.unlock();
            HttpResponse response = fetch(multi, url, stop);
            lock.lock();
            responses.push_back(std::move(response));
        }
    }

    std::optional<HttpResponse> takeResponse() {
        const std::lock_guard lock(mutex);
        if (responses.empty()) return std::nullopt;
        HttpResponse response = std::move(responses.front());
        responses.pop_front();
        return response;
    }
};

HttpClient* HttpClient::getInstance() {
    if (!instance) instance = new HttpClient;
    return instance;
}

void HttpClient::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void HttpClient::deliverReplies() {
    if (!sm_holdsReplies) deliver();
}

void HttpClient::deliverHeldReplies() {
    deliver();
}

void HttpClient::deliver() {
    // A callback may destroy the client.
    while (isBusy()) {
        // Looked up anew in each round and not used after the callback, which may have deleted the
        // instance. Response and callback are locals for the same reason.
        State& state = *instance->m_state;
        const std::optional<HttpResponse> response = state.takeResponse();
        if (!response) return;
        const Callback callback = std::move(state.callbacks.front());
        // Removed before the call, so that a callback that makes or delivers requests finds the
        // queues in step.
        state.callbacks.pop_front();
        if (callback) callback(*response);
    }
}

bool HttpClient::isBusy() {
    return instance && !instance->m_state->callbacks.empty();
}

HttpClient::HttpClient() : m_state(std::make_unique<State>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_state->multi = curl_multi_init();
    // Started last, since the worker uses the multi handle at once.
    m_state->worker = std::jthread([state = m_state.get()](const std::stop_token& stop) { state->work(stop); });
}

HttpClient::~HttpClient() {
    m_state->worker.request_stop();
    // Ends a poll that would otherwise last up to a second. The stop request comes first, so that
    // the woken loop sees it.
    curl_multi_wakeup(m_state->multi);
    // The worker must be gone before the handle it uses is cleaned up.
    m_state->worker.join();
    curl_multi_cleanup(m_state->multi);
    curl_global_cleanup();
}

void HttpClient::get(const std::string& url, Callback callback) {
    // An empty callback is queued too, to keep callbacks and responses paired; deliver skips
    // calling it.
    m_state->callbacks.push_back(std::move(callback));
    const std::lock_guard lock(m_state->mutex);
    m_state->urls.push_back(url);
    m_state->requested.notify_one();
}

}  // namespace stage
