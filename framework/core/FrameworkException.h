#pragma once
// FrameworkException — a programming error in the framework core: a module
// that cannot be found or made, a state machine or procedure used before it
// exists, a bad task. Data and load failures are logged instead.
#include <stdexcept>
#include <string>

namespace Framework {

class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Framework
