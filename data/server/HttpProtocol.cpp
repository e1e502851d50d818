/*
 * Keeps one constant table of protocol names and paths, and answers lookups by id without any
 * mutable state.
 */
#include "data/server/HttpProtocol.h"

#include <array>

namespace Framework::HttpProtocol {

namespace {

// The table is sized by LastId, so a row left out would be zero-filled and hand out null pointers.
struct Entry {
    const char* name;
    const char* path;
};

// Index = id - 1.
constexpr std::array<Entry, LastId> kProtocols{{
    {"Heart", ""},
    {"ServerTime", "/sys/nowTime"},
    {"Login", "/auth/login"},
    {"UpLoadPlayerData", "/data/private/update"},
    {"GetAllPlayerData", "/data/private/getall"},
    {"GetPlayerData", "/data/private/get"},
    {"DeletePlayerData", "/data/private/delete"},
    {"GetOtherPlayerData", "/data/visit/get"},
    {"UploadCommonData", "/data/public/update"},
    {"GetCommonData", "/data/public/get"},
    {"DeleteCommonData", "/data/public/delete"},
    {"Version", "/data/private/version"},
    {"UserIsExists", "/data/private/exists"},
    {"CutoverLogin", "/data/bind"},
    {"LoginOut", "/data/unreg"},
    {"UploadUserExt", "/data/user/ext"},
    {"LoginForcedBind", "/auth/unsafe/bind"},
    {"DataUploaded", "/data/user/uploaded"},
    {"GetUserAttachment", "/data/attachment/get"},
}};

} // namespace

// The range test keeps the index inside the array: id 3 reads row 2, "/auth/login".
const char* PathOf(int id) { return id >= FirstSentId && id <= LastId ? kProtocols[id - 1].path : ""; }

// Id 1 has a name although its path is empty; 42 comes back as "42".
std::string NameOf(int id) { return IsKnown(id) ? kProtocols[id - 1].name : std::to_string(id); }

} // namespace Framework::HttpProtocol
