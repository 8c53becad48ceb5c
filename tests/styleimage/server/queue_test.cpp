#include <climits>
#include <functional>

#include "tests/styleimage/server/served_test.h"

namespace test {
namespace {

class Queue : public ServedTest {
protected:
    Queue() { rivo.script().idle = true; }
};

TEST_F(Queue, DeliversInTheOrderAskedFor) {
    const struct {
        const char* name;
        std::function<void()> ask;
        DataWords expected;
    } cases[] = {
        {"a run wraps around",
         [&] { server.StartCreateAutoStyleImage(3, 5, 1); },
         {0x10003, 0x10004, 0x10005, 0x10001, 0x10002}},
        {"a negative last asks for one", [&] { server.StartCreateAutoStyleImage(4, -1, 2); }, {0x20004}},
        {"first above last", [&] { server.StartCreateAutoStyleImage(3, 1, 3); }, {0x30001, 0x30002}},
        {"first below one", [&] { server.StartCreateAutoStyleImage(-1, 1, 0); }, {0xFFFF, 0, 1}},
        {"a bad kind is the first",
         [&] {
             server.StartCreateAutoStyleImage(2, 3, 4);
             server.CreateAutoStyleImage(7, -1);
             server.SetPriorityTopSetNo(1, 9);
         },
         {1, 7, 2, 3}},
        {"only what is missing is added",
         [&] {
             server.StartCreateAutoStyleImage(2, 3, 0);
             server.StartCreateAutoStyleImage(1, 4, 0);
             server.StartCreateAutoStyleImage(2, -1, 0);
             server.StartCreateAutoStyleImage(2, -1, 1);
         },
         {2, 3, 1, 4, 0x10002}},
        {"only a new request goes to the front",
         [&] {
             server.StartCreateAutoStyleImage(1, 3, 0);
             server.CreateAutoStyleImage(3, 0);
             server.CreateAutoStyleImage(9, 0);
         },
         {9, 1, 2, 3}},
        {"only a waiting request is moved",
         [&] {
             server.StartCreateAutoStyleImage(1, 4, 0);
             server.SetPriorityTopSetNo(3, 0);
             server.SetPriorityTopSetNo(2, 1);
         },
         {3, 1, 2, 4}},
        {"the reply has 16 bits of the set", [&] { server.CreateAutoStyleImage(0x50005, 2); }, {0x20005}},
    };
    for (const auto& [name, ask, expected] : cases) {
        Stall();
        ask();
        EXPECT_EQ(FinishWords(), expected) << name;
    }
}

TEST_F(Queue, TakesRequestsOnlyWhileThereIsATarget) {
    Stall();
    server.StartCreateAutoStyleImage(1, 3, 0);
    server.SetTargetHwnd(0);
    server.StartCreateAutoStyleImage(4, 5, 0);
    server.StartCreateAutoStyleImage(6, -1, 0);
    server.CreateAutoStyleImage(7, 0);
    server.SetTargetHwnd(target.handle());
    server.CreateAutoStyleImage(8, 0);
    EXPECT_EQ(FinishWords(), DataWords{8});
}

TEST_F(Queue, CutsAHugeRunShort) {
    Stall();
    server.StartCreateAutoStyleImage(INT_MAX - 1, INT_MAX, 0);
    // The run is the two last sets and then 1 to 65534.
    server.SetPriorityTopSetNo(65534, 0);
    server.SetPriorityTopSetNo(65535, 0);
    target.Resume();
    const std::vector<Reply> replies = target.Take(4);
    ASSERT_GE(replies.size(), 4u);
    EXPECT_EQ((DataWords{replies[0].dataWord, replies[1].dataWord, replies[2].dataWord, replies[3].dataWord}),
              (DataWords{0xFFFE, 0xFFFE, 0xFFFF, 1}));
}

TEST_F(Queue, StopsAtTheEndOfTheSessionAndTellsTheTarget) {
    Stall();
    server.StartCreateAutoStyleImage(1, 2, 0);
    // A target that has gone is told nothing. The stalled worker cannot end the server over it.
    const LONG gone = ImageTarget().handle();
    server.SetTargetHwnd(gone);
    EXPECT_EQ(SendMessageW(server.MainFrame(), WM_QUERYENDSESSION, 0, 0), TRUE);
    server.SetTargetHwnd(target.handle());
    server.SetPriorityTopSetNo(1, 0);

    EXPECT_EQ(SendMessageW(server.MainFrame(), WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_EQ(target.endSessionNotices(), 1);

    constexpr DWORD kTimeForManyImagesMs = 500;
    target.Resume();
    Sleep(kTimeForManyImagesMs);
    EXPECT_EQ(target.Count(), 0u);

    // The session goes on after all: the requests are still there.
    server.StartCreateAutoStyleImage(3, -1, 0);
    EXPECT_EQ(FinishWords(), (DataWords{1, 2, 3}));
}

}  // namespace
}  // namespace test
