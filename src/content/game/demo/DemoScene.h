#pragma once

namespace content {

/// The demonstration scene: a prepared run over a short course, played while the finger is held down.
inline constexpr const char* DEMO_SCENE = "DemoScene";

/// Registers the demonstration scene and the course it is played on.
void RegisterDemo();

}  // namespace content
