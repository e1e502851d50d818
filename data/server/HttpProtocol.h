#pragma once
// The login and data server's protocol ids, their names and paths, and the
// reply codes of a lost login.
#include <cstdint>
#include <string>

namespace Framework {

enum class HttpProtocolType : std::int32_t {
    Heart = 1,
    ServerTime = 2,
    Login = 3,
    UpLoadPlayerData = 4,
    GetAllPlayerData = 5,
    GetPlayerData = 6,
    DeletePlayerData = 7,
    GetOtherPlayerData = 8,
    UploadCommonData = 9,
    GetCommonData = 10,
    DeleteCommonData = 11,
    Version = 12,
    UserIsExists = 13,
    CutoverLogin = 14,
    LoginOut = 15,
    UploadUserExt = 16,
    LoginForcedBind = 17,
    DataUploaded = 18,
    GetUserAttachment = 19,
};

// Codes meaning the login token is missing or no longer valid.
struct HttpErrorCode {
    static constexpr int TOKEN_NO = 1004;
    static constexpr int TOKEN_INVALID = 1006;
    static constexpr int TOKEN_Replaced = 1019;
    static bool IsLostLogin(int code) { return code == TOKEN_NO || code == TOKEN_INVALID || code == TOKEN_Replaced; }
};

enum class UserType { local = 0, Server = 1 };

namespace HttpProtocol {

// The one list of ids both senders read: the HTTP manager's registry holds a
// default action for ids 1 to 17 and its fixed URL table the ids 2 to 17;
// the login transmitter sends 2 to 19 (18 and 19 only it knows).
inline constexpr int FirstId = static_cast<int>(HttpProtocolType::Heart);
inline constexpr int FirstSentId = static_cast<int>(HttpProtocolType::ServerTime);
inline constexpr int LastManagerId = static_cast<int>(HttpProtocolType::LoginForcedBind);
inline constexpr int LastId = static_cast<int>(HttpProtocolType::GetUserAttachment);
inline constexpr bool IsKnown(int id) { return id >= FirstId && id <= LastId; }

// The path of an id from 2 to 19 ("/auth/login"); empty for any other.
const char* PathOf(int id);
// The id's name ("Login"), or the id in decimal when it has none.
std::string NameOf(int id);

} // namespace HttpProtocol

} // namespace Framework
