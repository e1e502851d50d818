/*
 * Gives each class of the record table its Schema function, which builds that class's property
 * list on the first call and returns the same object afterwards.
 */
#include "sdk/report/NewReportRecords.h"

namespace ZelSDK::NewReport {

// The static lives until program end, as the records' stored schema pointers require; #name makes
// the class name the event key.
#define VEMT_DEFINE_RECORD(name, properties)                                                                          \
    const RecordSchema& name::Schema() {                                                                               \
        static const RecordSchema schema = RecordSchema::Make(#name, properties);                                      \
        return schema;                                                                                                 \
    }
VEMT_NEW_REPORT_RECORDS(VEMT_DEFINE_RECORD)
#undef VEMT_DEFINE_RECORD

} // namespace ZelSDK::NewReport
