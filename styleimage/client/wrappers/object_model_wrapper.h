// The shape of the late-bound wrappers: one runtime object of the word processor, owned or borrowed, whose
// members are called through the invoke core. An object that cannot be used gives an empty wrapper.
// Exceptions pass to the caller, and a member of an empty wrapper raises E_UNEXPECTED.
#pragma once

#include <cstdint>

#include "styleimage/client/invoke/typed_arg.h"

namespace styleimage::client {

enum class Ownership { Borrowed, Owned };

class ObjectModelWrapper {
public:
    /// An owning wrapper takes over one reference; a borrowing one relies on the caller's.
    ObjectModelWrapper(IEngineObject* object, Ownership ownership);
    /// Owns what a getter has answered.
    explicit ObjectModelWrapper(ObjectPtr object) : ObjectModelWrapper(object.release(), Ownership::Owned) {}
    ObjectModelWrapper(const ObjectModelWrapper&) = delete;
    ObjectModelWrapper& operator=(const ObjectModelWrapper&) = delete;

    explicit operator bool() const { return object_ != nullptr; }
    IEngineObject* Object() const { return object_; }

protected:
    void PutFlag(DISPID id, bool flag) const;
    ObjectPtr GetObjectProperty(DISPID id) const;
    std::int32_t CallForInt32(DISPID id, ArgumentList arguments = {}) const;

private:
    IEngineObject* object_;
    ObjectPtr owned_;  ///< The same object, unless it is borrowed.
};

/// A collection also keeps its enumerator, once it has one, and releases it before the collection itself.
class CollectionWrapper : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

protected:
    classlib::ComPtr<IEnumVARIANT> enumerator_;
};

}  // namespace styleimage::client
