// An object that is reached by two dotted paths. The base path begins with the name of a defined object and
// is followed once; what it leads to is kept. The member path is followed from there on every use, by the
// member ids that the first use found.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/values/conversion/object_conversions.h"

namespace engine::runtime {

class ObjectPath {
public:
    /// Gives the defined object of that name, or null.
    using FindRoot = std::function<ObjectPtr(const wchar_t* name)>;

    /// A member path of more than 65535 units is too complex.
    ObjectPath(std::wstring_view basePath, std::wstring_view memberPath);

    const std::wstring& BasePath() const { return basePath_; }
    const std::wstring& MemberPath() const { return memberPath_; }

    ObjectPtr Resolve(const FindRoot& findRoot);
    /// Lets go of the base object.
    void Forget() { base_.reset(); }

private:
    /// Either a member to read, or the object's own short cut over one or more segments.
    struct Step {
        std::wstring foldedName;
        DISPID id = kNoMember;
        PathHandler handler = nullptr;

        ObjectPtr Apply(IEngineObject& object) const;
    };

    ObjectPtr FollowBasePath(const FindRoot& findRoot) const;
    ObjectPtr FindSteps(ObjectPtr object);

    std::wstring basePath_;
    std::wstring memberPath_;
    ObjectPtr base_;  ///< Null until both paths have been followed to their end.
    std::vector<Step> steps_;
    bool resolving_ = false;
};

}  // namespace engine::runtime
