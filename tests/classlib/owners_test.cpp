#include "classlib/owners.h"

#include <gtest/gtest.h>

#include "classlib/com_ptr.h"

namespace classlib {
namespace {

TEST(Owners, AHandleIsClosedOnceByItsLastOwner) {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    UniqueHandle second;
    {
        UniqueHandle first{event};
        second = std::move(first);
    }
    EXPECT_TRUE(SetEvent(event));
    second.reset();
    EXPECT_FALSE(SetEvent(event));
    EXPECT_FALSE(UniqueHandle{INVALID_HANDLE_VALUE});
}

TEST(Owners, ReferencesBalanceThroughCopiesMovesAndQueries) {
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()), S_OK);
    const auto references = [&] { return stream->AddRef(), stream->Release(); };
    {
        ComPtr<IUnknown> copy = stream;
        copy = ComPtr<IUnknown>(copy.get());
        const auto queried = Query<ISequentialStream>(copy.get(), IID_ISequentialStream);
        EXPECT_FALSE(Query<IDispatch>(copy.get(), IID_IDispatch));
        UniqueVariant variant;
        variant.vt = VT_UNKNOWN;
        variant.punkVal = copy.release();
        const UniqueVariant moved = std::move(variant);
        EXPECT_EQ(references(), 3u);
    }
    EXPECT_EQ(references(), 1u);
}

}  // namespace
}  // namespace classlib
