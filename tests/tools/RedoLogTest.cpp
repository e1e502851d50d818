// The development server's redo log: records come back whole and in order,
// and whatever a kill or an earlier run left behind the last one (a record
// cut short, a damaged byte, older records after the log started over) ends
// the log without hiding an earlier record.
#include "tools/devserver/RedoLog.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using DevServer::RedoLog;

RedoLog::Record Numbered(std::uint64_t number) {
    RedoLog::Record record;
    record.number = number;
    record.statements.push_back({3, {std::int64_t{100000 + static_cast<std::int64_t>(number)}, std::string("K")}});
    record.statements.push_back({8, {std::string("text ") + std::to_string(number), std::int64_t{-1}, std::string()}});
    return record;
}

std::vector<std::uint64_t> Numbers(const std::vector<RedoLog::Record>& records) {
    std::vector<std::uint64_t> numbers;
    for (const RedoLog::Record& record : records) numbers.push_back(record.number);
    return numbers;
}

TEST(RedoLog, RecordsComeBackWholeAndInOrderAfterReopening) {
    Testing::TempFolder folder{"redo-log"};
    const std::string path = folder.path() + "/log";
    {
        RedoLog log(path, 1 << 16);
        for (std::uint64_t n = 1; n <= 3; ++n) log.Append(Numbered(n));
    }
    const std::vector<RedoLog::Record> records = RedoLog(path, 1 << 16).Read();
    ASSERT_EQ(Numbers(records), (std::vector<std::uint64_t>{1, 2, 3}));
    const RedoLog::Record expected = Numbered(2);
    ASSERT_EQ(records[1].statements.size(), expected.statements.size());
    for (std::size_t s = 0; s < expected.statements.size(); ++s) {
        EXPECT_EQ(records[1].statements[s].sql, expected.statements[s].sql);
        EXPECT_EQ(records[1].statements[s].values, expected.statements[s].values);
    }
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Records 1..3 written, then the damage; what a restart reads.
TEST(RedoLog, WhatFollowsTheLastWholeRecordEndsTheLog) {
    const std::size_t kRecord = [] {
        Testing::TempFolder folder{"redo-size"};
        RedoLog log(folder.path() + "/log", 0);
        log.Append(Numbered(1));
        return static_cast<std::size_t>(log.Size());
    }();
    const struct {
        const char* name;
        std::function<void(RedoLog& log, int fd)> damage;
        std::vector<std::uint64_t> kept;
    } cases[] = {
        {"nothing", [](RedoLog&, int) {}, {1, 2, 3}},
        {"the last record cut short", [&](RedoLog&, int fd) { ASSERT_EQ(ftruncate(fd, 3 * kRecord - 5), 0); }, {1, 2}},
        {"a byte of the second changed",
         [&](RedoLog&, int fd) { ASSERT_EQ(pwrite(fd, "#", 1, kRecord + kRecord / 2), 1); }, {1}},
        // Started over after 3: 4 and 5 lie in front of the older 3.
        {"older records behind newer ones",
         [](RedoLog& log, int) {
             log.Clear();
             log.Append(Numbered(4));
             log.Append(Numbered(5));
         },
         {4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempFolder folder{"redo-damage"};
        const std::string path = folder.path() + "/log";
        {
            RedoLog log(path, 0); // every append a write, so the file ends at the last record
            for (std::uint64_t n = 1; n <= 3; ++n) log.Append(Numbered(n));
            const int fd = open(path.c_str(), O_RDWR);
            c.damage(log, fd);
            close(fd);
        }
        EXPECT_EQ(Numbers(RedoLog(path, 0).Read()), c.kept);
    }
}

} // namespace
