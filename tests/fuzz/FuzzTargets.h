#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

/// One reader of outside bytes, wrapped so that both libFuzzer and the fixture replay can drive it. A run
/// returns normally for any input it survives; a broken promise of the reader (a value that does not come
/// back the way it was written) ends the process through `Broken`, which both drivers report as a failure.
struct Target {
    const char* name;
    void (*run)(std::string_view bytes);
    /// For a format sealed by a checksum: the inner bytes that mutations should change, and how to seal them
    /// again, so that the fuzzer reaches past the seal (the snapshot file's gzip stream).
    std::optional<std::string> (*unwrap)(std::string_view bytes) = nullptr;
    std::string (*wrap)(std::string_view inner) = nullptr;
};

/// Every target, by name: the folder of its fixtures under tests/fuzz/fixtures and the fuzzer's suffix.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

/// The fuzzer's dictionary for the target in libFuzzer's form, one entry a line, sorted: the keys of every
/// record type and of the answer and snapshot formats, the keys of the packaged documents under `assets`,
/// and the target's own tokens, each written as the target's format writes it (JSON text or archive bytes).
std::string Dictionary(const Target& target, const std::filesystem::path& assets);

/// Reports which promise broke, with the input's length, and aborts.
[[noreturn]] void Broken(const char* target, const char* promise, std::string_view bytes);

}  // namespace fuzz
