#pragma once
// ZelSDK::ActivityManager — which time-limited activity the player is in
// and two progress numbers of it (the activity properties of the report
// records). The game enters none, so it stays idle.
#include <optional>
#include <string>

namespace ZelSDK {

struct Activity {
    std::string activityName, activityMode, activityParam;
    int progress1 = 0;
    int progress2 = 0;
};

class ActivityManager {
public:
    void EnterActivity(Activity activity) { current_ = std::move(activity); }
    void EnterActivity(const std::string& activityName, const std::string& activityMode, const std::string& activityParam,
                       int progress1, int progress2) {
        current_ = Activity{activityName, activityMode, activityParam, progress1, progress2};
    }
    // Logs and changes nothing before an activity was entered.
    void ChangeProgress(int progress1, int progress2);
    const std::optional<Activity>& CurActivity() const { return current_; }

private:
    std::optional<Activity> current_;
};

} // namespace ZelSDK
