#include "classlib/exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace classlib {
namespace {

TEST(Exception, ConsumingAnswersAFailureCodeForEveryKind) {
    const struct {
        const char* name;
        void (*raise)();
        HRESULT expected;
    } cases[] = {
        {"memory", ThrowMemoryException, E_OUTOFMEMORY},
        {"failing new", [] { std::vector<char>(0x7FFF0000); }, E_OUTOFMEMORY},
        {"not supported", ThrowNotSupportedException, E_NOTIMPL},
        {"OLE", [] { ThrowOleException(STG_E_MEDIUMFULL); }, STG_E_MEDIUMFULL},
        {"file", [] { ThrowFileException(ERROR_ACCESS_DENIED); }, E_ACCESSDENIED},
        {"file without a code", [] { ThrowFileException(0); }, E_UNEXPECTED},
        {"foreign", [] { throw 1; }, E_UNEXPECTED},
    };
    for (const auto& row : cases) {
        HRESULT status = S_OK;
        try {
            row.raise();
        } catch (...) {
            status = ConsumeException();
        }
        EXPECT_EQ(status, row.expected) << row.name;
    }
}

TEST(Exception, FailingNewThrowsTheMemoryException) {
    EXPECT_THROW(std::vector<char>(0x7FFF0000), CMemoryException*);
}

TEST(Exception, DeleteFreesOnlyWhatIsOnTheHeap) {
    struct Counted : CException {
        Counted(Storage storage, int& counter) : CException(storage), destroyed(counter) {}
        ~Counted() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    Counted lasting(CException::Storage::Static, destroyed);
    EXPECT_FALSE(CatchAll(false, [&]() -> bool { throw &lasting; }));
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(CatchAll(false, [&]() -> bool { throw new Counted(CException::Storage::Heap, destroyed); }));
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace classlib
