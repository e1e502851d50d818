// The debugger's small pieces: byte sizes as text, the frame counter, the
// rich-text tags, the two-key dictionary and the memory windows' ordering
// and duplicate marks, the reference pools grouped by module.
#include "data/settings/AppSetting.h"
#include "debugger/AppBuildVersion.h"
#include "debugger/FpsCounter.h"
#include "engine/core/Log.h"
#include "debugger/MultiKeyDictionary.h"
#include "debugger/gui/RichText.h"
#include "debugger/windows/InfoFormat.h"
#include "debugger/windows/ReferencePoolInformationWindow.h"
#include "debugger/windows/RuntimeMemoryInformationWindow.h"
#include "debugger/windows/RuntimeMemorySampler.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/text/FontLibrary.h"
#include "debugger/windows/RuntimeMemorySummaryWindow.h"
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Debugger;

// Pins the debugger's helper classes by calling them directly with fixed input and comparing the
// results with exact values, mostly exact text. The formatting, rich-text, dictionary and grouping
// tests work on local data alone, so they can run in any order. The build-stamp and font tests
// touch state shared by the whole process: the log's listeners and echo, a settings field, and the
// loaded bundles and fonts. The build-stamp test puts back what it changed, and the other unloads
// its bundle, because a leftover would show up in later tests that read the same state.
TEST(FormatByteSize, BinaryUnitsWithTwoDecimals) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // The unit is picked from the unrounded value, so 1048575, one byte short of a megabyte, stays
    // in KB and its 1023.999 rounds up to 1024.00 KB. Plain byte counts, negative ones included,
    // carry no decimals. The shifted constants are LL because 3 << 30 does not fit a 32-bit int.
    const Case cases[] = {{0, "0 Bytes"},          {1023, "1023 Bytes"},     {1024, "1.00 KB"},
                          {1536, "1.50 KB"},       {1048575, "1024.00 KB"},  {1048576, "1.00 MB"},
                          {3LL << 30, "3.00 GB"},  {1LL << 40, "1.00 TB"},   {1LL << 50, "1.00 PB"},
                          {1LL << 60, "1.00 EB"},  {-5, "-5 Bytes"}};
    for (const Case& c : cases) {
        // Adds the byte count to a failure message, which otherwise names just the shared line in
        // the loop.
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ScrollableDebuggerWindowBase::FormatByteSize(c.bytes), c.text);
    }
}

TEST(InfoFormat, DescribedValues) {
    EXPECT_EQ(InfoFormat::BatteryLevel(-1), "Unavailable");
    // The percentage is rounded, not cut off: 0.456 is 45.6 percent and reads 46%.
    EXPECT_EQ(InfoFormat::BatteryLevel(0.456f), "46%");
    // Two negative values are codes with a text of their own; 30 is printed as the plain number.
    EXPECT_EQ(InfoFormat::SleepTimeout(-2), "System Setting");
    EXPECT_EQ(InfoFormat::SleepTimeout(-1), "Never Sleep");
    EXPECT_EQ(InfoFormat::SleepTimeout(30), "30");
    // One value for each branch: zero, between zero and one, exactly one, above one.
    EXPECT_EQ(InfoFormat::TimeScale(0), "Pause");
    EXPECT_EQ(InfoFormat::TimeScale(0.5f), "Slower");
    EXPECT_EQ(InfoFormat::TimeScale(1), "Normal");
    EXPECT_EQ(InfoFormat::TimeScale(2), "Faster");
    // The tens digit is the major version and the units digit the minor one: 45 gives 4.5, and 50
    // keeps its zero as 5.0.
    EXPECT_EQ(InfoFormat::ShaderLevel(45), "Shader Model 4.5");
    EXPECT_EQ(InfoFormat::ShaderLevel(50), "Shader Model 5.0");
    EXPECT_EQ(InfoFormat::Rect(0, 1.5, 720, 1280), "(x:0.00, y:1.50, width:720.00, height:1280.00)");
}

TEST(FpsCounter, RecomputesOncePerIntervalCarryingTheOvershoot) {
    // Real times traced: the first update, 0.25 s, is already due and gives 1 / 0.25 = 4, leaving
    // 0.25 s to the next. After 0.05 s nothing changes; the third step makes 2 frames in 0.30 s,
    // which is 0.05 s too late, so the next is due after 0.45 s. 0.44 s falls short, 0.46 s does
    // not.
    FpsCounter counter(0.5f);
    EXPECT_EQ(counter.CurrentFps(), 0);
    struct Step {
        float game, real, fps;
    };
    // Only the real step counts; the first update recomputes at once.
    const Step steps[] = {{1.0f, 0.25f, 4.0f},   {1.0f, 0.05f, 4.0f},  {9.0f, 0.25f, 2 / 0.3f},
                          // The 0.05 s past the interval carry over: 0.44 s later it is not yet due, 0.02 s more and it is.
                          {0.0f, 0.44f, 2 / 0.3f}, {0.0f, 0.02f, 2 / 0.46f}};
    for (const Step& step : steps) {
        counter.Update(step.game, step.real);
        EXPECT_NEAR(counter.CurrentFps(), step.fps, 0.001f);
    }

    // With an interval of zero each update is due, so one frame of 0.1 s reads 10 at once.
    FpsCounter refused(0);
    EXPECT_EQ(refused.UpdateInterval(), 0);
    refused.Update(0.1f, 0.1f); // recomputes on every update
    EXPECT_NEAR(refused.CurrentFps(), 10, 0.01f);
    // A negative interval set later also reads back as zero.
    refused.UpdateInterval(-1);
    EXPECT_EQ(refused.UpdateInterval(), 0);
}

