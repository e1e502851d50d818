#pragma once
// ReferencePoolInfo — a read-only picture of one type's pool: how many of
// its objects wait in the pool, are out in use, and how many were acquired,
// released, added and removed since the pool was made.
#include "framework/pool/ReferenceType.h"

namespace Framework {

struct ReferencePoolInfo {
    ReferenceType Type;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0;
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;
    int RemoveReferenceCount = 0;
};

} // namespace Framework
