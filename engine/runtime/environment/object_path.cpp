#include "engine/runtime/environment/object_path.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "classlib/scope_exit.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {
namespace {

constexpr std::size_t kMaxPathLength = 65535;
constexpr std::size_t kMaxSegmentCount = 255;
constexpr std::size_t kMaxSegmentLength = 255;

/// The segments of a path as terminated texts. An empty path has none.
class SplitPath {
public:
    explicit SplitPath(std::wstring path) : text_(std::move(path)) {
        for (const auto segment : std::views::split(text_, L'.')) {
            if (segment.size() > kMaxSegmentLength) RaiseRuntimeError(EngineError::TooComplex);
            segments_.push_back(std::to_address(segment.begin()));
        }
        std::ranges::replace(text_, L'.', L'\0');
    }
    SplitPath(const SplitPath&) = delete;

    std::span<const wchar_t* const> Segments() const { return segments_; }

private:
    std::wstring text_;
    std::vector<const wchar_t*> segments_;
};

DISPID RequireMember(DISPID id) {
    if (id == kNoMember) RaiseRuntimeError(EngineError::UndefinedMethod);
    return id;
}

}  // namespace

ObjectPath::ObjectPath(std::wstring_view basePath, std::wstring_view memberPath) {
    if (memberPath.size() > kMaxPathLength) RaiseRuntimeError(EngineError::TooComplex);
    basePath_ = basePath;
    memberPath_ = memberPath;
}

ObjectPtr ObjectPath::Step::Apply(IEngineObject& object) const {
    if (!handler) return GetMemberObject(object, id, foldedName.c_str());
    ObjectPtr reached = ObjectPtr::Adopt(handler(object));
    if (!reached) RaiseRuntimeError(EngineError::DefinedObjectUnavailable);
    return reached;
}

ObjectPtr ObjectPath::Resolve(const FindRoot& findRoot) {
    CheckStackLimit();
    if (ObjectPtr object = base_) {
        for (const Step& step : steps_) object = step.Apply(*object);
        return object;
    }

    if (resolving_) RaiseRuntimeError(EngineError::DefinedObjectLoop);
    const classlib::ScopedValue resolving{resolving_, true};
    ObjectPtr base = FollowBasePath(findRoot);
    ObjectPtr reached = FindSteps(base);
    base_ = std::move(base);
    return reached;
}

ObjectPtr ObjectPath::FollowBasePath(const FindRoot& findRoot) const {
    const SplitPath path{basePath_};
    const auto segments = path.Segments();
    ObjectPtr object = segments.empty() ? nullptr : findRoot(segments.front());
    if (!object) RaiseRuntimeError(EngineError::UndefinedDefinedObject);
    for (const wchar_t* name : segments.subspan(1)) {
        object = GetMemberObject(*object, RequireMember(object->MemberIdByName(name)), name);
    }
    return object;
}

ObjectPtr ObjectPath::FindSteps(ObjectPtr object) {
    const SplitPath path{memberPath_};
    const auto segments = path.Segments();
    if (segments.size() > kMaxSegmentCount) RaiseRuntimeError(EngineError::TooComplex);

    std::vector<Step> steps;
    for (std::size_t next = 0; next < segments.size();) {
        Step& step = steps.emplace_back();
        std::uint32_t covered = segments.size() - next;
        step.handler = object->FindPathHandler(&segments[next], covered);
        if (step.handler) {
            next += std::max(covered, 1u);
        } else {
            const FoldedName name{segments[next++]};
            step.foldedName = name.View();
            step.id = RequireMember(object->MemberIdByFoldedName(name.Text(), name.Hash()));
        }
        object = step.Apply(*object);
    }
    steps_ = std::move(steps);
    return object;
}

}  // namespace engine::runtime
