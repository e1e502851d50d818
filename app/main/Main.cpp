#include "engine/core/Log.h"

int main() {
    Kelvo::Log::MarkMainThread();
    Kelvo::Log::Info("vemt starting");
    return 0;
}
