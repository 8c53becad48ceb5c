// A test with an installed word processor, a running server, and a window that is the server's target.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/word_processor/image_target.h"
#include "tests/support/word_processor/installation.h"
#include "tests/support/word_processor/server_client.h"

namespace test {

using DataWords = std::vector<DWORD>;

class ServedTest : public testing::Test {
protected:
    /// A set that the tests ask for only to mark a place in the queue.
    static constexpr LONG kMarker = 0x7777;

    static void SetUpTestSuite() { ASSERT_TRUE(RegisterServer()); }

    ServedTest() { server.SetTargetHwnd(target.handle()); }

    /// However a test ends the server, nothing may be left of it.
    void TearDown() override {
        target.Resume();
        server.Release();
        EXPECT_EQ(server.WaitForExit(), 0u);
        EXPECT_EQ(rivo.script().living, 0);
        EXPECT_EQ(rivo.script().callsAfterUnhandledError, 0);
        EXPECT_TRUE(TempCopies().empty());
    }

    /// Keeps the worker in the reply to a marker, so that the queue stands still.
    void Stall() {
        target.Hold();
        server.CreateAutoStyleImage(kMarker, 0);
        ASSERT_EQ(target.Take(1).size(), 1u);
    }

    /// Lets the queue run empty, and answers the replies until then.
    std::vector<Reply> Finish() {
        target.Resume();
        EXPECT_TRUE(Eventually([&] { return rivo.script().living == 0 && TempCopies().empty(); }));
        return target.Take(0);
    }

    DataWords FinishWords() {
        DataWords words;
        for (const Reply& reply : Finish()) words.push_back(reply.dataWord);
        return words;
    }

    Installation rivo;
    ImageTarget target;
    ServerClient server;
};

}  // namespace test
