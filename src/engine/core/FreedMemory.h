#pragma once

namespace Thalor::Engine {

/// Hands back to the system the pages that freed memory leaves resident in the allocator's arenas. The allocator
/// keeps them for the thread that freed them, so that the hundreds of megabytes of a large feed's parse would stay
/// resident until the run ends. Its cost grows with the free blocks in the arenas, so call it after large work, not in
/// every frame. Any thread; where the allocator cannot do it, nothing.
void ReturnFreedMemory();

}  // namespace Thalor::Engine
