#pragma once
// IUILang — a localised widget: it shows the text or picture of Key in the
// current language and redraws itself on Refresh.
#include <string>

namespace Framework {

class IUILang {
public:
    virtual ~IUILang() = default;
    virtual const std::string& Key() const = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual const std::string& Value() const = 0;
    virtual void SetValue(const std::string& value) = 0;
    virtual void Refresh() = 0;
};

} // namespace Framework
