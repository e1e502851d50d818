/*
 * Converts a LayoutElement to and from JSON, one key per field, and from_json reads back the same
 * eight keys that to_json writes.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Kelvo {

// Written without the trailing underscores the members need beside the
// interface's accessors.
void to_json(Json& json, const LayoutElement& e) {
    // Sizes are written as they stand, negative ones included, so a minWidth of -1 stays "no
    // opinion" in the JSON instead of turning into a real size of 0.
    json = Json{{"ignoreLayout", e.ignoreLayout_},       {"minWidth", e.minWidth_},
                {"minHeight", e.minHeight_},             {"preferredWidth", e.preferredWidth_},
                {"preferredHeight", e.preferredHeight_}, {"flexibleWidth", e.flexibleWidth_},
                {"flexibleHeight", e.flexibleHeight_},   {"layoutPriority", e.layoutPriority_}};
}

// Each key must be spelled exactly as in to_json: one renamed on a single side would no longer
// find the value written under the other name.
void from_json(const Json& json, LayoutElement& e) {
    RecordField::RequireObject(json);
    RecordField::Read(json, "ignoreLayout", e.ignoreLayout_);
    RecordField::Read(json, "minWidth", e.minWidth_);
    RecordField::Read(json, "minHeight", e.minHeight_);
    RecordField::Read(json, "preferredWidth", e.preferredWidth_);
    RecordField::Read(json, "preferredHeight", e.preferredHeight_);
    RecordField::Read(json, "flexibleWidth", e.flexibleWidth_);
    RecordField::Read(json, "flexibleHeight", e.flexibleHeight_);
    RecordField::Read(json, "layoutPriority", e.layoutPriority_);
}

} // namespace Kelvo
