#include "engine/runtime/loader/module_loader.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/runtime/loader/statement_loader.h"
#include "engine/values/memory/heap.h"
#include "engine/values/state/unit_word.h"

namespace engine::runtime {
namespace {

using namespace compiler;
using namespace compiler::image;

constexpr std::uint32_t kWordSize = sizeof(std::uint32_t);
constexpr std::uint32_t kLargest16 = std::numeric_limits<std::uint16_t>::max();

struct Declaration {
    const CountedString* name;
    const TypeDescriptor* type;
};

class ModuleLoader {
public:
    ModuleLoader(CodeOwner& unit, ModuleImage image) : unit_(unit), in_(image), context_(unit) {}

    void LoadWholeImage() {
        const Header header = TakeHeader();
        if (header.flags & Header::kHasOptions) {
            if (header.flags & Header::kHasStorageSizes) ReserveStorage(header);
            unit_.StoreOptions({header.optionWord, DateTimeUnitWord::FromWord(header.unitWord)});
        }
        if (LineStartTable* slot = unit_.GetLineTableSlot()) {
            std::optional<LineStartTable> lines = CopyLineTable(TakeSection(BlockTag::LineTable));
            RequireFormat(lines.has_value());
            *slot = std::move(*lines);
        }
        if (header.flags & Header::kHasDeclarations) {
            const std::span<const std::uint8_t> records = TakeSection(BlockTag::Declarations);
            if (DeclarationRecords* slot = unit_.GetDeclarationSlot())
                slot->assign(records.begin(), records.end());
        }
        LoadBody(header.recordCount);
    }

    void LoadBody(std::uint32_t recordCount) {
        // Constant patterns are compiled now, and must come out as they did when the source was compiled.
        const EvalGlobalsScope options(unit_.LoadEngineOptions());
        const Node* code = unit_.IsFragment() ? LoadFragment(recordCount) : LoadModuleRecords(recordCount);
        RequireFormat(in_.Remaining() == 0);
        context_.HandOverCode(code);
    }

private:
    Header TakeHeader() {
        Header header{};
        std::memcpy(&header, in_.PeekBytes(kPlainHeaderSize), kPlainHeaderSize);
        const bool hasOptions = header.flags & Header::kHasOptions;
        const bool hasSizes = hasOptions && (header.flags & Header::kHasStorageSizes);
        const std::uint8_t needed = hasSizes     ? kFullHeaderSize
                                    : hasOptions ? kOptionsHeaderSize
                                                 : kPlainHeaderSize;
        RequireFormat(header.zero == 0 && header.size >= needed);

        std::memcpy(&header, in_.Take(header.size), needed);
        RequireFormat(header.bodyLength == in_.Remaining());
        CheckImageFormatVersion(header.version);
        return header;
    }

    /// The sizes are hints, believed only as far as an image of this length could need.
    void ReserveStorage(const Header& header) {
        const std::uint32_t limit = std::min<std::uint32_t>(in_.Remaining(), kMaxBlockSize / kWordSize);
        const auto bytesFor = [&](std::uint32_t words) { return std::min(words, limit) * kWordSize; };
        if (header.arenaWords != 0) context_.UnitArena().Reserve(bytesFor(header.arenaWords));
        context_.Storage().code.Reserve(bytesFor(header.codeWords));
    }

    std::span<const std::uint8_t> TakeSection(BlockTag tag) {
        const auto head = in_.Take<SectionHead>();
        RequireFormat(head.tag == tag);
        return {in_.Take(head.size), std::size_t{head.size}};
    }

    const Node* LoadFragment(std::uint32_t recordCount) {
        RequireFormat(recordCount <= 1);
        if (recordCount == 0) return nullptr;
        expressions_.Load();
        return context_.TakeCodeChunk();
    }

    /// Returns the header of the module's body, if it has one.
    const Node* LoadModuleRecords(std::uint32_t count) {
        const BodyHeader* body = nullptr;
        chainEnd_ = &context_.Storage().procedures->chain;
        for (; count != 0; --count) {
            switch (in_.Peek<std::uint32_t>()) {
                case static_cast<std::uint32_t>(BlockTag::Types): LoadTypes(); break;
                case static_cast<std::uint32_t>(BlockTag::Constants): LoadConstants(); break;
                case static_cast<std::uint32_t>(BlockTag::ModuleVariables): LoadModuleVariables(); break;
                case OpcodeOf(NodeKind::Procedure): LoadProcedure(NodeKind::Procedure); break;
                case OpcodeOf(NodeKind::ModuleBody):
                    RequireFormat(body == nullptr);
                    body = &LoadProcedure(NodeKind::ModuleBody);
                    break;
                default: ThrowBadFormat();
            }
        }
        return body;
    }

    template <class LoadItem>
    void LoadBlock(LoadItem loadItem) {
        in_.ReadRecord<BlockHead>([&](const BlockHead& head) {
            for (std::uint32_t index = 0; index < head.count; ++index) loadItem();
        });
    }

