// Framework texts: the built-in table against its checked reference, and
// the packaged string-keyed table with its language mapping.
#include "tests/ui/lang/LangTestRig.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lang/GFUILangText.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace Framework;

namespace {

// A file that does not open gives an empty string; parsing that as the reference table throws,
// which fails the test.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FrameWorkLangTest : public LangTest::LangRig {
protected:
    void UseShippedTable() {
        // Answers this one resource name and reports every other as absent, so the table is found
        // only if it is asked for by exactly that name.
        FrameWorkLang::SetResourceSource([](const std::string& name) -> std::optional<std::string> {
            if (name != "Config/GFLanguageConfig") return std::nullopt;
            return ReadFile(LangTest::ContentPath("lang/GFLanguageConfig.json"));
        });
    }
    void UseTable(std::string json) {
        // The text is captured by copy because the source is called after UseTable has returned.
        // It answers any resource name.
        FrameWorkLang::SetResourceSource([json](const std::string&) -> std::optional<std::string> { return json; });
    }
};

TEST_F(FrameWorkLangTest, BuiltInTextsMatchTheReference) {
    const auto reference = nlohmann::json::parse(ReadFile(LangTest::ContentPath("lang/FrameWorkLang.json")));
    ASSERT_EQ(reference.size(), static_cast<std::size_t>(FrameWorkLang::kKeyCount));
    // The same number indexes this array and is cast to ELangType, so the order here must match
    // the first values of that enum.
    const char* columns[] = {"ZH_CN", "ZH_TW", "EN", "JA", "KO"};
    for (const auto& row : reference) {
        // The key is taken from the row's own value, so the order of rows in the reference file
        // does not matter.
        const int key = row["value"].get<int>();
        SCOPED_TRACE(row["key"].get<std::string>());
        for (int lang = 0; lang < FrameWorkLang::kColumnCount; ++lang) {
            LangModule::LangTypeStatic = static_cast<ELangType>(lang);
            EXPECT_EQ(FrameWorkLang::Get(static_cast<FrameWorkLang::FrameWorkLangKey>(key)),
                      row[columns[lang]].get<std::string>());
        }
    }
}

TEST_F(FrameWorkLangTest, BuiltInColumnChoice) {
    struct Case {
        ELangType lang;
        FrameWorkLang::FrameWorkLangKey key;
        std::string expected;
    };
    // RU has no column of its own in the built-in table, yet True gives "Yes". The casts of 18 and
    // -1 try keys outside the table, which give an empty text. The 16 leading blanks belong to the
    // expected text.
    const Case cases[] = {
        {RU, FrameWorkLang::True, "Yes"},
        {RU, FrameWorkLang::AntiAddictionTips, ""},
        {ZH_TW, FrameWorkLang::Login_GoLogin, "去登陸)"},
        {KO, FrameWorkLang::Fasle, "No"},
        {EN, FrameWorkLang::TimeOutTipes, std::string(16, ' ') + "Order processing"},
        {ZH_CN, static_cast<FrameWorkLang::FrameWorkLangKey>(18), ""},
        {ZH_CN, static_cast<FrameWorkLang::FrameWorkLangKey>(-1), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " " + LangTypeName(c.lang));
        LangModule::LangTypeStatic = c.lang;
        EXPECT_EQ(FrameWorkLang::Get(c.key), c.expected);
    }
}

