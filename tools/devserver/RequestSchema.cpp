/*
 * Parses a request body in one pass and checks it against a schema while filling the record, with
 * no JSON tree built in between. Read hands a RecordReader to the parser, whose events drive a
 * stack of open objects and arrays; the top frame says which member the next value belongs to. A
 * scalar, or the end of an array or map, moves the enclosing record on to its next member, and
 * key() demands that member's name, which is how order and completeness are enforced. The
 * functions at the end each build one schema on first use and share it from then on.
 */
#include "tools/devserver/RequestSchema.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace DevServer {

namespace {

using Type = RequestSchema::Type;
using Member = RequestSchema::Member;
using nlohmann::json;

// The wording completes "member X is not ...", the message Mismatch builds.
const char* TypeName(Type type) {
    switch (type) {
        case Type::Text: return "a text or null";
        case Type::Int32: return "a 32-bit integer";
        case Type::Int64: return "a 64-bit integer";
        case Type::Flag: return "true or false";
        case Type::TextArray: return "an array of texts";
        case Type::TextMap: return "an object of texts";
        case Type::Records: return "an array of records";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// Takes the parser's events (its SAX interface) and puts each value where
// its member goes, checking it there. The first fault is kept and the rest
// of the text only parsed, so a body that is not JSON is always said so.
class RecordReader {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    RecordReader(const RequestSchema& schema, RequestRecord& record) : schema_(schema), root_(record) {}
    // Kept apart from fault because Read lets it win over a fault found earlier in the text.
    bool notJson = false;
    std::optional<std::string> fault;

    // ---- the parser's events ---------------------------------------------------
    bool null() {
        // Null fits only a Text member and stores nothing, so the value stays as the record was
        // made. No text pointer is passed on, so a null inside an array or map of texts is a
        // mismatch.
        return Scalar([](Type type) { return type == Type::Text; }, [](RequestRecord::Value&) {});
    }
    bool boolean(bool value) {
        return Scalar([](Type type) { return type == Type::Flag; }, [value](RequestRecord::Value& v) { v.flag = value; });
    }
    // The parser sends negative integers here and the others to number_unsigned. Both bounds are
    // still tested, and 64 bits always suffice.
    bool number_integer(number_integer_t value) {
        const bool in32 = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
        return Integer(in32, true, value);
    }
    bool number_unsigned(number_unsigned_t value) {
        // Compared as unsigned, since a cast first could turn a huge value negative. 3000000000
        // fits Int64 but not Int32; 9223372036854775808 fits neither, so the cast result below is
        // never stored.
        const auto max64 = static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
        return Integer(value <= std::numeric_limits<std::int32_t>::max(), value <= max64, static_cast<std::int64_t>(value));
    }
    // A number with a fraction or exponent comes here, so 5.0 is refused even for an integer
    // member. So is an integer too large for 64 bits, which the parser delivers as a float.
    bool number_float(number_float_t, const string_t&) { return Other(); }
    bool binary(binary_t&) { return Other(); }
    bool string(string_t& value) {
        return Scalar([](Type type) { return type == Type::Text; },
                      [&value](RequestRecord::Value& v) { v.text = std::move(value); }, &value);
    }
    bool start_object(std::size_t) {
        // After a fault the stack no longer follows the text, so each event must test this before
        // touching stack_.
        if (fault) return true;
        if (stack_.empty()) {
            stack_.push_back({Frame::Kind::Record, &schema_, &root_, 0});
            return true;
        }
        const Frame& top = stack_.back();
        switch (top.kind) {
            case Frame::Kind::Record:
                if (top.member().type != Type::TextMap) return Mismatch(top.member());
                // The map's frame keeps the schema, record and index of the record around it, so
                // member() still names the map and its values land in that member.
                stack_.push_back({Frame::Kind::TextMap, top.schema, top.record, top.index});
                return true;
            case Frame::Kind::Records: {
                const RequestSchema& nested = *top.member().records;
                auto& records = (*top.record)[top.index].records;
                // Growing the vector may move its elements, but no frame points at one now: the
                // previous element's frame was popped when its object ended. The address taken
                // below therefore holds until this object closes.
                records.emplace_back(nested);
                stack_.push_back({Frame::Kind::Record, &nested, &records.back(), 0});
                return true;
            }
            case Frame::Kind::Texts:
            case Frame::Kind::TextMap: break;
        }
        return Mismatch(top.member());
    }
    bool key(string_t& name) {
        if (fault) return true;
        Frame& top = stack_.back();
        if (top.kind == Frame::Kind::TextMap) {
            // Any key is accepted in a map; it waits here until Scalar gets the value.
            top.key = std::move(name);
            return true;
        }
        const std::size_t count = top.schema->members().size();
        // The count is tested first because index equals it once all members are read, and
        // member() would then read past the end.
        if (top.index < count && top.member().name == name) return true;
        // A repeated or skipped-to member is known and so "out of order". With the members uid,
        // keys, a body that starts with keys gets that message, not "uid is missing".
        const bool known = top.schema->IndexOf(name) < count;
        return Fail("member " + name + (known ? " out of order" : " is not in the record"));
    }
    bool end_object() {
        if (fault) return true;
        const Frame& top = stack_.back();
        // Index counts the members read, so the one it points at is the first missing: {} against
        // uid, keys reports uid. A map has no required keys and just closes.
        if (top.kind == Frame::Kind::Record && top.index < top.schema->members().size())
            return Fail("member " + top.member().name + " is missing");
        return Close();
    }
    bool start_array(std::size_t) {
        if (fault) return true;
        if (stack_.empty()) return Fail("not a JSON object");
        const Frame& top = stack_.back();
        // Elements of a Records array must be objects, so an array directly inside it is refused.
        if (top.kind == Frame::Kind::Records) return Fail("not a JSON object");
        if (top.kind != Frame::Kind::Record) return Mismatch(top.member());
        const Type type = top.member().type;
        if (type != Type::TextArray && type != Type::Records) return Mismatch(top.member());
        stack_.push_back({type == Type::TextArray ? Frame::Kind::Texts : Frame::Kind::Records, top.schema, top.record,
                          top.index});
        return true;
    }
    bool end_array() { return fault ? true : Close(); }
    // Returning false ends the parse. The other events return true even on a fault, so that a
    // syntax error further on still gets here.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        notJson = true;
        return false;
    }

private:
    // An open object or array. A record's frame counts the members read so
    // far; the others are the value of one member of the record below.
    struct Frame {
        enum class Kind { Record, Texts, TextMap, Records } kind;
        const RequestSchema* schema;
        RequestRecord* record;
        // In a record's frame, the next member to read; in the others, fixed at the member being
        // filled.
        std::size_t index;
        std::string key = {}; // TextMap: the key of the value that comes next
        // Valid only while index is below the member count. Value events can rely on that, because
        // key() has already matched a name at this index.
        const Member& member() const { return schema->members()[index]; }
    };

    // The common path of all scalar events: fits decides by the member's type, put stores the
    // value. Both serve record members only; elements of text arrays and maps need a non-null
    // text, which only string() passes.
    template <class Fits, class Put>
    bool Scalar(Fits fits, Put put, std::string* text = nullptr) {
        if (fault) return true;
        if (stack_.empty()) return Fail("not a JSON object");
        Frame& top = stack_.back();
        switch (top.kind) {
            case Frame::Kind::Record:
                if (!fits(top.member().type)) return Mismatch(top.member());
                // The value goes into the current member, then index moves on, so the next key is
                // checked against the following one.
                put((*top.record)[top.index++]);
                return true;
            case Frame::Kind::Texts:
                if (!text) return Mismatch(top.member());
                (*top.record)[top.index].texts.push_back(std::move(*text));
                return true;
            case Frame::Kind::TextMap:
                if (!text) return Mismatch(top.member());
                (*top.record)[top.index].byKey.insert_or_assign(std::move(top.key), std::move(*text));
                return true;
            case Frame::Kind::Records: break;
        }
        return Fail("not a JSON object");
    }
    // An Int32 member needs in32 and an Int64 member in64; both store into the same 64-bit number.
    bool Integer(bool in32, bool in64, std::int64_t value) {
        return Scalar([=](Type type) { return (type == Type::Int32 && in32) || (type == Type::Int64 && in64); },
                      [value](RequestRecord::Value& v) { v.number = value; });
    }
    bool Other() {
        return Scalar([](Type) { return false; }, [](RequestRecord::Value&) {});
    }
    // The object or array ends: the member it was the value of is read.
    bool Close() {
        stack_.pop_back();
        // Only a record's frame advances. When one element of a Records array ends, the array's
        // frame is on top and stays; when the array itself ends, the record holding it moves on.
        if (!stack_.empty() && stack_.back().kind == Frame::Kind::Record) ++stack_.back().index;
        return true;
    }
    bool Mismatch(const Member& member) { return Fail("member " + member.name + " is not " + TypeName(member.type)); }
    // A fault inside a nested record names the member holding it first.
    bool Fail(const std::string& text) {
        // With the stack Record, Records, Record, a number for time in a log batch gives "data:
        // member time is not a text or null".
        std::string said;
        for (const Frame& frame : stack_)
            if (frame.kind == Frame::Kind::Records) said += frame.member().name + ": ";
        fault = said + text;
        return true;
    }

    const RequestSchema& schema_;
    RequestRecord& root_;
    // Empty before the outermost object opens and again after it closes.
    std::vector<Frame> stack_;
};

} // namespace

std::optional<std::string> RequestSchema::Read(const std::string& body, RequestRecord& record) const {
    RecordReader reader(*this, record);
    // The result is not needed: the reader's two fields hold the outcome. On a fault the record
    // keeps the members stored before it.
    json::sax_parse(body, &reader);
    if (reader.notJson) return std::string("the body is not JSON");
    return reader.fault;
}

std::size_t RequestSchema::IndexOf(std::string_view name) const {
    std::size_t index = 0;
    while (index < members_.size() && members_[index].name != name) ++index;
    // Equals the member count when the loop finds nothing, which key() takes as unknown.
    return index;
}

const RequestSchema& RequestSchema::Login() {
    static const RequestSchema schema({{"userId", Type::Text},      {"userCategory", Type::Text},
                                       {"userExt", Type::Text},     {"phone", Type::Text},
                                       {"channel", Type::Text},     {"env", Type::Text},
                                       {"packVersion", Type::Text}, {"deviceID", Type::Text},
                                       {"packId", Type::Text},      {"os", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::List() {
    static const RequestSchema schema({{"keys", Type::TextArray}});
    return schema;
}

const RequestSchema& RequestSchema::OtherList() {
    static const RequestSchema schema({{"uid", Type::Int64}, {"keys", Type::TextArray}});
    return schema;
}

const RequestSchema& RequestSchema::SendGameData() {
    static const RequestSchema schema({{"Datas", Type::TextMap}});
    return schema;
}

const RequestSchema& RequestSchema::CutoverLogin() {
    static const RequestSchema schema({{"userId", Type::Text},
                                       {"guestUserId", Type::Text},
                                       {"guestUid", Type::Int64},
                                       {"keepGuestUserId", Type::Flag},
                                       {"attachment", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::LoginOut() {
    static const RequestSchema schema({{"mode", Type::Int32}, {"userId", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::UploadUserExt() {
    static const RequestSchema schema({{"userExt", Type::Text}});
    return schema;
}

const RequestSchema& RequestSchema::LogBatch() {
    // Static because the schema below keeps a pointer to it, and declared first so it exists when
    // that pointer is taken.
    static const RequestSchema record({{"time", Type::Text},
                                       {"appver", Type::Text},
                                       {"pkg", Type::Text},
                                       {"dev_id", Type::Text},
                                       {"message", Type::Text},
                                       {"zel_id", Type::Text},
                                       {"seq", Type::Int32}});
    static const RequestSchema schema({{"uuid", Type::Text}, {"data", Type::Records, &record}});
    return schema;
}

} // namespace DevServer
