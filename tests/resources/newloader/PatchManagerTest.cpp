/*
 * Runs whole updates from the version shipped in the app to one on a local server, through
 * PatchManager for a new version and TagPatchManager for files chosen by tag. A test publishes,
 * starts the loader, and only then patches, since the patch works on the running package. It then
 * runs frames until a callback or a file shows the end. The package version and the text of the
 * level config together tell which content is really in use.
 */
#include "resources/newloader/PatchManager.h"
#include "resources/newloader/TagPatchManager.h"
#include "tests/resources/newloader/NewLoaderRig.h"

namespace Framework::Testing {
namespace {

class PatchManagerTest : public NewLoaderTest {
protected:
    void SetUp() override {
        NewLoaderTest::SetUp();
        WriteVersion(Shipped(), "1", Content("level one"));
    }
    // What the callbacks of one patch reported. The counts start at -1 so that a reported 0
    // differs from no report at all.
    struct Patched {
        bool called = false;
        int progressCalls = 0;
        int lastCurrent = -1, lastTotal = -1;
        std::vector<std::string> started;
    };
    // Runs one patch and waits for its callback.
    Patched Patch(PatchProcess process) {
        Patched seen;
        // Declared after seen and so destroyed before it, which matters because its callbacks
        // refer to seen. It also has to live until the wait below is over.
        PatchManager patch(process);
        // The total comes before the current count, for files as for bytes.
        patch.OnDownloadProgressCallback = [&seen](int total, int current, std::int64_t, std::int64_t) {
            ++seen.progressCalls;
            seen.lastTotal = total;
            seen.lastCurrent = current;
        };
        patch.OnStartDownloadFileCallback = [&seen](const std::string& name, std::int64_t) { seen.started.push_back(name); };
        patch.StartPatch([&seen] { seen.called = true; });
        FramesUntil([&] { return seen.called; });
        // The wait gives up after its time limit without failing, so the callback has to be
        // checked here.
        EXPECT_TRUE(seen.called);
        return seen;
    }
};

TEST_F(PatchManagerTest, ANewerVersionIsDownloadedAndUsedNowAndAtTheNextStart) {
    Publish("2", Content("level two"));
    auto& loader = StartLoader(Package::EPlayMode::HostPlayMode);
    // The server already has version 2, but starting the loader does not switch to it; that takes
    // a patch.
    EXPECT_EQ(Level(loader), "level one");
    const Patched seen = Patch(PatchProcess::V2);
    EXPECT_EQ(seen.started, std::vector<std::string>{"data/config.ab"}); // the unchanged bundle is local
    // Counts the files to fetch, not the two in the manifest. The sounds have the same bytes in
    // both versions, hence the same MD5 and file name.
    EXPECT_EQ(seen.lastTotal, 1);
    EXPECT_EQ(seen.lastCurrent, 1);
    EXPECT_EQ(loader.Package()->GetPackageVersion(), "2");
    EXPECT_EQ(Level(loader), "level two");

    // Drops the module and the package but leaves the data folder, so the next start must find
    // version 2 on disk without another patch.
    Restart();
    auto& again = StartLoader(Package::EPlayMode::HostPlayMode);
    EXPECT_EQ(again.Package()->GetPackageVersion(), "2");
    EXPECT_EQ(Level(again), "level two");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(PatchManagerTest, TheBackgroundProcessGoesOnAtOnceAndSwitchesNothing) {
    // Both bundles differ from the shipped ones, so neither is local and both have to be
    // downloaded.
    Publish("2", Content("level two", "extra two"));
    auto& loader = StartLoader(Package::EPlayMode::HostPlayMode);
    bool called = false;
    PatchManager patch(PatchProcess::V1);
    patch.StartPatch([&] { called = true; });
    // With V1 the callback does not mean the files are there, so the test goes on to watch the
    // cache folder, where they appear under their MD5 names.
    FramesUntil([&] { return called; });
    const fs::path cache = fs::path(loader.Package()->CacheFolder()) / "CacheFiles";
    const auto manifest = *Package::PackageManifest::Parse(ReadFile(Cdn("2") / "PackageManifest_2.json"), "v2");
    const auto fetched = [&] {
        for (const auto& file : manifest.Files)
            if (!fs::exists(cache / file.FileName())) return false;
        return true;
    };
    FramesUntil(fetched);
    EXPECT_TRUE(fetched());
    // Every file of version 2 is on disk by now, yet the running package keeps its version and
    // content.
    EXPECT_EQ(loader.Package()->GetPackageVersion(), "1");
    EXPECT_EQ(Level(loader), "level one");
}

// Whatever goes wrong on the way, the game starts on its last good content.
TEST_F(PatchManagerTest, AFailedUpdateKeepsTheLastGoodVersion) {
    struct Case {
        const char* name;
        Answer answer; // of every request of the changed bundle
    } cases[] = {{"server stops mid-file", Answer::CutOff}, {"corrupt file", Answer::Corrupt}, {"file missing", Answer::Missing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name goes into the content, so each case has a bundle with its own MD5 and
        // cannot use a file from the case before.
        Publish("2", Content(std::string("level two ") + c.name));
        const auto manifest = *Package::PackageManifest::Parse(ReadFile(Cdn("2") / "PackageManifest_2.json"), "v2");
        const auto& changed = *manifest.Find("data/config.ab");
        // Has to follow Publish, whose good answer it replaces. The bad answer is queued eight
        // times so that repeated requests fail too.
        server.Put(changed.FileName(), ReadFile(Cdn("2") / changed.FileName()), std::vector<Answer>(8, c.answer));
        auto& loader = StartLoader(Package::EPlayMode::HostPlayMode);
        ::Testing::ErrorLines errors;
        // Patch also checks that the callback comes, so a failed download must still let the game
        // go on.
        Patch(PatchProcess::V2);
        EXPECT_TRUE(errors.Contains("data/config.ab"));
        EXPECT_EQ(loader.Package()->GetPackageVersion(), "1");
        EXPECT_EQ(Level(loader), "level one");
        Restart();
        // A new start must not pick up the version whose download failed.
        EXPECT_EQ(Level(StartLoader(Package::EPlayMode::HostPlayMode)), "level one");
        Restart();
        // Publish serves the whole folder and WriteVersion does not empty it, so the old case's
        // bundle would be served again.
        fs::remove_all(Cdn("2"));
    }
}

TEST_F(PatchManagerTest, NothingToFetchForANewerVersionStillSwitchesToIt) {
    Publish("2", Content("level one"));
    auto& loader = StartLoader(Package::EPlayMode::HostPlayMode);
    // V1 leaves the running version alone when there are files to fetch. Here both bundles have
    // the MD5s of the shipped ones, so nothing is downloaded and the switch happens in this
    // session.
    const Patched seen = Patch(PatchProcess::V1);
    EXPECT_TRUE(seen.started.empty());
    EXPECT_EQ(loader.Package()->GetPackageVersion(), "2");
}

TEST_F(PatchManagerTest, AnOlderOrEqualRemoteOrOfflineModeSkipsTheUpdate) {
    struct Case {
        const char* name;
        const char* remote;
        Package::EPlayMode mode;
        const char* line;
    } cases[] = {{"equal", "1", Package::EPlayMode::HostPlayMode, "本地版本号超前 跳过热更"},
                 {"offline", "2", Package::EPlayMode::OfflinePlayMode, "当前为单机模式跳过热更过程"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The content differs in both cases. For "equal" this shows that the version number
        // decides, not the files.
        Publish(c.remote, Content("level two"));
        auto& loader = StartLoader(c.mode);
        std::vector<std::string> lines;
        const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
        bool called = false;
        PatchManager patch(PatchProcess::V2);
        patch.StartPatch([&] { called = true; });
        // Offline there is nothing to ask the server, so the callback comes before StartPatch
        // returns. The equal case may need frames to learn the remote version.
        if (c.mode == Package::EPlayMode::OfflinePlayMode) { EXPECT_TRUE(called); } // inside the call
        FramesUntil([&] { return called; });
        // The listener refers to lines, which ends with this pass of the loop.
        Kelvo::Log::RemoveListener(listener);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(c.line) != std::string::npos; }));
        EXPECT_EQ(loader.Package()->GetPackageVersion(), "1");
        Restart();
    }
}

// The app ships its config but not the extra sounds, which its manifest
// lists under a tag: they come only when that tag is asked for.
TEST_F(PatchManagerTest, TaggedFilesAreFetchedOnRequest) {
    const auto shipped = WriteVersion(Shipped(), "1", Content("level one"));
    // The manifest still lists the bundle, so the loader knows the asset but has no file for it.
    // The server has it under the same version 1.
    fs::remove(Shipped() / shipped.Find("extra/sounds.ab")->FileName());
    Publish("1", Content("level one"));
    auto& loader = StartLoader(Package::EPlayMode::HostPlayMode);
    EXPECT_FALSE(loader.LoadAssetSync<Kelvo::TextAsset>("extra/sounds/Music")->mainObject);

    TagPatchManager tags;
    int progress = 0, over = 0, done = 0;
    bool succeeded = false;
    std::vector<std::string> started;
    tags.OnDownloadProgressCallback = [&](int, int, std::int64_t, std::int64_t) { ++progress; };
    tags.OnStartDownloadFileCallback = [&](const std::string& name, std::int64_t) { started.push_back(name); };
    tags.OnDownloadOverCallback = [&](bool ok) {
        ++over;
        succeeded = ok;
    };
    tags.StartPatch({"config"}, [&] { ++done; });
    EXPECT_EQ(done, 1); // all local: at once, and nothing else
    EXPECT_EQ(over, 0);
    // When something is downloaded, the end is told through OnDownloadOverCallback and the
    // callback given here is not called: done stays at 1 from the "config" request.
    tags.StartPatch({"extra"}, [&] { ++done; });
    FramesUntil([&] { return over > 0; });
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_GT(progress, 0);
    EXPECT_EQ(started, std::vector<std::string>{"extra/sounds.ab"});
    EXPECT_EQ(done, 1);
    // The same running loader now finds the file, with no restart and no change of version.
    auto music = loader.LoadAssetSync<Kelvo::TextAsset>("extra/sounds/Music");
    ASSERT_TRUE(music->mainObject);
    EXPECT_EQ(music->AssetObject<Kelvo::TextAsset>()->text(), "extra one");
}

TEST_F(PatchManagerTest, TagDownloadsAreRefusedOffline) {
    StartLoader(Package::EPlayMode::OfflinePlayMode);
    ::Testing::ErrorLines errors;
    TagPatchManager tags;
    std::string refused;
    bool done = false;
    tags.ErrorAction = [&](const std::string& message) { refused = message; };
    tags.StartPatch({"extra"}, [&] { done = true; });
    EXPECT_EQ(refused, "当前为单机模式 无法使用下载功能");
    EXPECT_TRUE(errors.Contains(refused));
    // A refusal reaches the caller through ErrorAction, inside the call. Code that waits only for
    // the completion callback would wait forever.
    EXPECT_FALSE(done);
}

} // namespace
} // namespace Framework::Testing
