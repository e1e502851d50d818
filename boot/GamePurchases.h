#pragma once
// GamePurchases — wires the store into the app: the purchase manager joins
// the SDK layer, the game's purchase procedure starts once the SDK exists,
// and in a test build (--dev) F8 opens the developer store (until the debugger
// offers it among its functions).
namespace Framework {

class GamePurchases {
public:
    // Before the SDK layer starts.
    static void Install();
    // After it has started.
    static void Start();
    // The developer store; nothing in a release build.
    static void OpenDebugStore();
    // Forgets the procedure (shutdown, tests).
    static void Stop();
};

} // namespace Framework
