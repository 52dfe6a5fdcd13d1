#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

/// Helpers over lists that the kit, the game and the promotions call: random pick, index check, pop,
/// shuffle, string membership and destroy-and-clear. Random numbers come from the engine's shared generator.
class ListExtensions {
public:
    static constexpr int MAX_ITERATION_MULT = 100;

    /// A uniformly drawn element; the default value, without drawing, for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T();
        return list[size_t(eng::Random::Shared().Range(0, int(list.size())))];
    }
    template <class T>
    static bool IsValidIndex(const std::vector<T>& list, int index) {
        return index >= 0 && size_t(index) < list.size();
    }
    /// Takes the last element and removes the first element equal to it. The default value for an empty list.
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) return T();
        T last = list.back();
        list.erase(std::find(list.begin(), list.end(), last));
        return last;
    }
    /// Shuffles in place from the end: element i swaps with one at a random index in [0, i]. Fewer than two
    /// elements draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (size_t i = list.size() - 1; i >= 1; --i) {
            size_t j = size_t(eng::Random::Shared().Range(0, int(i) + 1));
            std::swap(list[i], list[j]);
        }
    }
    static bool Contains(const std::vector<std::string>& list, std::string_view element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }
    /// Destroys every object that still exists, from the last to the first, and empties the list.
    static void DestroyAllAndClear(std::vector<eng::Ref<eng::Object>>& list) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (eng::Object* o = it->Get()) eng::Object::Destroy(*o);
        list.clear();
    }
};

}  // namespace kit
