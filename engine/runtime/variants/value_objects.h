// The automation objects in which engine values travel that no VARIANT type can carry. A client reads and
// changes a container through ITEM, COUNT, ADD, REMOVE, ISEXISTIN and an enumerator; when the object comes
// back into the engine, it turns into a copy of its value again.
#pragma once

#include "engine/runtime/objects/automation_object.h"
#include "engine/runtime/objects/item_access.h"

namespace engine::runtime {

/// The members of all four classes. Each class lists those that it offers.
class CYmrValueObj : public CYmrAutomationObject {
public:
    void __stdcall GetEngineValue(ValueRecord& result) override;

    void GetItem(CArgFrame& arguments, ValueRecord& result);
    void PutItem(CArgFrame& arguments, ValueRecord&);
    void GetCount(CArgFrame&, ValueRecord& result);
    void Add(CArgFrame& arguments, ValueRecord&);
    void Remove(CArgFrame& arguments, ValueRecord&);
    void NewEnum(CArgFrame&, ValueRecord& result);
    void IsExistIn(CArgFrame& arguments, ValueRecord& result);
    void GetText(CArgFrame&, ValueRecord& result);
    virtual void GetTransportText(CArgFrame&, ValueRecord& result);

protected:
    /// The value must own its payload.
    CYmrValueObj(const TypeDescription& type, ValueHolder value)
        : CYmrAutomationObject(type), value_(std::move(value)) {}

    /// The held value, or what it refers to.
    ValueRecord& Target();

    ValueHolder value_;

private:
    /// The target, which has to be an array or an associative array.
    ValueRecord& Container();
    /// The target, which has to be an associative array.
    ValueRecord& Assoc();

    classlib::AppLock appLock_;
};

/// An associative array.
class CYmrArrayObj final : public CYmrValueObj {
public:
    static const classlib::CRuntimeClass kRuntimeClass;

    explicit CYmrArrayObj(ValueHolder assoc);

    /// An empty collection that stays an object when it comes into the engine.
    static classlib::CCmdTarget* CreateObject();
    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    /// Once it has been asked this, the collection stays an object.
    bool __stdcall CanActAsObject() override;
    void __stdcall GetEngineValue(ValueRecord& result) override;
    void GetTransportText(CArgFrame& arguments, ValueRecord& result) override;

private:
    bool staysObject_ = false;
};

/// A fixed array.
class CYmrFArrayObj final : public CYmrValueObj {
public:
    static constexpr classlib::CRuntimeClass kRuntimeClass{"CYmrFArrayObj"};

    explicit CYmrFArrayObj(ValueHolder array);
    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }
};

/// A decimal, an interval or a binary; a client sees only its text.
class CYmrDataObj final : public CYmrValueObj {
public:
    static constexpr classlib::CRuntimeClass kRuntimeClass{"CYmrDataObj"};

    explicit CYmrDataObj(ValueHolder data);
    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }
};

/// A container that is passed out by reference. It works on the macro's variable until it is detached.
class CYmrRefArrayObj final : public CYmrValueObj {
public:
    static constexpr classlib::CRuntimeClass kRuntimeClass{"CYmrRefArrayObj"};

    explicit CYmrRefArrayObj(const ValueRecord& reference);
    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    /// Lets go of the variable, however it ends. If anyone but the caller still holds the object, it goes on
    /// with a copy of the variable's value.
    void Detach();
};

}  // namespace engine::runtime
