#pragma once
// JsonHelper — the lenient character scanner behind Json::ToObject. One
// instance reads one document.
//
// Lenient where old files need it: bare keys, trailing and doubled commas,
// "True", numbers with blanks around them. Strict where leniency lost data:
// a document must be closed (a truncated file is no document) and be all
// the text, nesting deeper than kMaxDepth fails, a stray "}" inside an array
// fails the read, and so do a key without a colon and value, and a bare
// word that is neither true, false, null nor a number. A flipped byte can
// neither make the scanner spin nor drop data unnoticed.
#include "data/json/JsonData.h"

#include <memory>
#include <string>
#include <string_view>

namespace Framework::Tools {

class JsonHelper {
public:
    static constexpr int kMaxDepth = 256;

    // nullptr when the text holds no closed object or array, or cannot be read.
    std::unique_ptr<JsonData> GetJsonData(std::string_view text);

private:
    static constexpr int kEnd = -1;

    struct Read {
        std::unique_ptr<JsonData> node;
        bool closed = false;
    };

    bool OnlyBlanksLeft() const;
    int NextChar();
    int NextCharKeepSpace();
    Read ParseObject(int depth);
    Read ParseArray(int depth);
    std::unique_ptr<JsonData> ParseValue(int depth);
    std::unique_ptr<JsonData> ParseScalar();
    std::string ReadKey();
    std::string ReadString();
    std::string ReadBareWord();
    void Fail(const char* why) const;

    std::string text_;
    std::size_t pos_ = 0;
    int current_ = kEnd;
};

} // namespace Framework::Tools