    void LoadTypes() {
        RequireFormat(!unit_.HasTypeTable());
        LoadBlock([&] {
            const auto head = in_.Take<TypeHead>();
            RequireFormat(head.typeCode == TypeHead{}.typeCode && in_.types.size() <= kLargest16);
            const CountedString* name = in_.TakeCountedString();
            std::vector<FieldDefinition> fields(head.fieldCount);
            for (FieldDefinition& field : fields)
                field = {in_.TakeCountedString(), &in_.TakeType(TypeUse::Field)};
            in_.types.push_back(MakeStructTypeRecord(*name, fields));
        });
        unit_.SetTypeTable(in_.types);
    }

    void LoadConstants() {
        RequireFormat(unit_.GetConstantTable().empty());
        const std::uint32_t count = in_.Peek<BlockHead>().count;
        in_.RequireRoomFor(count, kWordSize);
        const std::span<ValueRecord> table = ArenaNewArray<ValueRecord>(context_.UnitArena(), count);
        auto value = table.begin();
        LoadBlock([&] { *value++ = in_.TakeConstant(context_.Allocator()); });
        unit_.SetConstantTable(table);
    }

    Declaration TakeDeclaration(TypeUse use) {
        const bool typed = in_.Take<std::uint8_t>() != 0;
        return {in_.TakeCountedString(), typed ? &in_.TakeType(use) : nullptr};
    }

    void LoadModuleVariables() {
        LoadBlock([&] {
            const Declaration variable = TakeDeclaration(TypeUse::Variable);
            context_.DeclareModuleVariable(variable.name, variable.type);
        });
    }

    void DeclareNext(NameChainNode*& chain, TypeUse use) {
        const Declaration variable = TakeDeclaration(use);
        context_.DeclareVariable(chain, variable.name, variable.type);
    }

    void LoadSignature(SourcePosition position) {
        const auto signature = in_.Take<Signature>();
        RequireFormat(signature.flags <= kLargest16 && signature.parameterCount <= kLargest16 &&
                      signature.parameterFlagCount <= signature.parameterCount);
        in_.RequireRoomFor(signature.parameterFlagCount, kWordSize);
        std::vector<std::uint8_t> parameterFlags(signature.parameterFlagCount);
        for (std::uint8_t& flags : parameterFlags)
            flags = static_cast<std::uint8_t>(in_.Take<std::uint32_t>());
        const CountedString* name = in_.TakeCountedString();
        const TypeDescriptor* resultType =
            signature.flags & kTypedResult ? &in_.TakeType(TypeUse::Result) : nullptr;

        const auto header = context_.EmitProcedureHeader(position, name, resultType, signature.parameterCount,
                                                         parameterFlags);
        header->flags = static_cast<ProcedureFlags>(signature.flags);
        NameChainNode*& parameters = context_.Scope()->parameters;
        for (std::uint32_t index = 0; index < signature.parameterCount; ++index) {
            DeclareNext(parameters, TypeUse::Parameter);
        }
        RequireFormat(ChainLength(parameters) == signature.parameterCount);
    }

    /// The blocks of variables, if any, and then the statements.
    void LoadSubRecords(std::uint32_t count) {
        VariableScope& scope = *context_.Scope();
        for (; count != 0; --count) {
            const auto tag = in_.Peek<BlockTag>();
            if (tag != BlockTag::Locals && tag != BlockTag::StaticLocals) break;
            NameChainNode*& chain = tag == BlockTag::Locals ? scope.locals : scope.statics;
            LoadBlock([&] { DeclareNext(chain, TypeUse::Variable); });
        }
        statements_.LoadStatements(count);
    }

    const BodyHeader& LoadProcedure(NodeKind kind) {
        expressions_.inProcedure = kind == NodeKind::Procedure;
        in_.ReadRecord<BodyHead>([&](const BodyHead& head) {
            const SourcePosition position = PositionOf(head.node.source);
            if (kind == NodeKind::Procedure) {
                LoadSignature(position);
            } else {
                context_.BeginProcedureCode(position);
            }
            LoadSubRecords(head.subRecordCount);
            context_.EmitEndMarker(PositionOf(head.endSource));
        });
        BodyHeader& header = context_.CloseProcedureAt(*chainEnd_);
        chainEnd_ = &header.next;
        return header;
    }

    CodeOwner& unit_;
    ImageReader in_;
    CCompileContext context_;
    ExpressionLoader expressions_{in_, context_};
    StatementLoader statements_{in_, context_, expressions_};
    BodyHeader** chainEnd_ = nullptr;  ///< The chain follows the order of the image.
};

}  // namespace

void LoadModuleImage(CodeOwner& unit, ModuleImage image) {
    ModuleLoader(unit, image).LoadWholeImage();
}

void LoadBodyImage(CodeOwner& unit, ModuleImage image, std::uint32_t version) {
    ModuleLoader loader(unit, image);
    CheckImageFormatVersion(version);
    loader.LoadBody(1);
}

}  // namespace engine::runtime
