#pragma once
// UIScreenTable — the fixed table of screen classes that can be opened by
// name (UIModule::Open). Each screen header enters its class once, after
// the class:
//     inline const bool kHomeUIRegistered = Framework::UIScreenTable::Register<HomeUI>();
// Names are "<namespace>.<class>", e.g. "Proj_vemt.UI.MainMenu.HomeUI".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Framework {

class BaseUI;

class UIScreenTable {
public:
    using Factory = std::function<std::shared_ptr<BaseUI>()>;

    template <class T> static bool Register() {
        return Register(std::string(T::UINameSpace) + "." + T::UIClassName, [] { return std::make_shared<T>(); });
    }
    // False (and logged) for an empty or already entered name.
    static bool Register(std::string fullName, Factory factory);
    // A new screen of that class, or null for a name not in the table.
    static std::shared_ptr<BaseUI> Create(std::string_view fullName);
    static bool Contains(std::string_view fullName);
};

} // namespace Framework
