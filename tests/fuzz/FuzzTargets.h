#pragma once

#include <span>
#include <string_view>

namespace fuzz {

/// One reader of outside bytes, wrapped so that both libFuzzer and the fixture replay can drive it. A run
/// returns normally for any input it survives; a broken promise of the reader (a value that does not come
/// back the way it was written) ends the process through `Broken`, which both drivers report as a failure.
struct Target {
    const char* name;
    void (*run)(std::string_view bytes);
};

/// Every target, by name: the folder of its fixtures under tests/fuzz/fixtures and the fuzzer's suffix.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

/// Reports which promise broke, with the input's length, and aborts.
[[noreturn]] void Broken(const char* target, const char* promise, std::string_view bytes);

}  // namespace fuzz
