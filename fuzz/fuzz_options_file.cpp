// The options file reader (CInitialization::Load), which replaces a file it cannot use
// with a fresh one: afterwards the file always reads back cleanly.
#include "FuzzSupport.h"
#include "persistence/CInitialization.h"
#include "persistence/DeSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TargetScope scope;
    CInitialization options;
    CInitialization::optionsPath() = InputAsFile(data, size);
    options.Load();
    const int loaded = CInitialization::showDirections;
    CInitialization::showDirections = loaded ? 0 : 1;
    bool clean = true;
    try {
        DeSerializer in(CInitialization::optionsPath());
        options.DeSerialize(in);
    } catch (...) {
        clean = false;
    }
    FUZZ_CHECK(clean);
    FUZZ_CHECK(CInitialization::showDirections == loaded);
    return 0;
}
