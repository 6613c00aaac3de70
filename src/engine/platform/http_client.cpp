/*
 * Sends HTTP posts through one libcurl multi handle and gives each result to its callback from
 * Poll. Post copies the body, headers and limits into a Transfer, which owns the memory libcurl
 * points into, and returns a handle tied to it only by a shared pair of flags. Cancelling sets a
 * flag; the transfer itself goes at the next Poll. Poll drops cancelled transfers, lets libcurl
 * move data, gathers those that ended, then calls back in posting order. There is no locking, so
 * the client and its handles belong on one thread.
 */
#include "engine/platform/http_client.h"

#include "engine/base/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace quorvane {

// Owned jointly by the caller's handle and the transfer, so either may be destroyed first.
struct HttpRequest::Shared {
    bool cancelled = false;
    bool finished = false;
};

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    // Without this test, moving a handle onto itself would cancel its own request.
    if (this != &other) {
        Cancel();
        _shared = std::move(other._shared);
    }
    return *this;
}

// A default, moved-from or already cancelled handle has no record, so calling this again does
// nothing. The transfer stays in the client's list until Poll sees the flag.
void HttpRequest::Cancel() {
    if (_shared)
        _shared->cancelled = true;
    _shared.reset();
}

bool HttpRequest::IsPending() const {
    return _shared && !_shared->finished && !_shared->cancelled;
}

namespace {

// What came back so far, kept under the request's limit.
struct Answer {
    std::string received;
    std::size_t maxBytes = 0;
    bool tooLong = false;
};

}  // namespace

// Lives on the heap because libcurl keeps the addresses of its body, answer and error buffer, and
// of the transfer itself; they must not move when the list grows.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    Answer answer;
    char error[CURL_ERROR_SIZE] = {};
    std::function<void(const HttpResponse&)> done;
    std::shared_ptr<HttpRequest::Shared> shared;

    // The easy handle must have left the multi handle by now, which Drop and the client's
    // destructor see to. Both calls accept null.
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;  // in the order they were posted

    // Destroys the transfer, so the reference is dead on return and anything still needed must be
    // taken out before.
    void Drop(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        std::erase_if(transfers, [&](const auto& held) { return held.get() == &transfer; });
    }
};

namespace {

// Called once for each piece of the answer. With a limit of 100 and 80 bytes held, a piece of 20
// fits exactly; a piece of 30 would make 110, so none of it is kept and the transfer ends.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* target) {
    auto& answer = *static_cast<Answer*>(target);
    const std::size_t bytes = size * count;
    if (answer.maxBytes > 0 && answer.received.size() + bytes > answer.maxBytes) {
        answer.tooLong = true;
        return 0;  // ends the transfer with a write error
    }
    answer.received.append(data, bytes);
    return bytes;
}

// Ignores case, as header names do. Both ends are given to std::equal, so names of different
// length never match.
bool SameName(const std::string& a, const char* b) {
    return std::equal(a.begin(), a.end(), b, b + std::char_traits<char>::length(b),
                      [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

HttpClient::HttpClient() : _impl(std::make_unique<Impl>()) {
    // Process-wide set-up; libcurl counts the calls, so every client may make them.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _impl->multi = curl_multi_init();
}

// Unfinished transfers end here without their callbacks. The order matters: easy handles leave the
// multi handle, then are freed, and only then do the multi handle and the library go.
HttpClient::~HttpClient() {
    for (auto& transfer : _impl->transfers)
        curl_multi_remove_handle(_impl->multi, transfer->easy);
    _impl->transfers.clear();
    curl_multi_cleanup(_impl->multi);
    curl_global_cleanup();
}

HttpRequest HttpClient::Post(const HttpPost& post, std::function<void(const HttpResponse&)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->body = post.body;
    transfer->answer.maxBytes = post.maxAnswerBytes;
    transfer->done = std::move(done);
    transfer->shared = std::make_shared<HttpRequest::Shared>();

    bool hasType = false;
    for (const auto& [name, value] : post.headers) {
        hasType = hasType || SameName(name, "Content-Type");
        // curl_slist_append copies the text, so the temporary string may die here.
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    if (!hasType)
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/json");
    // No "Expect: 100-continue" pause before large bodies.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, post.url.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl keeps this pointer and does not copy the body, hence the copy held in the transfer.
    // The explicit size below lets a body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->answer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // Zero waits as long as the answer takes.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::max(0.0, post.timeoutSeconds) * 1000.0));
    // Secure addresses are trusted only with a valid certificate for their host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as an ordinary answer with its 3xx status, for which Ok() is false.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Lets Poll get from a finished easy handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    HttpRequest request(transfer->shared);
    if (curl_multi_add_handle(_impl->multi, easy) != CURLM_OK) {
        log::Error("[Http] Cannot start a request to {}", post.url);
        // The transfer is freed on return and its callback never runs; the caller sees a handle
        // that is not pending.
        return HttpRequest();
    }
    _impl->transfers.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    // Cancelled transfers stop here, before any more of them is sent.
    for (std::size_t i = _impl->transfers.size(); i-- > 0;)
        if (_impl->transfers[i]->shared->cancelled)
            _impl->Drop(*_impl->transfers[i]);
    if (_impl->transfers.empty())
        return;

    int running = 0;
    curl_multi_perform(_impl->multi, &running);

    // Results are copied out before anything is dropped, since removing an easy handle invalidates
    // its message.
    std::vector<std::pair<Transfer*, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_impl->multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        ended.emplace_back(transfer, message->data.result);
    }
    // Callbacks run in the order the requests were posted, whatever order the answers came in.
    std::stable_sort(ended.begin(), ended.end(), [&](const auto& a, const auto& b) {
        const auto position = [&](Transfer* t) {
            return std::find_if(_impl->transfers.begin(), _impl->transfers.end(),
                                [&](const auto& held) { return held.get() == t; }) -
                   _impl->transfers.begin();
        };
        return position(a.first) < position(b.first);
    });
    // A callback may cancel a later entry here. That only sets a flag, so the pointer stays good
    // and the check before the call skips it.
    for (auto& [transfer, result] : ended) {
        HttpResponse response;
        // Means that an answer came, whatever its status: a 404 lands here with an empty error.
        if (result == CURLE_OK) {
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
            response.body = std::move(transfer->answer.received);
        } else if (transfer->answer.tooLong) {
            response.error = "the answer passed " + std::to_string(transfer->answer.maxBytes) + " bytes";
        } else {
            response.error = transfer->error[0] != '\0' ? transfer->error : curl_easy_strerror(result);
        }
        // Taken out first: the callback may post again, or drop the client's last request.
        auto done = std::move(transfer->done);
        // Keeps the flags alive past Drop. The finished flag is set before the callback, so the
        // handle is no longer pending inside it.
        auto shared = transfer->shared;
        _impl->Drop(*transfer);
        shared->finished = true;
        if (!shared->cancelled && done)
            done(response);
    }
}

// Cancelled transfers stay listed until the next Poll, so they are left out of the count.
std::size_t HttpClient::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(_impl->transfers.begin(), _impl->transfers.end(),
                                                  [](const auto& t) { return !t->shared->cancelled; }));
}

}  // namespace quorvane
