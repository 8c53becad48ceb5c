// How the word processor shows a document: its panes, their view setup and that setup's display setup. A
// member whose name ends in a number is known only by that dispatch id.
#pragma once

#include "styleimage/client/wrappers/object_model_wrapper.h"

namespace styleimage::client {

class CPanesWrap : public CollectionWrapper {
public:
    using CollectionWrapper::CollectionWrapper;

    void PutValue5(std::int32_t value) const;
    void PutProfessional(bool flag) const;
    /// The rendered document; Nothing when there is no image.
    ObjectPtr GetImageObject() const;
    ObjectPtr GetViewSetup() const;
};

class CViewSetupWrap : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

    void PutFlag9(bool flag) const { PutFlag(9, flag); }
    void PutFlag12(bool flag) const { PutFlag(12, flag); }
    void PutFlag17(bool flag) const { PutFlag(17, flag); }
    void PutFlag22(bool flag) const { PutFlag(22, flag); }
    ObjectPtr GetDisplaySetup() const;
};

class CDisplaySetupWrap : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

    /// The object gets the index first.
    void PutValue5(std::int32_t value, std::int32_t index) const;
    void PutFlag8(bool flag) const { PutFlag(8, flag); }
    void PutFlag11(bool flag) const { PutFlag(11, flag); }
    void PutFlag27(bool flag) const { PutFlag(27, flag); }
    void PutFlag28(bool flag) const { PutFlag(28, flag); }
    void PutFlag33(bool flag) const { PutFlag(33, flag); }
    void PutFlag35(bool flag) const { PutFlag(35, flag); }
    void PutFlag36(bool flag) const { PutFlag(36, flag); }
};

}  // namespace styleimage::client
