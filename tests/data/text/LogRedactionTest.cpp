#include "data/text/LogRedaction.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Framework
