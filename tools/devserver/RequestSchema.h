#pragma once
// RequestSchema — the members of one request record, in order, with their
// JSON types, as the game's protocol writes them. A body passes only with
// exactly these members in this order: a member the record lacks, a missing
// one or one of another type is an error, so a client that drifts from the
// protocol is caught here.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace DevServer {

class RequestSchema {
public:
    enum class Type {
        Text,      // a string, or null when unset
        Int32,     // an integer within 32 bits
        Int64,     // an integer within 64 bits
        Flag,      // true or false
        TextArray, // an array of strings
        TextMap,   // an object whose values are strings
        Records,   // an array of objects of the nested schema
    };
    struct Member {
        std::string name;
        Type type;
        const RequestSchema* records = nullptr; // for Records
    };

    explicit RequestSchema(std::vector<Member> members) : members_(std::move(members)) {}
    // What is wrong with the value, or none.
    std::optional<std::string> Check(const nlohmann::ordered_json& value) const;

    // ---- the records of the protocol ------------------------------------------
    static const RequestSchema& Login();
    static const RequestSchema& List();
    static const RequestSchema& OtherList();
    static const RequestSchema& SendGameData();
    static const RequestSchema& CutoverLogin();
    static const RequestSchema& LoginOut();
    static const RequestSchema& UploadUserExt();
    static const RequestSchema& LogBatch();

private:
    std::vector<Member> members_;
};

} // namespace DevServer