TEST_F(FrameWorkLangTest, StringKeysFollowTheLanguageMapping) {
    UseTable(R"([{"id":"K","EN":"en","Th":"th","RU":"ru","Ni":"nl","ZH_TW":"tw","Tr":"tr"}])");
    struct Case {
        ELangType lang;
        std::string expected;
    };
    // The fallback goes by language, not by what the row holds: Th gives "en" although the row has
    // a "Th" text, while JA, which the row lacks, gives an empty text and not the English one.
    const Case cases[] = {{RU, "ru"}, {ZH_TW, "tw"}, {Tr, "tr"}, {EN, "en"},
                          {Th, "en"}, {Nl, "en"}, {AR, "en"}, {Cs, "en"}, {JA, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(LangTypeName(c.lang));
        EXPECT_EQ(FrameWorkLang::Get("K", c.lang), c.expected);
    }
    EXPECT_EQ(FrameWorkLang::Get("Missing.Key", EN), "Missing.Key");
}

TEST_F(FrameWorkLangTest, LineBreaksOnlyWithTheKeyAlone) {
    // After JSON parsing the text holds a backslash followed by n, not a line break. Get with the
    // key alone turns that pair into a real break; Get with a language returns it untouched.
    UseTable(R"([{"id":"K","EN":"a\\nb"}])");
    LangModule::LangTypeStatic = EN;
    EXPECT_EQ(FrameWorkLang::Get(std::string("K")), "a\nb");
    EXPECT_EQ(FrameWorkLang::Get("K", EN), "a\\nb");
}

TEST_F(FrameWorkLangTest, DuplicateRowsKeepTheFirst) {
    UseTable(R"([{"id":"K","EN":"one"},{"id":"K","EN":"two"}])");
    EXPECT_EQ(FrameWorkLang::Get("K", EN), "one");
    EXPECT_TRUE(Logged("表[GFLanguageConfig]中有相同键(K)"));
}

TEST_F(FrameWorkLangTest, MissingOrBrokenResourceGivesKeys) {
    FrameWorkLang::SetResourceSource([](const std::string&) { return std::optional<std::string>(); });
    EXPECT_EQ(FrameWorkLang::Get("Iap.AlreadyBuy", EN), "Iap.AlreadyBuy");
    EXPECT_TRUE(Logged("GFLanguageConfig配置文件不存在"));

    // The reset comes between the two halves so that the second source is read afresh. Its JSON
    // breaks off in the middle of a row, and Get must still return the key instead of throwing.
    FrameWorkLang::ResetForTests();
    UseTable("[{\"id\": ");
    EXPECT_EQ(FrameWorkLang::Get("Iap.AlreadyBuy", EN), "Iap.AlreadyBuy");
}

TEST_F(FrameWorkLangTest, ShippedTableHoldsTheFrameworkKeys) {
    UseShippedTable();
    const char* keys[] = {"Iap.AlreadyBuy", "EvaluateUI.xunwenTitle", "EvaluateUI.Title", "EvaluateUI.Des",
                          "GF.SaveDataError", "Sdk_NoAdsTips", "Sdk_UserProtocol", "Sdk_Policy", "Sdk_And",
                          "GF.Loading", "GF.ConfirmTitle"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // A key the table lacks is returned as it is, so a result that differs from the key shows
        // that the row was found.
        for (ELangType lang : {ZH_CN, EN, JA, Th}) EXPECT_NE(FrameWorkLang::Get(key, lang), key);
    }
}

TEST_F(FrameWorkLangTest, CaptionFollowsTheFrameworkLanguage) {
    UseTable(R"([{"id":"GF.ConfirmTitle","ZH_CN":"提示","EN":"Notice"}])");
    Kelvo::Engine::Reset();
    LangModule::LangTypeStatic = EN;
    auto* object = Kelvo::SceneObject::Create("txt_title");
    auto* text = object->AddComponent<Kelvo::Text>();
    auto* caption = object->AddComponent<GFUILangText>();
    caption->key = "GF.ConfirmTitle";
    // The key was assigned directly to the field, so the text is checked only after a frame has
    // run.
    Kelvo::Engine::RunFrame();
    EXPECT_EQ(text->text, "Notice");

    LangModule::LangTypeStatic = ZH_CN;
    caption->Refresh();
    EXPECT_EQ(caption->Value(), "提示");
    // A text written by hand makes a second read visible: if SetKey looked up the same key again,
    // the table's text would replace it.
    text->text = "edited";
    caption->SetKey("GF.ConfirmTitle");
    EXPECT_EQ(text->text, "edited") << "the same key is not read again";
    caption->SetKey("GF.NoSuchText");
    EXPECT_EQ(text->text, "GF.NoSuchText") << "a key the table lacks shows itself";
    Kelvo::Engine::Reset();
}

} // namespace
