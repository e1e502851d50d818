#pragma once
// ProviderBase — the base of a bundle provider, naming the states a provider
// passes through; the debug report uses them for its dependencies. No
// provider derives from it yet.
namespace Framework {

class ProviderBase {
public:
    enum class EStatus { None = 0, CheckBundle = 1, Loading = 2, Checking = 3, Success = 4, Fail = 5 };

    virtual ~ProviderBase() = 0;
};

inline ProviderBase::~ProviderBase() = default;

} // namespace Framework
