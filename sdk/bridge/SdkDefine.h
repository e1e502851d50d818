#pragma once
// ZelSDK::SdkDefine — constant names of the platform SDK.
namespace ZelSDK {

struct SdkDefine {
    static constexpr const char* AdsClassName = "com.ombrast.ad.AdsManagerTemplate";
    static constexpr const char* ReportClassName = "com.ombrast.common.BaseActivityHelper";
    // The online parameter that selects the test network domains.
    static constexpr const char* DParam = "NetDType";

    // Store-rating modes.
    struct EvaluateDefine {
        static constexpr const char* EvaluateType0 = "0";
        static constexpr const char* EvaluateType1 = "1";
        static constexpr const char* EvaluateType2p1 = "2.1";
        static constexpr const char* EvaluateType2p4 = "2.4";
        static constexpr const char* EvaluateType2p5 = "2.5";
        static constexpr const char* EvaluateType2p51 = "2.51";
        static constexpr const char* EvaluateType3p4 = "3.4";
        static constexpr const char* EvaluateType3p5 = "3.5";
    };
};

} // namespace ZelSDK
