#pragma once
// EveryHandleRecord — one periodic wall-clock handler: calls its handle once
// `maxTime` units have accumulated, then starts again from 0 (the overshoot
// is dropped). Units are those of the table holding it (s, ms or min).
#include <cstdint>
#include <functional>

namespace Framework {

// (id, remaining): the time left to the same id's deadline in the table's
// unit, or 0 when the id has no deadline.
using EveryHandle = std::function<void(int id, std::int64_t remaining)>;

struct EveryHandleRecord {
    EveryHandle handle;
    int maxTime = 1;
    double curTime = 0; // double: a float stops growing after days of small steps

    void Call(int id, std::int64_t remaining, double elapsed) {
        curTime += elapsed;
        if (curTime < maxTime) return;
        curTime = 0;
        if (handle) handle(id, remaining);
    }
};

} // namespace Framework
