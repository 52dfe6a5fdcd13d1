/*
 * Runs HTTPS requests on one worker thread that drives a curl multi handle. Start puts a Transfer
 * in a queue under the mutex and wakes the worker; the worker's loop sets up a curl handle for it,
 * moves the bytes, and on completion builds the response and calls the caller's callback on that
 * same thread. The count of requests in flight drops only after the callback has returned, which
 * is what WaitIdle waits on. Destruction lets the queued and running transfers finish before the
 * thread ends.
 */
#include "desktop/net/CurlTransport.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace desktop {
namespace {

// One request from Start to its callback. It stays at one heap address while its unique_ptr moves
// from the queue to the running map, because curl keeps raw pointers to it and to its error
// buffer.
struct Transfer {
    eng::HttpRequest request;
    std::function<void(eng::HttpResponse)> done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* connectTo = nullptr;
    std::string received;
    size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

// Curl's write callback, called for each piece of the body. The received size never passes the
// limit, so the subtraction cannot wrap: with a limit of 100 and 90 bytes held, a piece of 10 is
// kept and one of 11 is refused.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (size * count > t->maxBodyBytes - t->received.size()) {
        // Taking less than was offered makes curl end the transfer with a write error.
        t->tooLarge = true;
        return 0;
    }
    t->received.append(data, size * count);
    return size * count;
}

}  // namespace

struct CurlTransport::Impl {
    CurlOptions options;
    CURLM* multi = nullptr;
    std::thread worker;
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::unique_ptr<Transfer>> queued;        // guarded by mutex
    size_t inFlight = 0;                                 // queued or running; guarded by mutex
    bool stopping = false;                               // guarded by mutex
    std::map<CURL*, std::unique_ptr<Transfer>> running;  // worker thread only

    // Runs on the worker thread without the mutex, as it touches only the transfer, the options
    // and the multi handle.
    void Begin(std::unique_ptr<Transfer> t) {
        CURL* easy = curl_easy_init();
        t->easy = easy;
        t->maxBodyBytes = options.maxBodyBytes;
        const eng::HttpRequest& r = t->request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        // A redirect comes back to the caller as an ordinary answer, so a 302 arrives with status
        // 302 and its own body.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Curl must not use signals for its timeouts here, since they are unsafe in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
        // These two work together: a transfer averaging under 1 byte per second for stallSeconds
        // is aborted. There is no limit on total time, so a slow but moving download may go on.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
        if (!options.connectTo.empty()) {
            // Any host and port of a URL connect to this address; the name checked stays the URL's.
            t->connectTo = curl_slist_append(nullptr, ("::" + options.connectTo).c_str());
            // Curl reads "::localhost:8443" as empty host, empty port, then the target; the empty
            // parts match every URL.
            curl_easy_setopt(easy, CURLOPT_CONNECT_TO, t->connectTo);
        }
        if (r.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (r.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            // The size has to be set before the copy, or curl would measure the body with strlen
            // and cut it at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
        }
        for (const auto& [name, value] : r.headers)
            t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
        // curl would otherwise wait for a 100 Continue before sending a larger body.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(t));
    }

    // Takes the transfer out of the running map, turns its result into a response and frees the
    // curl objects before calling back.
    void Finish(CURL* easy, CURLcode result) {
        auto it = running.find(easy);
        if (it == running.end()) return;
        std::unique_ptr<Transfer> t = std::move(it->second);
        running.erase(it);
        // Stays 0 when no response came at all, for instance after a failed connection.
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        eng::HttpResponse response;
        response.status = int32_t(code);
        response.body = std::move(t->received);
        if (t->tooLarge) {
            response.body.clear();
            response.statusText = fmt::format("The answer is longer than {} bytes", t->maxBodyBytes);
        } else if (result != CURLE_OK)
            response.statusText = t->error[0] ? t->error : curl_easy_strerror(result);
        else if (code >= 400)
            response.statusText = fmt::format("HTTP error {}", code);
        else
            response.statusText = "OK";
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        // Curl does not copy these lists, so they are freed only once the handle that uses them is
        // gone.
        curl_slist_free_all(t->headers);
        curl_slist_free_all(t->connectTo);
        // Called without the mutex, so the callback may call Start. It must not call WaitIdle,
        // because its own transfer is still counted.
        t->done(std::move(response));
        std::lock_guard lock(mutex);
        --inFlight;
        idle.notify_all();
    }

    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> starting;
            {
                std::lock_guard lock(mutex);
                if (stopping && running.empty() && queued.empty()) return;
                // Swapping empties the queue in one short step, so Start is not held up while the
                // handles are set up.
                starting.swap(queued);
            }
            for (auto& t : starting) Begin(std::move(t));
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            // The handle and result are passed by value, because the message is no longer valid
            // once Finish removes the handle.
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            // Sleeps until there is socket activity, a wakeup or 100 ms have passed. A wakeup sent
            // before this call is remembered and ends it at once.
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
};

CurlTransport::CurlTransport(CurlOptions options) : m_impl(std::make_unique<Impl>()) {
    // A function-local static runs the global setup once per process, even if several transports
    // are constructed at the same time.
    static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)global;
    m_impl->options = std::move(options);
    m_impl->multi = curl_multi_init();
    // Started last, since the worker uses the options and the multi handle straight away.
    m_impl->worker = std::thread([impl = m_impl.get()] { impl->Run(); });
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    curl_multi_wakeup(m_impl->multi);
    // Blocks until the queue and the running map are empty; only then may the multi handle be
    // cleaned up.
    m_impl->worker.join();
    curl_multi_cleanup(m_impl->multi);
}

void CurlTransport::Start(eng::HttpRequest request, std::function<void(eng::HttpResponse)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->queued.push_back(std::move(transfer));
        // Counted under the same lock as the push, so WaitIdle cannot see zero while a request is
        // queued.
        ++m_impl->inFlight;
    }
    curl_multi_wakeup(m_impl->multi);
}

void CurlTransport::WaitIdle() {
    std::unique_lock lock(m_impl->mutex);
    m_impl->idle.wait(lock, [this] { return m_impl->inFlight == 0; });
}

}  // namespace desktop
