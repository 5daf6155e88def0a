#include "framework/http/RZHttpClient.h"

#include "stage/base/Log.h"
#include "stage/service/HttpClient.h"

std::unique_ptr<RZHttpClient> RZHttpClient::sm_RZHttpClient;
RZHttpClient::Callback RZHttpClient::sm_loginCallback;
RZHttpClient::Callback RZHttpClient::sm_resCallback;

void RZHttpClient::init() {
    if (!sm_RZHttpClient) sm_RZHttpClient = std::make_unique<RZHttpClient>();
}

void RZHttpClient::destroy() {
    sm_RZHttpClient.reset();
}

void RZHttpClient::loginRequest(const RZHttpParam& param) {
    send(Tag::kLoginRequest, param);
}

void RZHttpClient::resRequest(const RZHttpParam& param) {
    send(Tag::kResRequest, param);
}

void RZHttpClient::send(Tag tag, const RZHttpParam& param) {
    stage::HttpClient::getInstance()->get(param.getAddress(), [tag, param](const stage::HttpResponse& response) {
        onHttpResponse(tag, param, response);
    });
}

void RZHttpClient::onHttpResponse(Tag tag, RZHttpParam param, const stage::HttpResponse& response) {
    if (!sm_RZHttpClient) return;

    // A refusal carries a reply too, so the body goes on whatever the status.
    int status = response.status;
    std::vector<char> body;
    if (response.isComplete) {
        body = response.body;
    } else {
        stage::log("response failed");
        stage::log("error buffer: %s", response.error.c_str());
        status = kStatusFailed;
    }

    const Callback callback = tag == Tag::kLoginRequest ? sm_loginCallback : sm_resCallback;
    if (callback) callback(status, &param, &body);
}
