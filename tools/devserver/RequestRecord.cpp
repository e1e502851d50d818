/*
 * Gives a record one value slot per schema member and finds values by name.
 */
#include "tools/devserver/RequestRecord.h"

#include "tools/devserver/RequestSchema.h"

#include <stdexcept>

namespace DevServer {

RequestRecord::RequestRecord(const RequestSchema& schema) : schema_(&schema), values_(schema.members().size()) {}

const RequestRecord::Value& RequestRecord::At(const char* name) const {
    // A default-made record has no values, so index 0 throws too.
    const std::size_t index = schema_ ? schema_->IndexOf(name) : 0;
    if (index >= values_.size()) throw std::out_of_range(std::string("no member ") + name + " in the record");
    return values_[index];
}

} // namespace DevServer
