// The circular list: slot geometry, filling from the queue, the step time of
// a slide, re-entry at the top with the next record, the stop, and a single
// step while idle.
#include "game/widgets/CircleListCtrlMono.h"
#include "game/widgets/CircleListItemMono.h"

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using UtilityMono::CircleListCtrlMono;
using UtilityMono::CircleListItemMono;
using UtilityMono::HeDataType;

// Keeps the text of the last record handed to the row, so a test reads straight from the object
// which record it stands for. An empty string means no record has reached it.
class Row final : public CircleListItemMono {
public:
    std::string shown;
    void ShowRecord(const HeDataType& record) override { shown = record.data_str; }
};

class CircleListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        // With a fixed step each RunFrame advances 0.05 s, which is the figure Seconds divides by;
        // change both together.
        Kelvo::Time::setFixedStep(0.05);
        Kelvo::SceneObject* content = Kelvo::SceneObject::Create("objRankContent");
        content->AddComponent<Kelvo::RectTransform>();
        list = content->AddComponent<CircleListCtrlMono>();
        list->AddMoveStopEventListener([this] { ++stops; });
        list->AddShowNewDataEventListener([this] { ++newData; });
    }
    void TearDown() override { Kelvo::Engine::Reset(); }

    // `rows` rows of 100 x 100 and records "r1".. "rN".
    void Make(int rowCount, int records, float gap = 10, float sliderMax = 2, float perSlider = 0.8f) {
        // The item list is new on each call but rows is only appended to, so a test that calls
        // Make again must clear rows first. The two start in the same order; later the list moves
        // re-entered rows to the front of items, while rows keeps the order of creation.
        items = std::make_shared<CircleListCtrlMono::ItemList>();
        for (int i = 0; i < rowCount; ++i) {
            Kelvo::SceneObject* object = Kelvo::SceneObject::Create("RankItem");
            object->AddComponent<Kelvo::RectTransform>()->setSizeDelta({300, 100});
            auto* row = object->AddComponent<Row>();
            rows.push_back(row);
            items->push_back(row);
        }
        queue = std::make_shared<CircleListCtrlMono::DataQueue>();
        for (int i = 1; i <= records; ++i) queue->emplace_back(i, "r" + std::to_string(i));
        list->SetInitData(sliderMax, perSlider, gap);
        list->InitItems(items, queue, false);
    }
    static float Y(Row* row) { return row->RectTrans()->anchoredPosition().y; }
    static void Seconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so 3 / 0.05 gives 60
        // frames even if the quotient lands just under 60.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) Kelvo::Engine::RunFrame();
    }

    CircleListCtrlMono* list = nullptr;
    std::vector<Row*> rows;
    std::shared_ptr<CircleListCtrlMono::ItemList> items;
    std::shared_ptr<CircleListCtrlMono::DataQueue> queue;
    int stops = 0, newData = 0;
};

TEST_F(CircleListTest, RowsStandInSlotsFromTheTopAndTheBottomRowShowsTheFirstRecord) {
    Make(7, 10);
    // Six visible rows of 100 with a gap of 10 after each, plus one more gap: 6 x 110 + 10 = 670.
    EXPECT_FLOAT_EQ(list->ContentRect()->height(), 670);
    EXPECT_FLOAT_EQ(list->topHideItemPosY(), 670);
    // The pivot is at the bottom edge, so these are bottom edges, 110 apart. The sixth row rests
    // at 10, and the seventh at -100 lies wholly below the content, waiting to re-enter.
    const float slots[] = {560, 450, 340, 230, 120, 10, -100};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Y(rows[i]), slots[i]);
        EXPECT_EQ(rows[i]->RectTrans()->pivot(), glm::vec2(0.5f, 0));
    }
    EXPECT_EQ(rows[5]->shown, "r1"); // bottom visible row
    EXPECT_EQ(rows[0]->shown, "r6"); // top visible row
    EXPECT_EQ(rows[6]->shown, "");   // below the bottom: no record yet
    // Ten records less the six on visible rows.
    EXPECT_EQ(queue->size(), 4u);
}

TEST_F(CircleListTest, TheStepTimeSharesTheSlideBoundOverTheRecordsLeft) {
    struct Case {
        int records;
        float perSlider;
        float perT;
        bool slides;
    };
    // The step is the smaller of sliderMax / records left and perSlider. Ten records leave 4, so 2
    // / 4 = 0.5; seven leave 1, so 2 / 1 is cut to 0.8. With six nothing is left to bring in, and
    // a perSlider of 0 also prevents the slide.
    const Case cases[] = {{10, 0.8f, 0.5f, true}, {7, 0.8f, 0.8f, true}, {6, 0.8f, 0, false}, {10, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        rows.clear();
        Make(7, c.records, 10, 2, c.perSlider);
        list->StartMove();
        EXPECT_FLOAT_EQ(list->perT, c.perT);
        EXPECT_EQ(list->isStartSlider, c.slides);
    }
    EXPECT_EQ(stops, 0); // a list that does not start raises nothing
}

TEST_F(CircleListTest, RowsReenterAtTheTopWithTheNextRecordUntilTheQueueRunsOut) {
    Make(7, 8); // two records left
    list->StartMove();
    Kelvo::Engine::RunFrame();
    // The waiting row re-entered at once from the hidden top slot with r7.
    EXPECT_EQ(rows[6]->shown, "r7");
    EXPECT_EQ(items->front(), rows[6]);
    EXPECT_EQ(newData, 1);
    EXPECT_LT(Y(rows[6]), 670);
    EXPECT_GT(Y(rows[6]), 560);
    // Two records are left, so the step is min(2 / 2, 0.8) = 0.8 s and both steps end after 1.6 s,
    // well inside 3 s.
    Seconds(3);
    EXPECT_EQ(newData, 2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(list->isStartSlider);
    // Snapped to the slots in list order: the last record on top.
    EXPECT_EQ(static_cast<Row*>((*items)[0])->shown, "r8");
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ((*items)[i]->RectTrans()->anchoredPosition().y, list->SlotY(i));

    list->StopMove(); // idle: nothing
    EXPECT_EQ(stops, 1);
    auto* row = static_cast<Row*>((*items)[2]);
    const float before = Y(row);
    // Third in list order, the row stands at 340 and drops by one slot, 100 + 10, within two
    // frames.
    row->MoveToNext(5);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Y(row), before - 110);
}

TEST_F(CircleListTest, BadInputIsRefusedWithItsMessage) {
    // Must exist before Make, since the first message is raised while the list is being filled.
    Testing::ErrorLines errors;
    Make(7, 5);
    EXPECT_TRUE(errors.Contains("数据队列的个数必须大于或者等于展示item的个数!!!：5:7"));
    list->InitItems(items, std::make_shared<CircleListCtrlMono::DataQueue>(), false);
    EXPECT_TRUE(errors.Contains("展示的数据队列为空!!!"));
    list->InitItems(std::make_shared<CircleListCtrlMono::ItemList>(), queue, false);
    EXPECT_TRUE(errors.Contains("用于展示的item列表为空!!!"));
}

} // namespace
