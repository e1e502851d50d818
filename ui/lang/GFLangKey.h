#pragma once
// GFLangKey — keys of the framework-text table ("Config/GFLanguageConfig")
// that framework code looks texts up by.
namespace Framework {

struct GFLangKey {
    static constexpr const char* Iap_AlreadyBuy = "Iap.AlreadyBuy";
    static constexpr const char* Sdk_UserProtocol = "Sdk_UserProtocol";
    static constexpr const char* Sdk_Policy = "Sdk_Policy";
    static constexpr const char* Sdk_And = "Sdk_And";
};

} // namespace Framework
