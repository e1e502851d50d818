/*
 * Keeps one shared DataReports, built on the first Current() call.
 */
#include "data/reporting/DataReports.h"

namespace Framework {

DataReports& DataReports::Current() {
    static DataReports reports;
    return reports;
}

} // namespace Framework
