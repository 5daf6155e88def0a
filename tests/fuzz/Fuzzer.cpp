// libFuzzer's way into the target that HEROHALL_FUZZ_TARGET names.
#include "tests/fuzz/Targets.h"

namespace {

std::unique_ptr<fuzz::Target> target;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!target) {
        target = fuzz::targets().at(HEROHALL_FUZZ_TARGET)();
        // Ahead of the game's own statics, which it uses.
        std::atexit([] { target.reset(); });
    }
    target->feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
