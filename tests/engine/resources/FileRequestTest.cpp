#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/resources/FileRequest.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using engine::testing::TemporaryFolder;

class FileRequestTest : public ::testing::Test {
protected:
    // Polls the request once per simulated frame, as an awaiting routine does. The bound only
    // keeps a broken worker from hanging the run; it is no speed goal.
    static int FramesUntilDone(const FileRequest& request) {
        int frames = 0;
        while (!request.IsDone() && frames < 10000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++frames;
        }
        return frames;
    }

    TemporaryFolder _folder;
    FileRoot _root{_folder.Path()};
};

TEST_F(FileRequestTest, CompletesLaterWithTheContent) {
    const std::string content = "{\"world4\": {\"unitA\": [\"01\", \"01_sk-sk\"]}}\n";
    _folder.Put("FilesStructure/Structure.json", content);

    FileRequest request = FileRequest::Start(_root, "FilesStructure/Structure.json");
    EXPECT_EQ(request.Path(), "FilesStructure/Structure.json");
    if (!request.IsDone()) {
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(request.Error(), "");
    }
    EXPECT_LT(FramesUntilDone(request), 10000);
    ASSERT_TRUE(request.IsDone());
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Text(), content);
    EXPECT_EQ(std::string(request.Bytes().begin(), request.Bytes().end()), content);
    EXPECT_EQ(request.Error(), "");

    // A copy is the same request.
    const FileRequest copy = request;
    EXPECT_TRUE(copy.IsDone());
    EXPECT_EQ(&copy.Text(), &request.Text());

    // Reads run in the order asked for: when the last one is done, so are the others.
    std::vector<FileRequest> requests;
    for (int i = 0; i < 20; ++i) {
        requests.push_back(FileRequest::Start(_root, "FilesStructure/Structure.json"));
    }
    requests.back().Wait();
    for (const FileRequest& each : requests) {
        EXPECT_TRUE(each.IsDone());
        EXPECT_EQ(each.Text(), content);
    }
}

TEST_F(FileRequestTest, FailuresAreResultsNamingThePath) {
    _folder.Put("world4/unitA/01.json", "{}");
    ASSERT_EQ(::mkfifo((_folder.Path() / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* path;
        FileErrorKind kind;
    };
    for (const Case& c : {Case{"world4/unitA/99.json", FileErrorKind::NotFound},
                          Case{"world4/unitA", FileErrorKind::ReadFailed},
                          // A named pipe fails at once instead of holding the worker forever.
                          Case{"pipe", FileErrorKind::ReadFailed},
                          Case{"../outside.json", FileErrorKind::OutsideRoot},
                          Case{"/etc/passwd", FileErrorKind::OutsideRoot}}) {
        SCOPED_TRACE(c.path);
        FileRequest request = FileRequest::Start(_root, c.path);
        request.Wait();
        EXPECT_TRUE(request.IsDone());
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(request.ErrorKind(), c.kind);
        EXPECT_NE(request.Error().find(std::string("(") + c.path + ")"), std::string::npos)
            << request.Error();
        EXPECT_EQ(request.Text(), "");
        EXPECT_TRUE(request.Bytes().empty());
    }

    const FileRequest none;
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Succeeded());
    EXPECT_EQ(none.Error(), "No file was requested.");
    none.Wait();
}

TEST_F(FileRequestTest, AbandonedRequestsEndSafely) {
    _folder.Put("Localization/text_en-gb.json", std::string(64 * 1024, 'x'));
    _folder.Put("after.json", "after");
    {
        // A scene asks for many files and goes away at once: most reads are still queued or
        // running when their handles are dropped.
        std::vector<FileRequest> abandoned;
        for (int i = 0; i < 100; ++i) {
            abandoned.push_back(FileRequest::Start(_root, "Localization/text_en-gb.json"));
        }
    }
    // The worker finishes each read into its own share of the state (the sanitizer run catches
    // a use after free or a leak) and carries on with the next request.
    FileRequest next = FileRequest::Start(_root, "after.json");
    next.Wait();
    EXPECT_TRUE(next.Succeeded()) << next.Error();
    EXPECT_EQ(next.Text(), "after");
}

}  // namespace
}  // namespace engine
