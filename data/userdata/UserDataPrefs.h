#pragma once
// UserDataPrefs — the framework's key-value store for small player settings
// and flags, kept in memory and saved as the plain JSON file "UserData.txt"
// in the user-data folder.
//
// A file that cannot be read (broken or truncated JSON, values that do not
// fit their fields) is kept beside itself as "UserData.txt.bad" and the store
// starts empty, so the next save never overwrites the only copy.
#include "data/userdata/UserVariable.h"

#include <string>
#include <vector>

namespace Framework {

class UserDataPrefs {
public:
    static void OnInit();
    // Writes the file when its text changed since the last successful write.
    static void OnSave();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static std::string FilePath();
    // Back to the state before OnInit (a new run in tests).
    static void Release();

private:
    static UserVariable* Find(const std::string& key);
    static UserVariable* FindOrAdd(const std::string& key);
    static void Load();

    static inline bool isInit_ = false;
    static inline std::vector<UserVariable> variables_;
    static inline std::string lastDataMd5_;
};

} // namespace Framework
