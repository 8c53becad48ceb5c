/*
 * Decodes a flat stream of tagged records into syntax nodes and files them in the scope of the
 * running parse. ReadAll picks a reader by tag until the End tag, and the readers take fields in
 * exactly the order in which DeclarationWriter puts them, since most records have no length by
 * which to find the next one. Refuse records the compile error and throws RecordsRefused, which
 * ReadDeclarations turns into false. Other engine errors, such as bad format from ReadText, pass
 * through to the caller.
 */
#include "engine/compiler/records/declaration_reader.h"

#include <cstring>

#include "engine/compiler/records/record_format.h"
#include "engine/values/errors/current_error.h"

namespace engine::compiler {
namespace {

/// Ends the reading once the compile error has been set.
struct RecordsRefused {};

class DeclarationReader {
public:
    DeclarationReader(CParseContext& context, CMemStream& in)
        : context_(context), tree_(context.Tree()), scope_(tree_.Scope()), in_(in) {}

    void ReadAll() {
        if (in_.Take<std::uint16_t>() >= kFirstUnreadableRecordsVersion)
            Refuse(EngineError::BadLibraryVersion);
        in_.Take<std::uint32_t>();
        // Library numbers hold only within one set of records. Clearing them keeps a procedure
        // read here from matching a number left by an earlier INCLUDE.
        for (AstLibrary& library : tree_.Root().libraries) library.matchIndex = 0;

        for (RecordTag tag; (tag = in_.Take<RecordTag>()) != RecordTag::End;) {
            switch (tag) {
                case RecordTag::Type: ReadType(); break;
                case RecordTag::Constant: ReadConstant(); break;
                case RecordTag::Library: ReadLibrary(); break;
                case RecordTag::Procedure: ReadProcedure(); break;
                // The inner Take reads the byte count and the outer one passes over that many
                // bytes.
                case RecordTag::Extension: in_.Take(in_.Take<std::uint32_t>()); break;
                default: break;
            }
        }
    }

private:
    // Never returns, so callers can go on as if the condition they tested were false. The name is
    // optional and only serves the message.
    [[noreturn]] void Refuse(EngineError error, const AstName& about = {}) {
        if (about) context_.SetErrorName(about.text->View());
        context_.SetCompileError(error);
        throw RecordsRefused{};
    }

    void ExpectTag(RecordTag tag) {
        if (in_.Take<RecordTag>() != tag) Refuse(EngineError::BadLibraryFormat);
    }

    template <class Node>
    Node& NewNode() {
        // Nodes from records have no place in the source text, hence kNoOffset.
        return *tree_.NewAstNode<Node>(kNoOffset);
    }

    // The size is stored twice, once by itself and once in the counted string, and the two must
    // agree.
    std::wstring_view ReadText() {
        const auto size = in_.Take<std::uint32_t>();
        const CountedString* text = in_.TakeCountedString();
        if (size != text->ByteSize()) ThrowBadFormat();
        return text->View();
    }

    AstName ReadName() {
        in_.Take<std::uint32_t>();  // The hash, which follows from the text.
        return tree_.MakeName(ReadText());
    }

    // Reads a type word and then the extra fields that its code calls for. A word of 0x0108, for
    // example, splits into code 8 and the by-reference bit.
    CompileType ReadTypeSpec() {
        const auto word = in_.Take<std::uint16_t>();
        const unsigned code = word & ~kStoredByRef;
        // The bound is tested before the code is used as a TypeCode. A code that is refused here
        // could not be skipped, as the size of what follows depends on it.
        if (code >= kTypeCodeCount || !IsStorableType(static_cast<TypeCode>(code))) {
            Refuse(EngineError::BadLibraryFormat);
        }
        CompileType type = CompileType::Of(static_cast<TypeCode>(code));
        type.byRef = (word & kStoredByRef) != 0;
        switch (type.code) {
            case TypeCode::Decimal:
                type.precision = in_.Take<std::uint8_t>();
                type.scale = in_.Take<std::int8_t>();
                break;
            case TypeCode::String:
            case TypeCode::Binary:
                type.length = in_.Take<std::int32_t>();
                type.fixedForm = in_.Take<std::uint16_t>();
                break;
            // A structure is stored by name, because its index means something only in the tree
            // that wrote it. The name must already be known to this parse, and gives the index
            // that is valid here.
            case TypeCode::Structure: {
                const AstName name = tree_.MakeName(ReadText());
                const AstType* structure = UnitScope::FindType(name);
                if (!structure) Refuse(EngineError::UndefinedType, name);
                type.typeIndex = structure->index;
                break;
            }
            default: break;
        }
        return type;
    }

    void ReadType() {
        auto& type = NewNode<AstType>();
        type.scope = context_.DeclarationScope();
        in_.Take<std::uint16_t>();
        type.name = ReadName();
        // Tested before the members are read, so a clash is reported under the type's own name.
        if (UnitScope::FindType(type.name)) Refuse(EngineError::DuplicateType, type.name);
        in_.Take<std::uint32_t>();
        type.alignment = in_.Take<std::int32_t>();
        for (auto count = in_.Take<std::uint32_t>(); count != 0; --count) type.members.Append(&ReadMember());
        // Filed only now, so that no type can contain itself.
        scope_.FileType(type);
    }

