// Shaping and full layout of a 200-character paragraph in each script the game
// shows, wrapped to a 600-unit caption.
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Kelvo;

// Holds bare pointers to string literals, which last as long as the process, so copies passed to
// the registered benchmarks stay valid.
struct Sample {
    const char* name;
    const char* language;
    const char* sentence;
};

const Sample kSamples[] = {
    {"Latin", "en", "Sort the plates so that every plate holds six foods of one kind. "},
    {"Vietnamese", "vi", "Sắp xếp các đĩa để mỗi đĩa chứa sáu món ăn cùng loại. "},
    {"Cyrillic", "ru", "Расставьте тарелки так, чтобы на каждой было шесть одинаковых блюд. "},
    {"Arabic", "ar", "رتب الأطباق بحيث يحمل كل طبق ستة أطعمة من نوع واحد. "},
    {"Thai", "th", "จัดเรียงจานให้แต่ละจานมีอาหารชนิดเดียวกันหกชิ้น "},
    {"Chinese", "zh-CN", "整理盘子，让每个盘子都装满六份同一种食物。"},
    {"Japanese", "ja", "お皿を並べて、それぞれのお皿に同じ種類の料理を六つずつ集めましょう。"},
    {"Korean", "ko", "각 접시에 같은 종류의 음식이 여섯 개씩 담기도록 접시를 정리하세요. "},
};

// The sentence repeated up to exactly 200 characters.
std::string Paragraph(const char* sentence) {
    const auto chars = DecodeUtf8(sentence);
    std::string out;
    // Counts code points, not bytes, and starts the sentence again when it runs out. The Latin one
    // has 65, so 200 makes three whole copies and the five characters of "Sort ". An empty
    // sentence would make the remainder divide by zero.
    for (size_t i = 0; i < 200; ++i) AppendUtf8(out, chars[i % chars.size()].codepoint);
    return out;
}

TextGenerationSettings Settings(const Sample& sample) {
    TextGenerationSettings settings;
    settings.language = sample.language;
    settings.fontSize = 28;
    settings.generationExtents = {600, 2000};
    settings.alignment = TextAnchor::MiddleCenter;
    return settings;
}

// Times shaping alone: the paragraph is parsed and the settings are made before the loop, and no
// glyph atlas takes part.
void BM_Shape(benchmark::State& state, const Sample& sample) {
    TextShaper shaper(FontLibrary::Default());
    const RichText text = RichText::Parse(Paragraph(sample.sentence));
    const TextGenerationSettings settings = Settings(sample);
    for (auto _ : state) benchmark::DoNotOptimize(shaper.Shape(text.chars, 0, settings));
    // Counting 200 items an iteration makes the reported rate characters per second, comparable
    // between scripts whatever their bytes per character.
    state.SetItemsProcessed(state.iterations() * 200);
}

void BM_Layout(benchmark::State& state, const Sample& sample) {
    // Declared before the generator that is given it, so it is destroyed after it.
    GlyphAtlas atlas(1024, 1024);
    TextGenerator generator(FontLibrary::Default(), atlas);
    const std::string text = Paragraph(sample.sentence);
    const TextGenerationSettings settings = Settings(sample);
    TextMeshInfo mesh;
    generator.Populate(text, settings, mesh); // glyphs rasterised once, as in a running game
    for (auto _ : state) {
        generator.Populate(text, settings, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

// The constant exists for its initialiser, which registers the cases while the program's statics
// are set up, ahead of the benchmark run. Eight samples give sixteen cases, named like
// "Shape/Thai" and "Layout/Thai".
const bool kRegistered = [] {
    for (const auto& sample : kSamples) {
        benchmark::RegisterBenchmark((std::string("Shape/") + sample.name).c_str(), BM_Shape, sample);
        benchmark::RegisterBenchmark((std::string("Layout/") + sample.name).c_str(), BM_Layout, sample);
    }
    return true;
}();

} // namespace
