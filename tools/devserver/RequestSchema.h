#pragma once
// RequestSchema — the members of one request record, in order, with their
// JSON types, as the game's protocol writes them. A body passes only with
// exactly these members in this order: a member the record lacks, a missing
// one or one of another type is an error, so a client that drifts from the
// protocol is caught here.
#include "tools/devserver/RequestRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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
    // Reads a body into `record` (made for this schema) as the JSON text is
    // parsed: what is wrong with it, or none. A body that is not JSON at all
    // is said so even when a member before the fault was already wrong.
    std::optional<std::string> Read(const std::string& body, RequestRecord& record) const;

    const std::vector<Member>& members() const { return members_; }
    // The member's position, or the count of members when it has none.
    std::size_t IndexOf(std::string_view name) const;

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
