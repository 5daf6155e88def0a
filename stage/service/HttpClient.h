// HTTP GET on a thread of its own. Requests run one after another, and every one of them, failed or not, is
// answered on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

struct HttpResponse {
    // The whole body arrived, whatever the status.
    bool isComplete = false;
    // 0 when no server answered.
    int status = 0;
    std::vector<char> body;
    std::string error;

    // The whole body arrived, with a status of 200 to 299.
    bool succeeded() const { return isComplete && status / 100 == 2; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();
    // Abandons the requests in flight; their callbacks are never called.
    static void destroyInstance();
    // Calls the callbacks of the finished requests. The director does so every frame, unless the replies are held.
    static void deliverReplies();
    // For a caller that steps the game by hand: the director delivers nothing, so that a reply is not handled in
    // whichever frame it happens to arrive during; the caller delivers them between frames.
    static void setHoldsReplies(bool holds) { sm_holdsReplies = holds; }
    static void deliverHeldReplies();
    // Whether any request has not had its callback yet.
    static bool isBusy();

    ~HttpClient();

    // Only http and https addresses are fetched.
    void get(const std::string& url, Callback callback);

private:
    static void deliver();

    static inline bool sm_holdsReplies = false;
    struct State;

    HttpClient();

    std::unique_ptr<State> m_state;
};

}  // namespace stage
