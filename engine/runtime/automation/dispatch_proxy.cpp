/*
 * Presents an outside IDispatch to the engine. GetDispatchProxy looks the pointer up in a table
 * that the living proxies share, and makes a proxy when it finds none; the constructor and
 * destructor of the proxy keep that table in step. The IDispatch methods pass straight through
 * with their VARIANTs untouched, while the engine's InvokeMember goes through
 * InvokeExternalDispatch, which converts. Questions about members are answered by asking the
 * outside object for an id by name.
 */
#include "engine/runtime/automation/dispatch_proxy.h"

#include <array>
#include <memory>
#include <unordered_map>

#include "classlib/owners.h"
#include "engine/runtime/automation/external_invoke.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/objects/forwarding_type_info.h"
#include "engine/runtime/variants/value_transport.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/system_errors.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {
namespace {

/// The living proxies by outside pointer; it holds no references. The proxies own the table between them, so
/// it also serves those that static objects release at exit.
class ProxyTable final : public std::enable_shared_from_this<ProxyTable> {
public:
    ProxyTable() { instance_ = this; }
    ~ProxyTable() { instance_ = nullptr; }

    // The static pointer owns nothing. While a proxy lives, this adds one more owner to its table;
    // once the last owner is gone the destructor has cleared the pointer, and the next call starts
    // a new table.
    static std::shared_ptr<ProxyTable> Get() {
        return instance_ ? instance_->shared_from_this() : std::make_shared<ProxyTable>();
    }

    std::unordered_map<IDispatch*, IEngineObject*> proxies;

private:
    static inline ProxyTable* instance_ = nullptr;
};

class CDispatchProxy final : public CountedObject<CDispatchProxy, CEngineObjectBase> {
public:
    CDispatchProxy(IDispatch& outside, std::shared_ptr<ProxyTable> table)
        : outside_(&outside), table_(std::move(table)) {
        // Marks every standard member as not looked up yet.
        standardIds_.fill(kNoMember);
        table_->proxies.emplace(&outside, this);
    }
    // The body runs before the members are destroyed, so the key and the table are both still
    // there. Without the erase, a later object at the same address would be given this dead proxy.
    ~CDispatchProxy() { table_->proxies.erase(outside_.get()); }

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        // A pointer got from the outside object, IUnknown included, counts references on that
        // object and not on this proxy.
        return id == kIidEngineObject ? AnswerQuery(this, object) : outside_->QueryInterface(id, object);
    }

    HRESULT __stdcall GetTypeInfoCount(UINT* count) override { return outside_->GetTypeInfoCount(count); }
    HRESULT __stdcall GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return outside_->GetTypeInfo(index, locale, info);
    }
    HRESULT __stdcall GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale,
                                    DISPID* ids) override {
        return outside_->GetIDsOfNames(reserved, names, count, locale, ids);
    }
    HRESULT __stdcall Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* parameters,
                             VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        return outside_->Invoke(id, reserved, locale, flags, parameters, result, exception, badArgument);
    }

    HRESULT __stdcall GetEngineTypeInfo(UINT index, LCID locale, IEngineTypeInfo** info) override {
        return WrapTypeInfo(*outside_, index, locale, info);
    }

    DISPID __stdcall MemberIdByCode(StandardMember member) override {
        const auto code = static_cast<std::uint32_t>(member);
        if (code >= kStandardMemberCount) return kNoMember;
        // kNoMember means both "not asked" and "not found", so an id that was found is kept, while
        // a missing member is asked for again each time.
        if (standardIds_[code] == kNoMember) standardIds_[code] = MemberIdByName(StandardMemberName(member));
        return standardIds_[code];
    }
    DISPID __stdcall MemberIdByName(const wchar_t* name) override {
        // GetIDsOfNames takes a non-const pointer but treats the name as input, so the cast
        // changes nothing.
        auto asked = const_cast<LPOLESTR>(name);
        DISPID id = kNoMember;
        return SUCCEEDED(outside_->GetIDsOfNames(IID_NULL, &asked, 1, LOCALE_USER_DEFAULT, &id)) ? id
                                                                                                 : kNoMember;
    }
    DISPID __stdcall MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t) override {
        // The hash means nothing to an outside object, which is asked with the folded spelling.
        return MemberIdByName(foldedName);
    }

    // The proxy cannot vouch for an id, and knows nothing of a member's parameters.
    int __stdcall IsMember(DISPID, const wchar_t*) override { return MemberAnswer(false); }
    // The answer is not null, because ParametersOf takes null for an undefined member and would
    // refuse the call. The record is static, so the pointer stays good after the return.
    const ParameterRecord* __stdcall MemberKind(DISPID, DispatchKind, bool* isMethod) override {
        static constexpr ParameterRecord kAnyArguments{};
        if (isMethod) *isMethod = false;
        return &kAnyArguments;
    }

    void __stdcall InvokeMember(DISPID id, const wchar_t*, DispatchKind kind, CArgFrame& arguments,
                                ValueRecord& result) override {
        // The callee may call back into code that drops the last reference to this proxy.
        const ObjectPtr keepAlive{this};
        InvokeExternalDispatch(*outside_, id, kind, arguments, result);
    }

    // Lends the pointer without adding a reference; it is good for as long as the proxy lives.
    IDispatch* __stdcall GetDispatch() override { return outside_.get(); }

    void __stdcall GetEngineValue(ValueRecord& result) override {
        const classlib::UniqueVariant transported = FetchTransportText();
        // A string is read back into an engine value. Anything else, such as the empty variant for
        // an object without the transport member, leaves the base class to answer.
        if (transported.vt == VT_BSTR) {
            ReadTransportText(transported.bstrVal, result);
        } else {
            CEngineObjectBase::GetEngineValue(result);
        }
    }

private:
    /// Empty unless the outside object belongs to another engine instance.
    classlib::UniqueVariant FetchTransportText() {
        classlib::UniqueVariant text;
        const DISPID id = MemberIdByName(kTransportMemberName);
        if (id == kNoMember) return text;

        DISPPARAMS noArguments{};
        ExcepInfoHolder exception;
        UINT badIndex = 0;
        // Both flags are sent, so the member may be implemented as a method or as a property.
        const HRESULT status =
            outside_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                             &noArguments, &text, &exception, &badIndex);
        // A member that exists but fails raises its error. Returning the empty text instead would
        // make the object pass for one without the member.
        if (FAILED(status)) RaiseDispatchException(status, &exception);
        return text;
    }

    classlib::ComPtr<IDispatch> outside_;
    std::shared_ptr<ProxyTable> table_;
    std::array<DISPID, kStandardMemberCount> standardIds_;
};

}  // namespace

ObjectPtr GetDispatchProxy(IDispatch& object) {
    std::shared_ptr<ProxyTable> table = ProxyTable::Get();
    const auto known = table->proxies.find(&object);
    if (known != table->proxies.end()) return ObjectPtr{known->second};
    // The constructor enters the proxy in the table, so nothing is inserted here. The local
    // pointer keeps a newly made table alive until the proxy takes it over.
    return MakeObject<CDispatchProxy>(object, std::move(table));
}

ObjectPtr GetDispatchProxyFromUnknown(IUnknown& object) {
    const auto dispatch = classlib::Query<IDispatch>(&object, IID_IDispatch);
    if (!dispatch) RaiseRuntimeError(EngineError::NotObject);
    return GetDispatchProxy(*dispatch);
}

}  // namespace engine::runtime
