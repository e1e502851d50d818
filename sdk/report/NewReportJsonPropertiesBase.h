#pragma once
// ZelSDK::NewReport::NewReportJsonPropertiesBase — one new-style analytics
// event: its class name is the event id, and its properties (texts, or
// optional integers written bare) become the event's JSON object, in the
// order of the record's schema, then game_name. Empty texts and absent
// integers are left out; a record with nothing set gives the empty text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZelSDK::NewReport {

// The ordered property list of one record class.
struct RecordSchema {
    struct Property {
        std::string name;
        bool isInt = false;
    };
    std::string eventKey;
    std::vector<Property> properties;

    // Builds the schema from a blank-separated list in which "@A".."@F" stand
    // for the shared property groups; a name's kind comes from the int list.
    static RecordSchema Make(std::string eventKey, std::string_view list);
    int IndexOf(std::string_view name) const;
};

class NewReportJsonPropertiesBase {
public:
    virtual ~NewReportJsonPropertiesBase() = default;

    const std::string& game_name() const { return game_name_; }
    void set_game_name(std::string name) { game_name_ = std::move(name); }

    // Setting a property the class does not have is a caller's mistake: it
    // is logged and ignored.
    void SetText(std::string_view name, std::string value);
    void SetInt(std::string_view name, std::optional<int> value);
    std::string GetText(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return schema_->IndexOf(name) >= 0; }

    // Every property but game_name back to empty or absent.
    void ClearProperties();
    const std::string& GetEventKey() const { return schema_->eventKey; }
    // JSON object text with texts escaped; each call builds its own text.
    std::string ToJson() const;

protected:
    explicit NewReportJsonPropertiesBase(const RecordSchema& schema);

private:
    int Index(std::string_view name, bool isInt) const;

    const RecordSchema* schema_;
    std::string game_name_;
    std::vector<std::string> texts_;
    std::vector<std::optional<int>> ints_;
};

} // namespace ZelSDK::NewReport
