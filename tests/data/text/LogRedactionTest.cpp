#include "data/text/LogRedaction.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Framework {
namespace {

TEST(LogRedaction, SecretsAreMaskedAndTheRestKept) {
    struct Case {
        const char *text, *logged;
    };
    const Case cases[] = {
        {R"({"token":"abc","name":"ann"})", R"({"token":"***","name":"ann"})"},
        {R"({"Phone": 5550100, "level":3})", R"({"Phone": "***", "level":3})"},
        {R"({"deviceId":"a\"b","zelId":"z"})", R"({"deviceId":"***","zelId":"***"})"},
        {R"({"data":{"password":"p","score":9}})", R"({"data":{"password":"***","score":9}})"},
        {"token=abc&uid=7", "token=***&uid=7"},
        {R"({"tokens":"kept"})", R"({"tokens":"kept"})"},
        {"plain text", "plain text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LogRedaction::Redact(c.text), c.logged);
    }
    EXPECT_EQ(LogRedaction::HeaderValue("token", "abc"), "***");
    EXPECT_EQ(LogRedaction::HeaderValue("Authorization", "Bearer x"), "***");
    EXPECT_EQ(LogRedaction::HeaderValue("Content-Type", "json"), "json");
}

// Names the first list missed, secrets nested in a JSON text held in a
// string, encoded names, and numbers that must leave well-formed JSON.
TEST(LogRedaction, EverySecretShapeIsMaskedAndJsonStaysWellFormed) {
    struct Case {
        const char *text, *logged;
    };
    const Case cases[] = {
        {R"({"refresh_token":"r","dev_id":"d","session":"s","sessionid":"i"})",
         R"({"refresh_token":"***","dev_id":"***","session":"***","sessionid":"***"})"},
        {R"({"cookie":"c","api_key":"k","secret":"x","sign":"g","cdkey":"K9","code":"REDEEM"})",
         R"({"cookie":"***","api_key":"***","secret":"***","sign":"***","cdkey":"***","code":"***"})"},
        // A status code is a number and stays readable.
        {R"({"code":0,"msg":"ok"})", R"({"code":0,"msg":"ok"})"},
        {R"({"phone":1.5e10,"n":2})", R"({"phone":"***","n":2})"},
        {R"({"phone":-4E+3})", R"({"phone":"***"})"},
        {R"({"data":"{\"token\":\"abc\",\"lv\":3}"})", R"({"data":"{\"token\":\"***\",\"lv\":3}"})"},
        {R"({"outer":"{\"inner\":\"{\\\"pwd\\\":\\\"p\\\"}\"}"})",
         R"({"outer":"{\"inner\":\"{\\\"pwd\\\":\\\"***\\\"}\"}"})"},
        // Escapes inside the nested text survive the round trip.
        {R"({"d":"{\"name\":\"\u00e9\\user\",\"pwd\":\"x\"}"})", R"({"d":"{\"name\":\"é\\user\",\"pwd\":\"***\"}"})"},
        {"q=1&device%5Fid=abc&n=2", "q=1&device_id=***&n=2"},
        {"body=%7B%22token%22%3A%22abc%22%7D", R"(body={"token":"***"})"},
        {"path=%2Fhome%2Fa", "path=%2Fhome%2Fa"},
        {"session=abc def", "session=*** def"},
        {R"({"designMode":1,"tokens":"kept"})", R"({"designMode":1,"tokens":"kept"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string logged = LogRedaction::Redact(c.text);
        EXPECT_EQ(logged, c.logged);
        if (c.text[0] == '{') {
            EXPECT_TRUE(nlohmann::json::accept(logged)) << logged;
        }
    }
}

TEST(LogRedaction, HeadersAreMaskedByNamePattern) {
    for (const char* name : {"X-Token", "X-Auth-Token", "Cookie", "Set-Cookie", "Proxy-Authorization", "X-Api-Key",
                             "Device-Id", "token", "TOKEN"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LogRedaction::HeaderValue(name, "v"), "***");
    }
    for (const char* name : {"Accept", "Content-Length", "User-Agent", "X-Request-Count"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LogRedaction::HeaderValue(name, "v"), "v");
    }
}

// Every name a purchase's proof travels by, as the store, the phone and the
// order records write it; and names that only look alike stay readable.
TEST(LogRedaction, ReceiptsSignaturesAndTokensUnderEveryName) {
    for (const char* name : {"orderSign", "sign", "paySign", "signature", "inAppDataSignature", "purchaseToken",
                             "purchase_token", "receipt", "transactionReceipt", "receipt-data", "receiptData",
                             "signedData", "access_token", "refresh_token", "X-Auth-Token"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LogRedaction::IsSecretName(name));
        const std::string text = std::string(R"({"json":"{\")") + name + R"(\":\"s1g-9\"}"})";
        EXPECT_EQ(LogRedaction::Redact(text).find("s1g-9"), std::string::npos) << LogRedaction::Redact(text);
    }
    for (const char* name : {"design", "designMode", "signIn", "productId", "pltOrderNum", "createTime"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LogRedaction::IsSecretName(name));
    }
}

// A personal value is masked wherever it stands once it is known, in plain
// sentences too; short values would mask ordinary words and are not taken.
TEST(LogRedaction, KnownValuesAreMaskedInAnyText) {
    LogRedaction::ForgetValues();
    const std::string id = "4f2c9a0e1b7d44c3";
    const std::string line = "Login: userId[" + id + "] deviceId[" + id + "] level 4";
    EXPECT_EQ(LogRedaction::Redact(line), line);
    LogRedaction::MaskValue(id);
    LogRedaction::MaskValue("ab12");
    EXPECT_EQ(LogRedaction::Redact(line), "Login: userId[***] deviceId[***] level 4");
    EXPECT_EQ(LogRedaction::Redact("ab12 stays"), "ab12 stays");
    LogRedaction::ForgetValues();
    EXPECT_EQ(LogRedaction::Redact(line), line);
}

} // namespace
} // namespace Framework
