#include <cstdlib>
#include <iostream>

#include "fuzz/harness/FuzzTarget.h"

namespace {

/// Never destroyed: libFuzzer ends the process with `exit`, after which the game's statics go in no useful order.
FuzzTarget* target = nullptr;

} // namespace

/// The first argument is "--NAME". libFuzzer leaves options with two dashes alone.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const auto& [name, make] : FuzzTarget::All()) {
        if (*count > 1 && (*arguments)[1] == "--" + name) target = make().release();
    }
    if (target) return 0;

    std::cerr << "usage: quillmoor-fuzz --TARGET [LIBFUZZER OPTIONS] [CORPUS FOLDERS | FILES]\ntargets:";
    for (const auto& [name, make] : FuzzTarget::All()) std::cerr << ' ' << name;
    std::cerr << '\n';
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    try {
        target->Run({bytes, size});
    } catch (const std::exception& error) {
        std::cout << "Uncaught: " << error.what() << std::endl; // Standard error is closed, for the game's log.
        std::abort();
    }
    return 0;
}
