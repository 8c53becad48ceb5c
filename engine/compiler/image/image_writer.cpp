#include "engine/compiler/image/image_writer.h"

#include <algorithm>
#include <vector>

#include "engine/compiler/image/code_writer.h"

namespace engine::compiler {
namespace {

using namespace image;

using VariableList = std::vector<const NameNode*>;

/// The variables of a chain by position, which is the reverse of the chain's own order.
VariableList InPositionOrder(const NameChainNode* chain) {
    VariableList variables;
    for (; chain; chain = chain->next) variables.push_back(chain);
    std::ranges::reverse(variables);
    return variables;
}

class ImageWriter : public CodeWriter {
public:
    explicit ImageWriter(CodeOwner& unit) : unit_(unit) {}

    void WriteImage() {
        const std::span<const std::uint8_t> declarations = unit_.GetStoredDeclarations();
        Header header = MakeHeader();
        std::uint8_t* storedHeader = Reserve(header.size);

        if (const LineStartTable* lines = unit_.GetLineTableSlot()) {
            const std::uint32_t size = WriteLineStartTable(nullptr, *lines);
            Put(SectionHead{BlockTag::LineTable, size});
            WriteLineStartTable(Reserve(size), *lines);
        }
        if (!declarations.empty()) {
            header.flags |= Header::kHasDeclarations;
            Put(SectionHead{BlockTag::Declarations, declarations.size()});
            PutBytes(declarations.data(), declarations.size());
        }
        header.recordCount = WriteBody();
        header.bodyLength = Position() - header.size;
        if (storedHeader) std::memcpy(storedHeader, &header, header.size);
    }

    /// Returns the number of records.
    std::uint32_t WriteBody() {
        if (unit_.IsFragment()) {
            if (!unit_.Code()) return 0;
            WriteExpression(unit_.Code());
            return 1;
        }

        const std::vector<NameNode*> variables = unit_.GetModuleVariableTable().InNameOrder();
        std::uint32_t count = WriteTypes();
        count += WriteConstants();
        count += WriteTypedVariables(BlockTag::ModuleVariables, {variables.begin(), variables.end()});
        for (const BodyHeader* header = unit_.GetProcedureTable()->chain; header; header = header->next) {
            WriteProcedure(*header);
            ++count;
        }
        return count;
    }

private:
    Header MakeHeader() const {
        Header header{0, "Ymbrelantidae", kImageFormatVersion, kPlainHeaderSize, 0, 0, 0, 0, 0, 0, 0};
        const std::optional<EngineOptions> options = unit_.GetStoredOptions();
        if (!options) return header;
        header.size = kOptionsHeaderSize;
        header.flags = Header::kHasOptions;
        header.unitWord = options->unitWord.Word();
        header.optionWord = options->optionWord & ~kUnitStateMask;

        const StorageSizes storage = unit_.MeasureStorage();
        if (storage.arenaBytes == 0 && storage.codeBytes == 0) return header;
        header.size = kFullHeaderSize;
        header.flags |= Header::kHasStorageSizes;
        header.arenaWords = storage.arenaBytes / sizeof(std::uint32_t);
        header.codeWords = storage.codeBytes / sizeof(std::uint32_t);
        return header;
    }

    /// Returns the number of records that a block counts as.
    template <class Items, class WriteOne>
    std::uint32_t WriteBlock(BlockTag tag, const Items& items, WriteOne writeOne) {
        WriteRecord(BlockHead{tag, items.size()},
                    [&](BlockHead&) { std::ranges::for_each(items, writeOne); });
        return 1;
    }

    std::uint32_t WriteTypes() {
        if (!unit_.HasTypeTable()) return 0;
        return WriteBlock(BlockTag::Types, unit_.GetTypeTable(), [&](const StructTypePtr& type) {
            Put(TypeHead{.fieldCount = type->fieldCount, .memorySize = type->size});
            PutCountedString(type->name);
            for (const StructField* field : type->Fields()) {
                PutCountedString(field->name);
                WriteTypeDescriptor(field->type);
            }
        });
    }

    std::uint32_t WriteConstants() {
        if (unit_.GetConstantTable().empty()) return 0;
        return WriteBlock(BlockTag::Constants, unit_.GetConstantTable(),
                          [&](const ValueRecord& value) { WriteItem(value); });
    }

    /// The loader makes the untyped ones again from the code that uses them.
    std::uint32_t WriteTypedVariables(BlockTag tag, VariableList variables) {
        std::erase_if(variables, [](const NameNode* variable) { return !variable->descriptor; });
        if (variables.empty()) return 0;
        return WriteBlock(tag, variables, [&](const NameNode* variable) { WriteDeclaration(*variable); });
    }

    void WriteDeclaration(const NameNode& variable) {
        Put<std::uint8_t>(variable.descriptor != nullptr);
        PutCountedString(variable.name->spelling);
        if (variable.descriptor) WriteTypeDescriptor(*variable.descriptor);
    }

    void WriteSignature(const ProcedureHeader& procedure) {
        const ProcedureFlags implied = procedure.flags & kTypedStatics ? kInitializeStatics : 0;
        Put(Signature{static_cast<std::uint32_t>(procedure.flags | implied),
                      procedure.parameters.minimumCount, procedure.ParameterFlags().size()});
        for (const std::uint32_t flags : procedure.ParameterFlags()) Put(flags);
        PutCountedString(procedure.name->spelling);
        if (procedure.resultType) WriteTypeDescriptor(*procedure.resultType);
        for (const NameNode* parameter : InPositionOrder(procedure.variables.parameters)) {
            WriteDeclaration(*parameter);
        }
    }

    void WriteProcedure(const BodyHeader& header) {
        WriteRecord(BodyHead{InstructionOf(header)}, [&](BodyHead& head) {
            if (header.IsProcedure()) WriteSignature(As<ProcedureHeader>(header));
            std::uint32_t count =
                WriteTypedVariables(BlockTag::Locals, InPositionOrder(header.variables.locals));
            count += WriteTypedVariables(BlockTag::StaticLocals, InPositionOrder(header.variables.statics));
            count += WriteStatements(header.Body(), header.EndMarker());
            head.subRecordCount = count;
            head.endSource = header.EndMarker()->word.SourceOffset();
        });
    }

    CodeOwner& unit_;
};

template <class Pass>
std::uint32_t MeasureThenWrite(CodeOwner& unit, CByteHolder* buffer, Pass pass) {
    ImageWriter writer(unit);
    (writer.*pass)();
    const std::uint32_t size = writer.Position();
    if (buffer) {
        writer.BeginWriting(buffer->Alloc(size), size);
        (writer.*pass)();
    }
    return size;
}

}  // namespace

std::uint32_t WriteModuleImage(CodeOwner& unit, CByteHolder* buffer) {
    return MeasureThenWrite(unit, buffer, &ImageWriter::WriteImage);
}

std::uint32_t WriteBodyImage(CodeOwner& unit, CByteHolder* buffer, std::uint32_t requestedVersion,
                             std::uint32_t* usedVersion) {
    CheckImageFormatVersion(requestedVersion);
    if (usedVersion) *usedVersion = requestedVersion == 0 ? kImageFormatVersion : requestedVersion;
    return MeasureThenWrite(unit, buffer, &ImageWriter::WriteBody);
}

}  // namespace engine::compiler
