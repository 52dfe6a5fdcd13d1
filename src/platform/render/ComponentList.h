#pragma once

#include "platform/scene/Statics.h"

#include <algorithm>
#include <vector>

namespace eng {

/// The live, enabled components of one kind, in the order they were enabled, so the render system need not
/// search the scene every frame. Components add themselves in OnEnable and leave in OnDisable.
template <class T>
class ComponentList {
public:
    static void Add(T* c) { Items().push_back(c); }
    static void Remove(T* c) {
        auto& items = Items();
        items.erase(std::remove(items.begin(), items.end(), c), items.end());
    }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static Resettable<std::vector<T*>> items;
        return *items;
    }
};

}  // namespace eng
