// Hears the answers of the account service, and reports them to the login scene while there is one.
#pragma once

class KQSdkCallback {
public:
    KQSdkCallback() = delete;

    static void init_callback(int code, const char* msg);
    static void login_callback(int code, const char* msg);
    static void logout_callback(int code, const char* msg);
    static void exit_callback(int code, const char* msg);
    static void floatMenu_callback(int code, const char* msg);
};