TEST(RichText, TagsBecomeStyledRuns) {
    const RichColor white{255, 255, 255, 255};
    // Tags around the same text merge into one run that carries both the colour and the bold mark;
    // no empty runs appear between the nested tags.
    EXPECT_EQ(RichText::Parse("<color=#ff0000ff><b>FPS: 60.00</b></color>"),
              (std::vector<RichRun>{{"FPS: 60.00", {255, 0, 0, 255}, true, false}}));
    // Colours nest like a stack: closing the green tag returns "d" to yellow, not to white, and
    // closing the yellow one returns "e" to the default.
    EXPECT_EQ(RichText::Parse("a<color=yellow>b<color=#00ff00>c</color>d</color>e"),
              (std::vector<RichRun>{{"a", white, false, false},
                                    {"b", {255, 255, 0, 255}, false, false},
                                    {"c", {0, 255, 0, 255}, false, false},
                                    {"d", {255, 255, 0, 255}, false, false},
                                    {"e", white, false, false}}));
    // Tags that do not parse stay text; a closing tag without its opening does nothing.
    EXPECT_EQ(RichText::Strip("<color=#12>x</color> 1 < 2 <i>ok</i></b>"), "<color=#12>x 1 < 2 ok");
    // Multi-byte UTF-8 text must come through whole when the tags around it are cut away.
    EXPECT_EQ(RichText::Strip("<b>游戏日志</b>"), "游戏日志");
}

TEST(MultiKeyDictionary, IndexerAddsContainsKeyDoesNot) {
    MultiKeyDictionary<std::string, std::string, int> table;
    // Asking for a missing pair must not insert its first key, or a mere question would make the
    // table grow; the emptiness check that follows proves it.
    EXPECT_FALSE(table.ContainsKey("a", "b"));
    EXPECT_TRUE(table.empty());
    table["a"]["b"] = 1;
    EXPECT_TRUE(table.ContainsKey("a", "b"));
    EXPECT_FALSE(table.ContainsKey("a", "c"));
    // Indexing with the unknown key "z" creates an empty inner dictionary. The size counts first
    // keys, so "a" and "z" make 2, while the lookup of "c" above added nothing.
    EXPECT_TRUE(table["z"].empty());
    EXPECT_EQ(table.size(), 2u);
}

TEST(RuntimeMemory, SummaryOrdersBySizeThenFewerObjects) {
    // The two textures of 50 bytes sum to 100, which ties them with the single mesh and the single
    // shader and brings the tie-breaking rules into play.
    const std::vector<SampledObject> objects = {
        {"a", "Mesh", 100}, {"b", "Texture", 50}, {"c", "Texture", 50}, {"d", "Shader", 100}, {"e", "Big", 500}};
    const auto totals = RuntimeMemorySummaryWindow::Summarize(objects);
    // Stops the test here on a wrong count, since the lines below index up to the fourth element.
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(totals[0].Name, "Big");
    // Three types of 100 bytes: one object before two, then by name.
    EXPECT_EQ(totals[1].Name, "Mesh");
    EXPECT_EQ(totals[2].Name, "Shader");
    EXPECT_EQ(totals[3].Name, "Texture");
    EXPECT_EQ(totals[3].Count, 2);
}

TEST(RuntimeMemory, EqualRecordsAfterTheFirstAreMarkedAsDuplicates) {
    using Sample = RuntimeMemoryInformationWindow::ObjectSample;
    // "plate" comes three times with the same name, type and size, and once with another size.
    // That last one is a different record and must not be marked.
    std::vector<Sample> records = {{"plate", "Mesh", 64}, {"cake", "Texture", 4096}, {"plate", "Mesh", 64},
                                   {"plate", "Mesh", 64}, {"plate", "Mesh", 32},     {"cup", "Mesh", 64}};
    // Sorts the caller's vector in place, largest first and then by name, which puts equal records
    // side by side. The first of a group is the original; the two later plates of 64 bytes count
    // as duplicates and add up to 2 * 64 = 128.
    const auto duplicates = RuntimeMemoryInformationWindow::SortAndMark(records);
    EXPECT_EQ(duplicates.count, 2);
    EXPECT_EQ(duplicates.size, 128);
    const std::vector<std::string> order = {"cake", "cup", "plate", "plate", "plate", "plate"};
    const std::vector<bool> marked = {false, false, false, true, true, false};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].Name, order[i]);
        EXPECT_EQ(records[i].Highlight, marked[i]);
    }
}

