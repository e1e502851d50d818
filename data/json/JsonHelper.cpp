/*
 * Reads a JSON text by recursive descent, one character at a time, into a tree of JsonData nodes.
 * The Parse and Read methods call each other over three shared members: text_, pos_ (the next
 * character to take) and current_ (the last one taken). A container that runs into the end of the
 * text is reported through Read::closed, other damage is thrown, and GetJsonData turns both into
 * nullptr.
 */
#include "data/json/JsonHelper.h"

#include "data/json/JsonNumbers.h"
#include "data/text/JsonText.h"
#include "data/text/StringTools.h"

#include <stdexcept>

namespace Framework::Tools {

namespace {

// Line breaks outside strings become blanks: they separate tokens as a blank
// does, so "1\n0" stays two words and fails to read rather than joining into
// 10. Texts inside quotes are left alone.
std::string Prepare(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        out += c == '\r' || c == '\n' ? ' ' : c;
    }
    return out;
}

} // namespace

void JsonHelper::Fail(const char* why) const { throw std::runtime_error(why); }

std::unique_ptr<JsonData> JsonHelper::GetJsonData(std::string_view text) {
    text_ = Prepare(text);
    pos_ = 0;
    try {
        current_ = NextChar();
        Read read;
        if (current_ == '{') read = ParseObject(1);
        else if (current_ == '[') read = ParseArray(1);
        if (!read.closed || !OnlyBlanksLeft()) return nullptr;
        return std::move(read.node);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool JsonHelper::OnlyBlanksLeft() const {
    // NextChar would not do here: it throws when blanks run to the end, which would reject a
    // document followed by a newline.
    return text_.find_first_not_of(" \t\r\n", pos_) == std::string::npos;
}

int JsonHelper::NextChar() {
    if (pos_ >= text_.size()) return kEnd;
    for (;;) {
        const char c = text_[pos_++];
        // The cast keeps a 0xFF byte at 255; as a signed char it would be -1 and pass for kEnd.
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') return static_cast<unsigned char>(c);
        if (pos_ >= text_.size()) Fail("text ends in blanks");
    }
}

int JsonHelper::NextCharKeepSpace() {
    if (pos_ >= text_.size()) return kEnd;
    return static_cast<unsigned char>(text_[pos_++]);
}

// Entered with current_ on the opening brace; a closed object is left with current_ on its closing
// brace and pos_ just past it. A repeated key replaces the earlier value.
JsonHelper::Read JsonHelper::ParseObject(int depth) {
    if (depth > kMaxDepth) Fail("nested too deeply");
    auto node = std::make_unique<JsonData>();
    node->SetType("object");
    current_ = NextChar();
    for (;;) {
        if (current_ == kEnd) return {std::move(node), false};
        if (current_ == '}') return {std::move(node), true};
        if (current_ == ',') {
            current_ = NextChar();
            continue;
        }
        const bool quoted = current_ == '"';
        const std::string key = ReadKey();
        if (current_ == kEnd) return {std::move(node), false};
        if (current_ != ':') Fail("key without a value");
        // "" is a key the writer writes; a bare key must hold something.
        if (key.empty() && !quoted) Fail("empty key");
        node->SetValue(JsonKey(key), ParseValue(depth));
        current_ = NextChar();
    }
}

JsonHelper::Read JsonHelper::ParseArray(int depth) {
    if (depth > kMaxDepth) Fail("nested too deeply");
    std::vector<std::unique_ptr<JsonData>> items;
    bool closed = false;
    for (;;) {
        current_ = NextChar();
        if (current_ == kEnd) break;
        if (current_ == ']') {
            closed = true;
            break;
        }
        // A "}" cannot close an array: the text is damaged, and reading on
        // would silently drop what follows.
        if (current_ == '}') Fail("array closed by }");
        // ReadBareWord has already taken the comma after a number, so [1,,2] skips one comma here
        // and yields two elements, at 0 and 1.
        if (current_ == ',') continue;
        if (current_ == '{') {
            Read read = ParseObject(depth + 1);
            if (!read.closed) break;
            items.push_back(std::move(read.node));
        } else if (current_ == '[') {
            Read read = ParseArray(depth + 1);
            if (!read.closed) break;
            items.push_back(std::move(read.node));
        } else {
            // A null keeps its place: indices stay as written.
            items.push_back(ParseScalar());
        }
    }
    auto node = std::make_unique<JsonData>();
    node->SetValue(std::move(items));
    return {std::move(node), closed};
}

// depth is that of the enclosing object, so a container found here is one level deeper: level 256
// is still read, 257 fails.
std::unique_ptr<JsonData> JsonHelper::ParseValue(int depth) {
    current_ = NextChar();
    if (current_ == '{' || current_ == '[') {
        Read read = current_ == '{' ? ParseObject(depth + 1) : ParseArray(depth + 1);
        if (!read.closed) Fail("unclosed value");
        return std::move(read.node);
    }
    return ParseScalar();
}

std::unique_ptr<JsonData> JsonHelper::ParseScalar() {
    if (current_ == kEnd) Fail("missing value");
    if (current_ == '}' || current_ == ']') Fail("missing value");
    auto node = std::make_unique<JsonData>();
    if (current_ == '"') {
        node->SetValue(ReadString());
        return node;
    }
    const char first = static_cast<char>(current_);
    // Trim drops blanks left before a comma or bracket, so "12 " gives 12, while "1 0" keeps its
    // inner blank and fails in Parse.
    const std::string word = StringTools::Trim(std::string(1, first) + ReadBareWord());
    const std::string lower = StringTools::ToLower(word);
    if (lower == "true" || lower == "false") {
        node->SetValue(lower == "true");
        return node;
    }
    if (lower == "nan") {
        node->SetNumberText("NaN");
        return node;
    }
    if (lower == "null") return nullptr;
    // Any other word must be a number (Infinity included), or the read fails.
    JsonNumbers::Parse<double>(word);
    // The text is stored as written, so +5 keeps its sign. Parse served as a check: 1e999 is out
    // of range for double, throws, and costs the whole document.
    node->SetNumberText(word);
    return node;
}

std::string JsonHelper::ReadKey() {
    std::string key;
    if (current_ == '"') {
        key = ReadString();
        current_ = NextChar();
        return key;
    }
    // Old bare keys: everything up to the colon, quotes dropped.
    while (current_ != ':' && current_ != '}' && current_ != kEnd) {
        // With a comma missing, as in {"a":1 "b":2}, ReadBareWord has swallowed the quote before
        // b, so b" arrives here as a bare key and loses its stray quote.
        if (current_ != '"' && current_ != '{') key += static_cast<char>(current_);
        current_ = NextCharKeepSpace();
    }
    return StringTools::Trim(key);
}

// Entered with pos_ just past the opening quote. Without a closing quote it takes the rest of the
// text and sets pos_ to the end, so the caller's next read finds kEnd and the document counts as
// unclosed.
std::string JsonHelper::ReadString() {
    const std::string_view text = text_;
    const std::size_t end = JsonText::ClosingQuote(text, pos_);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string value = JsonText::Unescape(text.substr(pos_, stop - pos_));
    current_ = end == std::string_view::npos ? kEnd : '"';
    pos_ = end == std::string_view::npos ? text.size() : end + 1;
    return value;
}

std::string JsonHelper::ReadBareWord() {
    std::string word;
    for (;;) {
        current_ = NextCharKeepSpace();
        if (current_ == kEnd || current_ == '"' || current_ == ',') return word;
        if (current_ == '}' || current_ == ']') {
            // The bracket is handed back for the enclosing container to read; a comma or quote
            // stays taken. In {"a":12} the word ends as 12 and ParseObject then meets the closing
            // brace.
            --pos_;
            return word;
        }
        word += static_cast<char>(current_);
    }
}

} // namespace Framework::Tools
