#include "engine/compiler/driver/compile_result.h"

#include <cstring>

#include "engine/compiler/syntax/declarations.h"
#include "engine/values/memory/arena.h"
#include "engine/values/memory/heap.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::compiler {
namespace {

UniqueBlock<NameBlock> BuildNameBlock(const AstList<AstInclude>& newestFirst) {
    const std::uint32_t count = newestFirst.size();
    std::uint64_t size = BlockSize(sizeof(NameBlock), count, sizeof(CountedString*));
    for (const AstInclude& include : newestFirst) size += RoundUpToWord(include.project->ByteSize());
    UniqueBlock<NameBlock> block(new (AllocBytes(size)) NameBlock{count});

    // The texts go forwards and their pointers backwards, both from the place where the two meet.
    auto* pointer = reinterpret_cast<const CountedString**>(block.get() + 1) + count;
    auto* text = reinterpret_cast<std::byte*>(pointer);
    for (const AstInclude& include : newestFirst) {
        const std::size_t textSize = include.project->ByteSize();
        *--pointer = static_cast<const CountedString*>(std::memcpy(text, include.project, textSize));
        text += RoundUpToWord(textSize);
    }
    return block;
}

class CompileResult final : public CountedObject<CompileResult, ICompileResult> {
public:
    explicit CompileResult(UniqueBlock<NameBlock> names) : names_(std::move(names)) {}

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerQuery(id == kIidCompileResult || id == IID_IUnknown ? this : nullptr, object);
    }

    const NameBlock* __stdcall GetNameBlock() override { return names_.get(); }

private:
    UniqueBlock<NameBlock> names_;
};

}  // namespace

classlib::ComPtr<ICompileResult> MakeCompileResult(const AstUnit& unit, bool withNames) {
    UniqueBlock<NameBlock> names;
    if (withNames && !unit.includes.empty()) names = BuildNameBlock(unit.includes);
    return classlib::ComPtr<ICompileResult>::Adopt(new CompileResult(std::move(names)));
}

}  // namespace engine::compiler
