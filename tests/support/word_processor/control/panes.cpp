// The panes with their setups, which only record what is put, and the image of the page.
#include "styleimage/client/object_model_ids.h"
#include "tests/support/word_processor/control/late_bound.h"
#include "tests/support/word_processor/control/object_model.h"

namespace test::control {
namespace {

constexpr DISPID kImageProperty = 2;
constexpr DISPID kViewSetupProperty = 4;
constexpr DISPID kDisplaySetupProperty = 46;

// Keeps the bytes it was made with, so later changes to the page do not alter an image already
// handed out.
class Image final : public LateBound {
public:
    explicit Image(std::string bytes) : LateBound(L"Image"), bytes_(std::move(bytes)) {}

private:
    static void* __stdcall GetBytes(EarlyBound* self, std::uint32_t* size) {
        // Either fault gives null and leaves the size unset.
        if (Note(L"Image.GetBytes()")) return nullptr;
        const std::string& bytes = static_cast<Image&>(self->owner).bytes_;
        char* const copy = new char[bytes.size()];
        *size = bytes.copy(copy, bytes.size());
        // The copy belongs to the caller and counts as living until it comes back through
        // FreeBytes, which matches the new[] above with delete[].
        ++Script().living;
        return copy;
    }

    static void __stdcall FreeBytes(EarlyBound*, char* bytes) {
        Note(L"Image.FreeBytes()");
        delete[] bytes;
        --Script().living;
    }

    static void* const* Table() {
        static const SlotTable table = SlotTable(11).Set(9, GetBytes).Set(10, FreeBytes);
        return table.data();
    }

    IUnknown* GetInterface(REFIID id) override {
        if (id != styleimage::kIidRivoImage) return LateBound::GetInterface(id);
        // Only the request for the image interface is recorded, and either fault makes it look
        // unsupported.
        return Note(L"Image.QueryInterface()") ? nullptr : interface_.AsInterface();
    }

    std::string bytes_;
    EarlyBound interface_{Table(), *this};
};

IDispatch* NewViewSetup() {
    return new LateBound(L"View", {{kDisplaySetupProperty, Gives([] { return new LateBound(L"Display"); })}});
}

}  // namespace

IDispatch* NewPanes(const SharedPage& page) {
    // Paints anew for each image requested; an idle control skips that cost and gives five fixed
    // bytes.
    const auto newImage = [page] { return new Image(Script().idle ? "image" : Render(*page)); };
    // "Professional" has a name but no member behind it, so a call to it is recorded and succeeds
    // without effect.
    return new LateBound(L"Panes",
                         {{kImageProperty, Gives(newImage)}, {kViewSetupProperty, Gives(NewViewSetup)}},
                         L"Professional");
}

}  // namespace test::control
