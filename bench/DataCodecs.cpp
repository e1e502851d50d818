// Save-path costs: the user store's JSON text both ways, and XXTEA over a
// data manager's save text.
#include "data/files/CipherKeys.h"
#include "data/files/XXTEAHelper.h"
#include "data/json/Json.h"
#include "data/userdata/UserVariable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// For i = 3 the entry holds GF_Key3, name "3" with its quotes, 3 and 1.0. The embedded quotes make
// the JSON text need escaping, and i / 3.0f mostly yields fractions.
Framework::UserData StoreOf(int keys) {
    Framework::UserData store;
    for (int i = 0; i < keys; ++i) {
        const std::string n = std::to_string(i);
        store.UserDataList.emplace_back(Framework::UserVariable{"GF_Key" + n, "name \"" + n + "\"", i, i / 3.0f});
    }
    return store;
}

void WriteUserData(benchmark::State& state) {
    const auto store = StoreOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Framework::Tools::Json::ToJson(store));
}
BENCHMARK(WriteUserData)->Arg(20)->Arg(500);

// The input comes from ToJson, so the reader is measured on the writer's own format; building it
// happens once, before the timed loop.
void ReadUserData(benchmark::State& state) {
    const std::string text = Framework::Tools::Json::ToJson(StoreOf(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(Framework::Tools::Json::ToObject<Framework::UserData>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadUserData)->Arg(20)->Arg(500);

// Each pass enciphers the same constant buffer, never the previous result, so the input size stays
// fixed.
void EncipherSave(benchmark::State& state) {
    const Framework::Bytes plain(static_cast<std::size_t>(state.range(0)), 'x');
    const std::string& key = Framework::CipherKeys::Current().gameDataKey;
    for (auto _ : state) benchmark::DoNotOptimize(Framework::XXTEAHelper::Encrypt(plain, key));
    // Throughput counts plain bytes, not the enciphered output: 10 iterations at 1,024 bytes make
    // 10,240.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(EncipherSave)->Arg(1 << 10)->Arg(64 << 10);

} // namespace
