// Sends GET requests to the login server and the file server, and hands each reply to the callback of its side.
#pragma once

#include "framework/http/RZHttpParam.h"

#include <functional>
#include <memory>
#include <vector>

namespace stage {
struct HttpResponse;
}

class RZHttpClient {
public:
    static constexpr int kStatusOk = 200;
    // Stands for the status when no server answered or the transfer broke off.
    static constexpr int kStatusFailed = -1;

    // Called on the main thread once for every request, with the body of any status; after a failed transfer the
    // status is kStatusFailed and the body empty. Neither pointer is null, and neither may be kept.
    using Callback = std::function<int(int status, RZHttpParam* param, std::vector<char>* body)>;

    static void init();
    static void destroy();
    static RZHttpClient* getRZHttpClient() { return sm_RZHttpClient.get(); }

    static void setLoginHttpCallback(Callback callback) { sm_loginCallback = std::move(callback); }
    static void setResHttpCallback(Callback callback) { sm_resCallback = std::move(callback); }

    void loginRequest(const RZHttpParam& param);
    void resRequest(const RZHttpParam& param);

private:
    enum class Tag { kLoginRequest, kResRequest };

    static void send(Tag tag, const RZHttpParam& param);
    static void onHttpResponse(Tag tag, RZHttpParam param, const stage::HttpResponse& response);

    static std::unique_ptr<RZHttpClient> sm_RZHttpClient;
    static Callback sm_loginCallback;
    static Callback sm_resCallback;
};
