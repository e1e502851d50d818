#pragma once
// Collects the error lines logged while it lives, and keeps the expected
// errors of a test off the console.
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

class ErrorLines {
public:
    ErrorLines() {
        Kelvo::Log::SetEcho(false);
        id_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view line) {
            if (level == Kelvo::LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLines() {
        Kelvo::Log::RemoveListener(id_);
        Kelvo::Log::SetEcho(true);
    }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    bool Contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

} // namespace Testing
