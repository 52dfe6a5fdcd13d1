// The libFuzzer entry of one target, chosen when the fuzzer is built.
#include "fuzz/FuzzTargets.h"

#include "platform/scene/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
const fuzz::Target* Chosen() {
    static const fuzz::Target* target = fuzz::FindTarget(PELLOMAR_FUZZ_TARGET);
    return target;
}
}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Chosen()->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

#ifdef PELLOMAR_FUZZ_SEALED
// A sealed format is mutated inside its seal and sealed again, most of the time; the seal itself now and then.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    const fuzz::Target* target = Chosen();
    if (seed % 8 != 0) {
        if (auto inner = target->unwrap({reinterpret_cast<const char*>(data), size})) {
            std::string buffer = *inner;
            buffer.resize(inner->size() * 2 + 64);
            const size_t n = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(buffer.data()), inner->size(), buffer.size());
            const std::string sealed = target->wrap({buffer.data(), n});
            if (sealed.size() <= maxSize) {
                std::memcpy(data, sealed.data(), sealed.size());
                return sealed.size();
            }
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
#endif