    // A member is its name, its type, a skipped word and a counted run of dimensions, each with a
    // tag of its own.
    AstTypeMember& ReadMember() {
        ExpectTag(RecordTag::TypeMember);
        auto& member = NewNode<AstTypeMember>();
        member.name = ReadName();
        member.type = ReadTypeSpec();
        in_.Take<std::uint16_t>();
        for (auto count = in_.Take<std::uint32_t>(); count != 0; --count) {
            ExpectTag(RecordTag::Dimension);
            const auto stored = in_.Take<StoredDimension>();
            auto& dimension = NewNode<AstDimension>();
            dimension.lower = stored.lower;
            dimension.upper = stored.upper;
            member.dimensions.Append(&dimension);
        }
        return member;
    }

    // The value node gets the same type as the declaration. Constants are filed at the tail, which
    // keeps their stored order.
    void ReadConstant() {
        auto& constant = NewNode<AstConst>();
        constant.scope = context_.DeclarationScope();
        constant.name = ReadName();
        if (UnitScope::FindConstant(constant.name)) Refuse(EngineError::DuplicateConstant, constant.name);
        constant.type = ReadTypeSpec();

        auto& value = NewNode<AstConstant>();
        value.type = constant.type;
        // Turns an engine error from reading the value into a compile error, so that it leaves as
        // a refusal and not as an exception of its own.
        try {
            in_.ReadValue(value.value, {}, ItemKinds::Constants);
        } catch (CYmrException* error) {
            ClearPendingError();
            Refuse(error->number);
        }
        constant.value = &value;
        scope_.FileConstant(constant, FileAt::Tail);
    }

    // A library that the parse already knows by name is used again, so two projects that name the
    // same library share one node.
    void ReadLibrary() {
        const std::wstring_view name = ReadText();
        AstLibrary* library = scope_.FindLibraryRecord(name);
        if (!library) {
            library = &NewNode<AstLibrary>();
            library->name = tree_.TextAlloc(name);
            scope_.FileLibrary(*library);
        }
        // The number under which this set of records refers to the library, not its index in the
        // tree.
        library->matchIndex = in_.Take<std::int32_t>();
        in_.Take<std::uint32_t>();
    }

    // Never asked for 0, the value of libraries that these records do not mention, because
    // ReadProcedure takes 0 as no library.
    AstLibrary& MatchLibrary(std::int32_t index) {
        for (AstLibrary& library : tree_.Root().libraries) {
            if (library.matchIndex == index) return library;
        }
        Refuse(EngineError::BadLibraryFormat);
    }

    // The fields depend on one another: the alias byte is there only with a library, the alias
    // text only when that byte is not 0, and the result only when the signature says so. Skipping
    // a test would shift all later reads.
    void ReadProcedure() {
        auto& procedure = NewNode<AstProcDecl>();
        procedure.scope = context_.DeclarationScope();
        procedure.fromRecords = true;
        procedure.procKind = static_cast<ProcKind>(in_.Take<std::uint16_t>());
        procedure.name = ReadName();
        if (UnitScope::LookupProcedure(procedure.name))
            Refuse(EngineError::DuplicateFunction, procedure.name);

        const auto signature = in_.Take<StoredSignature>();
        procedure.parameterCount = signature.parameterCount;
        procedure.declaredArgumentCount = signature.declaredArgumentCount;
        procedure.hasEllipsis = (signature.hasEllipsis & 1) != 0;
        if (signature.libraryIndex != 0) {
            procedure.library = &MatchLibrary(signature.libraryIndex);
            if (in_.Take<std::uint8_t>() != 0) procedure.alias = tree_.TextAlloc(ReadText());
        }
        if (signature.hasResult != 0) procedure.result = &ReadItem();
        // Counts the stored entries, which the signature keeps apart from parameterCount.
        for (auto count = signature.parameterEntries; count != 0; --count) {
            procedure.parameters.Append(&ReadItem());
        }
        scope_.FileDeclaration(procedure, FileAt::Tail);
    }

    AstItem& ReadItem() {
        ExpectTag(RecordTag::Item);
        auto& item = NewNode<AstItem>();
        item.scope = DeclScope::Private;
        item.role = static_cast<ItemRole>(in_.Take<std::uint16_t>());
        // A result is stored without a name, so reading one would consume the bytes of its type.
        if (item.role != ItemRole::Result) item.name = ReadName();
        item.type = ReadTypeSpec();
        const auto flags = in_.Take<StoredItemFlags>();
        item.plainName = (flags.plainName & 1) != 0;
        item.isArray = (flags.isArray & 1) != 0;
        return item;
    }

    CParseContext& context_;
    SyntaxTree& tree_;
    UnitScope& scope_;
    CMemStream& in_;
};

}  // namespace

bool ReadDeclarations(CParseContext& context, CMemStream& stream) {
    try {
        DeclarationReader(context, stream).ReadAll();
        return true;
    } catch (RecordsRefused) {
        // The error is already in the context, so nothing is left to record.
        return false;
    } catch (classlib::CMemoryException* exception) {
        // Caught by pointer, so the handler has to dispose of the exception.
        exception->Delete();
        context.SetCompileError(EngineError::OutOfMemory);
        return false;
    }
}

bool ReadDeclarationBlock(CParseContext& context, std::span<const std::uint8_t> records) {
    CMemStream stream(CMemStream::Reading{}, records.data(), records.size());
    return ReadDeclarations(context, stream);
}

// The length takes the first 4 bytes: with 10 stored there, the result is the 10 bytes from offset
// 4. It is copied out because the block need not be aligned, and the block must really hold that
// many bytes.
std::span<const std::uint8_t> RecordsOfBlock(const void* block) {
    std::uint32_t length;
    std::memcpy(&length, block, sizeof length);
    return {static_cast<const std::uint8_t*>(block) + sizeof length, length};
}

}  // namespace engine::compiler
