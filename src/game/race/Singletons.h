#pragma once

/// A singleton component when one exists, without making one: for parts that may run before or after the
/// main scene holds it (tests, tools, teardown).
template <class T>
T* IfExists() {
    return T::Exist() ? T::Instance() : nullptr;
}
