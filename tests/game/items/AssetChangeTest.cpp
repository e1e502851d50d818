// The records of an asset exchange with the server: the request body as it is
// sent and the reply as it is read, whole or damaged.
#include "game/items/AssetChangeResponse.h"
#include "game/items/ItemData.h"

#include <gtest/gtest.h>

using namespace ItemModule;

namespace {

// The text is compared whole, so the order of the keys counts as well as the values. A negative
// number is written as it is, sign included.
TEST(AssetChange, RequestBodyIsTheItemAndItsNumber) {
    ItemData body;
    body.id = 1001;
    body.number = -20;
    EXPECT_EQ(body.ToJson().dump(), R"({"id":1001,"number":-20})");
}

TEST(AssetChange, RepliesReadWhatTheyHold) {
    using Items = std::vector<ItemNetData>;
    struct Case {
        const char* name;
        const char* text;
        int code;
        Items costs, finals, outputs;
    };
    // Damage costs only the part it touches. A list of another type reads as empty; in finals the
    // bare 7 is dropped, while the entry with the text id is kept with id 0 and number 2. Text cut
    // off midway is not JSON at all, so the code is -1 and not the 0 it began with, and a caller
    // can't take it for success.
    const Case cases[] = {
        {"whole",
         R"({"code":0,"msg":"ok","data":{"ace":{"costs":[{"id":1001,"number":20}],"finals":[{"id":1001,"number":5},{"id":1000,"number":40}],"outputs":[{"id":1000,"number":10}]}}})",
         0, {{1001, 20}}, {{1001, 5}, {1000, 40}}, {{1000, 10}}},
        {"no ace", R"({"code":3,"msg":"refused","data":{}})", 3, {}, {}, {}},
        {"lists of another type and a bad entry",
         R"({"code":0,"data":{"ace":{"costs":"none","finals":[7,{"id":"x","number":2}],"outputs":null}}})", 0, {}, {{0, 2}}, {}},
        {"not JSON", R"({"code":0,"data":)", -1, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetChangeResponse reply = AssetChangeResponse::Read(c.text);
        EXPECT_EQ(reply.code, c.code);
        EXPECT_EQ(reply.data.ace.costs, c.costs);
        EXPECT_EQ(reply.data.ace.finals, c.finals);
        EXPECT_EQ(reply.data.ace.outputs, c.outputs);
    }
}

} // namespace
