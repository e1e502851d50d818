#pragma once
// RandomObject — the base of every record picked by weight. Weights are
// expected to be zero or more.

namespace Framework {

struct RandomObject {
    virtual ~RandomObject() = default;
    int Weight = 0;
};

// A weighted record with an index.
struct AdvertEntity : RandomObject {
    int index = 0;
};

} // namespace Framework
