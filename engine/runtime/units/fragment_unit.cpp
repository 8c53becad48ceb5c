#include "engine/runtime/units/fragment_unit.h"

#include "engine/compiler/code/node_walk.h"

namespace engine::runtime {

using namespace compiler;

void CFragmentUnit::LoadBody(const BinaryPayload& image, std::uint32_t version) {
    LoadBodyImage(*this, image.View(), version);
}

std::uint32_t CFragmentUnit::SaveBody(CByteHolder* buffer, std::uint32_t version,
                                      std::uint32_t* usedVersion) {
    return WriteBodyImage(*this, buffer, version, usedVersion);
}

const LineStartTable& CFragmentUnit::LineStarts() const {
    static constinit const LineStartTable none;
    return none;
}

UnitStorage CFragmentUnit::BindCompileContext() {
    Reset();
    return {code_, {names_, arena_}, data_->Variables().Table(), data_->VariableNames()};
}

void CFragmentUnit::SetCode(const Node* code, LinkedNode* lastLinkedNode) {
    expression_ = code;
    lastLinkedNode_ = lastLinkedNode;
    names_.Clear();
    data_->Variables().GrowValues();
}

void CFragmentUnit::ReleaseCode() noexcept {
    if (expression_) ReleaseNodeObjects(lastLinkedNode_, *expression_);
    expression_ = nullptr;
    lastLinkedNode_ = nullptr;
    code_.Clear();
    names_.Clear();
    arena_.Clear();
}

}  // namespace engine::runtime
