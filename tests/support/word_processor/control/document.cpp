// The document, bound early, and the late-bound objects that it hands out. The slot numbers are written out
// here on purpose: they are what the server is tested against.
#include "classlib/exception.h"
#include "styleimage/client/object_model_ids.h"
#include "styleimage/client/values/values.h"
#include "tests/support/word_processor/control/late_bound.h"
#include "tests/support/word_processor/control/object_model.h"
#include "tests/support/word_processor/stored_text.h"

namespace test::control {
namespace {

using namespace styleimage::client;
using Value = const ValueRecord&;
using Item = std::int16_t;

constexpr LONG kCharacterStyle = 1;
constexpr LONG kParagraphStyle = 2;

// The page goes unused, but HandOut needs all makers to have the same signature. The name is read
// at the time of the call, so a test may change it between two calls.
IDispatch* NewAccess(const SharedPage&) {
    const auto userName = [](const VARIANT*, VARIANT& result) {
        result.vt = VT_BSTR;
        result.bstrVal = SysAllocString(Script().userName);
    };
    return new LateBound(L"Access", {{LateBound::kNamed, userName}}, L"CurrentAccessedBy");
}

IDispatch* NewEdit(const SharedPage& page) {
    // New paragraphs go to the end wherever the cursor stands, and the cursor then points one past
    // the last. With 3 paragraphs present and 2 inserted it becomes 5, where no paragraph can be
    // styled until it is moved.
    const auto insertText = [page](const VARIANT* text, VARIANT&) {
        for (std::wstring& line : SplitLines(text->bstrVal)) page->paragraphs.push_back({std::move(line)});
        page->cursor = page->paragraphs.size();
    };
    return new LateBound(L"Edit", {{9, insertText}});
}

IDispatch* NewCursor(const SharedPage& page) {
    // A negative count works through unsigned wraparound: -1 takes the cursor from 3 to 2. From 0
    // it yields a huge number, which the range check in NewStyleTarget ignores.
    const auto moveParagraphs = [page](const VARIANT* count, VARIANT&) { page->cursor += count->lVal; };
    const auto moveToTop = [page](const VARIANT*, VARIANT&) { page->cursor = 0; };
    return new LateBound(L"Cursor", {{75, moveParagraphs}, {77, moveToTop}});
}

// Both members look at the layout when called, so an object handed out earlier follows a file
// opened later.
IDispatch* NewDocStyle(const SharedPage& page) {
    // Of the templates, only the upright ones break the page at an outline heading.
    return new LateBound(
        L"DocStyle",
        {{9, GivesNumber([page] { return page->WritesDown(); })},
         {LateBound::kNamed, GivesNumber([page] { return page->layout.ends_with(L"upright"); })}},
        L"OutlinePageBreak");
}

IDispatch* NewStyles(const SharedPage& page) {
    const auto findStyle = [page](const VARIANT* name, VARIANT& result) {
        const Look* const look = FindLook(name->bstrVal);
        const bool incomplete = page->setNumber == kIncompleteSet;
        // An unknown style is no failure: the call succeeds and the result stays as it came,
        // without an object.
        if (!look || (incomplete && look->name == L"大見出し")) return;
        // The incomplete set reports its body style as a character style. Any other style that is
        // found counts as a paragraph style.
        const LONG kind = incomplete && look->name == L"本文" ? kCharacterStyle : kParagraphStyle;
        result.vt = VT_DISPATCH;
        result.pdispVal = new LateBound(L"Style", {{4, GivesNumber([kind] { return kind; })}});
    };
    return new LateBound(L"Styles", {{4, findStyle}});
}

// Styling takes two calls: the named member "Style" gives a ParagraphStyle, and putting a name to
// its member 14 changes the paragraph at the cursor. The cursor is read at the put, not when the
// object is made.
IDispatch* NewStyleTarget(const SharedPage& page) {
    const auto newParagraphStyle = [page] {
        const auto putName = [page](const VARIANT* name, VARIANT&) {
            // A name that FindLook does not know resets the look to null, and the paragraph is
            // then painted plain.
            if (page->cursor < page->paragraphs.size())
                page->paragraphs[page->cursor].look = FindLook(name->bstrVal);
        };
        return new LateBound(L"ParagraphStyle", {{14, putName}});
    };
    return new LateBound(L"Target", {{LateBound::kNamed, Gives(newParagraphStyle)}}, L"Style");
}

/// Records the call and throws when it is to fail. False when it is to give nothing.
bool Enter(const wchar_t* method, const std::wstring& arguments = {}) {
    // Leaves before the line is put together, so an idle control does not spend time on text that
    // Note would drop.
    if (Script().idle) return true;
    const auto fault = Note(std::wstring(L"Document.") + method + L'(' + arguments + L')');
    // The early-bound methods return pointers or nothing, so there is no HRESULT to carry the
    // failure and it has to travel as an exception.
    if (fault == Fault::Raise) classlib::ThrowOleException(E_FAIL);
    return !fault;
}

// Takes its calls through a table of static functions instead of a member map. Each gets the
// EarlyBound as self and finds the document through its owner.
class Document final : public LateBound {
public:
    explicit Document(SharedPage page) : LateBound(L"Document"), page_(std::move(page)) {}

private:
    // The downcast holds because this table is only ever put into the EarlyBound of a Document.
    static const SharedPage& PageOf(EarlyBound* self) { return static_cast<Document&>(self->owner).page_; }

