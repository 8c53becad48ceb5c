/*
 * Flattens the public types, constants and procedures of a tree, together with its libraries, into
 * tagged records. WriteAll fixes the order of the sections, which matters because the reader
 * resolves structure names and library numbers against what it has read so far. The layout is
 * shared with DeclarationReader, so a field added or resized here must change there too.
 * WriteDeclarationsBlock makes the same pass twice, first for the size and then for the bytes.
 */
#include "engine/compiler/records/declaration_writer.h"

#include "engine/compiler/records/record_format.h"

namespace engine::compiler {
namespace {

class DeclarationWriter {
public:
    DeclarationWriter(const SyntaxTree& tree, CMemStream& out) : tree_(tree), out_(out) {}

    void WriteAll() {
        const AstUnit& root = tree_.Root();
        out_.Put(kRecordsVersion);
        out_.Put<std::uint32_t>(0);
        // In declaration order, because a member can name only a type that has been read.
        for (const AstType* type : root.types.Reversed()) {
            if (type->scope == DeclScope::Public) WriteType(*type);
        }
        for (const AstConst& constant : root.constants) {
            if (constant.scope == DeclScope::Public) WriteConstant(constant);
        }
        // Libraries go out whatever they are used for, and before the procedures, whose signatures
        // refer to them by number.
        for (const AstLibrary& library : root.libraries) WriteLibrary(library);
        for (const AstProcDecl& declaration : root.declarations) {
            if (declaration.scope != DeclScope::Public) continue;
            WriteProcedure(declaration, declaration.library, declaration.alias);
        }
        for (const AstProc& definition : root.procedures) {
            if (definition.scope != DeclScope::Public || !definition.name) continue;
            // A definition that also has a declaration is left to the loop above; a second record
            // of the same name would be refused as a duplicate when read.
            if (!UnitScope::FindDeclaredProcedure(definition.name))
                WriteProcedure(definition, nullptr, nullptr);
        }
        out_.Put(RecordTag::End);
    }

private:
    // The size precedes a string that carries its own, and the reader compares the two.
    void WriteText(const CountedString* text) {
        out_.Put<std::uint32_t>(text->ByteSize());
        out_.PutCountedString(text);
    }

    void WriteName(const AstName& name) {
        out_.Put(name.Hash());
        WriteText(name.text);
    }

    /// False when the type cannot be stored.
    bool WriteTypeSpec(const CompileType& type) {
        // The word is written even for a type that cannot be stored, so the field is there in
        // either case.
        if (!IsStorableType(type.code)) {
            out_.Put<std::uint16_t>(0);
            return false;
        }
        out_.Put<std::uint16_t>(static_cast<std::uint16_t>(type.code) | (type.byRef ? kStoredByRef : 0));
        switch (type.code) {
            // Must come out as the two bytes, precision and then scale, that the reader takes one
            // by one.
            case TypeCode::Decimal: out_.Put(DecimalFormat{type.precision, type.scale}); break;
            case TypeCode::String:
            case TypeCode::Binary:
                out_.Put(type.length);
                out_.Put(type.fixedForm);
                break;
            case TypeCode::Structure:
                // The name stands in for the index, which another tree would number differently.
                // The index must belong to a type of this tree.
                WriteText(tree_.Scope().FindTypeByIndex(type.typeIndex)->name.text);
                break;
            default: break;
        }
        return true;
    }

    void WriteType(const AstType& type) {
        out_.Put(RecordTag::Type);
        out_.Put<std::uint16_t>(0);
        WriteName(type.name);
        out_.Put<std::uint32_t>(0);
        out_.Put(type.alignment);
        // Put writes the argument in its own type, so the width of size() is part of the format:
        // the reader takes 32 bits.
        out_.Put(type.members.size());
        for (const AstTypeMember& member : type.members) WriteMember(member);
    }

    void WriteMember(const AstTypeMember& member) {
        out_.Put(RecordTag::TypeMember);
        WriteName(member.name);
        WriteTypeSpec(member.type);
        out_.Put<std::uint16_t>(0);
        out_.Put(member.dimensions.size());
        for (const AstDimension& dimension : member.dimensions) {
            out_.Put(RecordTag::Dimension);
            out_.Put(StoredDimension{dimension.lower, dimension.upper, 0});
        }
    }

    void WriteConstant(const AstConst& constant) {
        out_.Put(RecordTag::Constant);
        WriteName(constant.name);
        // When the type cannot be stored, the record ends after its type word and has no value.
        if (!WriteTypeSpec(constant.value->IsConstant() ? constant.type : CompileType{})) return;
        out_.WriteHeader();
        out_.WriteItem(constant.value->As<AstConstant>().value);
    }

    void WriteLibrary(const AstLibrary& library) {
        out_.Put(RecordTag::Library);
        WriteText(library.name);
        // The number that signatures repeat as libraryIndex. It has to differ from 0, which means
        // no library there.
        out_.Put(library.index);
        out_.Put<std::uint32_t>(0);
    }

    // Serves declarations and definitions alike. A definition comes with a null library, which
    // stores libraryIndex 0 and leaves out the alias byte.
    void WriteProcedure(const AstProc& procedure, const AstLibrary* library, const CountedString* alias) {
        out_.Put(RecordTag::Procedure);
        out_.Put(static_cast<std::uint16_t>(procedure.procKind));
        WriteName(procedure.name);
        out_.Put(StoredSignature{procedure.parameterCount, procedure.declaredArgumentCount,
                                 procedure.hasEllipsis, 0, procedure.result != nullptr,
                                 procedure.parameters.size(), library ? library->index : 0});
        if (library) {
            out_.Put<std::uint8_t>(alias != nullptr);
            if (alias) WriteText(alias);
        }
        if (procedure.result) WriteItem(*procedure.result);
        for (const AstItem& parameter : procedure.parameters) WriteItem(parameter);
    }

    void WriteItem(const AstItem& item) {
        out_.Put(RecordTag::Item);
        out_.Put(static_cast<std::uint16_t>(item.role));
        // Results go without a name, and the reader tells them by the role written just before.
        if (item.role != ItemRole::Result) WriteName(item.name);
        WriteTypeSpec(item.type);
        out_.Put(StoredItemFlags{0, item.plainName, item.isArray});
    }

    const SyntaxTree& tree_;
    CMemStream& out_;
};

}  // namespace

void WriteDeclarations(const SyntaxTree& tree, CMemStream& stream) {
    DeclarationWriter(tree, stream).WriteAll();
}

DeclarationRecords WriteDeclarationsBlock(const SyntaxTree& tree) {
    // The first pass only yields the position reached, which is the size to allocate.
    CMemStream stream;
    WriteDeclarations(tree, stream);
    DeclarationRecords records(stream.Position());
    // The second pass must produce as many bytes as the first, so the tree must not change in
    // between.
    stream.BeginWriting(records.data(), records.size());
    WriteDeclarations(tree, stream);
    return records;
}

}  // namespace engine::compiler
