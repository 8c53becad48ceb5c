/*
 * Answers the calls that an automation client makes on an engine value wrapped in an object. The
 * member tables bind names and ids to handlers, and each class is constructed with the description
 * of the table it offers. A container handler reaches its data through Target, which follows a
 * reference to the live variable, and then through Container or Assoc, which check the type.
 * Stores and lookups settle their keys before they look the container up. The associative array
 * class also keeps a flag that decides whether the engine gets the object itself or a copy of its
 * contents.
 */
#include "engine/runtime/variants/value_objects.h"

#include "engine/runtime/variants/by_ref_arguments.h"
#include "engine/runtime/variants/enumerators.h"
#include "engine/runtime/variants/value_transport.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/operators/membership.h"

namespace engine::runtime {
namespace {

constexpr MemberRow kNewEnumMember =
    Method(DISPID_NEWENUM, L"_NEWENUM", kHandler<&CYmrValueObj::NewEnum>, {}, {}, TypeCode::Unknown);
// The setter needs at least two arguments, one key and the value, because PutItem splits off the
// last argument as the value and uses the rest as keys.
constexpr MemberRow kItemMember =
    Property(DISPID_VALUE, L"ITEM", Getter(kHandler<&CYmrValueObj::GetItem>, TypeCode::Variant, AtLeast(1)),
             Setter(kHandler<&CYmrValueObj::PutItem>, {}, AtLeast(2)));
constexpr MemberRow kCountMember =
    Property(1, L"COUNT", Getter(kHandler<&CYmrValueObj::GetCount>, TypeCode::Int32));
constexpr ArgumentRule kSoughtValue[] = {AnyArgument(0)};

// The id is a parameter because the tables number this member differently: 4 for associative
// arrays, 2 for fixed arrays, 1 for data.
constexpr MemberRow TransportMember(DISPID id) {
    return Method(id, L"_XQVGETYMRCODE", kHandler<&CYmrValueObj::GetTransportText>, {}, {}, TypeCode::String);
}

constexpr MemberRow IsExistInMember(DISPID id) {
    return Method(id, L"ISEXISTIN", kHandler<&CYmrValueObj::IsExistIn>, {1, 1}, kSoughtValue,
                  TypeCode::Boolean);
}

constexpr MemberTable kAssocMembers{{
    kNewEnumMember,
    kItemMember,
    kCountMember,
    Method(2, L"ADD", kHandler<&CYmrValueObj::Add>, AtLeast(2)),
    Method(3, L"REMOVE", kHandler<&CYmrValueObj::Remove>, AtLeast(1)),
    TransportMember(4),
    IsExistInMember(5),
}};
// ADD and REMOVE are left out because their handlers go through Assoc, which raises a type
// mismatch for an array.
constexpr MemberTable kFixedArrayMembers{{
    kNewEnumMember,
    kItemMember,
    kCountMember,
    TransportMember(2),
    IsExistInMember(3),
}};
constexpr MemberTable kDataMembers{{
    Property(DISPID_VALUE, L"VALUE", Getter(kHandler<&CYmrValueObj::GetText>, TypeCode::String)),
    TransportMember(1),
}};

constexpr TypeDescription kAssocType = kAssocMembers.Describe(kIidArrayObject);
constexpr TypeDescription kFixedArrayType = kFixedArrayMembers.Describe(kIidFixedArrayObject);
constexpr TypeDescription kDataType = kDataMembers.Describe(kIidDataObject);
// The variable may hold either kind of container, so the larger table is used. If it is a fixed
// array, ADD and REMOVE are offered but end in a type mismatch.
constexpr TypeDescription kReferenceType = kAssocMembers.Describe(kIidReferenceArrayObject);

void PrepareStore(SlotRange keys, ValueRecord& value) {
    SettleKeys(keys);
    SettleValue(value);
    // An object or nil is assigned as a reference, anything else by value: the number 5 gets Put,
    // nil gets PutRef. This has to follow SettleValue, since it depends on the type of the settled
    // value.
    value.assignKind = value.Is(TypeCode::Object) || value.IsNil() ? DispatchKind::PutRef : DispatchKind::Put;
}

}  // namespace

// The variable is looked up again at each call and its address is not kept. Callers get the
// variable itself, so what they store is seen by the macro. If the reference no longer leads to a
// variable, an error is raised.
ValueRecord& CYmrValueObj::Target() {
    if (!value_.Is(TypeCode::Reference)) return value_;
    ValueRecord* variable = FindReferencedVariable(value_);
    if (!variable) RaiseRuntimeError(EngineError::UndefinedSubscript);
    return *variable;
}

ValueRecord& CYmrValueObj::Container() {
    ValueRecord& target = Target();
    // Nil is refused too, which is why PutItem has to turn a nil target into an associative array
    // before it comes here.
    if (!target.Is(TypeCode::Array) && !target.Is(TypeCode::AssocArray)) {
        RaiseRuntimeError(EngineError::TypeMismatch);
    }
    return target;
}

ValueRecord& CYmrValueObj::Assoc() {
    ValueRecord& target = Target();
    if (!target.Is(TypeCode::AssocArray)) RaiseRuntimeError(EngineError::TypeMismatch);
    return target;
}

void CYmrValueObj::GetEngineValue(ValueRecord& result) {
    // This copies the held value and not Target, so an object that holds a reference comes back
    // into the engine as that reference.
    DuplicateValue(result, value_);
}

void CYmrValueObj::GetItem(CArgFrame& arguments, ValueRecord& result) {
    const SlotRange keys{arguments};
    SettleKeys(keys);
    const ValueRecord& container = Container();
    DuplicateValue(result, container.Is(TypeCode::Array) ? GetArrayItem(ArrayOf(container), keys)
                                                         : GetNestedAssocItem(AssocOf(container), keys));
}

void CYmrValueObj::PutItem(CArgFrame& arguments, ValueRecord&) {
    // The value is the last argument. With three arguments the keys are 0 and 1, keys.count is 2,
    // and arguments[2] is the value.
    const SlotRange keys = SlotRange{arguments}.WithoutLast();
    ValueRecord& value = arguments[keys.count];
    PrepareStore(keys, value);
    // The first store into an empty variable creates its associative array. A fixed array is never
    // created here, as its bounds would be unknown.
    if (ValueRecord& target = Target(); target.IsNil()) InitEmptyAssocValue(target);
    ValueRecord& container = Container();
    if (container.Is(TypeCode::Array)) {
        StoreValue(GetArrayItem(ArrayOf(container), keys), value);
    } else {
        SetNestedAssocItem(container, keys, value);
    }
}

void CYmrValueObj::GetCount(CArgFrame&, ValueRecord& result) {
    const ValueRecord& container = Container();
    result.SetInt32(container.Is(TypeCode::Array) ? ArrayOf(container).count : AssocOf(container).count);
}

void CYmrValueObj::Add(CArgFrame& arguments, ValueRecord&) {
    // The order is the reverse of PutItem: the value comes first and the keys follow, so with two
    // arguments the value is arguments[0] and the only key is arguments[1].
    const SlotRange keys = SlotRange{arguments}.WithoutFirst();
    PrepareStore(keys, arguments[0]);
    SetNestedAssocItem(Assoc(), keys, arguments[0]);
}

void CYmrValueObj::Remove(CArgFrame& arguments, ValueRecord&) {
    const SlotRange keys{arguments};
    SettleKeys(keys);
    RemoveNestedAssocItem(AssocOf(Assoc()), keys);
}

void CYmrValueObj::NewEnum(CArgFrame&, ValueRecord& result) {
    // The result takes over the enumerator's reference, so it is released from its owner and not
    // counted again.
    result.SetOwnedUnknown(EnumerateContainer(Container()).release());
}

void CYmrValueObj::IsExistIn(CArgFrame& arguments, ValueRecord& result) {
    result.SetBoolean(IsValueIn(arguments[0], Container()));
}

void CYmrValueObj::GetText(CArgFrame&, ValueRecord& result) {
    CStrHolder text;
    ValueAsText(Target(), text);
    MoveStrHolderToValue(result, text);
}

void CYmrValueObj::GetTransportText(CArgFrame&, ValueRecord& result) {
    MakeTransportText(Target(), result);
}

// Constant initialization makes the descriptor ready before dynamic initializers of other units
// can run.
constinit const classlib::CRuntimeClass CYmrArrayObj::kRuntimeClass{"CYmrArrayObj", CreateObject};

CYmrArrayObj::CYmrArrayObj(ValueHolder assoc) : CYmrValueObj(kAssocType, std::move(assoc)) {}

classlib::CCmdTarget* CYmrArrayObj::CreateObject() {
    ValueHolder empty;
    // The value must be an empty associative array and not nil, because COUNT, ADD and the
    // enumerator refuse nil.
    InitEmptyAssocValue(empty);
    auto* object = new CYmrArrayObj(std::move(empty));
    object->staysObject_ = true;
    return object;
}

bool CYmrArrayObj::CanActAsObject() {
    // The question has a lasting effect: nothing in this class clears the flag. GetEngineValue
    // then hands out this object instead of a copy, and GetTransportText gives no text.
    staysObject_ = true;
    return true;
}

void CYmrArrayObj::GetEngineValue(ValueRecord& result) {
    if (staysObject_) {
        SetObjectValue(result, ObjectPtr{this});
    } else {
        CYmrValueObj::GetEngineValue(result);
    }
}

void CYmrArrayObj::GetTransportText(CArgFrame& arguments, ValueRecord& result) {
    // For a collection that stays an object the result is left untouched, since a text could only
    // carry a copy of the contents.
    if (!staysObject_) CYmrValueObj::GetTransportText(arguments, result);
}

CYmrFArrayObj::CYmrFArrayObj(ValueHolder array) : CYmrValueObj(kFixedArrayType, std::move(array)) {}

CYmrDataObj::CYmrDataObj(ValueHolder data) : CYmrValueObj(kDataType, std::move(data)) {}

// The base expects a value that owns its payload, so it starts with an empty one and the reference
// is duplicated into it afterwards.
CYmrRefArrayObj::CYmrRefArrayObj(const ValueRecord& reference) : CYmrValueObj(kReferenceType, {}) {
    DuplicateValue(value_, reference);
}

void CYmrRefArrayObj::Detach() {
    if (!value_.Is(TypeCode::Reference)) return;
    // The reference is taken out of the object before anything can fail. If the copy below raises
    // an error, the object is left empty and no longer leads to the variable. A second call finds
    // no reference and returns at once.
    const ValueHolder reference = std::exchange(value_, {});
    // When only the caller holds the object, nobody can use it afterwards, and copying a possibly
    // large container would be wasted.
    if (!IsShared()) return;
    ValueHolder copy;
    DuplicateValueResolved(copy, reference, kDeferredMask);
    value_ = std::move(copy);
}

}  // namespace engine::runtime
