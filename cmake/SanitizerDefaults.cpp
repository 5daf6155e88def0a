// Linked into every program that is built with AddressSanitizer.

extern "C" {

// The leak check misjudges the size of the graphics driver's thread-local blocks, and then crashes on them.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// What SDL asks of the desktop's bus is never given back.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

}  // extern "C"
