#pragma once
// HeDataType — one record of a circular list: a number, a text, or both
// (the settle screen's rank rows carry one entry text each).
#include <string>

namespace UtilityMono {

struct HeDataType {
    int data_int = 0;
    std::string data_str;

    explicit HeDataType(int value) : data_int(value) {}
    HeDataType(int value, std::string text) : data_int(value), data_str(std::move(text)) {}
    explicit HeDataType(std::string text) : data_str(std::move(text)) {}
};

} // namespace UtilityMono