    // The maker's single reference is adopted, so it is given up when the statement ends, and what
    // release returns belongs to the caller. With an Empty fault nothing is made and the caller
    // gets null.
    static IEngineObject* HandOut(EarlyBound* self, const wchar_t* method,
                                  IDispatch* (*make)(const SharedPage&)) {
        if (!Enter(method)) return nullptr;
        return DispatchToObject(classlib::ComPtr<IDispatch>::Adopt(make(PageOf(self))).get()).release();
    }

    static IEngineObject* __stdcall GetAccess(EarlyBound* self) {
        return HandOut(self, L"GetAccess", NewAccess);
    }
    static IEngineObject* __stdcall GetEdit(EarlyBound* self) { return HandOut(self, L"GetEdit", NewEdit); }
    static IEngineObject* __stdcall GetCursor(EarlyBound* self) {
        return HandOut(self, L"GetCursor", NewCursor);
    }
    static IEngineObject* __stdcall GetStyles(EarlyBound* self) {
        return HandOut(self, L"GetStyles", NewStyles);
    }
    static IEngineObject* __stdcall GetDocStyle(EarlyBound* self) {
        return HandOut(self, L"GetDocStyle", NewDocStyle);
    }
    static IEngineObject* __stdcall GetStyleTarget(EarlyBound* self) {
        return HandOut(self, L"GetStyleTarget", NewStyleTarget);
    }

    static void __stdcall OpenFile(EarlyBound* self, Value pathValue, Value, Value, Value, Value, Value,
                                   Value, Value, Value, Value, Value) {
        CStrHolder path;
        ValueToStrHolder(pathValue, path);
        // Only the file name is recorded, which keeps the line the same whatever directory the
        // test works in.
        Enter(L"OpenFile", PathFindFileNameW(path.Text()));
        classlib::ComPtr<IStorage> file;
        // Opening comes before the page is reset, so a file that cannot be opened leaves the old
        // content in place.
        classlib::ThrowIfFailed(
            StgOpenStorage(path.Text(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, file.put()));
        *PageOf(self) = Page{};
        // The page was replaced in place, since panes, cursor and other objects share it. That
        // also dropped the auto-style storage, so SetAutoStyleStorage has to come after OpenFile.
        PageOf(self)->layout = ReadStoredText(*file, L"Layout");
    }

    // The answer is the same date for every format; what varies is the record. Format "X", kind 2
    // and seven zeros give "Document.FormatFieldText(X,2,0,0,0,0,0,0,0)". An Empty fault leaves
    // the text untouched.
    static void __stdcall FormatFieldText(EarlyBound*, CStrHolder& text, const wchar_t* format, Item kind,
                                          Item a, Item b, Item c, Item d, Item e, Item f, Item g) {
        std::wstring arguments = format;
        for (const Item item : {kind, a, b, c, d, e, f, g}) arguments += L',' + std::to_wstring(item);
        if (Enter(L"FormatFieldText", arguments)) text.AssignText(L"1987年6月5日 23時40分");
    }

    static void __stdcall SetAutoStyleStorage(EarlyBound* self, IStorage* storage) {
        Enter(L"SetAutoStyleStorage");
        PageOf(self)->autoStyles = classlib::ComPtr<IStorage>{storage};
    }

    static void __stdcall SelectAutoStyleSet(EarlyBound* self, int number) {
        Enter(L"SelectAutoStyleSet", std::to_wstring(number));
        // Enter returns normally when idle, so this separate check is what keeps the page
        // unchanged.
        if (Script().idle) return;
        Page& page = *PageOf(self);
        page.setNumber = number;
        // The name is read at the time of selection, so the storage must be set first; otherwise
        // the page says "built-in".
        page.setsName = page.autoStyles ? ReadStoredText(*page.autoStyles, L"Sets") : L"built-in";
    }

    static void __stdcall EnableUpdate(EarlyBound*, int on) { Enter(L"EnableUpdate", std::to_wstring(on)); }
    static void __stdcall Refresh(EarlyBound*) { Enter(L"Refresh"); }
    static void __stdcall SetOption373(EarlyBound*, int value) { Enter(L"373", std::to_wstring(value)); }
    static void __stdcall SetOption440(EarlyBound*, int value) { Enter(L"440", std::to_wstring(value)); }

    // One table serves all documents. Slots count from 0, so 440 as the highest needs a size of
    // 441; the constructor has already filled slots 0 to 2.
    static void* const* Table() {
        static const SlotTable table = SlotTable(441)
                                           .Set(57, OpenFile)
                                           .Set(80, GetAccess)
                                           .Set(143, GetEdit)
                                           .Set(153, GetCursor)
                                           .Set(154, GetDocStyle)
                                           .Set(177, FormatFieldText)
                                           .Set(260, GetStyles)
                                           .Set(265, GetStyleTarget)
                                           .Set(268, EnableUpdate)
                                           .Set(285, Refresh)
                                           .Set(355, SetAutoStyleStorage)
                                           .Set(357, SelectAutoStyleSet)
                                           .Set(373, SetOption373)
                                           .Set(440, SetOption440);
        return table.data();
    }

    // The early-bound interface sends its own QueryInterface back to this object, so a caller can
    // get from either one to the other.
    IUnknown* GetInterface(REFIID id) override {
        return id == styleimage::kIidRivoDocument ? interface_.AsInterface() : LateBound::GetInterface(id);
    }

    SharedPage page_;
    // Refers back to the object it lies in, so it is valid only as a part of this document.
    EarlyBound interface_{Table(), *this};
};

}  // namespace

IDispatch* NewDocument(const SharedPage& page) {
    return new Document(page);
}

}  // namespace test::control
