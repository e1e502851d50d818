#include "data/files/CipherKeys.h"

namespace Framework {

CipherKeys& CipherKeys::Current() {
    static CipherKeys keys;
    return keys;
}

} // namespace Framework
