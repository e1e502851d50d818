#pragma once
// ControlBase<T> — the singleton base of a feature control. T::I() creates
// the one T on first use; controls live for the rest of the process. T
// declares its name for logs:
//     class LevelControl : public ControlBase<LevelControl> {
//         static constexpr const char* TypeName = "LevelControl"; ...
// Not guarded against concurrent first use: main thread only.
#include "framework/logic/IControl.h"

namespace Framework {

template <class T>
class ControlBase : public IControl {
public:
    static T& I() {
        static T instance;
        return instance;
    }
    const char* ControlName() const override { return T::TypeName; }

protected:
    ControlBase() = default;
};

} // namespace Framework
