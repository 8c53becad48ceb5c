// A module with a second face: an automation object whose methods are its public procedures, and whose
// dispatch ids are their slots. This is how macro code is run, by outside clients and by other modules alike.
// Unit and face are one COM object, with one count of references.
#pragma once

#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/units/module_unit.h"

namespace engine::runtime {

class CDispatchModuleUnit : public CDeclaringModuleUnit {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) final;

    // The user word is the unit's name, and cannot be changed.
    void __stdcall SetUserWord(const void*) override {}
    const void* __stdcall GetUserWord() final { return name_; }
    void __stdcall ClearUserWord() final {}

    IEngineObject& Face() { return face_; }
    const CountedString* Name() const { return name_; }
    /// Null unless the slot holds a public procedure.
    const compiler::ProcedureHeader* PublicProcedureAt(DISPID slot) const;

protected:
    /// The name is borrowed, and may be null. `flags` is kOptionNestedCreation, or 0.
    CDispatchModuleUnit(const CountedString* name, std::uint32_t flags, CEngineEnvironment& engine)
        : CDeclaringModuleUnit(flags, engine), name_(name) {}

    /// Runs the procedure with the unit's own environment as the current one.
    virtual void Call(const compiler::ProcedureHeader& procedure, const CArgFrame& arguments,
                      ValueRecord& result);

private:
    class CFace final : public CEngineObjectBase {
    public:
        explicit CFace(CDispatchModuleUnit& unit) : unit_(unit) {}

        HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
            return unit_.QueryInterface(id, object);
        }
        ULONG __stdcall AddRef() override { return unit_.AddRef(); }
        ULONG __stdcall Release() override { return unit_.Release(); }

        HRESULT __stdcall GetEngineTypeInfo(UINT index, LCID, IEngineTypeInfo** info) override;
        DISPID __stdcall MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t hash) override;
        int __stdcall IsMember(DISPID id, const wchar_t* foldedName) override;
        const ParameterRecord* __stdcall MemberKind(DISPID id, DispatchKind kind, bool* isMethod) override;
        void __stdcall InvokeMember(DISPID id, const wchar_t*, DispatchKind kind, CArgFrame& arguments,
                                    ValueRecord& result) override;

    private:
        void FindArgumentIds(std::span<LPOLESTR> names, LCID, std::span<DISPID> ids) override;
        const compiler::ProcedureHeader& RequireProcedure(DISPID id, DispatchKind kind) const;

        CDispatchModuleUnit& unit_;
    };

    const CountedString* name_;
    CFace face_{*this};
};

}  // namespace engine::runtime