TEST(ReferencePoolWindow, OneBlockPerModuleInFirstAppearanceWithTypesInNameOrder) {
    auto info = [](const char* full, const char* name, const char* module) {
        Framework::ReferencePoolInfo made;
        made.Type = {full, name, module};
        return made;
    };
    // The two ZelSDK entries are not adjacent, so grouping has to find a block made earlier. Their
    // names also sort differently by form: "Beta" precedes "Zeta", but in the full names the
    // capital Z of "ZelSDK::Zeta" precedes the small a of "ZelSDK::a::Beta".
    const std::vector<Framework::ReferencePoolInfo> infos = {
        info("ZelSDK::Zeta", "Zeta", "ZelSDK"), info("Framework::b::Alpha", "Alpha", "Framework"),
        info("ZelSDK::a::Beta", "Beta", "ZelSDK")};
    struct Case {
        bool fullNames;
        std::vector<std::string> zelSdkOrder;
    };
    for (const Case& c : {Case{false, {"Beta", "Zeta"}}, Case{true, {"Zeta", "Beta"}}}) {
        SCOPED_TRACE(c.fullNames);
        const auto modules = ReferencePoolInformationWindow::GroupByAssembly(infos, c.fullNames);
        ASSERT_EQ(modules.size(), 2u);
        EXPECT_EQ(modules[0].first, "ZelSDK");
        EXPECT_EQ(modules[1].first, "Framework");
        ASSERT_EQ(modules[0].second.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(modules[0].second[i].Type.Name, c.zelSdkOrder[i]);
    }
    // The module name is worked out from the run-time type information and matches the type's
    // outermost namespace.
    EXPECT_EQ(Framework::ReferenceType::Of(typeid(Framework::ReferencePoolInfo)).Assembly, "Framework");
}

TEST(AppBuildVersion, ShowingTheStampHandsItToTheSettingsAndTheLog) {
    std::vector<std::string> lines;
    Kelvo::Log::SetEcho(false);
    // The listener writes into a local vector by reference, so it has to be removed before this
    // function ends. Each line is copied into a string because a view does not own its text.
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Cleared first, so that the value compared below can come from the call and not from an
    // earlier one.
    Framework::AppSetting::appBuildTestApkVer.clear();
    AppBuildVersion::ShowAppBuildVersion();
    EXPECT_EQ(Framework::AppSetting::appBuildTestApkVer, "2403192010");
    // Looks for the message inside each line instead of comparing whole lines, so any text around
    // it does not matter.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("App打包版本：2403192010") != std::string::npos; }),
              lines.end());
    // Reached even when a check above fails, since EXPECT macros carry on where ASSERT macros
    // would return early.
    Kelvo::Log::RemoveListener(listener);
    Kelvo::Log::SetEcho(true);
    Framework::AppSetting::appBuildTestApkVer.clear();
}

// Fonts and text assets are held by no scene object: the windows of their
// kinds sample what is loaded.
TEST(RuntimeMemory, FontsAndTextAssetsAreSampledAsLoaded) {
    // Two entries, of which one is a text asset: the .json is sampled under its name without the
    // extension and with its 300 bytes, while the .png must not appear among the texts.
    const auto bytes = Kelvo::AssetBundleBuilder("tables").Add("LevelConfig.json", std::string(300, ' ')).Add("Cake.png", "x").Build();
    ASSERT_TRUE(bytes);
    const auto bundle = Kelvo::AssetBundle::LoadFromMemory(*bytes);
    ASSERT_TRUE(bundle);
    const auto texts = RuntimeMemorySampler::Sample(MemoryKind::TextAsset);
    // One result also means that no other bundle with text assets is still loaded in this process.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].name, "LevelConfig");
    EXPECT_EQ(texts[0].size, 300);
    // Once the bundle is unloaded together with its assets, the sampler must find no text left.
    bundle->Unload(true);
    EXPECT_TRUE(RuntimeMemorySampler::Sample(MemoryKind::TextAsset).empty());

    // The face is fetched before sampling, because the sampler reports what is loaded at that
    // moment.
    const Kelvo::FontSelection face = Kelvo::FontLibrary::Default().Family("Noto Sans", false, false);
    ASSERT_TRUE(face) << "the Noto fonts are installed";
    const auto fonts = RuntimeMemorySampler::Sample(MemoryKind::Font);
    // The size is merely checked to be above zero, as the real number depends on the installed
    // font files.
    const auto named = [&](const std::string& type, const std::string& name) {
        return std::any_of(fonts.begin(), fonts.end(),
                           [&](const SampledObject& o) { return o.type == type && o.name == name && o.size > 0; });
    };
    EXPECT_TRUE(named("Font", face.face->FamilyName()));
    EXPECT_TRUE(named("GlyphAtlas", "FontAtlas"));
}

} // namespace
